#include "ui/session/game_session.h"

#include <algorithm>

#include "play/game_mode.h"
#include "play/record/dice_changes.h"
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
      sheet_(new ScoreSheetModel(game_.Book, this)) {
    game_.Rules = rules_;
    game_.Book.Watch(sheet_);
    record_.Rules = rules_;
}

GameSession::~GameSession() = default;

int32_t GameSession::AddSeat() {
    Q_ASSERT(SeatCount() < kMaxSeats);
    game_.Turns.emplace_back();
    // A name edit starts with this name; the seat's name handling runs only when it changes.
    game_.Names.emplace_back("Spieler 1");
    // Seats join before the first game; one that joins later starts untouched in the record.
    record_.Names.push_back(game_.Names.back());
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
    return QString::fromStdString(game_.Names[Index(seat)]);
}

bool GameSession::SetPlayerName(int32_t seat, const QString& name) {
    if (PlayerName(seat) == name) {
        return true;
    }
    Play(NameEvent(seat, name.toStdString()));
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
    const int32_t before = game_.SeatToMove;
    Move(SeatEvent(RecordEventKind::NewGame, seat));
    Announce(ComputerPlays(seat));
    emit newGameStarted(seat);
    emit turnChanged(seat);
    TellSeatToMove(before);
}

bool GameSession::Approved(int32_t seat, Decision decision) {
    return advisor_ == nullptr || ComputerPlays(seat) || advisor_->ApproveDecision(seat, decision);
}

void GameSession::Roll(int32_t seat) {
    if (!Approved(seat, Decision::RollAgain)) {
        return;
    }
    FollowRules();
    // The faces come from the generator as the roll draws them, die by die; the roll itself is
    // the event that shows them.
    SeatTurn drawn = Turn(seat);
    const Refusal refusal = RollDice(drawn, rules_, random_);
    const int32_t before = game_.SeatToMove;
    if (refusal == Refusal::None) {
        Move(RollEvent(seat, drawn, rules_));
    }
    Announce(ComputerPlays(seat));
    switch (refusal) {
        case Refusal::None:
            TellSeatToMove(before);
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
    const AppliedEvent applied = Move(DieEvent(RecordEventKind::TakeOut, seat, dieNumber));
    if (!applied.Played()) {
        Refuse(applied.refusal, Turn(seat).CollectNumber);
        return;
    }
    Announce(ComputerPlays(seat));
    emit turnChanged(seat);
}

void GameSession::PutBack(int32_t seat, int dieNumber) {
    const AppliedEvent applied = Move(DieEvent(RecordEventKind::PutBack, seat, dieNumber));
    if (!applied.Played()) {
        Refuse(applied.refusal);
        return;
    }
    Announce(ComputerPlays(seat));
    emit turnChanged(seat);
}

Proposal GameSession::Suggest(int32_t seat) {
    if (Turn(seat).RollCount == 0) {
        return Proposal::Nothing;
    }
    emit suggested(seat);
    FollowRules();
    // The proposal is made on a copy of the seat's dice; the dice it moves are the seat's moves.
    SeatTurn proposed = Turn(seat);
    std::optional<Proposal> proposal;
    if (advisor_ != nullptr && !ComputerPlays(seat)) {
        proposal = advisor_->Propose(seat, proposed);
    }
    if (!proposal) {
        proposed = Turn(seat);
        proposal = vandrel::Suggest(proposed, rules_);
    }
    for (RecordEvent& event : DiceChangeEvents(Turn(seat), proposed, rules_, seat)) {
        Move(std::move(event));
    }
    Announce(ComputerPlays(seat));
    emit turnChanged(seat);
    return *proposal;
}

void GameSession::WriteDown(int32_t seat) {
    if (!Approved(seat, Decision::WriteDown)) {
        return;
    }
    FollowRules();
    // The entry is what the panel shows as the turn's result: the write-down checks it.
    const int32_t entry = Preview(Turn(seat), rules_).value_or(0);
    const int32_t before = game_.SeatToMove;
    const AppliedEvent applied = Move(WriteDownEvent(seat, entry), this);
    if (!applied.Played()) {
        Refuse(applied.refusal);
        return;
    }
    if (!applied.turnEnded) {
        return;
    }
    emit turnChanged(seat);
    // With one seat nothing is handed over.
    if (SeatsInPlay(rules_) == 2) {
        TellSeatToMove(before);
        emit turnFinished(seat);
    }
}

void GameSession::EntryScored(int32_t seat, const AppliedEvent& applied) {
    const bool gameOver = applied.turnEnded && Turn(seat).GameOver;
    if (gameOver) {
        // Kept before the highscore offer, which may wait for the person.
        record_.Finished = true;
        gameEndedInRecord_ = true;
        lastFinished_ = record_;
        emit gameFinished();
    }
    Announce(ComputerPlays(seat));
    emit entryWritten(seat, applied.entry, applied.turnEnded);
    emit turnChanged(seat);
    if (gameOver) {
        emit gameLost(seat, Turn(seat).TurnCount);
    }
}

void GameSession::GatherDice(int32_t seat) {
    SeatTurn gathered = Turn(seat);
    if (vandrel::GatherDice(gathered, rules_)) {
        Move(SeatEvent(RecordEventKind::GatherDice, seat));
        Announce(ComputerPlays(seat));
        emit turnChanged(seat);
    }
}

void GameSession::ResetDice(int32_t seat) {
    SeatTurn reset = Turn(seat);
    vandrel::ResetDice(reset, rules_);
    if (reset != Turn(seat)) {
        Move(SeatEvent(RecordEventKind::ResetDice, seat));
        Announce(ComputerPlays(seat));
    }
    emit turnChanged(seat);
}

ComputerStep GameSession::NextComputerStep(int32_t seat, ComputerSteps& steps) {
    SeatTurn turn = Turn(seat);
    const ComputerStep step = steps.Next(turn, rules_);
    if (step == ComputerStep::Gathered) {
        Move(SeatEvent(RecordEventKind::GatherDice, seat));
        Announce(true);
        emit turnChanged(seat);
    }
    return step;
}

void GameSession::ApplyRules() {
    FollowRules();
    Announce(false);
    emit rulesApplied();
    for (int32_t seat = 0; seat < SeatCount(); ++seat) {
        emit turnChanged(seat);
    }
}

int32_t GameSession::SeatToMove() const {
    return SeatsInPlay(rules_) == 1 || game_.SeatToMove >= SeatCount() ? 0 : game_.SeatToMove;
}

void GameSession::TellSeatToMove(int32_t before) {
    if (game_.SeatToMove != before) {
        emit seatToMoveChanged(SeatToMove());
    }
}

void GameSession::ReportComputerAction(int32_t seat, const QString& what) {
    emit computerActed(seat, what);
}

void GameSession::ModeChanged() {
    FollowRules();
    Announce(false);
    emit seatToMoveChanged(SeatToMove());
}

void GameSession::FollowRules() {
    if (rules_ == game_.Rules) {
        return;
    }
    const RecordEvent changed = RulesEvent(rules_);
    if (Apply(game_, changed).Played()) {
        record_.Events.push_back(changed);
        unannounced_ = true;
    }
}

AppliedEvent GameSession::Play(RecordEvent event, EntryObserver* observer) {
    FollowRules();
    const bool unannounced = unannounced_;
    // Appended first, so that what is told while a write-down ends its turn sees it in the record.
    record_.Events.push_back(event);
    unannounced_ = true;
    AppliedEvent applied = Apply(game_, event, observer);
    if (!applied.Played()) {
        record_.Events.pop_back();
        unannounced_ = unannounced;
    }
    return applied;
}

AppliedEvent GameSession::Move(RecordEvent event, EntryObserver* observer) {
    event.ByComputer = ComputerPlays(event.Seat);
    return Play(std::move(event), observer);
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
    if (!gameEndedInRecord_ || (seat != 0 && game_.SeatToMove != 0)) {
        return;
    }
    StartRecord();
}

void GameSession::StartRecord() {
    GameRecord record;
    record.Rules = game_.Rules;
    record.Names = game_.Names;
    for (int32_t seat = 0; seat < SeatCount(); ++seat) {
        const std::span<const int32_t> column = game_.Book.Column(seat);
        record.Seats.push_back({Turn(seat), {column.begin(), column.end()}});
    }
    record_ = std::move(record);
    gameEndedInRecord_ = false;
}

void GameSession::Resume(const GameRecord& record, const ReplayedGame& game) {
    Q_ASSERT(game.Turns.size() <= game_.Turns.size());
    rules_ = game.Rules;
    game_.Rules = game.Rules;
    std::copy(game.Turns.begin(), game.Turns.end(), game_.Turns.begin());
    const int32_t seatsWithColumn = game_.Book.SeatsWithColumn();
    game_.Book = game.Book;
    game_.Book.SetSeatsWithColumn(seatsWithColumn);
    game_.Book.Watch(sheet_);
    sheet_->Reload();
    game_.SeatToMove = game.SeatToMove;
    for (std::size_t seat = 0; seat < game.Names.size() && seat < game_.Turns.size(); ++seat) {
        // A name the names file cannot keep has been told by it; the game goes on with it.
        (void)SetPlayerName(static_cast<int32_t>(seat), QString::fromStdString(game.Names[seat]));
    }
    record_ = record;
    // What the program stood at belongs to the file, not to the game.
    record_.RandomState.reset();
    record_.Opponent = {};
    record_.Demo = {};
    unannounced_ = false;
    gameEndedInRecord_ =
        record.Finished || std::any_of(game_.Turns.begin(), game_.Turns.end(),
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
