// Not a test: saves pictures of both windows in the two-player game, once while the first seat
// is to move and once while the second is, for the documentation.
// Usage: turn_marking_screenshot <folder>
#include <QApplication>
#include <QPainter>
#include <QTest>

#include "game_fixture.h"

using vandrel::testing::GameFixture;

namespace {

bool SaveBoth(GameFixture& game, const QString& path) {
    QApplication::processEvents();
    const QPixmap left = game.main->grab();
    const QPixmap right = game.opponent->grab();
    QPixmap both(left.width() + right.width() + 8, std::max(left.height(), right.height()));
    both.fill(Qt::darkGray);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(left.width() + 8, 0, right);
    painter.end();
    return both.save(path);
}

}  // namespace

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
    game.Panel().ImageBecher[2]->setFocus();
    bool saved = SaveBoth(game, folder + QStringLiteral("/turn-marking-first-seat.png"));

    // Anna wrote down; Bo is to move.
    game.Click("ButtonAuswertung");
    saved = SaveBoth(game, folder + QStringLiteral("/turn-marking-second-seat.png")) && saved;
    return saved ? 0 : 1;
}
