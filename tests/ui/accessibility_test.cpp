// What assistive technology finds in the game: named dice that announce their changes, every move
// told as a notification, panels as named groups in windows, the score sheet as a table with
// named headers and cells, controls named without their "&", the highscore list read as rank,
// name and points, and colours that keep their contrast.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "ui/panel/seat_marking.h"
#include "ui/widgets/die_face_painter.h"
#include "ui/widgets/spoken_news.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::Places;

namespace {

struct Announcement {
    QAccessible::Event type;
    QObject* object;
    QVariant value;
};

std::vector<Announcement>& Announcements() {
    static std::vector<Announcement> announcements;
    return announcements;
}

void RecordAnnouncement(QAccessibleEvent* event) {
    QVariant value;
    if (event->type() == QAccessible::ValueChanged) {
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    Announcements().push_back({event->type(), event->object(), value});
}

// The name a screen reader gives a control: its label's text where a label names it, else its
// own name.
QString HeardName(QAccessibleInterface* iface) {
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? iface->text(QAccessible::Name)
                            : labels.front().first->text(QAccessible::Name);
}

QString NameOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface == nullptr ? QStringLiteral("<none>") : iface->text(QAccessible::Name);
}

// What a panel's news told from the announcement with index first on, in order: each piece of
// news is a notification inside the news widget that appears with its text as its name.
QStringList ToldBy(const SpokenNews* news, std::size_t first) {
    QStringList told;
    for (std::size_t i = first; i < Announcements().size(); ++i) {
        QObject* object = Announcements()[i].object;
        if (Announcements()[i].type == QAccessible::ObjectShow && object != nullptr &&
            object->parent() == news) {
            told << NameOf(object);
        }
    }
    return told;
}

QString Expected(int dieNumber, int32_t pips, const char* place) {
    static const std::array<const char*, 6> words = {"ein Auge",   "zwei Augen", "drei Augen",
                                                     "vier Augen", "fünf Augen", "sechs Augen"};
    return QStringLiteral("Würfel %1: %2, %3")
        .arg(dieNumber)
        .arg(QString::fromUtf8(words[static_cast<std::size_t>(pips - 1)]),
             QString::fromUtf8(place));
}

// WCAG's contrast ratio of two colours, 1 to 21.
double RelativeLuminance(const QColor& colour) {
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Announcements().clear();
        QAccessible::installUpdateHandler(RecordAnnouncement);
        // Qt passes events on only while assistive technology listens; the headless platform
        // has none, so the test switches its own listening on, as Qt's own tests do.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        platform->setActive(true);
    }
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    void everyDieIsNamedAfterItsPipsAndPlaceAndAnnouncesChanges() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(NameOf(Controls(panel).ImageBecher[static_cast<std::size_t>(n - 1)]),
                     Expected(n, panel.Die(n).Value, "im Becher"));
        }
        game.SeedForFaces({2, 3, 4, 5, 6, 1});
        Announcements().clear();
        game.Click("ButtonWuerfeln");
        for (int n = 1; n <= 6; ++n) {
            const auto index = static_cast<std::size_t>(n - 1);
            QCOMPARE(NameOf(Controls(panel).ImageBecher[index]),
                     Expected(n, n % 6 + 1, "im Becher"));
            QAccessibleInterface* die =
                QAccessible::queryAccessibleInterface(Controls(panel).ImageBecher[index]);
            QCOMPARE(die->role(), QAccessible::Button);
            QVERIFY(die->valueInterface() != nullptr);
            QCOMPARE(die->valueInterface()->currentValue().toInt(), n % 6 + 1);
        }
        // Die 1 showed one pip before: it announces its two.
        const auto announced = [](QObject* object, QAccessible::Event type) {
            std::vector<Announcement> found;
            for (const Announcement& a : Announcements()) {
                if (a.object == object && a.type == type) {
                    found.push_back(a);
                }
            }
            return found;
        };
        const std::vector<Announcement> values =
            announced(Controls(panel).ImageBecher[0], QAccessible::ValueChanged);
        QCOMPARE(values.size(), std::size_t{1});
        QCOMPARE(values.front().value.toInt(), 2);
        QVERIFY(!announced(Controls(panel).ImageBecher[0], QAccessible::NameChanged).empty());
        // Die 6 rolled a one again: nothing new to announce.
        QVERIFY(announced(Controls(panel).ImageBecher[5], QAccessible::ValueChanged).empty());

        // Setting aside with the press action of assistive technology, as a click would.
        Announcements().clear();
        QAccessibleInterface* third =
            QAccessible::queryAccessibleInterface(Controls(panel).ImageBecher[2]);
        QVERIFY(third->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(panel.Die(3).IsSetAside());
        QCOMPARE(NameOf(Controls(panel).ImageGewuerfelt[2]), Expected(3, 4, "herausgenommen"));
        QVERIFY(!announced(Controls(panel).ImageGewuerfelt[2], QAccessible::NameChanged).empty());
        QCOMPARE(QAccessible::queryAccessibleInterface(Controls(panel).ImageGewuerfelt[2])
                     ->text(QAccessible::Description),
                 QStringLiteral("Taste 3 oder Klick: zurück in den Becher"));

        game.Click("ButtonWuerfeln");
        QCOMPARE(NameOf(Controls(panel).ImageGewuerfelt[2]), Expected(3, 4, "liegt fest"));
        for (int n : {1, 2, 4, 5, 6}) {
            QCOMPARE(NameOf(Controls(panel).ImageBecher[static_cast<std::size_t>(n - 1)]),
                     Expected(n, panel.Die(n).Value, "im Becher"));
        }
    }

    void everyMoveIsToldAsANotification() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        auto* news = panel.findChild<SpokenNews*>();
        QVERIFY(news != nullptr);
        auto* item = news->findChild<SpokenNewsItem*>();
        QVERIFY(item != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(item)->role(), QAccessible::Notification);
        QVERIFY(news->isHidden());
        const auto toldSince = [news](std::size_t first) { return ToldBy(news, first); };

        // News of a window that is not active waits a moment for it to become active.
        constexpr int kWait = SpokenNews::kActivationWaitMs * 5;
        // The mode the game started in is told first.
        QTRY_COMPARE_WITH_TIMEOUT(toldSince(0).size(), qsizetype{1}, kWait);
        game.SeedForFaces({5, 2, 4, 2, 3, 3});
        std::size_t first = Announcements().size();
        game.Click("ButtonWuerfeln");
        QTRY_COMPARE_WITH_TIMEOUT(
            toldSince(first),
            QStringList{
                QStringLiteral("Gewürfelt: Würfel 1: 5, Würfel 2: 2, Würfel 3: 4, Würfel 4: 2, "
                               "Würfel 5: 3, Würfel 6: 3; vorläufig -11")},
            kWait);

        // The suggestion keeps dice: the news names the faces it set aside, once.
        first = Announcements().size();
        game.Click("ButtonBerechne");
        QTRY_COMPARE_WITH_TIMEOUT(toldSince(first).size(), qsizetype{1}, kWait);
        const QStringList setAside = toldSince(first);
        QStringList expected;
        for (int n = 1; n <= 6; ++n) {
            if (panel.Die(n).IsSetAside()) {
                expected << QStringLiteral("Würfel %1: %2").arg(n).arg(panel.Die(n).Value);
            }
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(setAside.front(),
                 QStringLiteral("Herausgenommen: ") + expected.join(QStringLiteral(", ")));

        // Written down as rolled: 19 against 30.
        first = Announcements().size();
        game.Click("ButtonAuswertung");
        QTRY_COMPARE_WITH_TIMEOUT(
            toldSince(first),
            QStringList{QStringLiteral("Aufgeschrieben: -11; Spieler 1 19 Punkte")}, kWait);

        // In a game of two the seat's name comes first.
        first = Announcements().size();
        game.main->ToolButtonSpieler2Click();
        QTRY_COMPARE_WITH_TIMEOUT(toldSince(first).size(), qsizetype{1}, kWait);
        game.SeedForFaces({1, 1, 1, 1, 1, 1});
        first = Announcements().size();
        game.Click("ButtonWuerfeln");
        QTRY_COMPARE_WITH_TIMEOUT(
            toldSince(first),
            QStringList{
                QStringLiteral("Spieler 1: Gewürfelt: Würfel 1: 1, Würfel 2: 1, Würfel 3: 1, "
                               "Würfel 4: 1, Würfel 5: 1, Würfel 6: 1; vorläufig -24")},
            kWait);
    }

    // A suggestion that keeps only what the player already set aside says so: silence would
    // sound like a key that did nothing.
    void aSuggestionThatKeepsNothingNewSaysSo() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        auto* news = panel.findChild<SpokenNews*>();
        game.SeedForFaces({6, 1, 2, 2, 3, 3});
        std::size_t first = Announcements().size();
        game.Click("ButtonWuerfeln");
        QTRY_COMPARE_WITH_TIMEOUT(ToldBy(news, first).size(), qsizetype{1},
                                  SpokenNews::kActivationWaitMs * 5);
        game.ClickCupDie(1);
        const QString places = Places(panel, game.rules);
        first = Announcements().size();
        game.Click("ButtonBerechne");
        QCOMPARE(Places(panel, game.rules), places);
        QTRY_COMPARE_WITH_TIMEOUT(ToldBy(news, first),
                                  QStringList{QStringLiteral("Nichts Neues herauszunehmen")},
                                  SpokenNews::kActivationWaitMs * 5);
    }

    // Every change of the whole game is told: the end of a seat's game (whether or not it
    // reaches the highscore list), a new game, a mode; and F5 tells the last news again with
    // where the seats stand.
    void everyChangeOfTheGameIsTold() {
        GameFixture game;
        game.rules.StartPoints = 2;
        game.main->FileNewAlleExecute();
        game.main->show();
        game.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.main.get()));
        // A window's news waits until the window has settled after its activation.
        QTest::qWait(SpokenNews::kSettleMs + 50);
        auto* news = game.Panel().findChild<SpokenNews*>();
        const auto toldAfter = [&game, news](const std::function<void()>& act) {
            const std::size_t first = Announcements().size();
            act();
            QTest::qWait(50);
            return ToldBy(news, first);
        };

        QCOMPARE(toldAfter([&game] { game.RollTo({1, 1, 1, 1, 1, 1}); }).size(), qsizetype{1});
        QCOMPARE(toldAfter([&game] { game.Click("ButtonAuswertung"); }),
                 QStringList{QStringLiteral("Aufgeschrieben: -24; Spieler 1 -22 Punkte. Das Spiel "
                                            "von Spieler 1 ist aus nach 1 Runde. Neu: Strg+N")});
        QCOMPARE(toldAfter(
                     [&game] { QTest::keyClick(game.main.get(), Qt::Key_N, Qt::ControlModifier); }),
                 QStringList{QStringLiteral(
                     "Neues Spiel. Stand: Spieler 1 2 Punkte; Spieler 1 ist am Zug")});
        QCOMPARE(toldAfter([&game] { QTest::keyClick(game.main.get(), Qt::Key_F2); }),
                 QStringList{QStringLiteral("Modus Zwei Spieler. Stand: Spieler 1 2 Punkte, "
                                            "Spieler 2 2 Punkte; Spieler 1 ist am Zug")});
        QTRY_VERIFY(game.main->isActiveWindow());
        QTest::qWait(SpokenNews::kSettleMs + 50);

        game.SeedForFaces({6, 6, 6, 5, 5, 5});
        const QStringList roll = toldAfter([&game] { game.Click("ButtonWuerfeln"); });
        QCOMPARE(roll.size(), qsizetype{1});
        QCOMPARE(toldAfter([&game] { QTest::keyClick(game.main.get(), Qt::Key_F5); }),
                 QStringList{roll.front() + QStringLiteral(". Stand: Spieler 1 2 Punkte, Spieler 2 "
                                                           "2 Punkte; Spieler 1 ist am Zug")});
    }

    // After a roll the faces come first and the focus move to "Vorschlag" after them: a screen
    // reader reads in the order it hears, and the faces are what the player waits for. Also
    // after the last roll, which disables "Würfeln" and so passes its focus on.
    void aRollIsToldBeforeTheFocusMoves() {
        for (const int32_t maxRolls : {6, 1}) {
            GameFixture game;
            game.rules.MaxRolls = maxRolls;
            game.session->ApplyRules();
            game.main->show();
            game.main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(game.main.get()));
            PlayPanel& panel = game.Panel();
            auto* news = panel.findChild<SpokenNews*>();
            Controls(panel).ButtonWuerfeln->setFocus();
            QTest::qWait(SpokenNews::kSettleMs + 50);
            const std::size_t first = Announcements().size();
            QTest::keyClick(Controls(panel).ButtonWuerfeln, Qt::Key_Space);
            QCOMPARE(Controls(panel).ButtonWuerfeln->isEnabled(), maxRolls > 1);
            QTRY_COMPARE(ToldBy(news, first).size(), qsizetype{1});
            QVERIFY(
                ToldBy(news, first).front().startsWith(QStringLiteral("Gewürfelt: Würfel 1: ")));
            std::ptrdiff_t told = -1;
            std::ptrdiff_t focus = -1;
            for (std::size_t i = first; i < Announcements().size(); ++i) {
                const Announcement& a = Announcements()[i];
                if (told < 0 && a.type == QAccessible::ObjectShow && a.object != nullptr &&
                    a.object->parent() == news) {
                    told = static_cast<std::ptrdiff_t>(i);
                }
                if (focus < 0 && a.type == QAccessible::Focus) {
                    focus = static_cast<std::ptrdiff_t>(i);
                }
            }
            QVERIFY2(told >= 0 && focus > told, qPrintable(QStringLiteral("%1 rolls: news at %2, "
                                                                          "focus at %3")
                                                               .arg(maxRolls)
                                                               .arg(told)
                                                               .arg(focus)));
            QCOMPARE(QApplication::focusWidget(), Controls(panel).ButtonBerechne);
        }
    }

    // The computer's turn is told short enough to be followed live at its pace: each take-out
    // with the faces it kept, and its last roll with its write-down, which the player's window
    // tells once it is active again, with every seat's points.
    void theComputersTurnIsToldShort() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.opponent->show();
        vandrel::testing::ShowAndActivate(*game.main);
        QTest::qWait(SpokenNews::kSettleMs + 50);
        SpokenNews* playerNews = game.Panel().findChild<SpokenNews*>();
        SpokenNews* computerNews = game.OpponentPanel().findChild<SpokenNews*>();
        game.RollTo({6, 6, 5, 5, 4, 4});
        std::size_t first = Announcements().size();
        game.Click("ButtonAuswertung");
        QTimer& timer = *Controls(game.opponent).Timer1;
        QVERIFY(timer.isActive());
        timer.stop();
        QTRY_VERIFY(game.opponent->isActiveWindow());
        QTest::qWait(SpokenNews::kSettleMs + 50);
        PlayPanel& computer = game.OpponentPanel();
        const int32_t turns = computer.Turn().TurnCount;
        for (int tick = 0; tick < 40 && computer.Turn().TurnCount == turns; ++tick) {
            vandrel::testing::Tick(&timer);
            QTest::qWait(20);
        }
        QVERIFY(computer.Turn().TurnCount > turns);
        const QRegularExpression takeOut(
            QStringLiteral("^HAL: Wurf [1-6], nimmt [1-6](, [1-6])*$"));
        QTRY_VERIFY_WITH_TIMEOUT(!ToldBy(playerNews, first).isEmpty(),
                                 SpokenNews::kActivationWaitMs * 5);
        // News told together is told as one, sentence by sentence.
        const QStringList steps =
            ToldBy(computerNews, first).join(QStringLiteral(". ")).split(QStringLiteral(". "));
        QVERIFY(steps.size() > 1);
        // The first is the player's write-down, told in the computer's window.
        QVERIFY2(steps.front().startsWith(QStringLiteral("Spieler 1: Aufgeschrieben: 0;")),
                 qPrintable(steps.front()));
        // A write-down above the limit, after which the computer goes on collecting, is told in
        // its own window with its last roll.
        const QRegularExpression collecting(
            QStringLiteral("^HAL: Aufgeschrieben: -?[0-9]+; Augenzahl [1-6] sammeln$"));
        for (qsizetype step = 1; step < steps.size(); ++step) {
            if (steps[step].startsWith(QStringLiteral("HAL: Letzter Wurf: ")) &&
                step + 1 < steps.size() && collecting.match(steps[step + 1]).hasMatch()) {
                ++step;
                continue;
            }
            QVERIFY2(takeOut.match(steps[step]).hasMatch(), qPrintable(steps[step]));
        }
        const QRegularExpression result(QStringLiteral(
            "^HAL: Letzter Wurf: [1-6](, [1-6])*\\. HAL: Aufgeschrieben: -?[0-9]+; Spieler 1 30 "
            "Punkte, HAL -?[0-9]+ Punkte$"));
        const QString told = ToldBy(playerNews, first).back();
        QVERIFY2(result.match(told).hasMatch(), qPrintable(told));
    }

    // News told in one go is told as one notification: a screen reader reads the name the
    // notification has when it gets to the event, so two would both be heard as the second.
    void newsToldTogetherIsOneNotification() {
        QWidget window;
        auto* news = new SpokenNews(&window);
        const auto shown = [news] { return ToldBy(news, 0); };
        news->Tell(QStringLiteral("Spieler 1: Aufgeschrieben: -4; Spieler 1 26 Punkte"));
        news->Tell(QStringLiteral("HAL: Gewürfelt: 1, 2, 3, 4, 5, 6; vorläufig -9"));
        QTRY_COMPARE_WITH_TIMEOUT(
            shown(),
            QStringList{QStringLiteral("Spieler 1: Aufgeschrieben: -4; Spieler 1 26 Punkte. "
                                       "HAL: Gewürfelt: 1, 2, 3, 4, 5, 6; vorläufig -9")},
            SpokenNews::kActivationWaitMs * 5);
        // Told later, news keeps what it said until a screen reader gets to it, however late.
        news->Tell(QStringLiteral("HAL: Herausgenommen: 6"));
        QTRY_COMPARE_WITH_TIMEOUT(
            shown(),
            (QStringList{QStringLiteral("Spieler 1: Aufgeschrieben: -4; Spieler 1 26 Punkte. "
                                        "HAL: Gewürfelt: 1, 2, 3, 4, 5, 6; vorläufig -9"),
                         QStringLiteral("HAL: Herausgenommen: 6")}),
            SpokenNews::kActivationWaitMs * 5);
    }

    // A write-down that ends the turn is told in the window of the seat that moves next: that
    // window becomes active, and a screen reader cuts what it is saying to read it. A write-down
    // after which the turn goes on collecting stays with the seat that wrote it.
    void aHandedOverWriteDownIsToldByTheNextSeat() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        SpokenNews* firstNews = game.Panel().findChild<SpokenNews*>();
        SpokenNews* secondNews = game.OpponentPanel().findChild<SpokenNews*>();
        QVERIFY(firstNews != nullptr && secondNews != nullptr && firstNews != secondNews);
        const auto toldBy = ToldBy;
        constexpr int kWait = SpokenNews::kActivationWaitMs * 5;

        struct WriteDownCase {
            std::initializer_list<int32_t> dice;
            bool handsOver;
            const char* told;
        };
        // Above the limit the excess is written and the turn goes on collecting sixes; the
        // collection's write-down ends the turn and takes the sixes off the next seat.
        const std::array<WriteDownCase, 2> cases = {{
            {{6, 6, 6, 6, 6, 6}, false, "Spieler 1: Aufgeschrieben: 6; Augenzahl 6 sammeln"},
            {{6, 6, 1, 1, 1, 1},
             true,
             "Spieler 1: Aufgeschrieben: -12; Spieler 1 30 Punkte, Spieler 2 18 Punkte"},
        }};
        for (const WriteDownCase& writeDown : cases) {
            const std::size_t beforeRoll = Announcements().size();
            game.RollTo(writeDown.dice);
            QTRY_COMPARE_WITH_TIMEOUT(toldBy(firstNews, beforeRoll).size(), qsizetype{1}, kWait);
            const std::size_t first = Announcements().size();
            game.Click("ButtonAuswertung");
            SpokenNews* teller = writeDown.handsOver ? secondNews : firstNews;
            SpokenNews* silent = writeDown.handsOver ? firstNews : secondNews;
            QTRY_COMPARE_WITH_TIMEOUT(toldBy(teller, first),
                                      QStringList{QString::fromUtf8(writeDown.told)}, kWait);
            QCOMPARE(toldBy(silent, first), QStringList{});
        }

        // The second seat's write-down hands the turn back: the first seat's panel tells it.
        const std::size_t beforeRoll = Announcements().size();
        game.SeedForFaces({6, 6, 4, 4, 4, 4});
        QTest::mouseClick(Controls(game.OpponentPanel()).ButtonWuerfeln, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(toldBy(secondNews, beforeRoll).size(), qsizetype{1}, kWait);
        const std::size_t first = Announcements().size();
        QTest::mouseClick(Controls(game.OpponentPanel()).ButtonAuswertung, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            toldBy(firstNews, first),
            QStringList{QStringLiteral(
                "Spieler 2: Aufgeschrieben: -2; Spieler 1 30 Punkte, Spieler 2 16 Punkte")},
            kWait);
        QCOMPARE(toldBy(secondNews, first), QStringList{});
    }

    void windowsAndPanelsAreNamedWithTheirRoles() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        PlayPanel& first = game.Panel();
        PlayPanel& second = game.OpponentPanel();
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&first);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Spieler 1, am Zug"));
        // Said once: a screen reader reads a focused panel's description after its name.
        QCOMPARE(group->text(QAccessible::Description), QString());
        QCOMPARE(NameOf(&second), QStringLiteral("Spieler 2"));
        // Once the first seat wrote down, the second is to move, and its panel says so.
        game.RollTo({6, 6, 5, 4, 3, 2});
        game.Click("ButtonAuswertung");
        QCOMPARE(NameOf(&first), QStringLiteral("Spieler 1"));
        QCOMPARE(NameOf(&second), QStringLiteral("Spieler 2, am Zug"));

        // The second seat's window is a window with its caption, not a nameless filler.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(game.opponent);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), game.opponent->windowTitle());

        // The roll counter names the rolls and has no value to call out on every roll.
        QAccessibleInterface* counter =
            QAccessible::queryAccessibleInterface(Controls(second).ProgressBar1);
        QCOMPARE(counter->role(), QAccessible::ProgressBar);
        QVERIFY(counter->valueInterface() == nullptr);
        QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("Wurf 0 von 6"));
        QCOMPARE(NameOf(Controls(first).ProgressBar1), QStringLiteral("Wurf 0 von 6"));

        // Tab reaches the result field, between the suggestion and the write-down.
        QVERIFY(Controls(first).EditAuswertung->focusPolicy() & Qt::TabFocus);
        QCOMPARE(Controls(first).ButtonBerechne->nextInFocusChain(),
                 Controls(first).EditAuswertung);
    }

    // Reached with the keyboard, a field selects its text as before, but assistive technology
    // hears of the focus first and of the selection after it: the other way round a screen
    // reader reads the selection of a field it does not know as focused, then the field again.
    void aFieldReachedByKeyIsAnnouncedBeforeItsSelection() {
        GameFixture game;
        game.main->show();
        game.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.main.get()));
        PlayPanel& panel = game.Panel();
        game.Click("ButtonWuerfeln");
        QVERIFY(!Controls(panel).EditAuswertung->text().isEmpty());
        const auto firstIndex = [](QObject* object, QAccessible::Event type) {
            for (std::size_t i = 0; i < Announcements().size(); ++i) {
                if (Announcements()[i].object == object && Announcements()[i].type == type) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        };
        for (QLineEdit* edit : {Controls(panel).EditName, Controls(panel).EditAuswertung}) {
            for (Qt::FocusReason reason :
                 {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason}) {
                Controls(panel).ButtonWuerfeln->setFocus();
                edit->deselect();
                Announcements().clear();
                edit->setFocus(reason);
                QTRY_COMPARE(edit->selectedText(), edit->text());
                const int focus = firstIndex(edit, QAccessible::Focus);
                const int selection = firstIndex(edit, QAccessible::TextSelectionChanged);
                QVERIFY2(focus >= 0 && selection > focus,
                         qPrintable(QStringLiteral("%1: focus told at %2, selection at %3")
                                        .arg(edit->objectName())
                                        .arg(focus)
                                        .arg(selection)));
            }
        }
        // A click puts the caret where it points and selects nothing, as ever.
        Controls(panel).ButtonWuerfeln->setFocus();
        Controls(panel).EditName->setFocus(Qt::MouseFocusReason);
        QTest::qWait(10);
        QVERIFY(!Controls(panel).EditName->hasSelectedText());
    }

    // The result field is read whole: Orca goes through a text's attribute runs, each from the
    // end of the one before, and reads from the first run's start to the last run's end.
    void theResultFieldIsReadWhole() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        game.SeedForFaces({1, 1, 1, 1, 1, 1});
        game.Click("ButtonWuerfeln");
        QCOMPARE(Controls(panel).EditAuswertung->text(), QStringLiteral("-24"));
        QAccessibleInterface* field = nullptr;
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&panel);
        for (int i = 0; i < group->childCount() && field == nullptr; ++i) {
            if (group->child(i)->text(QAccessible::Name) == QStringLiteral("Ergebnis")) {
                field = group->child(i);
            }
        }
        QVERIFY(field != nullptr);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QVERIFY(field->state().readOnly);
        QAccessibleTextInterface* text = field->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), 3);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("-24"));
        int lastEnd = 0;
        for (int offset = 0; offset < text->characterCount();) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            lastEnd = end;
            offset = std::max(end, offset + 1);
        }
        QCOMPARE(text->text(0, lastEnd), QStringLiteral("-24"));
    }

    void controlsAreNamedWithoutTheirAmpersand() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        QCOMPARE(NameOf(Controls(panel).ButtonWuerfeln), QStringLiteral("Würfeln"));
        QCOMPARE(NameOf(Controls(panel).ButtonBerechne), QStringLiteral("Vorschlag"));
        QCOMPARE(NameOf(Controls(panel).ButtonAuswertung), QStringLiteral("Aufschreiben"));
        QCOMPARE(NameOf(Controls(panel).EditName), QStringLiteral("Name"));
        QCOMPARE(NameOf(Controls(panel).EditAuswertung), QStringLiteral("Ergebnis"));
    }

    void theScoreSheetIsATableWithNamedHeaders() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        game.RollTo({6, 6, 5, 4, 3, 2});
        game.Click("ButtonAuswertung");
        QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(&game.Sheet());
        QCOMPARE(sheet->role(), QAccessible::Table);
        QAccessibleTableInterface* table = sheet->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->columnCount(), 2);
        // Read as a screen reader reads a cell: with its column's and its row's header.
        const auto headers = [table](int row, int column) {
            QAccessibleTableCellInterface* cell = table->cellAt(row, column)->tableCellInterface();
            return QStringList{cell->columnHeaderCells().value(0)->text(QAccessible::Name),
                               cell->rowHeaderCells().value(0)->text(QAccessible::Name),
                               table->cellAt(row, column)->text(QAccessible::Name)};
        };
        // A cell's own name carries its headers too, for a screen reader that reads only the
        // cell as the arrow keys reach it.
        QCOMPARE(headers(0, 0),
                 (QStringList{QStringLiteral("Spieler 1"), QStringLiteral("Startpunkte"),
                              QStringLiteral("Spieler 1, Startpunkte, 30")}));
        QCOMPARE(headers(1, 0),
                 (QStringList{QStringLiteral("Spieler 1"), QStringLiteral("Eintrag 1"),
                              QStringLiteral("Spieler 1, Eintrag 1, 26")}));
        QCOMPARE(headers(1, 1),
                 (QStringList{QStringLiteral("Spieler 2"), QStringLiteral("Eintrag 1"),
                              QStringLiteral("Spieler 2, Eintrag 1, 30")}));
        QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Name),
                 QStringLiteral("Spieler 1, Eintrag 2"));
        // The keyboard reaches the sheet; Tab goes on past it.
        QCOMPARE(sheet->text(QAccessible::Name), QStringLiteral("Punkteliste"));
        QVERIFY(game.Sheet().focusPolicy() & Qt::TabFocus);
        QVERIFY(!game.Sheet().tabKeyNavigation());
        // The shown text stays the bare number.
        QCOMPARE(game.Sheet().model()->index(1, 0).data().toString(), QStringLiteral("26"));
        // The fixed column itself still shows nothing.
        QVERIFY(game.Sheet()
                    .model()
                    ->headerData(0, Qt::Vertical, Qt::DisplayRole)
                    .toString()
                    .isEmpty());
    }

    // The options dialog by ear: every list is named by its label (also the limit's, whose
    // letter leads nowhere), the mode's choices lie in the group "Modus", the rules' lists in
    // "Spielregeln", every list tells its value, and a value changed by key is told.
    void theOptionsDialogIsReadCompletely() {
        GameFixture game;
        OptionsDialog& dialog = *game.options;
        const auto controls = Controls(dialog);
        auto* news = dialog.findChild<SpokenNews*>();
        QVERIFY(news != nullptr);
        const std::size_t opened = Announcements().size();
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The list the dialog opens on is told with its value.
        QTRY_COMPARE(ToldBy(news, opened), QStringList{QStringLiteral("Anzahl der Würfel: ") +
                                                       controls.ComboBoxAnzWuerfel->currentText()});

        const struct {
            QComboBox* list;
            const char* name;
        } lists[] = {{controls.ComboBoxAnzWuerfel, "Anzahl der Würfel"},
                     {controls.ComboBoxAnzWuerfeln, "Jeder darf"},
                     {controls.ComboBoxStartguthaben, "Punkte bei Spielbeginn"},
                     {controls.ComboBoxLimit, "Limit für 0 Punkte"}};
        for (const auto& entry : lists) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(entry.list);
            QCOMPARE(HeardName(list), QString::fromUtf8(entry.name));
            QCOMPARE(list->text(QAccessible::Value), entry.list->currentText());
            QCOMPARE(list->parent()->role(), QAccessible::Grouping);
            QCOMPARE(list->parent()->text(QAccessible::Name), QStringLiteral("Spielregeln"));
        }
        for (QRadioButton* radio :
             {controls.RadioButtonEinSpieler, controls.RadioButtonSpielerComputer,
              controls.RadioButtonZweiSpieler, controls.RadioButtonDemo}) {
            QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(radio);
            QCOMPARE(choice->parent()->role(), QAccessible::Grouping);
            QCOMPARE(choice->parent()->text(QAccessible::Name), QStringLiteral("Modus"));
        }
        // The letter of the limit's label still leads nowhere.
        QVERIFY(!controls.Label4->text().contains(u'&'));

        const struct {
            QComboBox* list;
            const char* told;
        } changes[] = {{controls.ComboBoxLimit, "Limit für 0 Punkte: 9"},
                       {controls.ComboBoxAnzWuerfel, "Anzahl der Würfel: 2"}};
        for (const auto& change : changes) {
            change.list->setCurrentIndex(0);
            QTest::qWait(20);
            // The list that gets the focus tells its name and value, which Orca reads of no
            // list by itself.
            std::size_t first = Announcements().size();
            change.list->setFocus();
            QTRY_COMPARE(ToldBy(news, first),
                         QStringList{QString::fromUtf8(change.told).section(u':', 0, 0) +
                                     QStringLiteral(": ") + change.list->currentText()});
            first = Announcements().size();
            QTest::keyClick(change.list, Qt::Key_Down);
            QTRY_COMPARE(ToldBy(news, first), QStringList{QString::fromUtf8(change.told)});
            QCOMPARE(QAccessible::queryAccessibleInterface(change.list)->text(QAccessible::Value),
                     change.list->currentText());
        }
        dialog.hide();
    }

    void theHighscoreListReadsAsRankNameAndPoints() {
        GameFixture game;
        game.nameEntry->ProposeName(QStringLiteral("Anna"));
        QVERIFY(game.highscores->InsertScore(12, HighscoreOffer::FromDemo));
        game.nameEntry->ProposeName(QStringLiteral("Bo"));
        QVERIFY(game.highscores->InsertScore(7, HighscoreOffer::FromDemo));
        const QString reading = NameOf(Controls(game.highscores).LblNr);
        QVERIFY2(reading.startsWith(QStringLiteral("Platz 1: Anna, 12 Punkte. Platz 2: Bo, 7 "
                                                   "Punkte. Platz 3: ???, 0 Punkte.")),
                 qPrintable(reading));
        QCOMPARE(NameOf(Controls(game.highscores).LblName),
                 QStringLiteral("Namen der Bestenliste"));
    }

    void coloursKeepTheirContrast() {
        GameFixture game;
        QVERIFY(ContrastRatio(kPipColour, kDieFaceColour) >= 4.5);
        QVERIFY(ContrastRatio(kDieFocusColour, kDieFaceColour) >= 4.5);
        const QColor around = game.Panel().palette().color(QPalette::Window);
        QVERIFY2(ContrastRatio(kSeatToMoveColour, around) >= 4.5,
                 qPrintable(QString::number(ContrastRatio(kSeatToMoveColour, around))));
        // The name's field, which the frame also borders.
        const QColor field = Controls(game.Panel()).EditName->palette().color(QPalette::Base);
        QVERIFY(ContrastRatio(kSeatToMoveColour, field) >= 4.5);
        // The measure itself: black on white is 21:1, a colour on itself 1:1.
        QCOMPARE(std::round(ContrastRatio(Qt::black, Qt::white)), 21.0);
        QCOMPARE(ContrastRatio(kSeatToMoveColour, kSeatToMoveColour), 1.0);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
