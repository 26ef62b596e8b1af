// Not a test: saves pictures of the game against the computer in the middle of a game (both
// windows side by side), the demo dialog, the options dialog, the highscore list and the About
// box, for the documentation. Usage: modes_screenshot <folder>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game_fixture.h"
#include "window_controls.h"

using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::Tick;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    GameFixture game(GameFixture::Start::AsTheProgramOpens);
    game.main->show();
    game.Panel().SetPlayerName(QStringLiteral("Anna"));
    for (int turn = 0; turn < 4; ++turn) {
        game.Click("ButtonWuerfeln");
        game.Click("ButtonBerechne");
        while (Controls(game.opponent).Timer1->isActive()) {
            Tick(Controls(game.opponent).Timer1);
        }
    }
    // The computer in the middle of its turn, the person waiting.
    QTest::mouseClick(Controls(game.OpponentPanel()).ButtonWuerfeln, Qt::LeftButton);
    Tick(Controls(game.opponent).Timer1);
    bool saved = game.BothWindows().save(folder + QStringLiteral("/player-vs-computer.png"));
    Controls(game.opponent).Timer1->stop();

    game.demo->show();
    Controls(game.demo).Timer1->stop();
    saved = game.demo->grab().save(folder + QStringLiteral("/demo.png")) && saved;
    game.demo->hide();
    // The options as the command opens them, filled from the rules of this game.
    game.whileOpen = [&saved, &folder](QDialog& dialog) {
        dialog.show();
        saved = dialog.grab().save(folder + QStringLiteral("/options.png")) && saved;
        dialog.reject();
    };
    game.main->findChild<QAction*>(QStringLiteral("Options1"))->trigger();
    game.whileOpen = nullptr;

    // The list after a few lost games.
    const std::pair<const char*, int> results[] = {
        {"Anna", 14}, {"HAL", 11}, {"Bernd", 9}, {"Clara", 7}, {"Demo PC", 5}};
    for (const auto& [name, turns] : results) {
        game.nameToType = QString::fromUtf8(name);
        game.highscores->InsertScore(turns);
    }
    game.highscores->show();
    saved = game.highscores->grab().save(folder + QStringLiteral("/highscore.png")) && saved;
    game.highscores->hide();

    game.about->show();
    saved = game.about->grab().save(folder + QStringLiteral("/about.png")) && saved;
    return saved ? 0 : 1;
}
