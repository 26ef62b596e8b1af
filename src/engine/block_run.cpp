#include "block_run.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace vandrel {

int64_t PlayGamesInBlocks(TAutoGame& game, int32_t games, const RuleSettings& rules, uint64_t seed,
                          int32_t threads, RunControl* control) {
    if (games <= 0) {
        return 0;
    }
    const int64_t blocks = (int64_t{games} + kBlockGames - 1) / kBlockGames;
    const auto workers = static_cast<size_t>(
        std::clamp<int64_t>(threads, 1, std::min<int64_t>(blocks, kMaxThreads)));
    std::atomic<int64_t> nextBlock{0};

    // A copy per thread, not per block: a game starts from the slot list alone, so a copy that
    // has played one block plays the next exactly as a fresh one would, and its statistics simply
    // go on counting.
    std::vector<std::unique_ptr<TAutoGame>> copies(workers);
    for (auto& copy : copies) {
        copy = std::make_unique<TAutoGame>(game);
        ClearAll(copy->Statistics);
    }

    auto play = [&](TAutoGame& copy) {
        for (;;) {
            if (control != nullptr && control->Cancel.load(std::memory_order_relaxed)) {
                return;
            }
            // Blocks are handed out in order, so the blocks played always form a prefix.
            const int64_t block = nextBlock.fetch_add(1, std::memory_order_relaxed);
            if (block >= blocks) {
                return;
            }
            Random rng(BlockSeed(seed, static_cast<uint64_t>(block)));
            const int64_t count = std::min<int64_t>(kBlockGames, games - block * kBlockGames);
            for (int64_t i = 0; i < count; ++i) {
                PlayGame(copy, rules, rng);
                if (control != nullptr) {
                    control->GamesPlayed.fetch_add(1, std::memory_order_relaxed);
                }
            }
        }
    };

    std::vector<std::thread> helpers;
    for (size_t w = 1; w < workers; ++w) {
        try {
            helpers.emplace_back(play, std::ref(*copies[w]));
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running share the blocks
        }
    }
    play(*copies[0]);
    for (std::thread& helper : helpers) {
        helper.join();
    }

    // Counts are whole numbers, so the total is the same in whatever order the blocks were played.
    const int64_t before = game.Statistics.GameCount;
    for (const auto& copy : copies) {
        AddAll(game.Statistics, copy->Statistics);
    }
    return game.Statistics.GameCount - before;
}

int32_t AllCores() {
    const auto cores = static_cast<int32_t>(std::min(std::thread::hardware_concurrency(), 4096u));
    return std::clamp(cores, int32_t{1}, kMaxThreads);
}

}  // namespace vandrel
