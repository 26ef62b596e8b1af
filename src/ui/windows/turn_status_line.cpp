#include "ui/windows/turn_status_line.h"

#include <QLabel>
#include <QStatusBar>

#include "play/turn_status.h"
#include "play/write_down.h"
#include "ui/session/game_session.h"

namespace vandrel {

namespace {

QString StatusText(const GameSession& session) {
    const int32_t seat = session.SeatToMove();
    if (seat >= session.SeatCount()) {
        return {};
    }
    const int32_t next = NextSeat(seat, session.Settings());
    const SeatNames names{
        session.PlayerName(seat).toStdString(),
        session.PlayerName(next < session.SeatCount() ? next : seat).toStdString()};
    return QString::fromStdString(
        TurnStatusText(session.Turn(seat), session.Settings(), names, session.ComputerPlays(seat)));
}

}  // namespace

void ShowTurnStatus(QStatusBar& statusBar, GameSession& session) {
    auto* line = new QLabel(&statusBar);
    line->setObjectName(QStringLiteral("TurnStatus"));
    line->setTextFormat(Qt::PlainText);
    statusBar.addWidget(line, 1);
    const auto update = [line, &session] {
        const QString text = StatusText(session);
        if (line->text() != text) {
            line->setText(text);
            // The whole sentence, also when the bar is too narrow for it.
            line->setToolTip(text);
        }
    };
    QObject::connect(&session, &GameSession::turnChanged, line, update);
    QObject::connect(&session, &GameSession::seatToMoveChanged, line, update);
    QObject::connect(&session, &GameSession::nameChanged, line, update);
    QObject::connect(&session, &GameSession::rulesApplied, line, update);
    update();
}

}  // namespace vandrel
