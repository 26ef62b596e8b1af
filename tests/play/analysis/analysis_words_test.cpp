// The German words of an analysis: numbers, units, dice, names and the state of the game.

#include "play/analysis/analysis_words.h"

#include <gtest/gtest.h>

#include <string>

namespace vandrel {
namespace {

TEST(AnalysisWords, NumbersCarryADecimalCommaAndATypographicMinus) {
    struct Case {
        double value;
        int digits;
        bool plus;
        const char* words;
    };
    for (const Case& c : {
             Case{0.37, 2, false, "0,37"},
             Case{0.37, 2, true, "+0,37"},
             Case{-0.37, 2, true, "−0,37"},
             Case{-13.381, 2, false, "−13,38"},
             Case{-0.004, 2, false, "0,00"},  // rounds to zero: no sign
             Case{0.004, 2, true, "0,00"},
             Case{-0.04, 1, true, "0,0"},
             Case{-0.06, 1, true, "−0,1"},
             Case{25.5, 1, false, "25,5"},
         }) {
        EXPECT_EQ(SignedWords(c.value, c.digits, c.plus), c.words) << c.value;
    }
    EXPECT_EQ(DecimalWords(1.08, 2), "1,08");
    EXPECT_EQ(FixedNumber(1.08, 6), "1.080000");
}

TEST(AnalysisWords, CostsChangesAndValuesInTheirUnit) {
    const ValueUnit turns = ValueUnit::Turns;
    const ValueUnit chance = ValueUnit::WinChance;
    EXPECT_EQ(CostWords(0.37, turns), "−0,37 Züge");
    EXPECT_EQ(CostWords(0.004, turns), "0,00 Züge");
    EXPECT_EQ(CostWords(0.021, chance), "−2,1 Prozentpunkte");
    EXPECT_EQ(ChangeWords(0.52, turns), "+0,52 Züge");
    EXPECT_EQ(ChangeWords(-0.031, chance), "−3,1 Prozentpunkte");
    EXPECT_EQ(ChangeWords(0.0, chance), "0,0 Prozentpunkte");
    EXPECT_EQ(ValueWords(1.08, turns), "1,08");
    EXPECT_EQ(ValueWords(1.0 / 7.0, chance), "14,3 %");
    EXPECT_EQ(MeasureWords(turns), "Erwartete Spieldauer");
    EXPECT_EQ(MeasureWords(chance), "Gewinnchance");
}

TEST(AnalysisWords, DiceSetAsideBeforeTheRollStandInBrackets) {
    EXPECT_EQ(DiceWords({5, 3, 0, 0, 0, 0}, 0b10), "5 [3]");
    EXPECT_EQ(DiceWords({6, 0, 2, 0, 0, 1}, 0b100100), "6 [2] [1]");
    EXPECT_EQ(DiceWords({0, 0, 0, 0, 0, 0}, 0), "");
    AnalysedLuck whole;
    whole.wholeTurn = true;
    whole.faces = {4, 4, 0, 0, 0, 0};
    EXPECT_EQ(LuckDiceWords(whole), "ganzer Zug des Computers");
    whole.wholeTurn = false;
    whole.kept = 0b01;
    EXPECT_EQ(LuckDiceWords(whole), "[4] 4");

    TurnPosition position;
    position.RollCount = 2;
    EXPECT_EQ(RollWords(position), "2");
    position.Collecting = true;
    position.CollectNumber = 4;
    EXPECT_EQ(RollWords(position), "2, sammelt 4");
}

TEST(AnalysisWords, ANameStaysOnItsLine) {
    struct Case {
        const char* name;
        const char* shown;
    };
    for (const Case& c : {
             Case{"Jörg", "Jörg"}, Case{"A\nB\tC\x7f", "A B C "}, Case{"\x1b[31mrot", " [31mrot"},
             Case{"a\u0085b\u009bc", "a b c"},  // the second row of control characters
             Case{"a\u2028b\u2029c", "a b c"},
             Case{"\u00a0\u2027", "\u00a0\u2027"},  // printable neighbours stay
         }) {
        EXPECT_EQ(PrintableWords(c.name), c.shown) << c.name;
    }
}

TEST(AnalysisWords, SeatsRulesAndStanding) {
    GameAnalysis analysis;
    analysis.seats.resize(2);
    analysis.seats[0].name = "Anna";
    analysis.seats[1].computer = true;
    EXPECT_EQ(SeatWords(analysis, 0), "Anna");
    EXPECT_EQ(SeatWords(analysis, 1), "Spieler 2");
    EXPECT_EQ(SeatTitleWords(analysis, 0), "Anna");
    EXPECT_EQ(SeatTitleWords(analysis, 1), "Spieler 2 (Computer)");
    analysis.seats[1].name = "HAL";
    EXPECT_EQ(SeatTitleWords(analysis, 1), "HAL (Computer)");

    EXPECT_EQ(StandingWords(analysis), "noch nicht beendet");
    analysis.finished = true;
    EXPECT_EQ(StandingWords(analysis), "beendet");
    analysis.winner = 0;
    EXPECT_EQ(StandingWords(analysis), "beendet, Anna hat gewonnen");

    RuleSettings rules;
    EXPECT_EQ(RulesWords(rules), "Limit 30, 30 Startpunkte, 6 Würfe, 6 Würfel");
    rules.StartPoints = 1;
    rules.MaxRolls = 1;
    rules.DiceCount = 1;
    EXPECT_EQ(RulesWords(rules), "Limit 30, 1 Startpunkt, 1 Wurf, 1 Würfel");
}

}  // namespace
}  // namespace vandrel
