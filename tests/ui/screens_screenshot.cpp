// Not a test: a picture of the game against the computer after a few turns, as this run's
// platform and screen show it, for the documentation: natively on Wayland (the opponent inside
// the main window), at a scale (QT_SCALE_FACTOR), or with a dark palette.
// Usage: screens_screenshot <file.png> [dark]
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dark_palette.h"
#include "game_fixture.h"
#include "window_controls.h"

using vandrel::testing::Controls;
using vandrel::testing::DarkPalette;
using vandrel::testing::GameFixture;
using vandrel::testing::Tick;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("dark")) {
        QApplication::setPalette(DarkPalette());
    }
    GameFixture game(GameFixture::Start::AsTheProgramOpens);
    game.main->show();
    if (!QTest::qWaitForWindowExposed(game.main.get())) {
        return 1;
    }
    game.Panel().SetPlayerName(QStringLiteral("Anna"));
    for (int turn = 0; turn < 3; ++turn) {
        game.Click("ButtonWuerfeln");
        game.Click("ButtonBerechne");
        while (Controls(game.opponent).Timer1->isActive()) {
            Tick(Controls(game.opponent).Timer1);
        }
    }
    game.Click("ButtonWuerfeln");
    QApplication::processEvents();
    const QPixmap picture = game.opponent->isWindow() ? game.BothWindows() : game.main->grab();
    return picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
