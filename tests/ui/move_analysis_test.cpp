// The exact analysis at the play panel: "Optimaler Vorschlag", the grading of a person's
// decisions with the warning before a large mistake, and the report after a one-player game.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "play/analysis/decision_grade.h"
#include "play/solver/position_values.h"
#include "play/solver/solver_cache.h"
#include "support/help_page.h"
#include "ui/analysis/grade_text.h"
#include "ui/analysis/grade_view.h"
#include "ui/analysis/move_analysis.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::Places;
using vandrel::testing::PlayPanelControls;
using vandrel::testing::Tick;
using Kind = RecordingMessageService::Kind;

namespace {

// The places after setting the dice in `setAside` aside (bit n - 1 for die n).
QString PlacesOf(uint32_t setAside, const RuleSettings& rules) {
    QString places;
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        places += (setAside >> (n - 1) & 1u) != 0 ? QLatin1Char('t') : QLatin1Char('c');
    }
    return places;
}

void Check(GameFixture& game, const char* itemName) {
    auto* item = game.main->findChild<QAction*>(QLatin1String(itemName));
    QVERIFY(item != nullptr);
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    item->trigger();
}

GradeView& ViewOf(PlayPanel& panel) {
    return *panel.findChild<GradeView*>();
}

// A label of the grade line as a screen reader reads it.
QString Spoken(const GradeView& view, const char* label) {
    auto* shown = view.findChild<QLabel*>(QLatin1String(label));
    return QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name);
}

// What the decision cost, with what is counted: "Gewinnchance −2,1 Prozentpunkte".
QString CostShown(const GradeView& view) {
    const QString measure = Spoken(view, "LabelMessgroesse");
    const QString cost = Spoken(view, "LabelKosten");
    return measure.isEmpty() ? cost : measure + QLatin1Char(' ') + cost;
}

QString VerdictShown(const GradeView& view) {
    return Spoken(view, "LabelUrteil");
}

// The best choice once "Bester Zug?" showed it; nothing before.
QString BestChoiceShown(const GradeView& view) {
    const bool shown = !view.findChild<QLabel*>(QStringLiteral("LabelBesterZug"))->isHidden();
    return shown ? Spoken(view, "LabelBesterZug") : QString();
}

// The one-player values of the seat's decision point now, at these points.
std::vector<ChoiceValue> OnePlayerChoices(const PlayPanel& panel, const RuleSettings& settings,
                                          int32_t points) {
    const TurnRules rules = TurnRulesOf(settings);
    return ValueChoices(rules, SolvedForOnePlayer(rules, points)->Tables(points),
                        PositionOf(panel.Turn(), settings));
}

}  // namespace

class MoveAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    // Six sixes: the move suggestion sets all of them aside and writes down (collecting sixes
    // off the player's own total); best play keeps three and rolls.
    void optimalSuggestionPlaysTheBestChoice() {
        GameFixture game;
        Check(game, "OptimalerVorschlag1");
        game.RollTo({6, 6, 6, 6, 6, 6});
        const ChoiceValue best = BestChoice(OnePlayerChoices(game.Panel(), game.rules, 30));
        QVERIFY(best.SetAside != 0 && best.SetAside != 0b111111);
        game.Click("ButtonBerechne");
        QCOMPARE(Places(game.Panel(), game.rules), PlacesOf(best.SetAside, game.rules));
        QVERIFY(game.MessageTexts().isEmpty());
        QCOMPARE(game.Column(1), QStringList{"30"});
    }

    // 6, 6, 6, 6, 5, 1 is exactly the limit: best play writes down at once (the move suggestion
    // would keep four sixes and a five and roll), asking the person first.
    void optimalSuggestionWritesDownAfterTheConfirmation() {
        GameFixture game;
        Check(game, "OptimalerVorschlag1");
        game.RollTo({6, 6, 6, 6, 5, 1});
        QCOMPARE(BestChoice(OnePlayerChoices(game.Panel(), game.rules, 30)).SetAside, 0u);
        game.messages.scriptedAnswers = {false};
        game.Click("ButtonBerechne");
        QCOMPARE(game.MessageTexts(), QStringList{"Vorschlag: auswerten"});
        QCOMPARE(game.Column(1), QStringList{"30"});
        game.Click("ButtonBerechne");
        QCOMPARE(game.Column(1), (QStringList{"30", "30", "30"}));
        QCOMPARE(game.Panel().Turn().TurnCount, 1);
    }

    void withoutTheItemTheSuggestionIsTheDocumentedOne() {
        GameFixture game;
        game.RollTo({6, 6, 6, 6, 5, 1});
        game.Click("ButtonBerechne");
        QCOMPARE(Places(game.Panel(), game.rules), QStringLiteral("tttttc"));
        QVERIFY(game.MessageTexts().isEmpty());
    }

    // Writing down 1, 1, 1, 1, 1, 2 loses 23 of 30 points where setting dice aside and rolling
    // on keeps the game going: a large mistake, and the panel says what was better.
    void aPoorWriteDownShowsItsCostAndALargeMistake() {
        GameFixture game;
        Check(game, "Zugbewertung1");
        GradeView& view = ViewOf(game.Panel());
        QVERIFY(view.isHidden());
        game.RollTo({1, 1, 1, 1, 1, 2});
        const std::vector<ChoiceValue> choices = OnePlayerChoices(game.Panel(), game.rules, 30);
        const double cost = BestChoice(choices).Value - choices.front().Value;
        const TurnPosition atDecision = PositionOf(game.Panel().Turn(), game.rules);
        QVERIFY(cost > 1.0);
        game.Click("ButtonAuswertung");
        QCOMPARE(game.Column(1), (QStringList{"30", "7", "7"}));
        QVERIFY(!view.isHidden());
        QCOMPARE(CostShown(view), GradeLineText(cost, ValueUnit::Turns));
        QVERIFY(
            CostShown(view).startsWith(QStringLiteral("Erwartete Spieldauer ") + QChar(0x2212)));
        QVERIFY(CostShown(view).endsWith(QStringLiteral(" Züge")));
        // The help page's example is this very decision, with its true cost.
        const QString magnitude = CostText(cost, ValueUnit::Turns).mid(1);
        QVERIFY2(HelpPageLines()
                     .join(QLatin1Char(' '))
                     .contains(QStringLiteral("&quot;Erwartete Spieldauer &minus;") + magnitude +
                               QStringLiteral("&quot;")),
                 qPrintable(magnitude));
        QCOMPARE(VerdictShown(view), QStringLiteral("Großer Fehler"));
        QVERIFY(BestChoiceShown(view).isEmpty());
        auto* showBest = view.findChild<QPushButton*>(QStringLiteral("ButtonBesterZug"));
        QTest::mouseClick(showBest, Qt::LeftButton);
        QCOMPARE(BestChoiceShown(view),
                 QStringLiteral("Besser: ") + ChoiceText(atDecision, BestChoice(choices)));
        QVERIFY(BestChoiceShown(view).endsWith(QStringLiteral("rausnehmen, würfeln")));
        QVERIFY(game.MessageTexts().isEmpty());

        // The grade was of that turn: the next turn's first roll takes it away.
        game.Click("ButtonWuerfeln");
        QCOMPARE(game.Panel().Turn().RollCount, 1);
        QVERIFY(view.isHidden());
        QCOMPARE(CostShown(view), QString());
    }

    void theBestRollIsGradedAsBest() {
        GameFixture game;
        Check(game, "Zugbewertung1");
        game.RollTo({5, 5, 4, 3, 2, 1});
        const ChoiceValue best = BestChoice(OnePlayerChoices(game.Panel(), game.rules, 30));
        for (int n = 1; n <= 6; ++n) {
            if ((best.SetAside >> (n - 1) & 1u) != 0) {
                game.ClickCupDie(n);
            }
        }
        game.Click("ButtonWuerfeln");
        QCOMPARE(game.Panel().Turn().RollCount, 2);
        GradeView& view = ViewOf(game.Panel());
        QCOMPARE(CostShown(view), QStringLiteral("Erwartete Spieldauer 0,00 Züge"));
        QCOMPARE(VerdictShown(view), QStringLiteral("Bester Zug"));
        QVERIFY(view.findChild<QPushButton*>(QStringLiteral("ButtonBesterZug"))->isHidden());
    }

    // The warning comes before the write-down: "Zurück" leaves everything as it was,
    // "Trotzdem" writes down.
    void theTutorAsksBeforeALargeMistake() {
        GameFixture game;
        Check(game, "Warnen1");
        game.RollTo({1, 1, 1, 1, 1, 2});
        const std::vector<ChoiceValue> choices = OnePlayerChoices(game.Panel(), game.rules, 30);
        const double cost = BestChoice(choices).Value - choices.front().Value;
        const QString better =
            ChoiceText(PositionOf(game.Panel().Turn(), game.rules), BestChoice(choices));
        game.messages.scriptedAnswers = {true, false};
        game.Click("ButtonAuswertung");
        QCOMPARE(game.Column(1), QStringList{"30"});
        QCOMPARE(game.Panel().Turn().RollCount, 1);
        const auto& asked = game.messages.Messages().back();
        QCOMPARE(asked.kind, Kind::Question);
        // The cost in turns the game is shorter on average, the better move, the question.
        QCOMPARE(asked.text, WarningText(cost, ValueUnit::Turns, better));
        QVERIFY(asked.text.startsWith(
            QStringLiteral("Großer Fehler:\nDieser Zug verkürzt Dein Spiel im Schnitt um ")));
        QVERIFY(asked.text.contains(QStringLiteral("\nBesser: ") + better + QStringLiteral(".")));
        QVERIFY(better.endsWith(QStringLiteral("rausnehmen, würfeln")));
        QVERIFY(asked.text.endsWith(QStringLiteral("\n\nNochmal überlegen?")));
        QCOMPARE(asked.buttons, (QStringList{"Zurück", "Trotzdem"}));
        game.Click("ButtonAuswertung");
        QCOMPARE(game.Column(1), (QStringList{"30", "7", "7"}));
        QCOMPARE(game.MessageTexts().size(), 2);
        // Grading was not asked for: nothing shows.
        QVERIFY(ViewOf(game.Panel()).isHidden());
    }

    // A grade belongs to the turn it was made in: when the other seat's turn ends the game, the
    // grade of this seat's last turn goes; the losing seat keeps the grade of the turn it lost in.
    void theGameEndTakesAwayTheGradeOfAnEarlierTurn() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        game.rules.StartPoints = 2;
        game.Panel().NewGame();
        game.OpponentPanel().NewGame();
        Check(game, "Zugbewertung1");
        game.RollTo({6, 6, 6, 6, 5, 1});
        game.Click("ButtonAuswertung");
        GradeView& view = ViewOf(game.Panel());
        QTRY_VERIFY_WITH_TIMEOUT(!VerdictShown(view).isEmpty(), 60000);
        QVERIFY(!view.isHidden());
        QCOMPARE(game.session->SeatToMove(), 1);

        const PlayPanelControls opponent = Controls(game.OpponentPanel());
        game.SeedForFaces({1, 1, 1, 1, 1, 2});
        QTest::mouseClick(opponent.ButtonWuerfeln, Qt::LeftButton);
        QTest::mouseClick(opponent.ButtonAuswertung, Qt::LeftButton);
        QVERIFY(game.OpponentPanel().Turn().GameOver);
        QVERIFY(view.isHidden());
        QCOMPARE(CostShown(view), QString());
        GradeView& losing = ViewOf(game.OpponentPanel());
        QTRY_COMPARE_WITH_TIMEOUT(VerdictShown(losing), QStringLiteral("Großer Fehler"), 60000);
        QVERIFY(!losing.isHidden());
    }

    // The demo plays the seat: a grade of the person's play before it is gone when it closes,
    // also when the demo closed before its first step, and when the grade was still waiting for
    // the two-seat values, which come in only after the demo.
    void theDemoTakesAwayThePersonsGrade_data() {
        QTest::addColumn<bool>("twoSeats");
        QTest::addColumn<bool>("step");
        QTest::newRow("closed at once") << false << false;
        QTest::newRow("after a step") << false << true;
        QTest::newRow("grade waiting for the values") << true << true;
    }
    void theDemoTakesAwayThePersonsGrade() {
        QFETCH(bool, twoSeats);
        QFETCH(bool, step);
        GameFixture game;
        if (twoSeats) {
            game.main->ToolButtonSpieler2Click();
        }
        Check(game, "Zugbewertung1");
        game.RollTo({1, 1, 1, 1, 1, 2});
        game.Click("ButtonAuswertung");
        GradeView& view = ViewOf(game.Panel());
        QVERIFY(!view.isHidden());
        QCOMPARE(VerdictShown(view).isEmpty(), twoSeats);
        game.whileOpen = [&](QDialog& dialog) {
            if (&dialog != game.demo) {
                return;
            }
            dialog.show();
            if (step) {
                Tick(Controls(game.demo).Timer1);
            }
            QTest::mouseClick(Controls(game.demo).Button1, Qt::LeftButton);
        };
        game.main->findChild<QAction*>(QStringLiteral("ActionDemo1"))->trigger();
        game.whileOpen = nullptr;
        QCOMPARE(game.rules.ComputerPlays, 0);
        if (twoSeats) {
            QSignalSpy graded(game.analysis, &MoveAnalysis::graded);
            QSignalSpy cleared(game.analysis, &MoveAnalysis::gradeCleared);
            QTRY_VERIFY_WITH_TIMEOUT(graded.count() + cleared.count() > 0, 60000);
            // Nor does it count in what the person's decisions cost.
            QCOMPARE(game.analysis->LostToDecisions(0), 0.0);
        }
        QVERIFY(view.isHidden());
        QCOMPARE(CostShown(view), QString());
    }

    // With two seats the values are the chance to win, solved in the background; the decision
    // is graded when they are ready.
    void twoSeatsGradeInWinChance() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        Check(game, "Zugbewertung1");
        game.RollTo({1, 1, 1, 1, 1, 2});
        game.Click("ButtonAuswertung");
        GradeView& view = ViewOf(game.Panel());
        QTRY_VERIFY_WITH_TIMEOUT(CostShown(view).endsWith(QStringLiteral(" Prozentpunkte")), 60000);
        QVERIFY(CostShown(view).startsWith(QStringLiteral("Gewinnchance ") + QChar(0x2212)));
        QCOMPARE(VerdictShown(view), QStringLiteral("Großer Fehler"));
        QVERIFY(ViewOf(game.OpponentPanel()).isHidden());
    }

    // Against the computer the values are those of best play against its known play, not against
    // a best-playing seat: the same write-down of 1, 1, 1, 1, 1, 2 costs a different share of the
    // win chance, and the panel shows that one.
    void againstTheComputerGradesAgainstItsPlay() {
        GameFixture game;
        game.main->ToolButtonSpielerComputerClick();
        Check(game, "Zugbewertung1");
        game.RollTo({1, 1, 1, 1, 1, 2});
        const TurnRules rules = TurnRulesOf(game.rules);
        const TurnPosition position = PositionOf(game.Panel().Turn(), game.rules);
        const auto writeDownCost = [&](const TurnTables& tables) {
            const std::vector<ChoiceValue> choices = ValueChoices(rules, tables, position);
            return GradeLineText(BestChoice(choices).Value - choices.front().Value,
                                 ValueUnit::WinChance);
        };
        const QString againstComputer =
            writeDownCost(SolvedAgainstComputer(rules, 30)->Tables(30, 30));
        const QString bothBest = writeDownCost(SolvedForTwoSeats(rules, 30)->Tables(30, 30));
        QVERIFY2(againstComputer != bothBest, qPrintable(bothBest));
        game.Click("ButtonAuswertung");
        GradeView& view = ViewOf(game.Panel());
        QTRY_COMPARE_WITH_TIMEOUT(CostShown(view), againstComputer, 60000);
        QCOMPARE(VerdictShown(view), QStringLiteral("Großer Fehler"));
    }

    // A game from 2 points lost in its first turn by a large mistake: one turn against the
    // 3,13 expected with best play.
    void aLostOnePlayerGameIsReported() {
        GameFixture game;
        game.rules.StartPoints = 2;
        game.Panel().NewGame();
        Check(game, "Zugbewertung1");
        game.RollTo({1, 1, 1, 1, 1, 2});
        game.Click("ButtonAuswertung");
        QVERIFY(game.Panel().Turn().GameOver);
        const double expected = SolvedForOnePlayer(TurnRulesOf(game.rules), 2)->ExpectedTurns(2);
        const double lost = game.analysis->LostToDecisions(0);
        QVERIFY(lost >= ScaleOf(ValueUnit::Turns).large);
        QCOMPARE(game.MessageTexts().back(), GameReportText(1, expected, lost));
        const QString report = game.MessageTexts().back();
        QVERIFY(report.contains(QStringLiteral("Züge gespielt: 1\n")));
        QVERIFY(report.contains(QStringLiteral("Erwartet bei bestem Spiel: 3,13\n")));
    }

    void costsAndWordsAsShown_data() {
        QTest::addColumn<double>("cost");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("verdict");
        const int turns = static_cast<int>(ValueUnit::Turns);
        const int chance = static_cast<int>(ValueUnit::WinChance);
        QTest::newRow("large turns") << 0.37 << turns << "−0,37 Züge" << 2;
        QTest::newRow("small turns") << 0.1 << turns << "−0,10 Züge" << 1;
        QTest::newRow("rounds to none") << 0.004 << turns << "0,00 Züge" << 0;
        QTest::newRow("many turns") << 13.381 << turns << "−13,38 Züge" << 2;
        QTest::newRow("large chance") << 0.021 << chance << "−2,1 Prozentpunkte" << 2;
        QTest::newRow("small chance") << 0.004 << chance << "−0,4 Prozentpunkte" << 1;
        QTest::newRow("no chance lost") << 0.0 << chance << "0,0 Prozentpunkte" << 0;
    }

    void costsAndWordsAsShown() {
        QFETCH(double, cost);
        QFETCH(int, unit);
        QFETCH(QString, text);
        QFETCH(int, verdict);
        const auto valueUnit = static_cast<ValueUnit>(unit);
        QCOMPARE(CostText(cost, valueUnit), text);
        const std::vector<ChoiceValue> choices = {{0, 1.0}, {1, 1.0 - cost}};
        const auto grade = GradeDecision(choices, 1, ScaleOf(valueUnit));
        QVERIFY(grade.has_value());
        QCOMPARE(static_cast<int>(grade->verdict), verdict);
        // A set of dice that is no choice at the position is not graded.
        QVERIFY(!GradeDecision(choices, 2, ScaleOf(valueUnit)).has_value());
    }

    // The warning in both units: the loss said in words, the better move, the question.
    void theWarningNamesTheCostAndTheBetterMove_data() {
        QTest::addColumn<double>("cost");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("better");
        QTest::addColumn<QString>("text");
        QTest::newRow("turns")
            << 0.374 << static_cast<int>(ValueUnit::Turns) << "6, 6 und 5 rausnehmen, würfeln"
            << "Großer Fehler:\nDieser Zug verkürzt Dein Spiel im Schnitt um 0,37 Züge.\n"
               "Besser: 6, 6 und 5 rausnehmen, würfeln.\n\nNochmal überlegen?";
        QTest::newRow("win chance")
            << 0.255 << static_cast<int>(ValueUnit::WinChance) << "Aufschreiben"
            << "Großer Fehler:\nDieser Zug senkt Deine Gewinnchance um 25,5 Prozentpunkte.\n"
               "Besser: Aufschreiben.\n\nNochmal überlegen?";
    }

    void theWarningNamesTheCostAndTheBetterMove() {
        QFETCH(double, cost);
        QFETCH(int, unit);
        QFETCH(QString, better);
        QFETCH(QString, text);
        QCOMPARE(WarningText(cost, static_cast<ValueUnit>(unit), better), text);
    }

    void theGradeLineNamesWhatItCounts() {
        QCOMPARE(GradeLineText(0.37, ValueUnit::Turns),
                 QStringLiteral("Erwartete Spieldauer −0,37 Züge"));
        QCOMPARE(GradeLineText(0.255, ValueUnit::WinChance),
                 QStringLiteral("Gewinnchance −25,5 Prozentpunkte"));
    }
};

QTEST_MAIN(MoveAnalysisTest)
#include "move_analysis_test.moc"
