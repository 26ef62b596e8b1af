// A message box belongs to the window of the seat that asked. Closing it gives that window its
// focus back, so that the next key acts for the seat whose turn it is, and no other window comes
// forward in between: a screen reader would read the window that flips forward and drop the news
// it was about to say.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "game_fixture.h"
#include "support/widgets/message_box_service.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::ShowAndActivate;
using vandrel::testing::Type;

namespace {

// Answers the next real message box with Enter, as the player does, and notes the window the box
// belongs to.
struct EnterOnNextBox {
    QPointer<QWidget> owner;
    bool answered = false;
    QTimer poll;

    EnterOnNextBox() {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box == nullptr || !box->isVisible()) {
                    continue;
                }
                poll.stop();
                owner = box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr;
                answered = true;
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
        });
        poll.start();
    }
};

// The windows in the order they become the active one.
class Activations : public QObject {
public:
    Activations(QWidget& main, QWidget& opponent) : main_(main), opponent_(opponent) {
        main.installEventFilter(this);
        opponent.installEventFilter(this);
    }
    QStringList order;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            if (watched == &main_) {
                order.append(QStringLiteral("main"));
            } else if (watched == &opponent_) {
                order.append(QStringLiteral("opponent"));
            }
        }
        return false;
    }

private:
    QWidget& main_;
    QWidget& opponent_;
};

// Rolls at the seat's panel by key, then shows six sixes: the suggestion keeps them all and
// stops, above the limit, so it asks "Vorschlag: auswerten".
void RollSixSixes(GameFixture& game, PlayPanel& panel) {
    Controls(panel).ButtonWuerfeln->setFocus();
    game.SeedForFaces({6, 6, 6, 6, 6, 6});
    Type(Qt::Key_Space);
    QCOMPARE(panel.Turn().RollCount, 1);
    QCOMPARE(QApplication::focusWidget(), Controls(panel).ButtonBerechne);
}

}  // namespace

class MessageOwnerTest : public QObject {
    Q_OBJECT

private slots:
    // Two people: the second confirms the suggestion's box with Enter and goes on collecting.
    // The box was the second window's, and the focus is still there: Space rolls for the
    // second person, not for the first, whose turn it is not.
    void theSecondPersonsBoxLeavesTheFocusWithTheSecondPerson() {
        GameFixture game;
        // As the program makes it: the main window is the boxes' window when no other is.
        MessageBoxService boxes(game.main.get());
        game.main->ToolButtonSpieler2Click();
        ShowAndActivate(*game.main);
        Controls(game.Panel()).ButtonWuerfeln->setFocus();
        game.SeedForFaces({6, 6, 5, 5, 4, 4});
        Type(Qt::Key_Space);
        game.Click("ButtonAuswertung");
        QTRY_VERIFY(game.opponent->isActiveWindow());

        PlayPanel& second = game.OpponentPanel();
        RollSixSixes(game, second);
        game.messagesInUse.SwitchTo(boxes);
        EnterOnNextBox answer;
        Type(Qt::Key_Return);
        QVERIFY(answer.answered);
        QCOMPARE(answer.owner.data(), static_cast<QWidget*>(game.opponent));
        QCOMPARE(second.Turn().Phase, TurnPhase::tpCollecting);

        QTRY_VERIFY(game.opponent->isActiveWindow());
        QTest::qWait(50);
        QVERIFY(game.opponent->isActiveWindow());
        QVERIFY(second.isAncestorOf(QApplication::focusWidget()));
        const int32_t firstRolls = game.Panel().Turn().RollCount;
        Type(Qt::Key_Space);
        QCOMPARE(second.Turn().RollCount, 1);
        QCOMPARE(game.Panel().Turn().RollCount, firstRolls);
    }

    // Against the computer: the person ends the turn by confirming the suggestion's box with
    // Enter; the computer's window comes forward for its turn and stays there, the main window
    // is not brought back in between.
    void handingOverByTheSuggestionsBoxBringsNoWindowBack() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        MessageBoxService boxes(game.main.get());
        game.opponent->show();
        ShowAndActivate(*game.main);
        Activations activations(*game.main, *game.opponent);
        // Slow steps, so that the computer is still playing when the test looks.
        Controls(game.opponent).TrackBar1->setValue(0);

        game.rules.Limit = 36;
        game.session->ApplyRules();
        RollSixSixes(game, game.Panel());
        game.messagesInUse.SwitchTo(boxes);
        EnterOnNextBox answer;
        Type(Qt::Key_Return);
        QVERIFY(answer.answered);
        QCOMPARE(answer.owner.data(), static_cast<QWidget*>(game.main.get()));
        QCOMPARE(game.Panel().Turn().TurnCount, 1);

        QTRY_VERIFY(game.opponent->isActiveWindow());
        QTest::qWait(200);
        QVERIFY(game.opponent->isActiveWindow());
        const QStringList afterHandOver =
            activations.order.mid(activations.order.indexOf(QStringLiteral("opponent")));
        QVERIFY2(!afterHandOver.contains(QStringLiteral("main")),
                 qPrintable(activations.order.join(QLatin1Char(' '))));
        QVERIFY(Controls(game.opponent).Timer1->isActive());
    }
};

QTEST_MAIN(MessageOwnerTest)
#include "message_owner_test.moc"
