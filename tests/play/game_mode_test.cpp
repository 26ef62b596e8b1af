// The game mode against the rules' seat count and computer flag, and who moves each seat in it.
#include "play/game_mode.h"

#include <gtest/gtest.h>

#include <utility>

namespace vandrel {
namespace {

struct ModeCase {
    GameMode mode;
    int32_t playerCount;
    int32_t computerPlays;
};

// The documented pairs of the four modes.
constexpr ModeCase kModes[] = {
    {GameMode::OnePlayer, 1, 0},
    {GameMode::TwoPlayers, 2, 0},
    {GameMode::AgainstComputer, 2, 1},
    {GameMode::Demo, 1, 1},
};

TEST(GameMode, EachModeIsWrittenAsItsPairAndReadBack) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        RuleSettings rules;
        rules.Limit = 25;
        WriteMode(rules, c.mode);
        EXPECT_EQ(rules.PlayerCount, c.playerCount);
        EXPECT_EQ(rules.ComputerPlays, c.computerPlays);
        EXPECT_EQ(ReadMode(rules), c.mode);
        // The mode is only the pair: the other rules stay.
        EXPECT_EQ(rules.Limit, 25);
    }
}

TEST(GameMode, WritingOverAnotherModeLeavesNothingOfIt) {
    for (const ModeCase& before : kModes) {
        for (const ModeCase& after : kModes) {
            RuleSettings rules;
            WriteMode(rules, before.mode);
            WriteMode(rules, after.mode);
            EXPECT_EQ(ReadMode(rules), after.mode);
        }
    }
}

TEST(GameMode, AModePlaysTheSeatsOfItsPair) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(SeatsInPlay(c.mode), c.playerCount);
        RuleSettings rules;
        WriteMode(rules, c.mode);
        EXPECT_EQ(SeatsInPlay(rules), c.playerCount);
    }
    // A seat count the options never offer still plays one seat or two.
    for (const auto& [players, seats] : {std::pair{0, 1}, std::pair{3, 2}, std::pair{-1, 1}}) {
        RuleSettings rules;
        rules.PlayerCount = players;
        EXPECT_EQ(SeatsInPlay(rules), seats) << players;
    }
}

struct DriverCase {
    GameMode mode;
    int32_t seat;
    SeatDriver::Kind who;
    bool takesPersonsMoves;
    bool computerMoves;
};

TEST(SeatDriver, TheModeDecidesWhoMovesEachSeat) {
    using Kind = SeatDriver::Kind;
    const DriverCase cases[] = {
        {GameMode::OnePlayer, 0, Kind::Person, true, false},
        {GameMode::OnePlayer, 1, Kind::Person, true, false},
        {GameMode::TwoPlayers, 0, Kind::Person, true, false},
        {GameMode::TwoPlayers, 1, Kind::Person, true, false},
        {GameMode::AgainstComputer, 0, Kind::Person, true, false},
        // The computer opponent's seat refuses what a person does at it.
        {GameMode::AgainstComputer, 1, Kind::Computer, false, true},
        // The demo's seat looks as a person's, but nobody advises or warns the computer there.
        {GameMode::Demo, 0, Kind::Demo, true, true},
        {GameMode::Demo, 1, Kind::Person, true, false},
    };
    for (const DriverCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << ", seat " << c.seat);
        const SeatDriver driver = SeatDriver::Of(c.mode, c.seat);
        EXPECT_EQ(driver.Who(), c.who);
        EXPECT_EQ(driver.TakesPersonsMoves(), c.takesPersonsMoves);
        EXPECT_EQ(driver.ComputerMoves(), c.computerMoves);
    }
}

}  // namespace
}  // namespace vandrel
