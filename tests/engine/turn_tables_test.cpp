#include "engine/turn_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/auto_game.h"
#include "exact_turns.h"

namespace vandrel {
namespace {

using testing::ChiSquare;
using testing::ChiSquareLimit;
using testing::DiceAfterRoll;
using testing::PowerOfSix;

// Every roll of every cup size, every margin to the limit that a turn can meet and a few beyond:
// the table's choice is what the strategy does on the dice set after that roll, with the dice set
// aside before it as real locked dice.
TEST(TurnTables, EveryRollGivesTheStrategysChoiceOnTheDiceSet) {
    for (int32_t kind : {0, 1, 2, 3, 4, 5, -1, 7}) {
        for (int32_t left = 1; left <= 6; ++left) {
            const int32_t aside = 6 - left;
            // Kinds 1, 2 and 4 look at the margin; the others must ignore it.
            const bool byMargin = kind == 1 || kind == 2 || kind == 4;
            for (int32_t margin = -42; margin <= 6; margin += byMargin ? 1 : 24) {
                // The pips set aside are all ones; the limit makes the margin.
                RuleSettings rules;
                rules.Limit = aside - margin;
                for (int32_t number = 0; number < PowerOfSix(left); ++number) {
                    TDiceSet set = DiceAfterRoll(6, aside, aside, number);
                    int32_t cupPips = 0;
                    for (int32_t n = aside + 1; n <= 6; ++n) {
                        cupPips += set.Die(n).Pips;
                    }
                    ApplyStrategy(set, kind, rules);
                    int32_t count = 0;
                    int32_t pips = 0;
                    for (int32_t n = aside + 1; n <= 6; ++n) {
                        count += set.Die(n).InCup ? 0 : 1;
                        pips += set.Die(n).InCup ? 0 : set.Die(n).Pips;
                    }
                    const bool ends = count == 0 || count == left;
                    const turn_tables::Choice choice =
                        turn_tables::ChoiceFor(kind, margin, left, static_cast<uint32_t>(number));
                    ASSERT_EQ(choice.Add, ends ? cupPips : pips)
                        << "kind " << kind << " margin " << margin << " roll " << number << " of "
                        << left;
                    ASSERT_EQ(choice.DiceLeft, ends ? 0 : left - count)
                        << "kind " << kind << " margin " << margin << " roll " << number << " of "
                        << left;
                }
            }
        }
    }
}

// The rules under which the turns' distributions are checked: the default and three others that
// change what the strategies see (fewer dice, a limit no sum exceeds, a low limit with few dice).
struct Setting {
    const char* name;
    RuleSettings rules;
};
const Setting kSettings[] = {
    {"default", RuleSettings{}},
    {"five dice, limit 25", RuleSettings{.Limit = 25, .DiceCount = 5}},
    {"limit 36", RuleSettings{.Limit = 36}},
    {"three dice, limit 12", RuleSettings{.Limit = 12, .DiceCount = 3}},
};

// Many turns of each kind: their sums and what they collected follow the exact distributions of
// the dice set's own rolls, die by die.
TEST(TurnTables, TurnsFollowTheExactDistributionsOfTheirSumsAndCollections) {
    auto game = std::make_unique<TAutoGame>();
    Random rng(20261216);
    constexpr int32_t kTurns = 300000;
    for (const Setting& setting : kSettings) {
        for (int32_t kind = 0; kind < 6; ++kind) {
            ClearStatistics(*game);
            SetPlayerStrategy(*game, 0, kind);
            InitPlayers(*game, setting.rules);
            for (int32_t i = 0; i < kTurns; ++i) {
                PlayTurn(*game, 0, setting.rules, rng);
            }
            const auto sums = testing::ExactTurnSums(kind, setting.rules);
            const auto [sumChi, sumDegrees] = ChiSquare(game->Statistics.SumHistogram[0], sums);
            EXPECT_LT(sumChi, ChiSquareLimit(sumDegrees))
                << setting.name << ", kind " << kind << ": sums";
            const auto [collectChi, collectDegrees] =
                ChiSquare(game->Statistics.CollectHistogram[0],
                          testing::ExactTurnCollections(setting.rules, sums));
            EXPECT_LT(collectChi, ChiSquareLimit(collectDegrees))
                << setting.name << ", kind " << kind << ": collections";
        }
    }
}

TEST(TurnTables, CollectionsFollowTheExactDistributionForEveryFaceAndDiceCount) {
    Random rng(4711);
    constexpr int32_t kPhases = 40000;
    constexpr int32_t kMaxDice = 24;
    for (int32_t dice = 1; dice <= 6; ++dice) {
        const std::vector<double> exact = testing::ExactCollectedDice(dice, kMaxDice);
        for (int32_t face = 1; face <= 6; ++face) {
            std::vector<int64_t> counts(exact.size(), 0);
            for (int32_t i = 0; i < kPhases; ++i) {
                ++counts[static_cast<size_t>(std::min(CollectedDice(face, dice, rng), kMaxDice))];
            }
            const auto [chi, degrees] = ChiSquare(counts, exact);
            EXPECT_LT(chi, ChiSquareLimit(degrees)) << dice << " dice, face " << face;
        }
    }
}

TEST(TurnTables, NothingToRollGivesNothing) {
    Random rng(1);
    for (int32_t face : {-3, 0, 7, 30}) {
        EXPECT_EQ(CollectedDice(face, 6, rng), 0) << "face " << face;
    }
    EXPECT_EQ(CollectedDice(3, 0, rng), 0);
    for (int32_t kind = 0; kind < 6; ++kind) {
        EXPECT_EQ(PlayTurnSum(kind, 30, 0, rng), 0) << "kind " << kind;
    }
}

// Limits far beyond the game's own play like the nearest limit that changes nothing more.
TEST(TurnTables, ExtremeLimitsPlayLikeTheNearestOnesThatMatter) {
    const std::pair<int32_t, int32_t> same[] = {
        {INT32_MIN, -2}, {-1000, -2}, {1000, 74}, {INT32_MAX, 74}};
    for (int32_t kind : {1, 2, 4}) {
        for (const auto& [extreme, near] : same) {
            Random a(9);
            Random b(9);
            for (int32_t i = 0; i < 2000; ++i) {
                ASSERT_EQ(PlayTurnSum(kind, extreme, 6, a), PlayTurnSum(kind, near, 6, b))
                    << "kind " << kind << " limit " << extreme;
            }
        }
    }
}

// The tables are filled on first use; threads that ask at once all get the same, filled ones.
TEST(TurnTables, ThreadsAskingAtOnceShareOneFilledTable) {
    std::vector<const turn_tables::Tables*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < seen.size(); ++t) {
        threads.emplace_back([&seen, t] { seen[t] = &turn_tables::Get(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const turn_tables::Tables* tables : seen) {
        EXPECT_EQ(tables, seen[0]);
        EXPECT_EQ(tables->Choices[turn_tables::kMultisets + 1].Rolls, 1u)
            << "a single die's roll ends the turn";
    }
}

}  // namespace
}  // namespace vandrel
