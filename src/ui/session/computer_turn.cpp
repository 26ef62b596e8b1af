#include "ui/session/computer_turn.h"

#include "ui/session/game_session.h"

namespace vandrel {

ComputerTurn::ComputerTurn(GameSession& session, int32_t seat, bool startsNewGame, Labels labels)
    : session_(session), seat_(seat), steps_(startsNewGame), labels_(std::move(labels)) {}

void ComputerTurn::PlayStep() {
    switch (steps_.Next(session_.EditTurn(seat_), session_.Settings())) {
        case ComputerStep::Idle:
            break;
        case ComputerStep::Gathered:
            session_.Refresh(seat_);
            break;
        case ComputerStep::NewGameThenRoll:
            session_.NewGame(seat_);
            [[fallthrough]];
        case ComputerStep::Roll:
            if (labels_.clearBeforeRoll) {
                session_.ReportComputerAction(seat_, QString());
            }
            session_.Roll(seat_);
            if (!labels_.afterRoll.isEmpty()) {
                session_.ReportComputerAction(seat_, labels_.afterRoll);
            }
            break;
        case ComputerStep::TakeOut:
            if (!labels_.beforeTakeOut.isEmpty()) {
                session_.ReportComputerAction(seat_, labels_.beforeTakeOut);
            }
            if (session_.Suggest(seat_) == Proposal::WriteDown) {
                session_.ReportComputerAction(seat_, QStringLiteral("Auswertung"));
                session_.WriteDown(seat_);
            }
            break;
    }
}

}  // namespace vandrel
