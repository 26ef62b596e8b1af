#include "ui/session/game_session.h"

#include "support/config_file.h"
#include "support/config_names.h"
#include "support/message_service.h"
#include "support/program_paths.h"
#include "ui/session/score_sheet_model.h"

namespace vandrel {

GameSession::GameSession(RuleSettings& rules, Random& random, MessageService& messages,
                         QObject* parent)
    : QObject(parent),
      rules_(rules),
      random_(random),
      messages_(messages),
      sheet_(new ScoreSheetModel(book_, this)) {
    book_.Watch(sheet_);
}

GameSession::~GameSession() = default;

int32_t GameSession::AddSeat() {
    Q_ASSERT(SeatCount() < kMaxSeats);
    turns_.emplace_back();
    // A name edit starts with this name; the seat's name handling runs only when it changes.
    playerNames_.push_back(QStringLiteral("Spieler 1"));
    return SeatCount() - 1;
}

void GameSession::OpenNamesFile() {
    names_ = std::make_unique<ConfigFile>(ConfigFilePath(), messages_);
    // The first use of the data folder: where none can take the files, the player learns which
    // folders were tried and why, once, before any save fails.
    if (const std::optional<QString> unusable = UnusableDataFolderText()) {
        messages_.ShowInformation(*unusable);
    }
}

QString GameSession::PlayerName(int32_t seat) const {
    return playerNames_[Index(seat)];
}

bool GameSession::SetPlayerName(int32_t seat, const QString& name) {
    if (playerNames_[Index(seat)] == name) {
        return true;
    }
    playerNames_[Index(seat)] = name;
    emit nameChanged(seat, name);
    sheet_->SetSeatName(seat, name);
    const bool computerName = ComputerPlays(seat);
    const QString key =
        QLatin1String(computerName ? "Computer" : "Spieler") + QString::number(seat + 1);
    return names_->WriteString(QLatin1String(kNamesSection), key, name);
}

void GameSession::Refuse(Refusal refusal, int32_t collectNumber) {
    const std::string text = RefusalText(refusal, collectNumber);
    if (!text.empty()) {
        messages_.ShowInformation(QString::fromStdString(text));
    }
}

void GameSession::NewGame(int32_t seat) {
    vandrel::NewGame(EditTurn(seat), rules_);
    book_.StartColumn(seat, rules_.StartPoints);
    emit newGameStarted(seat);
    emit turnChanged(seat);
    if (seat == 0) {
        MoveTo(0);
    }
}

bool GameSession::Approved(int32_t seat, Decision decision) {
    return advisor_ == nullptr || ComputerPlays(seat) || advisor_->ApproveDecision(seat, decision);
}

void GameSession::Roll(int32_t seat) {
    if (!Approved(seat, Decision::RollAgain)) {
        return;
    }
    SeatTurn& turn = EditTurn(seat);
    const Refusal refusal = RollDice(turn, rules_, random_);
    switch (refusal) {
        case Refusal::None:
            MoveTo(seat);
            emit turnChanged(seat);
            emit rolled(seat);
            break;
        case Refusal::NoDieInCup:
            // The computer does not need to be told to pick dice.
            if (!ComputerPlays(seat)) {
                Refuse(refusal);
            }
            break;
        default:
            Refuse(refusal);
            return;
    }
    emit previewChanged(seat);
}

void GameSession::TakeOut(int32_t seat, int dieNumber) {
    SeatTurn& turn = EditTurn(seat);
    const Refusal refusal = vandrel::TakeOut(turn, dieNumber);
    if (refusal != Refusal::None) {
        Refuse(refusal, turn.CollectNumber);
        return;
    }
    emit turnChanged(seat);
}

void GameSession::PutBack(int32_t seat, int dieNumber) {
    const Refusal refusal = vandrel::PutBack(EditTurn(seat), dieNumber);
    if (refusal != Refusal::None) {
        Refuse(refusal);
        return;
    }
    emit turnChanged(seat);
}

Proposal GameSession::Suggest(int32_t seat) {
    if (Turn(seat).RollCount == 0) {
        return Proposal::Nothing;
    }
    emit suggested(seat);
    std::optional<Proposal> proposal;
    if (advisor_ != nullptr && !ComputerPlays(seat)) {
        proposal = advisor_->Propose(seat);
    }
    if (!proposal) {
        proposal = vandrel::Suggest(EditTurn(seat), rules_);
    }
    emit turnChanged(seat);
    return *proposal;
}

void GameSession::WriteDown(int32_t seat) {
    if (!Approved(seat, Decision::WriteDown)) {
        return;
    }
    SeatTurn& turn = EditTurn(seat);
    const WriteDownResult result =
        vandrel::WriteDown(turn, rules_, seat, book_, ComputerPlays(seat));
    if (result.refusal != Refusal::None) {
        Refuse(result.refusal);
        return;
    }
    emit entryWritten(seat, result.entry, result.turnEnded);
    emit turnChanged(seat);
    if (!result.turnEnded) {
        return;
    }
    if (turn.GameOver) {
        emit gameLost(seat, turn.TurnCount);
    }
    EndTurn(EditTurn(seat));
    emit turnChanged(seat);
    // With one seat nothing is handed over.
    if (rules_.PlayerCount >= 2) {
        MoveTo(NextSeat(seat, rules_));
        emit turnFinished(seat);
    }
}

void GameSession::SetPhase(int32_t seat, TurnPhase phase) {
    EditTurn(seat).Phase = phase;
    emit turnChanged(seat);
}

void GameSession::GatherDice(int32_t seat) {
    if (vandrel::GatherDice(EditTurn(seat), rules_)) {
        emit turnChanged(seat);
    }
}

void GameSession::ApplyRules() {
    for (int32_t seat = 0; seat < SeatCount(); ++seat) {
        ApplyDiceCount(EditTurn(seat), rules_.DiceCount);
    }
    emit rulesApplied();
    for (int32_t seat = 0; seat < SeatCount(); ++seat) {
        emit turnChanged(seat);
    }
}

int32_t GameSession::SeatToMove() const {
    return rules_.PlayerCount < 2 || seatToMove_ >= SeatCount() ? 0 : seatToMove_;
}

void GameSession::MoveTo(int32_t seat) {
    if (seat == seatToMove_) {
        return;
    }
    seatToMove_ = seat;
    emit seatToMoveChanged(SeatToMove());
}

void GameSession::ReportComputerAction(int32_t seat, const QString& what) {
    emit computerActed(seat, what);
}

}  // namespace vandrel
