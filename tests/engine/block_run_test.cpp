#include "engine/block_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "statistics_invariants.h"

namespace vandrel {
namespace {

// The six strategies of the statistics window; the record is too large for the stack.
std::unique_ptr<TAutoGame> SixSlots() {
    auto fresh = std::make_unique<TAutoGame>();
    for (int32_t kind = 0; kind < 6; ++kind) {
        SetPlayerStrategy(*fresh, kind, kind);
    }
    return fresh;
}

class BlockRunTest : public ::testing::Test {
protected:
    std::unique_ptr<TAutoGame> owner = SixSlots();
    TAutoGame& game = *owner;
    RuleSettings rules;
};

TEST(BlockSeed, IsTheSplitMixSequenceOfTheRunSeed) {
    // The first outputs of SplitMix64 started from 0, as published with the generator.
    EXPECT_EQ(BlockSeed(0, 0), 0xe220a8397b1dcdafull);
    EXPECT_EQ(BlockSeed(0, 1), 0x6e789e6aa1b965f4ull);
    EXPECT_EQ(BlockSeed(0, 2), 0x06c45d188009454full);
    EXPECT_NE(BlockSeed(1, 0), BlockSeed(0, 0));
}

TEST_F(BlockRunTest, TheSameSeedGivesTheSameStatisticsWithAnyNumberOfThreads) {
    // Eight whole blocks and a short last one: enough blocks to keep seven threads busy. Few
    // start points keep the games short.
    constexpr int32_t kGames = 8 * kBlockGames + 100;
    constexpr uint64_t kSeed = 2026;
    rules.StartPoints = 5;

    // The documented order of play, one block after the other on one generator each.
    auto reference = SixSlots();
    for (int64_t block = 0; block * kBlockGames < kGames; ++block) {
        Random rng(BlockSeed(kSeed, static_cast<uint64_t>(block)));
        PlayGames(
            *reference,
            static_cast<int32_t>(std::min<int64_t>(kBlockGames, kGames - block * kBlockGames)),
            rules, rng);
    }
    ASSERT_EQ(reference->Statistics.GameCount, kGames);

    for (int32_t threads : {1, 2, 7}) {
        auto run = SixSlots();
        RunControl control;
        EXPECT_EQ(PlayGamesInBlocks(*run, kGames, rules, kSeed, threads, &control), kGames);
        EXPECT_EQ(control.GamesPlayed.load(), kGames);
        EXPECT_TRUE(run->Statistics == reference->Statistics) << threads << " threads";
        testing::ExpectConsistentStatistics(*run);
    }
}

TEST_F(BlockRunTest, RunsAddToTheStatisticsAndNoGamesPlaysNone) {
    EXPECT_EQ(PlayGamesInBlocks(game, 0, rules, 1, 2), 0);
    EXPECT_EQ(PlayGamesInBlocks(game, -5, rules, 1, 2), 0);
    EXPECT_EQ(game.Statistics.GameCount, 0);
    EXPECT_EQ(PlayGamesInBlocks(game, 10, rules, 1, 2), 10);
    EXPECT_EQ(PlayGamesInBlocks(game, 10, rules, 2, 2), 10);
    EXPECT_EQ(game.Statistics.GameCount, 20);
    EXPECT_EQ(game.SlotCount, 6);
    testing::ExpectEachPlaceHeldOncePerGame(game, 20);
}

TEST_F(BlockRunTest, ACancelledRunHoldsWholeBlocksOnly) {
    constexpr int32_t kGames = 200 * kBlockGames;
    constexpr uint64_t kSeed = 77;
    RunControl control;
    int64_t played = 0;
    std::thread runner(
        [&] { played = PlayGamesInBlocks(game, kGames, rules, kSeed, 3, &control); });
    while (control.GamesPlayed.load() == 0) {
        std::this_thread::yield();
    }
    control.Cancel = true;
    runner.join();

    const TAutoStatistics& stats = game.Statistics;
    EXPECT_EQ(stats.GameCount, played);
    EXPECT_EQ(control.GamesPlayed.load(), played);
    EXPECT_GE(played, kBlockGames) << "the blocks in flight are finished";
    EXPECT_LT(played, kGames);
    EXPECT_EQ(played % kBlockGames, 0);
    for (size_t s = 0; s < 6; ++s) {
        EXPECT_EQ(stats.GamesPlayed[s], played) << "slot " << s;
    }
    testing::ExpectEachPlaceHeldOncePerGame(game, static_cast<int32_t>(played));
    testing::ExpectConsistentStatistics(game);

    // Exactly the games of a run that asked for that many.
    auto shorter = SixSlots();
    PlayGamesInBlocks(*shorter, static_cast<int32_t>(played), rules, kSeed, 1);
    EXPECT_TRUE(shorter->Statistics == stats);
}

}  // namespace
}  // namespace vandrel
