// The computer's proposal after a roll: which dice it sets aside and when it stops.
#include "play/suggestion.h"

#include <gtest/gtest.h>

#include "engine/expected_sum.h"
#include "turn_fixture.h"

namespace vandrel {
namespace {

using testing::DiceOf;
using testing::TurnWith;

// One row of the table: `after` and the dice inside `turn` are both in the fixture's words, so a
// die that goes from "c" to "t" is one the suggestion set aside.
struct SuggestionCase {
    const char* name;
    SeatTurn turn;
    int32_t maxRolls;
    const char* after;
    Proposal proposal;
};

TEST(Suggest, KeepsWhatMaximisesTheExpectedSumAndCollectsTheNumber) {
    ExpectedSums();
    // The threshold for the last die is its expected face, 3.5: after the five, a 3 goes back for
    // another roll, while a 4 stays and leaves the cup empty, which means writing down. The row at
    // roll 6 of 6 stops with five dice still in the cup, yet its highest die is set aside first.
    // When collecting, dice are chosen by the collect number alone, so a 5 stays in the cup when
    // fours are wanted.
    const SuggestionCase cases[] = {
        {"before the first roll nothing happens",
         TurnWith("6c 6c 6c 6c 6c 6c", TurnPhase::tpBeforeRoll, 0), 6, "6c 6c 6c 6c 6c 6c",
         Proposal::Nothing},
        {"no six: only the first highest die", TurnWith("5c 5c 4c 3c 2c 1c"), 6,
         "5t 5c 4c 3c 2c 1c", Proposal::RollAgain},
        {"every six is kept", TurnWith("6c 1c 6c 2c 1c 1c"), 6, "6t 1c 6t 2c 1c 1c",
         Proposal::RollAgain},
        {"the player's free choices are taken back first",
         TurnWith("6L 1t 1t 2c 1c 1c", TurnPhase::tpSumming, 2), 6, "6L 1c 1c 2t 1c 1c",
         Proposal::RollAgain},
        {"one die left after the highest: a 3 is rolled again",
         TurnWith("6L 6L 6L 6L 5c 3c", TurnPhase::tpSumming, 4), 6, "6L 6L 6L 6L 5t 3c",
         Proposal::RollAgain},
        {"a single die in the cup is always kept",
         TurnWith("6L 6L 6L 6L 6L 1c", TurnPhase::tpSumming, 5), 6, "6L 6L 6L 6L 6L 1t",
         Proposal::WriteDown},
        {"5 and 4 left: both are kept", TurnWith("6L 6L 6L 6L 5c 4c", TurnPhase::tpSumming, 4), 6,
         "6L 6L 6L 6L 5t 4t", Proposal::WriteDown},
        {"the last roll always writes down", TurnWith("1c 1c 1c 1c 1c 2c", TurnPhase::tpSumming, 6),
         6, "1c 1c 1c 1c 1c 2t", Proposal::WriteDown},
        {"collecting keeps every match and rolls on",
         TurnWith("4c 1c 4c 2c 3c 5c", TurnPhase::tpCollecting, 1, 4), 6, "4t 1c 4t 2c 3c 5c",
         Proposal::RollAgain},
        {"collecting without a match writes down",
         TurnWith("1c 1c 2c 2c 3c 5c", TurnPhase::tpCollecting, 1, 4), 6, "1c 1c 2c 2c 3c 5c",
         Proposal::WriteDown},
        {"collecting every die writes down",
         TurnWith("4c 4c 4c 4c 4c 4c", TurnPhase::tpCollecting, 1, 4), 6, "4t 4t 4t 4t 4t 4t",
         Proposal::WriteDown},
        {"collecting at the last roll writes down",
         TurnWith("4c 1c 4c 2c 3c 5c", TurnPhase::tpCollecting, 3, 4), 3, "4t 1c 4t 2c 3c 5c",
         Proposal::WriteDown},
    };
    for (const SuggestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleSettings rules;
        rules.MaxRolls = c.maxRolls;
        // Suggest moves dice in the turn it is given, so it works on a copy of the constant row.
        SeatTurn turn = c.turn;
        EXPECT_EQ(Suggest(turn, rules), c.proposal);
        EXPECT_EQ(DiceOf(turn), c.after);
        // The second call starts from dice already set aside. It must arrive at the same choice,
        // which works because free dice are taken back before choosing, while locked ones stay.
        SeatTurn again = turn;
        EXPECT_EQ(Suggest(again, rules), c.proposal) << "asking twice gives the same answer";
        EXPECT_EQ(DiceOf(again), c.after);
    }
}

// Two dice in the cup: the higher one (a five) is always set aside, and the die then left is kept
// exactly when it beats E(1) = 3.5.
TEST(Suggest, TheLastDieIsKeptWhenItBeatsThreeAndAHalf) {
    ExpectedSums();
    for (int32_t face = 1; face <= 5; ++face) {
        SCOPED_TRACE(face);
        RuleSettings rules;
        // The 0 of die 6 is a placeholder that the next line overwrites with the face under test.
        // RollCount 4 has to be below the default MaxRolls, since the last roll would end in
        // WriteDown for every face.
        SeatTurn turn = TurnWith("1L 1L 1L 1L 5c 0c", TurnPhase::tpSumming, 4);
        turn.Die(6).Value = face;
        // The loop stops at 5 because a six would be the higher of the two dice, and die 5 would
        // no longer be the one set aside first.
        const bool kept = face >= 4;
        EXPECT_EQ(Suggest(turn, rules), kept ? Proposal::WriteDown : Proposal::RollAgain);
        EXPECT_EQ(turn.Die(6).IsSetAside(), kept);
        EXPECT_TRUE(turn.Die(5).IsSetAside());
    }
}

}  // namespace
}  // namespace vandrel
