// Where the windows stand. Under X11 the opponent's window stands right beside the main window;
// where the platform does not let a program place its windows (Wayland), the opponent's panel
// stands inside the main window, right of the client area, so it can never cover the sheet or the
// panel. Dialogs belong to the main window: it is their transient parent. The main window fits a
// small screen at a large scale, and at its smallest no panel control is cut.
//
// Runs headless (the opponent placed both ways) and natively under a headless weston
// (wayland_check.sh), where only what the client itself knows is checked: sizes, parents, places
// inside the main window.
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <cstdlib>

#include "game_fixture.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("no focus");
}

QRect PlaceIn(const QWidget& widget, const QWidget& window) {
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

QString Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3 x %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The panel's controls that the viewport of its scroller does not show whole as it stands.
QStringList CutControls(PlayPanel& panel, const QScrollArea& scroller) {
    QStringList cut;
    // The turn frame runs along the panel's edges: the whole panel stands in the scroller.
    const QRect whole(panel.mapTo(scroller.viewport(), QPoint(0, 0)), panel.size());
    if (!scroller.viewport()->rect().contains(whole)) {
        cut.append(QStringLiteral("the panel ") + Describe(whole) + QStringLiteral(" in ") +
                   Describe(scroller.viewport()->rect()));
    }
    for (QWidget* control : panel.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&panel) || control->objectName().isEmpty() ||
            control->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            continue;
        }
        const QRect place(control->mapTo(scroller.viewport(), QPoint(0, 0)), control->size());
        if (!scroller.viewport()->rect().contains(place)) {
            cut.append(control->objectName() + QLatin1Char(' ') + Describe(place));
        }
    }
    return cut;
}

// As the program opens: the main window is shown and framed, then its first activation places
// the opponent and opens the game against the computer.
void ShowAsTheProgramOpens(GameFixture& game) {
    game.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
    QTRY_VERIFY(!game.main->windowHandle()->frameMargins().isNull() ||
                QGuiApplication::platformName() == QStringLiteral("offscreen"));
    game.context.firstActivation = true;
    game.main->FormActivate();
    QVERIFY(game.opponent->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(game.opponent));
}

}  // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void theOpponentStandsInsideTheMainWindowWhereWindowsCannotBePlaced() {
        // Natively on Wayland by itself; headless when asked for.
        GameFixture game(GameFixture::Start::AsTheProgramOpens, OpponentPlace::InsideMainWindow);
        MainWindow& main = *game.main;
        OpponentWindow& opponent = *game.opponent;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(opponent.window(), &main);
        QVERIFY(opponent.isVisible());
        const QWidget& client = *main.findChild<QWidget*>(QStringLiteral("ClientArea"));
        // The client area keeps its designed size, the opponent's panel its own, right beside.
        QTRY_COMPARE(client.width(), MainWindow::kClientSize.width());
        QCOMPARE(opponent.size(), OpponentWindow::kClientSize);
        const QRect opponentPlace = PlaceIn(opponent, main);
        const QRect clientPlace = PlaceIn(client, main);
        QCOMPARE(opponentPlace.left(), clientPlace.right() + 1);
        QCOMPARE(opponentPlace.top(), clientPlace.top());
        QVERIFY(main.rect().contains(opponentPlace));
        for (const char* name : {"StringGrid1", "Shape2", "Frame1", "ToolBar1"}) {
            const QWidget* part = main.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(!PlaceIn(*part, main).intersects(opponentPlace), name);
        }
        // The whole opponent panel and its speed controls are seen.
        QVERIFY(Controls(&opponent).TrackBar1->isVisible());
        QVERIFY(main.rect().contains(PlaceIn(*Controls(&opponent).TrackBar1, main)));

        // One player: the opponent goes and the window narrows by its width; back again.
        const int withOpponent = main.width();
        main.ToolButtonSpieler1Click();
        QVERIFY(!opponent.isVisible());
        QTRY_COMPARE(main.width(), withOpponent - OpponentWindow::kClientSize.width());
        QCOMPARE(client.width(), MainWindow::kClientSize.width());
        main.ToolButtonSpieler2Click();
        QVERIFY(opponent.isVisible());
        QTRY_COMPARE(main.width(), withOpponent);

        // Two players: the turn's hand-over moves the focus from panel to panel in one window
        // (where the platform activates windows: a headless weston has no keyboard).
        main.activateWindow();
        QTest::qWait(50);
        if (!main.isActiveWindow()) {
            qInfo() << "no window activation on" << QGuiApplication::platformName();
            return;
        }
        game.RollTo({6, 6, 6, 6, 4, 4});
        game.Click("ButtonAuswertung");
        game.Click("ButtonWuerfeln");
        game.Click("ButtonAuswertung");
        QVERIFY2(game.OpponentPanel().isAncestorOf(QApplication::focusWidget()),
                 qPrintable(FocusName()));
        PlayPanel& second = game.OpponentPanel();
        QTest::mouseClick(Controls(second).ButtonWuerfeln, Qt::LeftButton);
        QTest::mouseClick(Controls(second).ButtonAuswertung, Qt::LeftButton);
        QVERIFY2(game.Panel().isAncestorOf(QApplication::focusWidget()), qPrintable(FocusName()));
    }

    void theOpponentsWindowStandsBesideTheMainWindow() {
        if (OnWayland()) {
            QSKIP("a Wayland client does not know where its windows stand");
        }
        GameFixture game(GameFixture::Start::OnePlayer, OpponentPlace::OwnWindow);
        QVERIFY(game.opponent->isWindow());
        ShowAsTheProgramOpens(game);
        QVERIFY(QTest::qWaitForWindowExposed(game.opponent));
        const QRect main = game.main->frameGeometry();
        const QRect opponent = game.opponent->frameGeometry();
        QVERIFY2(!main.intersects(opponent),
                 qPrintable(Describe(main) + " / " + Describe(opponent)));
        QCOMPARE(opponent.left(), main.right() + 1);
        QCOMPARE(opponent.top(), main.top());
    }

    // The window manager may put the main window elsewhere than the program asked (onto the
    // screen, below a panel) and answers only once the window is shown: the opponent stands
    // beside the place it gave, not beside the place asked for.
    void theOpponentStandsBesideWhereTheWindowManagerPutTheMainWindow() {
        if (OnWayland()) {
            QSKIP("a Wayland client does not know where its windows stand");
        }
        GameFixture game(GameFixture::Start::OnePlayer, OpponentPlace::OwnWindow);
        ShowAsTheProgramOpens(game);
        const QPoint asked = game.main->pos();
        game.main->move(asked + QPoint(-40, 30));
        QTRY_COMPARE(game.opponent->frameGeometry().left(), game.main->frameGeometry().right() + 1);
        QCOMPARE(game.opponent->frameGeometry().top(), game.main->frameGeometry().top());
        QVERIFY(!game.main->frameGeometry().intersects(game.opponent->frameGeometry()));
    }

    // As a player starts, rolls, opens the options and leaves: the dialogs belong to the main
    // window and stand whole on the screen, the options and the About box in its middle (where a
    // program may place its windows), and the main window keeps its size throughout.
    void startRollOptionsAndClose() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        MainWindow& main = *game.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(game.opponent->isWindow(), !OnWayland());
        const QSize size = main.size();
        qInfo() << QGuiApplication::platformName() << "main window" << main.size()
                << "frame margins" << main.windowHandle()->frameMargins();

        game.Click("ButtonWuerfeln");
        QCOMPARE(game.Panel().Turn().RollCount, 1);

        QStringList problems;
        game.whileOpen = [&](QDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog)) {
                problems.append(dialog.objectName() + QStringLiteral(" not shown"));
            }
            if (dialog.windowHandle()->transientParent() != main.windowHandle()) {
                problems.append(dialog.objectName() + QStringLiteral(" has no transient parent"));
            }
            if (!OnWayland()) {
                // Under X11 the frame is known once the window manager has framed the dialog.
                if (!QTest::qWaitFor([&dialog] {
                        return !dialog.windowHandle()->frameMargins().isNull() ||
                               QGuiApplication::platformName() != QStringLiteral("xcb");
                    })) {
                    problems.append(dialog.objectName() + QStringLiteral(" never framed"));
                }
                const QRect available = dialog.screen()->availableGeometry();
                const QRect frame = dialog.frameGeometry();
                qInfo() << dialog.objectName() << frame << "on" << available;
                if (!available.contains(frame)) {
                    problems.append(dialog.objectName() + QStringLiteral(" not whole on the ") +
                                    QStringLiteral("screen: ") + Describe(frame));
                }
                // Centred before the window manager framed it: the frame, or what it holds.
                const auto near = [&available](const QRect& rect) {
                    const QPoint off = rect.center() - available.center();
                    return std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2;
                };
                const bool centred = near(frame) || near(dialog.geometry());
                if (centred != (dialog.objectName() == QStringLiteral("TInputsDlg") ||
                                dialog.objectName() == QStringLiteral("TAboutBox"))) {
                    problems.append(dialog.objectName() + QStringLiteral(" centred: ") +
                                    QString::number(centred) + QLatin1Char(' ') + Describe(frame));
                }
            }
            dialog.reject();
        };
        main.Options1Execute();
        main.HelpAbout1Execute();
        main.Highscore1Click();
        game.nameEntry->setResult(QDialog::Accepted);
        game.whileOpen(*game.nameEntry);
        QCOMPARE(game.modalDialogs, (QStringList{"TInputsDlg", "TAboutBox", "THighForm"}));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(main.size(), size);
        QVERIFY(game.opponent->isVisible());
        QCOMPARE(game.MessageTexts(), QStringList());

        main.close();
        QVERIFY(!main.isVisible());
    }

    // On a screen too low for the designed window (a 1920 x 1080 screen at 200 %: 960 x 540) the
    // window opens as high as the screen allows and on it; the panel stays whole.
    void theMainWindowFitsTheScreen() {
        GameFixture game;
        MainWindow& main = *game.main;
        ShowAsTheProgramOpens(game);
        const QRect available = main.screen()->availableGeometry();
        qInfo() << "screen" << available << "scale" << main.devicePixelRatioF() << "window"
                << main.frameGeometry();
        if (!OnWayland()) {
            QTRY_VERIFY2(available.contains(main.frameGeometry()),
                         qPrintable(Describe(main.frameGeometry())));
            if (game.opponent->isWindow()) {
                QVERIFY2(available.contains(game.opponent->frameGeometry()),
                         qPrintable(Describe(game.opponent->frameGeometry())));
            }
        }
        const auto* scroller = main.findChild<QScrollArea*>(QStringLiteral("PanelScroller"));
        QCOMPARE(CutControls(game.Panel(), *scroller), QStringList());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
    }

    // At the smallest size the window allows, under the frame the platform puts round it (a
    // desktop's title bar is taller than the one the minimum was measured with), the panel needs
    // no scroll bar: every control is whole where it stands, and the turn frame along the
    // panel's edges.
    void atTheSmallestSizeNoPanelControlIsCut() {
        GameFixture game;
        MainWindow& main = *game.main;
        const auto* scroller = main.findChild<QScrollArea*>(QStringLiteral("PanelScroller"));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Under X11 the minimum follows the frame once the window manager has put it round.
        QTRY_VERIFY(!main.windowHandle()->frameMargins().isNull() ||
                    QGuiApplication::platformName() != QStringLiteral("xcb"));
        QTRY_COMPARE(main.minimumSize().width(), MainWindow::kMinimumOuterSize.width() -
                                                     main.windowHandle()->frameMargins().left() -
                                                     main.windowHandle()->frameMargins().right());
        main.resize(1, 1);
        QTRY_COMPARE(main.size(), main.minimumSize());
        qInfo() << "smallest" << main.size() << "frame" << main.windowHandle()->frameMargins();
        const QStringList cut = CutControls(game.Panel(), *scroller);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
