/*
 * Keeps a sentence about the seat to move in a status bar. One update, tied to four session
 * signals, rebuilds the whole text from the session's present state, so it needs no signal
 * arguments. The direct call at the end fills the label before a first signal comes.
 */
#include "ui/windows/turn_status_line.h"

#include <QStatusBar>

#include "play/turn_status.h"
#include "play/write_down.h"
#include "ui/session/game_session.h"
#include "ui/widgets/elided_label.h"

namespace vandrel {

namespace {

QString StatusText(const GameSession& session) {
    const int32_t seat = session.SeatToMove();
    // A seat number past the last seat gives an empty line, before any name or turn is asked for.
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
    // A bar too narrow for the sentence cuts it and keeps it whole in the tooltip.
    auto* line = new ElidedLabel(&statusBar);
    line->setObjectName(QStringLiteral("TurnStatus"));
    statusBar.addWidget(line, 1);
    const auto update = [line, &session] { line->SetFullText(StatusText(session)); };
    // The label is the context object, so these connections end with it.
    QObject::connect(&session, &GameSession::turnChanged, line, update);
    QObject::connect(&session, &GameSession::seatToMoveChanged, line, update);
    QObject::connect(&session, &GameSession::nameChanged, line, update);
    QObject::connect(&session, &GameSession::rulesApplied, line, update);
    update();
}

}  // namespace vandrel
