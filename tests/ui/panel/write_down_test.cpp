// Writing a phase down: what enters the score sheet, when the turn goes on to collect, when it
// ends, and when the seat's game is over.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "ui/widgets/shape_widget.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

// Rolls once and writes the dice down as given.
void RollAndWriteDown(GameFixture& game, std::initializer_list<int32_t> dice) {
    // RollTo leaves the phase open, so the dice are scored only by the click that follows. One
    // call writes down one phase: after a sum above the limit, a second call plays the collecting
    // phase of the same turn.
    game.RollTo(dice);
    game.Click("ButtonAuswertung");
}

}  // namespace

// Each test plays on its own GameFixture, which starts with one player and 30 points, and drives
// the panel through its buttons. Results are read from three places that have to agree: the
// sheet's columns, the panel's fields and Turn(). A turn has one phase when the dice sum stays at
// or below the limit, and a second, collecting phase when the sum exceeds it.
class WriteDownTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this slot first, then calls the slot of the same name without _data once per row.
    // The column names and types here must match the QFETCH lines there.
    void summingScoresAgainstTheLimit_data() {
        QTest::addColumn<std::vector<int32_t>>("dice");
        QTest::addColumn<int>("playerCount");
        QTest::addColumn<QStringList>("ownColumn");
        QTest::addColumn<QStringList>("nextColumn");
        // The text left in EditAuswertung: the change to the score, such as -4 for 26 against 30,
        // or the excess over the limit, such as 3 for 33, when the turn goes on to collect.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("turns");
        QTest::addColumn<QString>("phase");

        // One player: the next seat is the player itself, so both rows go to column 1.
        QTest::newRow("sum 30, one player")
            << std::vector<int32_t>{6, 6, 5, 5, 4, 4} << 1 << QStringList{"30", "30", "30"}
            << QStringList{"30", "30", "30"} << "0" << 1 << "Bitte würfeln";
        // 26 is 4 short of 30, so the seat drops to 26. The next seat's entry of 0 then repeats
        // that total in the same column.
        QTest::newRow("sum 26, one player")
            << std::vector<int32_t>{6, 5, 5, 4, 3, 3} << 1 << QStringList{"30", "26", "26"}
            << QStringList{"30", "26", "26"} << "-4" << 1 << "Bitte würfeln";
        // With two seats the next seat gets its own unchanged row, 30, while the 4 points are lost
        // in column 1 alone.
        QTest::newRow("sum 26, two seats")
            << std::vector<int32_t>{6, 5, 5, 4, 3, 3} << 2 << QStringList{"30", "26"}
            << QStringList{"30", "30"} << "-4" << 1 << "Bitte würfeln";
        // The dice add up to 33, so the own total stays at 30 and the excess of 3 becomes the
        // number to collect. The next seat has no new row yet, and the turn isn't counted until
        // collecting is written down.
        QTest::newRow("sum 33 goes on to collect")
            << std::vector<int32_t>{6, 6, 6, 6, 5, 4} << 2 << QStringList{"30", "30"}
            << QStringList{"30"} << "3" << 0 << "Augenzahl 3 sammeln";
    }

    void summingScoresAgainstTheLimit() {
        QFETCH(std::vector<int32_t>, dice);
        QFETCH(int, playerCount);
        QFETCH(QStringList, ownColumn);
        QFETCH(QStringList, nextColumn);
        QFETCH(QString, edit);
        QFETCH(int, turns);
        QFETCH(QString, phase);

        GameFixture game;
        game.rules.PlayerCount = playerCount;
        // The book needs a column for every seat that plays: points for a seat without one are
        // dropped, and the next seat's row would be missing.
        game.Book().SetSeatsWithColumn(playerCount);
        PlayPanel& panel = game.Panel();

        game.SeedForFaces(dice);
        game.Click("ButtonWuerfeln");
        game.ClickCupDie(1);  // a die on the table counts like one in the cup
        game.Click("ButtonAuswertung");

        QCOMPARE(game.Column(1), ownColumn);
        // With one player this reads column 1 again, which is why both lists are the same in those
        // rows.
        QCOMPARE(game.Column(playerCount == 1 ? 1 : 2), nextColumn);
        QCOMPARE(Controls(panel).EditAuswertung->text(), edit);
        QCOMPARE(panel.Turn().TurnCount, turns);
        QCOMPARE(Controls(panel).LabelPhase->text(), phase);
        QVERIFY(!panel.Turn().GameOver);
        // Ready for the next phase: nothing rolled, every die back in the cup.
        QCOMPARE(panel.Turn().RollCount, 0);
        QVERIFY(!Controls(panel).ButtonAuswertung->isEnabled());
        QVERIFY(!Controls(panel).ButtonBerechne->isEnabled());
        QVERIFY(Controls(panel).ButtonWuerfeln->isEnabled());
        for (int n = 1; n <= 6; ++n) {
            QVERIFY(panel.Die(n).IsInCup());
            QVERIFY(!panel.IsLocked(n));
        }
    }

    // Plays both phases of one turn: 33 against 30 sets the number to 3, then three threes cost
    // the next seat 9 points, from 30 to 21. The collecting seat's own column gets no further row.
    void collectingTakesTheMatchingPipsFromTheNextSeat() {
        GameFixture game;
        game.rules.PlayerCount = 2;
        game.Book().SetSeatsWithColumn(2);
        PlayPanel& panel = game.Panel();
        RollAndWriteDown(game, {6, 6, 6, 6, 5, 4});
        QCOMPARE(panel.Turn().Phase, TurnPhase::tpCollecting);
        QCOMPARE(Controls(panel).Shape4->FillColor(), QColor(165, 118, 67));

        game.RollTo({3, 1, 3, 5, 3, 2});
        game.ClickCupDie(1);
        game.ClickCupDie(3);
        game.ClickCupDie(2);  // not a three: refused
        QCOMPARE(game.MessageTexts(),
                 QStringList{QStringLiteral("Es dürfen nur Würfel mit 3 Augen herausgenommen "
                                            "werden.")});
        game.Click("ButtonAuswertung");  // the three still in the cup counts too

        QCOMPARE(game.Column(1), QStringList({"30", "30"}));
        QCOMPARE(game.Column(2), QStringList({"30", "21"}));
        QCOMPARE(Controls(panel).EditAuswertung->text(), QStringLiteral("-9"));
        // Both phases together count as one turn.
        QCOMPARE(panel.Turn().TurnCount, 1);
        QCOMPARE(panel.Turn().Phase, TurnPhase::tpBeforeRoll);
        QCOMPARE(Controls(panel).LabelPhase->text(), QStringLiteral("Bitte würfeln"));
        QCOMPARE(Controls(panel).Shape4->FillColor(), QColor(128, 0, 0));
        QVERIFY(!panel.Turn().GameOver);
    }

    // With one player the next seat is the player itself, so four threes take 12 from its own 30.
    // The middle 30 is the row from the summing phase.
    void aLonePlayerPaysWhatItCollects() {
        GameFixture game;
        RollAndWriteDown(game, {6, 6, 6, 6, 5, 4});
        RollAndWriteDown(game, {3, 3, 3, 3, 1, 1});
        QCOMPARE(game.Column(1), QStringList({"30", "30", "18"}));
        QCOMPARE(Controls(game.Panel()).EditAuswertung->text(), QStringLiteral("-12"));
        QCOMPARE(game.Panel().Turn().TurnCount, 1);
    }

    // Six sixes against a limit of 5 leave 36 - 5 = 31, a number no die can show. Collecting must
    // still end the turn, with a change of 0.
    void aNumberAboveSixCollectsNothing() {
        GameFixture game;
        game.rules.Limit = 5;
        PlayPanel& panel = game.Panel();
        RollAndWriteDown(game, {6, 6, 6, 6, 6, 6});
        QCOMPARE(panel.Turn().CollectNumber, 31);
        QCOMPARE(Controls(panel).LabelPhase->text(), QStringLiteral("Augenzahl 31 sammeln"));
        game.Click("ButtonWuerfeln");
        // No faces are seeded for this roll because any face is refused when the number is 31.
        game.ClickCupDie(1);
        QCOMPARE(game.MessageTexts().size(), 1);
        game.Click("ButtonAuswertung");
        QCOMPARE(Controls(panel).EditAuswertung->text(), QStringLiteral("0"));
        QCOMPARE(game.Column(1), QStringList({"30", "30", "30"}));
        QCOMPARE(panel.Turn().TurnCount, 1);
    }

    void writingDownBeforeRollingIsRefused() {
        GameFixture game;
        game.Click("ButtonAuswertung");
        QCOMPARE(game.MessageTexts(), QStringList{QStringLiteral("Bitte würfeln!")});
        QCOMPARE(game.Column(1), QStringList{"30"});
        QCOMPARE(game.Panel().Turn().TurnCount, 0);
        QVERIFY(Controls(game.Panel()).EditAuswertung->text().isEmpty());
    }

    // The rows sit on both sides of the boundary: 2 - 4 = -2 ends the game, while 4 - 4 = 0 does
    // not. In the third row summing costs nothing, and collecting four threes takes 5 to -7.
    void theGameIsOverWhenTheOwnTotalFallsBelowZero_data() {
        QTest::addColumn<int>("startTotal");
        QTest::addColumn<std::vector<int32_t>>("summingDice");
        QTest::addColumn<std::vector<int32_t>>("collectingDice");
        QTest::addColumn<bool>("over");

        QTest::newRow("2 points, loses 4")
            << 2 << std::vector<int32_t>{6, 5, 5, 4, 3, 3} << std::vector<int32_t>{} << true;
        QTest::newRow("4 points, loses 4: still in")
            << 4 << std::vector<int32_t>{6, 5, 5, 4, 3, 3} << std::vector<int32_t>{} << false;
        QTest::newRow("5 points, collects 12 from itself")
            << 5 << std::vector<int32_t>{6, 6, 6, 6, 5, 4} << std::vector<int32_t>{3, 3, 3, 3, 1, 1}
            << true;
    }

    void theGameIsOverWhenTheOwnTotalFallsBelowZero() {
        QFETCH(int, startTotal);
        QFETCH(std::vector<int32_t>, summingDice);
        QFETCH(std::vector<int32_t>, collectingDice);
        QFETCH(bool, over);

        GameFixture game;
        PlayPanel& panel = game.Panel();
        // The column opens at 30, so adding the difference brings the seat to the wanted total: 2
        // - 30 = -28 leaves 2.
        game.Book().AddToScore(0, startTotal - 30);
        for (const auto* dice : {&summingDice, &collectingDice}) {
            // An empty list means the turn already ended with summing; playing on would begin
            // another turn and spoil the count of 1 checked below.
            if (dice->empty()) {
                continue;
            }
            game.SeedForFaces(*dice);
            game.Click("ButtonWuerfeln");
            game.Click("ButtonAuswertung");
        }
        QCOMPARE(panel.Turn().GameOver, over);
        QCOMPARE(panel.Turn().TurnCount, 1);
        // A lost game is offered to the list: the name is asked, then the list is shown.
        QCOMPARE(game.modalDialogs,
                 over ? QStringList({"TEnterNameForm", "THighForm"}) : QStringList{});
        // Clears what the write-down reported, so that the next check sees only the answer to the
        // new roll.
        game.ForgetMessages();
        game.Click("ButtonWuerfeln");
        QCOMPARE(game.MessageTexts(),
                 over ? QStringList{QStringLiteral("Das Spiel ist aus.")} : QStringList{});
        QCOMPARE(panel.Turn().RollCount, over ? 0 : 1);
    }

    void aLostGameIsOfferedWhileThePanelShowsThePhasePlayed() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        // Leaves 1 point; six ones fall 24 short of 30, so the write-down ends the game at -23.
        game.Book().AddToScore(0, -29);
        QString phaseWhileOffered;
        // The label has to be read while a dialog is open, since by the time the click returns the
        // panel has moved on to the next phase.
        game.whileOpen = [&](QDialog&) { phaseWhileOffered = Controls(panel).LabelPhase->text(); };
        RollAndWriteDown(game, {1, 1, 1, 1, 1, 1});
        QCOMPARE(game.modalDialogs, QStringList({"TEnterNameForm", "THighForm"}));
        // The turn is counted and offered to the list before the panel waits for the next roll.
        QCOMPARE(phaseWhileOffered, QStringLiteral("Punkte sammeln"));
        QCOMPARE(Controls(panel).LabelPhase->text(), QStringLiteral("Bitte würfeln"));
    }

    void aNewGameStartsAfresh() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        game.Book().AddToScore(0, -29);
        RollAndWriteDown(game, {1, 1, 1, 1, 1, 1});
        QVERIFY(panel.Turn().GameOver);
        game.main->FileNewAlleExecute();
        QVERIFY(!panel.Turn().GameOver);
        QCOMPARE(panel.Turn().TurnCount, 0);
        QCOMPARE(game.Book().SeatTotal(0), 30);  // the start points
        QCOMPARE(game.Column(1), QStringList{"30"});
        // Row 2 held the total after the -29 entry, so an empty cell shows that the old rows were
        // removed, not just followed by a new start.
        QVERIFY(game.SheetModel().Cell(1, 2).isEmpty());
        QVERIFY(Controls(panel).EditAuswertung->text().isEmpty());
        game.Click("ButtonWuerfeln");
        QCOMPARE(panel.Turn().RollCount, 1);
    }
};

// The class declares Q_OBJECT in a .cpp file, so its generated moc code has to be included here,
// after the class; without it the program would not link.
QTEST_MAIN(WriteDownTest)
#include "write_down_test.moc"
