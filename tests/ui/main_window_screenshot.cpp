// Plays a few turns of a one-player game with a fixed seed and saves a picture of the main
// window, for the documentation. Usage: main_window_screenshot <file.png>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "game_fixture.h"

using vandrel::testing::GameFixture;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    GameFixture game;
    game.main->show();
    if (!QTest::qWaitForWindowExposed(game.main.get())) {
        return 1;
    }
    game.Panel().SetPlayerName(QStringLiteral("Anna"));
    for (int move = 0; move < 24 && !game.Panel().Turn().GameOver; ++move) {
        game.Click("ButtonWuerfeln");
        game.Click("ButtonBerechne");
    }
    // Stop in the middle of a turn, with dice in the cup and on the table.
    game.Click("ButtonWuerfeln");
    game.ClickCupDie(1);
    game.ClickCupDie(2);
    QApplication::processEvents();
    return game.main->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
