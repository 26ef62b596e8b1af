// Not a test: saves pictures of both windows in the two-player game, once while the first seat
// is to move and once while the second is, for the documentation.
// Usage: turn_marking_screenshot <folder>
#include <QApplication>
#include <QTest>

#include "game_fixture.h"
#include "window_controls.h"

using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    GameFixture game;
    game.main->ToolButtonSpieler2Click();
    game.main->show();
    game.opponent->show();
    game.Panel().SetPlayerName(QStringLiteral("Anna"));
    game.OpponentPanel().SetPlayerName(QStringLiteral("Bo"));

    // Anna has rolled and set two dice aside; the keyboard focus is on die 3 in the cup.
    game.RollTo({5, 2, 3, 6, 1, 4});
    game.ClickCupDie(4);
    game.ClickCupDie(1);
    Controls(game.Panel()).ImageBecher[2]->setFocus();
    bool saved = game.BothWindows().save(folder + QStringLiteral("/turn-marking-first-seat.png"));

    // Anna wrote down; Bo is to move.
    game.Click("ButtonAuswertung");
    saved =
        game.BothWindows().save(folder + QStringLiteral("/turn-marking-second-seat.png")) && saved;
    return saved ? 0 : 1;
}
