// What a screen reader hears after a roll, a suggestion and a write-down: the dice and numbers the
// panel and the score sheet show.
#include "play/turn_news.h"

#include <gtest/gtest.h>

#include "turn_fixture.h"

namespace vandrel {
namespace {

using testing::TurnWith;

struct RollCase {
    const char* dice;
    TurnPhase phase;
    int32_t collectNumber;
    const char* news;
};

TEST(RollNews, TellsTheRolledFacesAndTheProvisionalResult) {
    const RollCase cases[] = {
        // The first roll: every die, and the sum's distance to the limit of 30.
        {"5c 2c 4c 2c 3c 3c", TurnPhase::tpSumming, 0,
         "Gewürfelt: Würfel 1: 5, Würfel 2: 2, Würfel 3: 4, Würfel 4: 2, Würfel 5: 3, Würfel 6: 3; "
         "vorläufig -11"},
        // Dice on the table were not rolled; the result still counts them.
        {"6L 6L 5c 5c 4c 4c", TurnPhase::tpSumming, 0,
         "Gewürfelt: Würfel 3: 5, Würfel 4: 5, Würfel 5: 4, Würfel 6: 4; vorläufig 0"},
        {"6L 6L 6L 6c 6c 5c", TurnPhase::tpSumming, 0,
         "Gewürfelt: Würfel 4: 6, Würfel 5: 6, Würfel 6: 5; vorläufig 5"},
        // Collecting threes: the result is the pips of every three in play.
        {"3L 1c 3c 5c 2c 6c", TurnPhase::tpCollecting, 3,
         "Gewürfelt: Würfel 2: 1, Würfel 3: 3, Würfel 4: 5, Würfel 5: 2, Würfel 6: 6; "
         "vorläufig -6"},
    };
    const RuleSettings rules;
    for (const RollCase& c : cases) {
        EXPECT_EQ(RollNews(TurnWith(c.dice, c.phase, 1, c.collectNumber), rules), c.news) << c.dice;
    }
    // With four dice in the game, dice 5 and 6 are neither rolled nor told.
    RuleSettings fourDice;
    fourDice.DiceCount = 4;
    EXPECT_EQ(RollNews(TurnWith("4c 4c 4c 4c 4o 4o"), fourDice),
              "Gewürfelt: Würfel 1: 4, Würfel 2: 4, Würfel 3: 4, Würfel 4: 4; vorläufig -14");
    // Where the result field itself is read out, the news leaves its number to it.
    EXPECT_EQ(
        RollNews(TurnWith("5c 2c 4c 2c 3c 3c"), rules, false),
        "Gewürfelt: Würfel 1: 5, Würfel 2: 2, Würfel 3: 4, Würfel 4: 2, Würfel 5: 3, Würfel 6: 3");
}

TEST(SetAsideNews, TellsOnlyTheDiceThatLeftTheCup) {
    // Two sixes taken out; the locked five was on the table before.
    EXPECT_EQ(SetAsideNews(TurnWith("6c 2c 5L 6c 1c 3c"), TurnWith("6t 2c 5L 6t 1c 3c")),
              "Herausgenommen: Würfel 1: 6, Würfel 4: 6");
    // Nothing moved (the suggestion wrote down instead): nothing to tell.
    EXPECT_EQ(SetAsideNews(TurnWith("6c 2c 5L 6c 1c 3c"), TurnWith("6c 2c 5L 6c 1c 3c")), "");
    // A die put back is not news of a setting aside.
    EXPECT_EQ(SetAsideNews(TurnWith("6t 2c 5c"), TurnWith("6c 2c 5t")),
              "Herausgenommen: Würfel 3: 5");
}

// The computer's steps are told short enough to follow its turn live: faces without die
// numbers, and its roll only with its write-down, as each take-out tells what it kept.
TEST(ComputerNews, TellsFacesWithoutDieNumbers) {
    EXPECT_EQ(ComputerTakeOutNews(TurnWith("6c 2c 5L 6c 1c 3c", TurnPhase::tpSumming, 2),
                                  TurnWith("6t 2c 5L 6t 1c 3c", TurnPhase::tpSumming, 2)),
              "Wurf 2, nimmt 6, 6");
    EXPECT_EQ(ComputerTakeOutNews(TurnWith("6c 2c 5L 6c 1c 3c"), TurnWith("6c 2c 5L 6c 1c 3c")),
              "");
    // The last roll: the dice in the cup and those taken out since, not the locked ones nor
    // those out of play.
    EXPECT_EQ(LastRollNews(TurnWith("6L 2c 5L 6t 1c 3o")), "Letzter Wurf: 2, 6, 1");
    EXPECT_EQ(LastRollNews(TurnWith("4c 4c 4c 4c 4c 4c")), "Letzter Wurf: 4, 4, 4, 4, 4, 4");
}

TEST(WriteDownNews, TellsTheEntryAndEveryPlayingSeatsPoints) {
    const SeatTurn ended = TurnWith("6c 6c 5c 5c 4c 4c", TurnPhase::tpBeforeRoll, 0);
    EXPECT_EQ(WriteDownNews(-4, ended, {{"Spieler 1", 26}}),
              "Aufgeschrieben: -4; Spieler 1 26 Punkte");
    EXPECT_EQ(WriteDownNews(-9, ended, {{"Anna", 26}, {"Bo", 21}}),
              "Aufgeschrieben: -9; Anna 26 Punkte, Bo 21 Punkte");
    // Above the limit the turn goes on collecting: the points have not changed yet.
    const SeatTurn collecting = TurnWith("6c 6c 5c 5c 6c 5c", TurnPhase::tpCollecting, 0, 3);
    EXPECT_EQ(WriteDownNews(3, collecting, {{"Anna", 26}, {"Bo", 21}}),
              "Aufgeschrieben: 3; Augenzahl 3 sammeln");
    // The collection's write-down ends the turn while the phase still reads collecting.
    EXPECT_EQ(WriteDownNews(-9, collecting, {{"Anna", 26}, {"Bo", 12}}),
              "Aufgeschrieben: -9; Anna 26 Punkte, Bo 12 Punkte");
    EXPECT_EQ(WriteDownNews(0, collecting, {{"Anna", 26}}), "Aufgeschrieben: 0; Anna 26 Punkte");
}

TEST(StandingNews, TellsEverySeatsPointsAndWhoIsToMove) {
    EXPECT_EQ(StandingNews({{"Spieler 1", 30}}, "Spieler 1"),
              "Stand: Spieler 1 30 Punkte; Spieler 1 ist am Zug");
    EXPECT_EQ(StandingNews({{"Anna", 26}, {"HAL", -3}}, "HAL"),
              "Stand: Anna 26 Punkte, HAL -3 Punkte; HAL ist am Zug");
}

TEST(GameOverNews, TellsTheTurnsTheSeatLastedAndTheKeyForANewGame) {
    EXPECT_EQ(GameOverNews("Anna", 7), "Das Spiel von Anna ist aus nach 7 Runden. Neu: Strg+N");
    EXPECT_EQ(GameOverNews("HAL", 1), "Das Spiel von HAL ist aus nach 1 Runde. Neu: Strg+N");
}

TEST(WithSeatName, PutsTheSeatFirst) {
    EXPECT_EQ(WithSeatName("HAL", "Gewürfelt: 6; vorläufig 1"), "HAL: Gewürfelt: 6; vorläufig 1");
}

}  // namespace
}  // namespace vandrel
