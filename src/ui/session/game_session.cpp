#include "ui/session/game_session.h"

#include <algorithm>

#include "play/game_mode.h"
#include "play/record/game_replay.h"
#include "support/config_file.h"
#include "support/config_names.h"
#include "support/message_service.h"
#include "support/program_paths.h"
#include "ui/session/dice_changes.h"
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
    record_.Rules = rules_;
    recordedRules_ = rules_;
}

GameSession::~GameSession() = default;

int32_t GameSession::AddSeat() {
    Q_ASSERT(SeatCount() < kMaxSeats);
    turns_.emplace_back();
    // A name edit starts with this name; the seat's name handling runs only when it changes.
    playerNames_.push_back(QStringLiteral("Spieler 1"));
    // Seats join before the first game; one that joins later starts untouched in the record.
    record_.Names.push_back(playerNames_.back().toStdString());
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
    RecordEvent named = EventAt(seat, RecordEventKind::Name);
    named.ByComputer = false;
    named.Name = name.toStdString();
    Append(std::move(named));
    Announce(false);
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
    StartRecordIfGameEnded(seat);
    // A record that goes on holds a game in progress again.
    record_.Finished = false;
    vandrel::NewGame(EditTurn(seat), rules_);
    book_.StartColumn(seat, rules_.StartPoints);
    Append(EventAt(seat, RecordEventKind::NewGame));
    Announce(ComputerPlays(seat));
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
    const SeatTurn before = turn;
    const Refusal refusal = RollDice(turn, rules_, random_);
    if (refusal == Refusal::None) {
        RecordEvent roll = EventAt(seat, RecordEventKind::Roll);
        for (int die = 1; die <= DiceInPlay(rules_); ++die) {
            roll.Faces[static_cast<std::size_t>(die - 1)] = turn.Die(die).Value;
        }
        Append(std::move(roll));
    } else if (turn != before) {
        // The first roll of a phase starts from a full cup, also when it is refused then.
        Append(EventAt(seat, RecordEventKind::ResetDice));
    }
    Announce(ComputerPlays(seat));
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
    const SeatTurn before = turn;
    const Refusal refusal = vandrel::TakeOut(turn, dieNumber);
    if (refusal != Refusal::None) {
        Refuse(refusal, turn.CollectNumber);
        return;
    }
    AppendDiceChanges(seat, before);
    emit turnChanged(seat);
}

void GameSession::PutBack(int32_t seat, int dieNumber) {
    const SeatTurn before = Turn(seat);
    const Refusal refusal = vandrel::PutBack(EditTurn(seat), dieNumber);
    if (refusal != Refusal::None) {
        Refuse(refusal);
        return;
    }
    AppendDiceChanges(seat, before);
    emit turnChanged(seat);
}

Proposal GameSession::Suggest(int32_t seat) {
    if (Turn(seat).RollCount == 0) {
        return Proposal::Nothing;
    }
    emit suggested(seat);
    const SeatTurn before = Turn(seat);
    std::optional<Proposal> proposal;
    if (advisor_ != nullptr && !ComputerPlays(seat)) {
        proposal = advisor_->Propose(seat);
    }
    if (!proposal) {
        proposal = vandrel::Suggest(EditTurn(seat), rules_);
    }
    AppendDiceChanges(seat, before);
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
    RecordEvent written = EventAt(seat, RecordEventKind::WriteDown);
    written.Entry = result.entry;
    Append(std::move(written));
    if (result.turnEnded && turn.GameOver) {
        // Kept before the highscore offer, which may wait for the person.
        record_.Finished = true;
        gameEndedInRecord_ = true;
        lastFinished_ = record_;
        emit gameFinished();
    }
    Announce(ComputerPlays(seat));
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
    if (SeatsInPlay(rules_) == 2) {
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
        Append(EventAt(seat, RecordEventKind::GatherDice));
        Announce(ComputerPlays(seat));
        emit turnChanged(seat);
    }
}

void GameSession::ResetDice(int32_t seat) {
    const SeatTurn before = Turn(seat);
    vandrel::ResetDice(EditTurn(seat), rules_);
    if (Turn(seat) != before) {
        Append(EventAt(seat, RecordEventKind::ResetDice));
        Announce(ComputerPlays(seat));
    }
    emit turnChanged(seat);
}

ComputerStep GameSession::NextComputerStep(int32_t seat, ComputerSteps& steps) {
    const ComputerStep step = steps.Next(EditTurn(seat), rules_);
    if (step == ComputerStep::Gathered) {
        Append(EventAt(seat, RecordEventKind::GatherDice));
        Announce(true);
        emit turnChanged(seat);
    }
    return step;
}

void GameSession::ApplyRules() {
    for (int32_t seat = 0; seat < SeatCount(); ++seat) {
        ApplyDiceCount(EditTurn(seat), rules_.DiceCount);
    }
    AppendRulesIfChanged();
    Announce(false);
    emit rulesApplied();
    for (int32_t seat = 0; seat < SeatCount(); ++seat) {
        emit turnChanged(seat);
    }
}

int32_t GameSession::SeatToMove() const {
    return SeatsInPlay(rules_) == 1 || seatToMove_ >= SeatCount() ? 0 : seatToMove_;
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

void GameSession::ModeChanged() {
    AppendRulesIfChanged();
    Announce(false);
    emit seatToMoveChanged(SeatToMove());
}

RecordEvent GameSession::EventAt(int32_t seat, RecordEventKind kind) const {
    RecordEvent event;
    event.Kind = kind;
    event.Seat = seat;
    event.ByComputer = ComputerPlays(seat);
    return event;
}

void GameSession::AppendRulesIfChanged() {
    if (rules_ == recordedRules_) {
        return;
    }
    recordedRules_ = rules_;
    RecordEvent changed;
    changed.Kind = RecordEventKind::NewRules;
    changed.Rules = rules_;
    record_.Events.push_back(std::move(changed));
    unannounced_ = true;
}

void GameSession::Append(RecordEvent event) {
    AppendRulesIfChanged();
    record_.Events.push_back(std::move(event));
    unannounced_ = true;
}

void GameSession::AppendDiceChanges(int32_t seat, const SeatTurn& before) {
    for (RecordEvent& event :
         DiceChangeEvents(before, Turn(seat), rules_, seat, ComputerPlays(seat))) {
        Append(std::move(event));
    }
    Announce(ComputerPlays(seat));
}

void GameSession::Announce(bool byComputer) {
    if (unannounced_) {
        unannounced_ = false;
        emit recorded(byComputer);
    }
}

void GameSession::StartRecordIfGameEnded(int32_t seat) {
    // The record's replay begins with seat 0 to move, as the session does after seat 0's new
    // game; a new game of another seat while it is not seat 0's turn goes on in the old record.
    if (!gameEndedInRecord_ || (seat != 0 && seatToMove_ != 0)) {
        return;
    }
    StartRecord();
}

void GameSession::StartRecord() {
    GameRecord record;
    record.Rules = rules_;
    for (int32_t seat = 0; seat < SeatCount(); ++seat) {
        record.Names.push_back(PlayerName(seat).toStdString());
        const std::span<const int32_t> column = book_.Column(seat);
        record.Seats.push_back({Turn(seat), {column.begin(), column.end()}});
    }
    record_ = std::move(record);
    recordedRules_ = rules_;
    gameEndedInRecord_ = false;
}

void GameSession::Resume(const GameRecord& record, const ReplayedGame& game) {
    Q_ASSERT(game.Turns.size() <= turns_.size());
    rules_ = game.Rules;
    for (std::size_t seat = 0; seat < game.Turns.size(); ++seat) {
        turns_[seat] = game.Turns[seat];
    }
    const int32_t seatsWithColumn = book_.SeatsWithColumn();
    book_ = game.Book;
    book_.SetSeatsWithColumn(seatsWithColumn);
    book_.Watch(sheet_);
    sheet_->Reload();
    seatToMove_ = game.SeatToMove;
    for (std::size_t seat = 0; seat < game.Names.size() && seat < turns_.size(); ++seat) {
        // A name the names file cannot keep has been told by it; the game goes on with it.
        (void)SetPlayerName(static_cast<int32_t>(seat), QString::fromStdString(game.Names[seat]));
    }
    record_ = record;
    // What the program stood at belongs to the file, not to the game.
    record_.RandomState.reset();
    record_.Opponent = {};
    record_.Demo = {};
    recordedRules_ = rules_;
    unannounced_ = false;
    gameEndedInRecord_ =
        record.Finished || std::any_of(turns_.begin(), turns_.end(),
                                       [](const SeatTurn& turn) { return turn.GameOver; });
    emit rulesApplied();
    for (int32_t seat = 0; seat < SeatCount(); ++seat) {
        emit turnChanged(seat);
    }
    emit resumed();
    emit seatToMoveChanged(SeatToMove());
}

std::optional<int32_t> GameSession::LastEntry(int32_t seat) const {
    for (auto event = record_.Events.rbegin(); event != record_.Events.rend(); ++event) {
        if (event->Seat != seat) {
            continue;
        }
        if (event->Kind == RecordEventKind::WriteDown) {
            return event->Entry;
        }
        if (event->Kind == RecordEventKind::NewGame) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace vandrel
