// Rolling and handling the dice at a play panel: what a roll does, which clicks are refused with
// which message, and the preview of the turn's result.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "ui/panel/seat_marking.h"
#include "ui/widgets/shape_widget.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

// The answer to a roll while no die was newly taken out. The tests compare whole message lists
// with these texts, so a changed wording fails here.
const QString kTakeOneOut =
    QStringLiteral("Bitte mindestens einen Würfel anklicken, der rausgenommen werden soll.");
const QString kRollFirst = QStringLiteral("Bitte erst würfeln.");
// The answer to a click on a table die that a later roll has locked.
const QString kMustStay = QStringLiteral("Dieser Würfel muss liegen bleiben.");
const QString kPickDice =
    QStringLiteral("Bitte die Würfel anklicken, mit denen gewürfelt werden soll.");

// The values of all six dice, die 1 at index 0. Taken before and after a refused roll, they show
// that no die was rolled in secret.
std::vector<int32_t> Values(PlayPanel& panel) {
    std::vector<int32_t> values;
    for (int n = 1; n <= 6; ++n) {
        values.push_back(panel.Die(n).Value);
    }
    return values;
}

}  // namespace

// Each test builds its own GameFixture and drives the panel through button and die clicks.
// Messages are recorded instead of shown and pile up in order, so a list compared late in a test
// also holds the earlier refusals unless ForgetMessages was called.
class PlayPanelTest : public QObject {
    Q_OBJECT

private slots:
    void aNewGameWaitsForTheFirstRoll() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        QCOMPARE(panel.Turn().Phase, TurnPhase::tpBeforeRoll);
        QCOMPARE(Controls(panel).LabelPhase->text(), QStringLiteral("Bitte würfeln"));
        QCOMPARE(Controls(panel).Shape4->FillColor(), QColor(128, 0, 0));
        QCOMPARE(Controls(panel).ButtonWuerfeln->text(), QStringLiteral("&Würfeln"));
        QVERIFY(Controls(panel).ButtonWuerfeln->isEnabled());
        // There is nothing to suggest before the first roll, while writing down is already
        // enabled.
        QVERIFY(!Controls(panel).ButtonBerechne->isEnabled());
        QVERIFY(Controls(panel).ButtonAuswertung->isEnabled());
        QVERIFY(Controls(panel).EditAuswertung->text().isEmpty());
        QCOMPARE(panel.Seat(), 0);
        for (int n = 1; n <= 6; ++n) {
            QVERIFY(panel.Die(n).IsInCup());
            QVERIFY(!panel.IsLocked(n));
        }
        // The die stays in the cup: before the first roll it has no rolled value that could be
        // kept.
        game.ClickCupDie(1);
        QCOMPARE(game.MessageTexts(), QStringList{kRollFirst});
        QVERIFY(panel.Die(1).IsInCup());
    }

    void theFirstRollRollsEveryDieFromTheGenerator() {
        GameFixture game;
        game.random.Seed(99);
        // A second generator with the same seed foretells the roll. The values agree only if the
        // panel draws exactly one face per die, in the order 1 to 6, with no other draw before
        // them.
        Random expected(99);
        game.Click("ButtonWuerfeln");
        PlayPanel& panel = game.Panel();
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(panel.Die(n).Value, expected.Face());
        }
        QCOMPARE(panel.Turn().RollCount, 1);
        QCOMPARE(Controls(panel).ProgressBar1->value(), 1);
        QCOMPARE(panel.Turn().Phase, TurnPhase::tpSumming);
        QCOMPARE(Controls(panel).LabelPhase->text(), QStringLiteral("Punkte sammeln"));
        QVERIFY(Controls(panel).ButtonBerechne->isEnabled());
        QVERIFY(game.MessageTexts().isEmpty());
    }

    void aSecondRollNeedsADieTakenOut() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        game.Click("ButtonWuerfeln");
        const auto before = Values(panel);
        game.Click("ButtonWuerfeln");
        QCOMPARE(game.MessageTexts(), QStringList{kTakeOneOut});
        QCOMPARE(panel.Turn().RollCount, 1);
        // The refusal has to come before any die is rolled, otherwise the player would get new
        // values for nothing.
        QCOMPARE(Values(panel), before);

        // Taking a die out and putting it back again leaves nothing taken out.
        game.ClickCupDie(2);
        // What counts is where the die lies when the button is pressed, not that it was clicked.
        // The second refusal therefore joins the first in the list.
        game.ClickTableDie(2);
        game.Click("ButtonWuerfeln");
        QCOMPARE(game.MessageTexts(), QStringList({kTakeOneOut, kTakeOneOut}));
        QCOMPARE(panel.Turn().RollCount, 1);
    }

    // A die taken out may go back until the next roll, which locks it for the rest of the rolls.
    // Die 3 is locked by roll 2, die 5 by roll 3.
    void diceOnTheTableAreLockedByTheNextRoll() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        game.Click("ButtonWuerfeln");
        game.ClickCupDie(3);
        const int32_t kept = panel.Die(3).Value;
        game.Click("ButtonWuerfeln");  // roll 2 locks die 3
        QVERIFY(panel.IsLocked(3));
        // A die on the table is left out of the roll and keeps its value.
        QCOMPARE(panel.Die(3).Value, kept);
        game.ClickCupDie(5);  // taken out after roll 2: may still go back
        QVERIFY(!panel.IsLocked(5));
        game.ClickTableDie(5);
        QVERIFY(panel.Die(5).IsInCup());
        game.ClickCupDie(5);
        game.Click("ButtonWuerfeln");  // roll 3 locks it
        game.ClickTableDie(5);
        game.ClickTableDie(3);
        // One refusal for each of the two last clicks. Putting die 5 back after roll 2 was allowed
        // and left no message.
        QCOMPARE(game.MessageTexts(), QStringList({kMustStay, kMustStay}));
        QVERIFY(panel.Die(5).IsSetAside());
        QVERIFY(panel.Die(3).IsSetAside());
        QCOMPARE(panel.Turn().RollCount, 3);
    }

    void theRollLimitStopsRollingButNotWritingDown() {
        GameFixture game;
        game.rules.MaxRolls = 3;
        PlayPanel& panel = game.Panel();
        for (int roll = 1; roll <= 3; ++roll) {
            game.Click("ButtonWuerfeln");
            // With a limit of 3 the button stays enabled after rolls 1 and 2 and is disabled by
            // the third.
            QCOMPARE(Controls(panel).ButtonWuerfeln->isEnabled(), roll < 3);
            // Takes out a different die after each roll, since the next roll would otherwise be
            // refused for want of one.
            game.ClickCupDie(roll);
        }
        QVERIFY(Controls(panel).ButtonAuswertung->isEnabled());
        const auto before = Values(panel);
        // Calls the handler directly, past the disabled button. The handler must check the limit
        // itself, or this would be a fourth roll.
        panel.ButtonWuerfelnClick(nullptr);  // the program may still call it: nothing happens
        QCOMPARE(panel.Turn().RollCount, 3);
        QCOMPARE(Values(panel), before);
        QVERIFY(game.MessageTexts().isEmpty());
    }

    void withEveryDieOnTheTableAPersonIsAskedToPickDice() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        game.Click("ButtonWuerfeln");
        // Six dice taken out satisfy the rule that at least one must be, but leave none in the cup
        // to roll. That case has a message of its own.
        for (int n = 1; n <= 6; ++n) {
            game.ClickCupDie(n);
        }
        const auto before = Values(panel);
        game.Click("ButtonWuerfeln");
        QCOMPARE(game.MessageTexts(), QStringList{kPickDice});
        QCOMPARE(panel.Turn().RollCount, 1);
        QCOMPARE(Values(panel), before);
    }

    void inTheDemoEveryDieOnTheTableIsSilent() {
        GameFixture game;
        // Only this setting differs from the test before: the roll is still refused, but no
        // message is put up.
        game.rules.ComputerPlays = 1;  // demo: one seat, played by the computer
        game.Click("ButtonWuerfeln");
        for (int n = 1; n <= 6; ++n) {
            game.ClickCupDie(n);
        }
        game.Click("ButtonWuerfeln");
        QVERIFY(game.MessageTexts().isEmpty());
        QCOMPARE(game.Panel().Turn().RollCount, 1);
    }

    void thePreviewShowsTheProvisionalResult() {
        struct Case {
            const char* name;
            // Rolled and written down first: above the limit, the turn goes on collecting.
            std::vector<int32_t> writtenDown;
            std::vector<int32_t> faces;
            QString preview;
        };
        // First case: 6+6+5+4+3+2 is 26, 4 short of 30, so -4. Second case: 6+6+6+6+5+4 is 33, 3
        // above 30, so threes are collected; the next roll shows two of them, 6 pips, previewed as
        // -6.
        const std::vector<Case> cases = {
            {"summing 6,6,5,4,3,2 against 30", {}, {6, 6, 5, 4, 3, 2}, QStringLiteral("-4")},
            {"collecting two threes", {6, 6, 6, 6, 5, 4}, {3, 1, 3, 5, 2, 6}, QStringLiteral("-6")},
        };
        for (const Case& example : cases) {
            GameFixture game;
            PlayPanel& panel = game.Panel();
            // With no faces to write down first, the preview is that of the turn's first roll.
            if (!example.writtenDown.empty()) {
                game.SeedForFaces(example.writtenDown);
                game.Click("ButtonWuerfeln");
                game.Click("ButtonAuswertung");
                QVERIFY2(panel.Turn().Phase == TurnPhase::tpCollecting, example.name);
            }
            // Seeded right before the roll, because the roll and write-down above have already
            // drawn from the generator.
            game.SeedForFaces(example.faces);
            game.Click("ButtonWuerfeln");
            // QVERIFY2 rather than QCOMPARE, so that a failure names the case of the loop.
            QVERIFY2(Controls(panel).EditAuswertung->text() == example.preview, example.name);
        }
    }

    void collectingRefusesDiceThatShowAnotherNumberFirst() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        // 33 against 30, written down: the dice go back into the cup as they lie, die 1 a three.
        game.RollTo({3, 6, 6, 6, 6, 6});
        game.Click("ButtonAuswertung");
        // Drops what the write-down may have reported, so the list below holds the two refusals
        // only.
        game.ForgetMessages();
        QCOMPARE(Controls(panel).LabelPhase->text(), QStringLiteral("Augenzahl 3 sammeln"));
        QCOMPARE(Controls(panel).Shape4->FillColor(), QColor(165, 118, 67));
        // Die 2 shows a six, so both rules refuse it: wrong number and nothing rolled. The message
        // tells which is tested first. Die 1 passes the number test and reaches the second one.
        game.ClickCupDie(2);  // before the first roll: the pip test comes first
        game.ClickCupDie(1);  // a three, but nothing rolled yet
        QCOMPARE(game.MessageTexts(),
                 QStringList({QStringLiteral("Es dürfen nur Würfel mit 3 Augen herausgenommen "
                                             "werden."),
                              kRollFirst}));
        QVERIFY(panel.Die(1).IsInCup());
        QVERIFY(panel.Die(2).IsInCup());
    }

    void onlyTheDiceInPlayTakePart() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        // Dice 5 and 6 show sixes when they leave the game, after a turn written down.
        game.RollTo({1, 1, 1, 1, 6, 6});
        game.Click("ButtonAuswertung");
        game.ForgetMessages();
        game.rules.DiceCount = 4;
        // The dice count was changed straight in the rules. The session has to apply it before the
        // next roll.
        game.session->ApplyRules();
        game.Click("ButtonWuerfeln");
        // The roll passes over dice 5 and 6, so they still show the sixes of the turn before. That
        // makes them easy to notice if a sum wrongly takes them in.
        QCOMPARE(panel.Die(5).Value, 6);
        QCOMPARE(panel.Die(6).Value, 6);
        int32_t sum = 0;
        for (int n = 1; n <= 4; ++n) {
            sum += panel.Die(n).Value;
        }
        // Counting the two dice out of play would make the sum 12 too high.
        QCOMPARE(PipSum(panel.Turn(), game.rules), sum);
        // The pips of all sixes among the first four dice. One six gives 6; with dice 5 and 6
        // counted in it would be 18.
        QCOMPARE(MatchingPips(panel.Turn(), game.rules, 6),
                 6 * static_cast<int32_t>(
                         std::count_if(panel.Turn().Dice.begin(), panel.Turn().Dice.begin() + 4,
                                       [](const PlayDie& d) { return d.Value == 6; })));
        for (int n = 1; n <= 4; ++n) {
            game.ClickCupDie(n);
        }
        // Four dice on the table are all the dice in play, so the answer is the same as with six
        // of six.
        game.Click("ButtonWuerfeln");  // all four on the table
        QCOMPARE(game.MessageTexts(), QStringList{kPickDice});
        game.Click("ButtonAuswertung");
        // The write-down ends the turn and starts the dice afresh, but it must not bring these two
        // back: neither picture shows and neither die is locked.
        for (const int n : {5, 6}) {
            QVERIFY(Controls(panel).ImageBecher[static_cast<std::size_t>(n - 1)]->isHidden());
            QVERIFY(Controls(panel).ImageGewuerfelt[static_cast<std::size_t>(n - 1)]->isHidden());
            QVERIFY(!panel.IsLocked(n));
        }
    }

    void aNewNameReachesCaptionSheetAndNamesFile() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        // One key typed behind the name is enough: caption, score sheet and stored name follow
        // while typing, without leaving the field.
        QTest::keyClicks(Controls(panel).EditName, QStringLiteral("X"));
        QCOMPARE(game.main->windowTitle(), QStringLiteral("Spieler 1X - Vandrel"));
        QCOMPARE(game.SheetModel().Cell(1, 0), QStringLiteral("Spieler 1X"));
        // The "?" is the default for a missing entry, so it can't be mistaken for a stored name.
        QCOMPARE(game.session->Names().ReadString("Namen", "Spieler1", "?"),
                 QStringLiteral("Spieler 1X"));
        // In the demo the seat's name is kept as the computer's.
        game.rules.ComputerPlays = 1;
        // The same call now writes under "Computer1". The entry "Spieler1" must still hold the
        // person's name, or a demo would overwrite it.
        QVERIFY(panel.SetPlayerName(QStringLiteral("Robo")));
        QCOMPARE(game.session->Names().ReadString("Namen", "Computer1", "?"),
                 QStringLiteral("Robo"));
        QCOMPARE(game.session->Names().ReadString("Namen", "Spieler1", "?"),
                 QStringLiteral("Spieler 1X"));
    }

    // The names file holds Windows-1252: "Zoë" comes back, "☺" and "Ł" would come back as "?".
    // The field says so while they are in it, and is quiet again once they are gone.
    void charactersTheNamesFileCannotKeepAreNamedAtTheField() {
        GameFixture game;
        QLineEdit* field = Controls(game.Panel()).EditName;
        // Kept for comparison: the field has to return to exactly this tip once its text can be
        // stored.
        const QString plainTip = field->toolTip();
        // Typed at the cursor (QTest's key clicks know only Latin-1 keys).
        field->clear();
        field->insert(QStringLiteral("Zoë"));
        QCOMPARE(field->toolTip(), plainTip);
        // The repeated ☺ is to be named once. The 😀 takes two UTF-16 units in a QString but is one
        // character, so it must not be split in the notice.
        field->insert(QStringLiteral(" ☺Ł☺ 😀"));
        const QString notice = field->toolTip();
        QVERIFY2(notice.startsWith(QStringLiteral("Diese Zeichen kann das Spiel nicht speichern")),
                 qPrintable(notice));
        // Each character once, in the order of its first appearance: "☺Ł☺ 😀" becomes "☺ Ł 😀".
        QVERIFY2(notice.endsWith(QStringLiteral(": ☺ Ł 😀")), qPrintable(notice));
        QVERIFY(!notice.contains(QStringLiteral("ë")));
        // The notice is only the tool tip. A message box would interrupt the player's typing.
        QCOMPARE(game.messages.Messages().size(), std::size_t{0});
        // The euro sign is not in Latin-1 but is in Windows-1252, so a check against Latin-1 would
        // wrongly complain here.
        field->setText(QStringLiteral("Zoë €"));
        QCOMPARE(field->toolTip(), plainTip);
        QCOMPARE(game.session->Names().ReadString("Namen", "Spieler1", "?"),
                 QStringLiteral("Zoë €"));
    }

    void aFolderInPlaceOfTheNamesFileIsLeftAloneAndTheGameGoesOn() {
        // A folder where the names file should be: it is neither read nor written, and the
        // player is told once.
        GameFixture game([](const QString& dataFolder) {
            QDir().mkpath(dataFolder + QStringLiteral("/vandrel.ini"));
        });
        PlayPanel& panel = game.Panel();
        // Two changes of name, each with something to store, but the list below holds one message:
        // the second change must not repeat it.
        QVERIFY(panel.SetPlayerName(QStringLiteral("Emil")));
        QVERIFY(panel.SetPlayerName(QStringLiteral("Emma")));
        const auto& messages = game.messages.Messages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].kind, RecordingMessageService::Kind::Information);
        QVERIFY(messages[0].text.contains(QStringLiteral("keine gewöhnliche Datei")));
        // The name is shown and kept in memory, and the game goes on.
        QCOMPARE(game.main->windowTitle(), QStringLiteral("Emma - Vandrel"));
        QCOMPARE(game.SheetModel().Cell(1, 0), QStringLiteral("Emma"));
        QCOMPARE(game.session->Names().ReadString("Namen", "Spieler1", "?"),
                 QStringLiteral("Emma"));
        // The game must not have removed the folder to put a file in its place.
        QVERIFY(QFileInfo(game.DataFolderPath() + QStringLiteral("/vandrel.ini")).isDir());
        game.Click("ButtonWuerfeln");
        QCOMPARE(panel.Turn().RollCount, 1);
    }

    // The turn frame runs round the panel's edge: it covers the edge of none of the panel's
    // controls (a label draws no edge of its own), in the main window or in the opponent's.
    void theTurnFrameCoversNoControl() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.main->show();
        game.opponent->show();
        // Geometry is read only after the window is really on screen, when its layout has been
        // carried out.
        QVERIFY(QTest::qWaitForWindowExposed(game.opponent));
        QStringList covered;
        for (PlayPanel* panel : {&game.Panel(), &game.OpponentPanel()}) {
            const int frame = SeatMarking::kFrameWidth;
            // The panel's area without the frame: with a frame of 4, a panel of 300 by 200 leaves
            // 292 by 192, starting at 4,4.
            const QRect inside = panel->rect().adjusted(frame, frame, -frame, -frame);
            for (QWidget* control : panel->findChildren<QWidget*>()) {
                // Passes over unnamed and hidden widgets, those that let mouse clicks through, and
                // labels. Deeper children are left out too, because geometry() is relative to the
                // direct parent and could not be compared with the panel's rectangle.
                if (control->objectName().isEmpty() || !control->isVisibleTo(panel) ||
                    control->testAttribute(Qt::WA_TransparentForMouseEvents) ||
                    control->parentWidget() != panel || qobject_cast<QLabel*>(control) != nullptr) {
                    continue;
                }
                // A control has to lie wholly inside. One pixel under the frame is enough to list
                // it.
                if (!inside.contains(control->geometry())) {
                    // Collected rather than failed at once, so that one run names every covered
                    // control of both windows with its position and size.
                    covered.append(panel->window()->objectName() + QLatin1Char('/') +
                                   control->objectName() + QLatin1Char(' ') +
                                   QStringLiteral("%1,%2 %3x%4")
                                       .arg(control->x())
                                       .arg(control->y())
                                       .arg(control->width())
                                       .arg(control->height()));
                }
            }
        }
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PlayPanelTest)
#include "play_panel_test.moc"
