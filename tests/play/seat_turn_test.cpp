// A seat's turn at its play panel: which rolls and clicks the rules allow, with which text they
// refuse the others, what a roll does to the dice, and the preview of the turn's result.
#include "play/seat_turn.h"

#include <gtest/gtest.h>

#include "generator_search.h"
#include "turn_fixture.h"

namespace vandrel {
namespace {

using testing::DiceOf;
using testing::TurnWith;

// Dice are written as value and place: `c` in the cup, `t` taken out since the last roll, `L`
// locked on the table, `o` out of play, `C` in the cup with its lock still set. After them
// TurnWith takes the phase, the rolls made and the number collected.
struct RollCase {
    const char* name;
    SeatTurn turn;
    int32_t maxRolls;
    Refusal refusal;
    const char* text;
};

TEST(RollDice, RefusesWhatTheRulesForbidAndChangesNothing) {
    // With all dice in the cup before the first roll this turn could be rolled, so GameOver alone
    // is the reason for the refusal.
    SeatTurn over = TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0);
    over.GameOver = true;
    const RollCase cases[] = {
        {"game over", over, 6, Refusal::GameIsOver, "Das Spiel ist aus."},
        {"rolls used up", TurnWith("1L 2t 3c 4c 5c 6c", TurnPhase::tpSumming, 3), 3,
         Refusal::RollLimitReached, ""},
        {"nothing taken out", TurnWith("1L 2L 3c 4c 5c 6c", TurnPhase::tpSumming, 2), 6,
         Refusal::NoDieTakenOut,
         "Bitte mindestens einen Würfel anklicken, der rausgenommen werden soll."},
        {"nothing taken out at all", TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpSumming, 1), 6,
         Refusal::NoDieTakenOut,
         "Bitte mindestens einen Würfel anklicken, der rausgenommen werden soll."},
        {"every die on the table", TurnWith("1L 2t 3t 4t 5t 6t", TurnPhase::tpSumming, 1), 6,
         Refusal::NoDieInCup, "Bitte die Würfel anklicken, mit denen gewürfelt werden soll."},
    };
    // The table separates the reasons. At 3 of 3 rolls a freshly taken die 2 does not help; two
    // locked dice do not count as taken out for this roll; and with dice 2 to 6 freshly taken out,
    // nothing is left to roll.
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleSettings rules;
        rules.MaxRolls = c.maxRolls;
        SeatTurn turn = c.turn;
        Random random(5);
        // A copy of the generator's state. If it still compares equal afterwards, the refusal came
        // before the first draw.
        const Random before = random;
        EXPECT_EQ(RollDice(turn, rules, random), c.refusal);
        EXPECT_EQ(RefusalText(c.refusal), c.text);
        EXPECT_EQ(DiceOf(turn), DiceOf(c.turn));
        EXPECT_EQ(turn.RollCount, c.turn.RollCount);
        EXPECT_EQ(random, before) << "a refused roll draws no face";
    }
}

// `turn` is the state before the roll and `after` the dice behind it, in the same notation.
struct AllowedRoll {
    const char* name;
    SeatTurn turn;
    int32_t diceCount;
    // Does not own its faces: they live as long as the `cases` array that is initialised with
    // them, so a copy of a case must not outlast that array.
    std::initializer_list<int32_t> faces;  // drawn in die order
    const char* after;
    TurnPhase phase;
};

// From "6L 5t 1c 1c 1c 1c" with the faces 2, 3, 4, 5 the roll first locks the 5, then gives dice 3
// to 6 the faces in that order. A roll from tpBeforeRoll instead puts all dice in play back in the
// cup, clears their locks and starts tpSumming.
TEST(RollDice, LocksTheTableAndRollsTheCupInDieOrder) {
    const AllowedRoll cases[] = {
        {"first roll gathers the last phase's dice",
         TurnWith("1L 2t 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0),
         6,
         {6, 5, 4, 3, 2, 1},
         "6c 5c 4c 3c 2c 1c",
         TurnPhase::tpSumming},
        {"second roll locks what was taken out",
         TurnWith("6L 5t 1c 1c 1c 1c", TurnPhase::tpSumming, 2),
         6,
         {2, 3, 4, 5},
         "6L 5L 2c 3c 4c 5c",
         TurnPhase::tpSumming},
        {"the last die alone taken out is enough",
         TurnWith("1c 2c 3c 4c 5c 6t", TurnPhase::tpSumming, 1),
         6,
         {2, 3, 4, 5, 6},
         "2c 3c 4c 5c 6c 6L",
         TurnPhase::tpSumming},
        {"the last die in play alone taken out is enough",
         TurnWith("1c 2c 3c 4t 5o 6o", TurnPhase::tpSumming, 1),
         4,
         {1, 2, 3},
         "1c 2c 3c 4L 5o 6o",
         TurnPhase::tpSumming},
        {"collecting stays collecting",
         TurnWith("3t 1c 1c 1c 1c 1c", TurnPhase::tpCollecting, 1, 3),
         6,
         {3, 3, 1, 1, 1},
         "3L 3c 3c 1c 1c 1c",
         TurnPhase::tpCollecting},
        {"dice above the number of dice are never touched",
         TurnWith("1c 1c 1c 1c 4o 4o", TurnPhase::tpBeforeRoll, 0),
         4,
         {2, 2, 2, 2},
         "2c 2c 2c 2c 4o 4o",
         TurnPhase::tpSumming},
    };
    for (const AllowedRoll& c : cases) {
        SCOPED_TRACE(c.name);
        RuleSettings rules;
        rules.DiceCount = c.diceCount;
        SeatTurn turn = c.turn;
        // The predicate accepts a generator whose next faces are those of the case, which fixes
        // the outcome. Drawing for a die on the table, or in another order, would give different
        // dice from `after`.
        Random random =
            testing::GeneratorWhere([&](Random& r) { return testing::NextFacesAre(r, c.faces); });
        EXPECT_EQ(RollDice(turn, rules, random), Refusal::None);
        EXPECT_EQ(DiceOf(turn), c.after);
        EXPECT_EQ(turn.RollCount, c.turn.RollCount + 1);
        EXPECT_EQ(turn.Phase, c.phase);
    }
}

// Serves both kinds of click. For a refused click `after` repeats the dice of `turn`, since
// nothing may move.
struct ClickCase {
    const char* name;
    SeatTurn turn;
    // Counted from 1, so die 3 is the third entry in the dice text.
    int die;
    Refusal refusal;
    const char* text;
    const char* after;
};

TEST(DieClicks, TakeOutAndPutBackFollowTheRules) {
    const ClickCase takeOut[] = {
        {"before the first roll", TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0), 1,
         Refusal::RollFirst, "Bitte erst würfeln.", "1c 2c 3c 4c 5c 6c"},
        {"after a roll", TurnWith("1c 2c 3c 4c 5c 6c"), 3, Refusal::None, "", "1c 2c 3t 4c 5c 6c"},
        {"collecting a matching die", TurnWith("4c 2c 4c 4c 5c 6c", TurnPhase::tpCollecting, 1, 4),
         3, Refusal::None, "", "4c 2c 4t 4c 5c 6c"},
        {"collecting another number", TurnWith("4c 2c 4c 4c 5c 6c", TurnPhase::tpCollecting, 1, 4),
         2, Refusal::OnlyCollectNumber, "Es dürfen nur Würfel mit 4 Augen herausgenommen werden.",
         "4c 2c 4c 4c 5c 6c"},
        // The number is tested first, also before the phase's first roll.
        {"collecting before its first roll",
         TurnWith("4c 2c 4c 4c 5c 6c", TurnPhase::tpCollecting, 0, 4), 2,
         Refusal::OnlyCollectNumber, "Es dürfen nur Würfel mit 4 Augen herausgenommen werden.",
         "4c 2c 4c 4c 5c 6c"},
    };
    for (const ClickCase& c : takeOut) {
        SCOPED_TRACE(c.name);
        SeatTurn turn = c.turn;
        EXPECT_EQ(TakeOut(turn, c.die), c.refusal);
        // The collected number goes along because the text for OnlyCollectNumber names it, here as
        // 4. The other texts do without it.
        EXPECT_EQ(RefusalText(c.refusal, turn.CollectNumber), c.text);
        EXPECT_EQ(DiceOf(turn), c.after);
    }
    // The lock decides: a die taken out since the last roll may go back, one that was already on
    // the table at that roll may not.
    const ClickCase putBack[] = {
        {"free die", TurnWith("1L 2t 3c 4c 5c 6c"), 2, Refusal::None, "", "1L 2c 3c 4c 5c 6c"},
        {"locked die", TurnWith("1L 2t 3c 4c 5c 6c"), 1, Refusal::DieMustStay,
         "Dieser Würfel muss liegen bleiben.", "1L 2t 3c 4c 5c 6c"},
    };
    for (const ClickCase& c : putBack) {
        SCOPED_TRACE(c.name);
        SeatTurn turn = c.turn;
        EXPECT_EQ(PutBack(turn, c.die), c.refusal);
        EXPECT_EQ(RefusalText(c.refusal), c.text);
        EXPECT_EQ(DiceOf(turn), c.after);
    }
}

// Follows one die through a whole turn: while no roll comes between, it can go out, back and out
// again; the next roll makes the choice final.
TEST(DieClicks, ADieTakenOutAfterRollTwoIsLockedByRollThree) {
    RuleSettings rules;
    SeatTurn turn = TurnWith("6L 2c 3c 4c 5c 1c", TurnPhase::tpSumming, 2);
    ASSERT_EQ(TakeOut(turn, 5), Refusal::None);
    ASSERT_EQ(PutBack(turn, 5), Refusal::None) << "free until the next roll";
    ASSERT_EQ(TakeOut(turn, 5), Refusal::None);
    // The seed does not matter, as the lock on die 5 does not depend on the faces drawn for the
    // others.
    Random random(3);
    ASSERT_EQ(RollDice(turn, rules, random), Refusal::None);
    EXPECT_EQ(PutBack(turn, 5), Refusal::DieMustStay);
}

struct PreviewCase {
    const char* name;
    SeatTurn turn;
    int32_t limit;
    int32_t diceCount;
    // Empty means that there is no result to show yet, which is different from 0, the result of a
    // sum exactly at the limit.
    std::optional<int32_t> preview;
};

// Summing gives the sum of the dice in play minus the limit, wherever they lie: 26 - 30 = -4, and
// with four dice 24 - 20 = 4. Collecting gives minus the collected number for each die in play
// that shows it: two 3s make -6. With four dice "1c 2c 1c 3t 3o 3o" gives -3, because the two 3s
// out of play do not count.
TEST(Preview, ShowsTheProvisionalResultOfThePhase) {
    const PreviewCase cases[] = {
        {"before the first roll", TurnWith("6c 6c 5c 4c 3c 2c", TurnPhase::tpBeforeRoll, 0), 30, 6,
         std::nullopt},
        {"summing below the limit", TurnWith("6c 6t 5L 4c 3c 2c"), 30, 6, -4},
        {"summing at the limit", TurnWith("6c 6c 5c 5c 4c 4c"), 30, 6, 0},
        {"summing above the limit", TurnWith("6c 6c 6c 6c 6c 3c"), 30, 6, 3},
        {"only dice in play count", TurnWith("6c 6c 6c 6c 6o 6o"), 20, 4, 4},
        {"collecting counts cup and table",
         TurnWith("3t 3c 1c 2c 5c 6c", TurnPhase::tpCollecting, 1, 3), 30, 6, -6},
        {"collecting counts the last die",
         TurnWith("1c 2c 4c 4c 5c 3c", TurnPhase::tpCollecting, 1, 3), 30, 6, -3},
        {"collecting counts the last die in play only",
         TurnWith("1c 2c 1c 3t 3o 3o", TurnPhase::tpCollecting, 1, 3), 30, 4, -3},
        {"collecting a number no die shows",
         TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpCollecting, 1, 9), 5, 6, 0},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleSettings rules;
        rules.Limit = c.limit;
        rules.DiceCount = c.diceCount;
        EXPECT_EQ(Preview(c.turn, rules), c.preview);
    }
}

// Die 5 was taken out when the count fell to 4. On its return it still shows 5 but lies in the
// cup, so "5t" comes back as "5c".
TEST(DiceInPlay, LeavingAndRejoiningTheGameKeepsValueAndPlace) {
    SeatTurn turn = TurnWith("1c 2t 3L 4c 5t 6c");
    ApplyDiceCount(turn, 4);
    EXPECT_EQ(DiceOf(turn), "1c 2t 3L 4c 5o 6o");
    ApplyDiceCount(turn, 6);
    EXPECT_EQ(DiceOf(turn), "1c 2t 3L 4c 5c 6c");

    RuleSettings rules;
    rules.DiceCount = 5;
    // True means that at least one die was moved back to the cup; PlayTurn adds a GatherDice event
    // only then.
    EXPECT_TRUE(GatherDice(turn, rules));
    EXPECT_EQ(DiceOf(turn), "1c 2c 3C 4c 5c 6c") << "gathering leaves the locks";
    // Die 3 still carries its lock, but no die lies on the table any more, so there is nothing to
    // gather.
    EXPECT_FALSE(GatherDice(turn, rules));
    // Clears the lock that gathering left on die 3, while the faces stay as they were.
    NewGame(turn, rules);
    EXPECT_EQ(DiceOf(turn), "1c 2c 3c 4c 5c 6c");
    EXPECT_EQ(turn.Phase, TurnPhase::tpBeforeRoll);
}

// Covers the upper end of the dice loops: in the first and third cases the last die in play is the
// only one on the table, so stopping one die early would miss it. With four dice, dice 5 and 6
// have to stay out of play.
TEST(DiceInPlay, GatheringAndANewGameReachTheLastDieInPlay) {
    struct Case {
        int32_t diceCount;
        const char* before;
        const char* gathered;
        const char* newGame;
    };
    const Case cases[] = {
        {6, "1c 2c 3c 4c 5c 6t", "1c 2c 3c 4c 5c 6c", "1c 2c 3c 4c 5c 6c"},
        {6, "1L 2L 3L 4L 5L 6L", "1C 2C 3C 4C 5C 6C", "1c 2c 3c 4c 5c 6c"},
        {4, "1c 2c 3c 4L 5o 6o", "1c 2c 3c 4C 5o 6o", "1c 2c 3c 4c 5o 6o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        RuleSettings rules;
        rules.DiceCount = c.diceCount;
        SeatTurn turn = TurnWith(c.before);
        EXPECT_TRUE(GatherDice(turn, rules));
        EXPECT_EQ(DiceOf(turn), c.gathered);
        // Built anew so that NewGame meets dice still on the table and not the ones just gathered.
        turn = TurnWith(c.before);
        NewGame(turn, rules);
        EXPECT_EQ(DiceOf(turn), c.newGame);
    }
}

}  // namespace
}  // namespace vandrel
