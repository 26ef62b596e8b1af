#include "ui/session/computer_turn.h"

#include <QTimer>
#include <algorithm>

#include "ui/session/game_session.h"
#include "ui/session/speed_interval.h"

namespace vandrel {

namespace {

// What the opponent's panel said of its last step in the record: the roll, the take-out, or the
// write-down that the take-out ended in. Gathering the dice says nothing new; a new game clears
// what was said.
QString LastOpponentAction(const std::vector<RecordEvent>& events, int32_t seat) {
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->Seat != seat) {
            continue;
        }
        switch (event->Kind) {
            case RecordEventKind::Roll:
                return QStringLiteral("Gewürfelt");
            case RecordEventKind::TakeOut:
            case RecordEventKind::PutBack:
                return QStringLiteral("Würfel rausgenommen");
            case RecordEventKind::WriteDown:
                return QStringLiteral("Auswertung");
            case RecordEventKind::NewGame:
                return QString();
            case RecordEventKind::GatherDice:
            case RecordEventKind::ResetDice:
            case RecordEventKind::NewRules:
            case RecordEventKind::Name:
                break;
        }
    }
    return QString();
}

}  // namespace

ComputerTurn::ComputerTurn(GameSession& session, Role role, QObject* parent)
    : QObject(parent),
      session_(session),
      role_(role),
      // The demo plays the main window's seat, the opponent the second one.
      seat_(role == Role::Demo ? 0 : 1),
      // After a lost game the demo starts the next one at once.
      steps_(role == Role::Demo),
      timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("Timer1"));
    connect(timer_, &QTimer::timeout, this, &ComputerTurn::Tick);
}

void ComputerTurn::SetSpeed(int position, int maximum) {
    timer_->setInterval(SpeedInterval(position, maximum));
}

bool ComputerTurn::IsRunning() const {
    return timer_->isActive();
}

void ComputerTurn::Start() {
    timer_->start();
    Tick();
}

void ComputerTurn::Stop() {
    timer_->stop();
}

void ComputerTurn::PlayOneTurn() {
    steps_.StartWithRoll();
    targetTurns_ = session_.Turn(seat_).TurnCount + 1;
    Start();
}

bool ComputerTurn::PlanOneMoreTurn() {
    if (targetTurns_ >= kMostTargetTurns) {
        return false;
    }
    ++targetTurns_;
    return true;
}

ComputerRun ComputerTurn::Run() const {
    return {IsRunning(), targetTurns_, steps_.StepCount};
}

void ComputerTurn::Resume(const ComputerRun& run) {
    steps_.StepCount = run.StepCount;
    targetTurns_ = std::clamp(run.TargetTurns, int32_t{0}, kMostTargetTurns);
    // The step before was played when the run was kept: the next one waits for the interval.
    if (run.Running) {
        timer_->start();
        // The panel tells of that step as it did.
        if (role_ == Role::Opponent) {
            session_.ReportComputerAction(seat_,
                                          LastOpponentAction(session_.Record().Events, seat_));
        }
    }
}

bool ComputerTurn::NothingLeftToPlay() const {
    return role_ == Role::Opponent && (session_.Turn(seat_).TurnCount >= targetTurns_ ||
                                       !session_.Driver(seat_).ComputerMoves());
}

void ComputerTurn::Tick() {
    if (tickRunning_) {
        return;
    }
    tickRunning_ = true;
    if (NothingLeftToPlay()) {
        timer_->stop();
        emit stopped();
    } else {
        PlayStep();
        emit stepped();
    }
    tickRunning_ = false;
}

void ComputerTurn::PlayStep() {
    const bool opponent = role_ == Role::Opponent;
    switch (session_.NextComputerStep(seat_, steps_)) {
        case ComputerStep::Idle:
        case ComputerStep::Gathered:
            break;
        case ComputerStep::NewGameThenRoll:
            session_.NewGame(seat_);
            [[fallthrough]];
        case ComputerStep::Roll:
            // The demo rolls as a control would: what the panel said of the last step goes.
            if (!opponent) {
                session_.ReportComputerAction(seat_, QString());
            }
            session_.Roll(seat_);
            if (opponent) {
                session_.ReportComputerAction(seat_, QStringLiteral("Gewürfelt"));
            }
            break;
        case ComputerStep::TakeOut:
            if (opponent) {
                session_.ReportComputerAction(seat_, QStringLiteral("Würfel rausgenommen"));
            }
            if (session_.Suggest(seat_) == Proposal::WriteDown) {
                session_.ReportComputerAction(seat_, QStringLiteral("Auswertung"));
                session_.WriteDown(seat_);
            }
            break;
    }
}

}  // namespace vandrel
