#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/rule_settings.h"
#include "play/computer_steps.h"
#include "play/game_mode.h"
#include "play/record/game_record.h"
#include "play/record/game_replay.h"
#include "play/score_book.h"
#include "play/seat_turn.h"
#include "play/suggestion.h"
#include "play/write_down.h"
#include "ui/session/move_advisor.h"

namespace vandrel {

class ConfigFile;
class MessageService;
class ScoreSheetModel;

inline constexpr int32_t kMaxSeats = 257;

// The interactive game of one run: every seat's turn, the score sheet with the seats' current
// totals, the players' names and the names file. Windows show it and forward clicks to it; it
// reports every change through its signals and every refusal through the message service.
//
// Every change of a seat's game is an event that the session asks the play layer to apply, the
// same way a record is replayed; each event that was played is appended to the game's record, so
// that replaying the record gives the game back exactly.
class GameSession : public QObject, private EntryObserver {
    Q_OBJECT

public:
    GameSession(RuleSettings& rules, Random& random, MessageService& messages,
                QObject* parent = nullptr);
    ~GameSession() override;

    RuleSettings& Settings() { return rules_; }
    const RuleSettings& Settings() const { return rules_; }
    MessageService& Messages() { return messages_; }

    // A new seat, numbered from 0 in the order they join; seats never leave.
    int32_t AddSeat();
    int32_t SeatCount() const { return static_cast<int32_t>(game_.Turns.size()); }
    const SeatTurn& Turn(int32_t seat) const { return game_.Turns[Index(seat)]; }

    // The game mode, as the rules carry it.
    GameMode Mode() const { return ReadMode(rules_); }
    // Who moves the seat in the current mode: a person, the computer opponent or the demo.
    SeatDriver Driver(int32_t seat) const { return SeatDriver::Of(Mode(), seat); }
    // The computer moves this seat: the computer opponent's, or seat 0 in the demo.
    bool ComputerPlays(int32_t seat) const { return Driver(seat).ComputerMoves(); }

    // The seats' columns of running totals, and the score sheet that shows them with the seats'
    // names: column 0 empty, column s + 1 for seat s.
    ScoreBook& Book() { return game_.Book; }
    const ScoreBook& Book() const { return game_.Book; }
    ScoreSheetModel& Sheet() { return *sheet_; }

    // The names file; opened once, when the first window needs it.
    void OpenNamesFile();
    ConfigFile& Names() { return *names_; }
    QString PlayerName(int32_t seat) const;
    // The seat's name goes into the sheet's header and the names file; false when the file could
    // not store it. The same name again changes nothing.
    bool SetPlayerName(int32_t seat, const QString& name);

    // The moves of a seat. A refused move shows its message and changes nothing.
    void NewGame(int32_t seat);
    void Roll(int32_t seat);
    void TakeOut(int32_t seat, int dieNumber);
    void PutBack(int32_t seat, int dieNumber);
    Proposal Suggest(int32_t seat);
    void WriteDown(int32_t seat);
    // The dice of the last phase go back into the cup, locks untouched.
    void GatherDice(int32_t seat);
    // Every die of the seat goes back into the cup, unlocked.
    void ResetDice(int32_t seat);
    // The computer's next step at the seat: its gathering of the last turn's dice is a move of the
    // seat's game; the step it asks for is the caller's to play.
    ComputerStep NextComputerStep(int32_t seat, ComputerSteps& steps);
    // After the rules changed: dice leave or rejoin every seat's game.
    void ApplyRules();
    // What the computer just did at the seat, for the seat's panel to show.
    void ReportComputerAction(int32_t seat, const QString& what);
    // Asked about every move of a person's seat from now on; nullptr for nobody.
    void UseAdvisor(MoveAdvisor* advisor) { advisor_ = advisor; }

    // What the players were told last, to be told again on request.
    void KeepLastNews(const QString& news) { lastNews_ = news; }
    const QString& LastNews() const { return lastNews_; }

    // The seat whose turn it is: the one that rolled last, the next one when a turn is finished,
    // seat 0 after its new game and whenever only one seat plays.
    int32_t SeatToMove() const;
    // The mode changed which seats play.
    void ModeChanged();

    // The record of the game in progress: the rules, names and seats it started with and every
    // event since. The first new game after a seat's game ended starts a new record, which takes
    // every seat as it stands (an unfinished game of the other seat goes on in it).
    const GameRecord& Record() const { return record_; }
    // The record as it stood when a seat's game last ended (in this run, or kept from an earlier
    // one); nothing when no game ended yet.
    const std::optional<GameRecord>& LastFinishedGame() const { return lastFinished_; }
    void KeepLastFinishedGame(GameRecord record) { lastFinished_ = std::move(record); }
    // Takes up a recorded game where it stood: the record's rules, names, every seat's dice and
    // column, whose turn it is. The game is the record replayed; its seats must exist. No move is
    // made and nothing is announced but the new state (a game that was over stays over, and is
    // not offered to the highscore list again).
    void Resume(const GameRecord& record, const ReplayedGame& game);
    // The last entry written at the seat in its current game, as its panel shows it.
    std::optional<int32_t> LastEntry(int32_t seat) const;

signals:
    void turnChanged(int seat);
    void rolled(int seat);
    void previewChanged(int seat);
    void suggested(int seat);
    // turnEnded: the entry closed the seat's turn, which goes to the next seat if there is one.
    void entryWritten(int seat, int entry, bool turnEnded);
    void newGameStarted(int seat);
    void gameLost(int seat, int turns);
    void turnFinished(int seat);
    void nameChanged(int seat, const QString& name);
    void computerActed(int seat, const QString& what);
    void rulesApplied();
    void seatToMoveChanged(int seat);
    // Events were appended to the record; byComputer: by the computer's moves.
    void recorded(bool byComputer);
    // A seat's game ended: LastFinishedGame holds the record.
    void gameFinished();
    // The game was taken up from a record: every seat shows its state anew.
    void resumed();

private:
    static std::size_t Index(int32_t seat) { return static_cast<std::size_t>(seat); }
    void Refuse(Refusal refusal, int32_t collectNumber = 0);
    bool Approved(int32_t seat, Decision decision);
    // Applies the event to the game and appends it to the record when it was played, after the
    // rules when they changed since the game last followed them; an event that does not fit
    // changes nothing. The observer is told of a write-down before its turn ends.
    AppliedEvent Play(RecordEvent event, EntryObserver* observer = nullptr);
    // The same for a move of the seat, marked as the computer's when it plays the seat.
    AppliedEvent Move(RecordEvent event, EntryObserver* observer = nullptr);
    void FollowRules();
    // Tells whose turn it is when that changed from `before`.
    void TellSeatToMove(int32_t before);
    void EntryScored(int32_t seat, const AppliedEvent& applied) override;
    // A seat's new game after a game ended begins a record of its own.
    void StartRecordIfGameEnded(int32_t seat);
    void StartRecord();
    // Tells of the events appended since the last time, if any.
    void Announce(bool byComputer);

    RuleSettings& rules_;
    Random& random_;
    MessageService& messages_;
    // Every seat's turn, the book, the names and whose turn it is, as the record's events left
    // them; its rules are the ones the record last said.
    ReplayedGame game_;
    ScoreSheetModel* sheet_;
    std::unique_ptr<ConfigFile> names_;
    MoveAdvisor* advisor_ = nullptr;
    GameRecord record_;
    std::optional<GameRecord> lastFinished_;
    QString lastNews_;
    // A seat's game ended since the record started.
    bool gameEndedInRecord_ = false;
    bool unannounced_ = false;
};

}  // namespace vandrel
