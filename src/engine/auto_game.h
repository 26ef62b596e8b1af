#pragma once

#include <array>
#include <cstdint>

#include "engine/auto_statistics.h"
#include "engine/random.h"
#include "engine/rule_settings.h"

namespace vandrel {

// A game that nobody can lose (no sum ever falls below the limit and no collection can succeed)
// would run forever; after this many passes the slots still in are ranked by their points.
inline constexpr int32_t kMaxPasses = 500;

struct TAutoPlayer {
    int32_t Strategy;  // a StrategyKind
    bool IsOut;        // has left the current game
};

// Whole games between computer strategies, without a screen. Large (about 300 KB): keep it in
// static storage, never on the stack. Its turns carry their dice as two numbers (turn_tables.h),
// so the record holds no dice set.
struct TAutoGame {
    std::array<TAutoPlayer, kMaxSlots> Slots;
    int32_t SlotCount;                      // slots 0..SlotCount-1 take part
    std::array<int32_t, kMaxSlots> Points;  // each slot's points in the current game
    TAutoStatistics Statistics;
};

// The process-wide automatic game, zeroed at program start.
TAutoGame& AutoGame();

// Gives a slot its strategy; a slot equal to SlotCount is appended. Slots beyond the end of the
// list, or beyond the slots that have statistics rows, are ignored.
void SetPlayerStrategy(TAutoGame& game, int32_t slot, int32_t kind);

// Readies slots 0..SlotCount-1 for a new game.
void InitPlayers(TAutoGame& game, const RuleSettings& rules);

// One turn of the slot: rolls until its strategy stops, collects from the next slot when the sum
// exceeds the limit, scores and records it.
void PlayTurn(TAutoGame& game, int32_t slot, const RuleSettings& rules, Random& rng);

// One whole game, until every slot is out; records every departure and the game.
void PlayGame(TAutoGame& game, const RuleSettings& rules, Random& rng);

// n games in a row; none when n <= 0.
void PlayGames(TAutoGame& game, int32_t n, const RuleSettings& rules, Random& rng);

// Empties the slot list and sets every statistics counter to 0.
void ClearStatistics(TAutoGame& game);

}  // namespace vandrel
