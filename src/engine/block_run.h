#pragma once

#include <atomic>
#include <cstdint>

#include "engine/auto_game.h"
#include "engine/rule_settings.h"

namespace vandrel {

// A run of many games is cut into blocks of this many games: block k plays games
// k * kBlockGames .. (k + 1) * kBlockGames - 1, with a generator seeded by BlockSeed(run seed, k).
// The games of a run therefore depend on its seed alone, never on how many threads play the
// blocks or in which order they finish.
inline constexpr int32_t kBlockGames = 4096;

// What a run shares with whoever watches it from another thread.
struct RunControl {
    // Set to stop the run: no block starts after it, the blocks in flight are played to their end.
    std::atomic<bool> Cancel{false};
    // Whole games played so far, counted as they end.
    std::atomic<int64_t> GamesPlayed{0};
};

// Plays `games` games (none when games <= 0) of the game's slots in blocks on `threads` threads,
// the calling thread one of them, and adds their statistics to the game's. Every thread plays on
// a copy of the game of its own; the game itself is written once, after every thread has ended.
// A cancelled run holds the blocks 0 .. m - 1 for some m, exactly the games of a run that asked
// for that many. Returns the number of games played.
int64_t PlayGamesInBlocks(TAutoGame& game, int32_t games, const RuleSettings& rules, uint64_t seed,
                          int32_t threads, RunControl* control = nullptr);

// The most threads a run uses; each holds a copy of the game of about 600 KB.
inline constexpr int32_t kMaxThreads = 256;

// The thread count of a run that uses every core: the hardware's count, 1 to kMaxThreads.
int32_t AllCores();

}  // namespace vandrel
