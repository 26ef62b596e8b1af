#include "auto_game.h"

#include "engine/turn_tables.h"

namespace vandrel {

namespace {

size_t Index(int32_t i) {
    return static_cast<size_t>(i);
}

// Ends a game that has run for kMaxPasses passes: the slots still in go out one by one, fewest
// points first and on equal points the higher slot first, each on the place then remaining. A game
// whose last slot went out in the last pass ended by itself and is not counted as cut off.
int32_t EndStalledGame(TAutoGame& game, int32_t remaining) {
    if (remaining > 0) {
        RecordCutOff(game.Statistics);
    }
    while (remaining > 0) {
        int32_t leaving = -1;
        for (int32_t s = game.SlotCount - 1; s >= 0; --s) {
            if (!game.Slots[Index(s)].IsOut &&
                (leaving < 0 || game.Points[Index(s)] < game.Points[Index(leaving)])) {
                leaving = s;
            }
        }
        game.Slots[Index(leaving)].IsOut = true;
        RecordDeparture(game.Statistics, leaving, remaining);
        --remaining;
    }
    return remaining;
}

}  // namespace

TAutoGame& AutoGame() {
    static TAutoGame game{};
    return game;
}

void SetPlayerStrategy(TAutoGame& game, int32_t slot, int32_t kind) {
    if (slot < 0 || slot > game.SlotCount || slot >= kMaxPlayingSlots) {
        return;
    }
    if (slot == game.SlotCount) {
        game.SlotCount = slot + 1;
    }
    game.Slots[Index(slot)].Strategy = kind;
}

void InitPlayers(TAutoGame& game, const RuleSettings& rules) {
    for (int32_t s = 0; s < game.SlotCount; ++s) {
        game.Slots[Index(s)].IsOut = false;
        game.Points[Index(s)] = rules.StartPoints;
    }
}

namespace {

// One turn with the rules as read once for a whole game; returns whether the slot is out.
bool PlayTurnWith(TAutoGame& game, int32_t slot, int32_t limit, int32_t dice, Random& rng) {
    // The turn runs on tables that hold every strategy's choice for every roll (turn_tables.h).
    const int32_t sum = PlayTurnSum(game.Slots[Index(slot)].Strategy, limit, dice, rng);
    const int32_t excess = sum > limit ? sum - limit : 0;
    const int32_t collected = excess > 0 ? excess * CollectedDice(excess, dice, rng) : 0;
    RecordTurn(game.Statistics, slot, sum, collected);

    int32_t& points = game.Points[Index(slot)];
    points += sum < limit ? sum - limit : 0;
    const bool out = points < 0;
    game.Slots[Index(slot)].IsOut = out;

    // The next slot pays even when it is already out or is this slot itself; its out flag waits
    // for the end of its own next turn.
    const int32_t next = slot + 1 < game.SlotCount ? slot + 1 : 0;
    game.Points[Index(next)] -= collected;
    return out;
}

}  // namespace

void PlayTurn(TAutoGame& game, int32_t slot, const RuleSettings& rules, Random& rng) {
    PlayTurnWith(game, slot, rules.Limit, DiceInPlay(rules), rng);
}

void PlayGame(TAutoGame& game, const RuleSettings& rules, Random& rng) {
    const int32_t limit = rules.Limit;
    const int32_t dice = DiceInPlay(rules);
    const int32_t slots = game.SlotCount;
    int32_t remaining = slots;
    InitPlayers(game, rules);
    int32_t passes = 0;
    do {
        for (int32_t s = 0; s < slots; ++s) {
            if (!game.Slots[Index(s)].IsOut && PlayTurnWith(game, s, limit, dice, rng)) {
                RecordDeparture(game.Statistics, s, remaining);
                --remaining;
            }
        }
        if (++passes >= kMaxPasses) {
            remaining = EndStalledGame(game, remaining);
        }
    } while (remaining > 0);
    RecordGameEnd(game.Statistics);
}

void PlayGames(TAutoGame& game, int32_t n, const RuleSettings& rules, Random& rng) {
    for (int32_t i = 0; i < n; ++i) {
        PlayGame(game, rules, rng);
    }
}

void ClearStatistics(TAutoGame& game) {
    game.SlotCount = 0;
    ClearAll(game.Statistics);
}

}  // namespace vandrel
