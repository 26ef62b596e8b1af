#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/random.h"
#include "engine/rule_settings.h"
#include "play/game_mode.h"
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
class GameSession : public QObject {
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
    int32_t SeatCount() const { return static_cast<int32_t>(turns_.size()); }
    const SeatTurn& Turn(int32_t seat) const { return turns_[Index(seat)]; }
    // Places a seat's game in a given state; Refresh shows it.
    SeatTurn& EditTurn(int32_t seat) { return turns_[Index(seat)]; }
    void Refresh(int32_t seat) { emit turnChanged(seat); }

    // The game mode, as the rules carry it.
    GameMode Mode() const { return ReadMode(rules_); }
    // Who moves the seat in the current mode: a person, the computer opponent or the demo.
    SeatDriver Driver(int32_t seat) const { return SeatDriver::Of(Mode(), seat); }
    // The computer moves this seat: the computer opponent's, or seat 0 in the demo.
    bool ComputerPlays(int32_t seat) const { return Driver(seat).ComputerMoves(); }

    // The seats' columns of running totals, and the score sheet that shows them with the seats'
    // names: column 0 empty, column s + 1 for seat s.
    ScoreBook& Book() { return book_; }
    const ScoreBook& Book() const { return book_; }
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
    void SetPhase(int32_t seat, TurnPhase phase);
    // The dice of the last phase go back into the cup, locks untouched.
    void GatherDice(int32_t seat);
    // After the rules changed: dice leave or rejoin every seat's game.
    void ApplyRules();
    // What the computer just did at the seat, for the seat's panel to show.
    void ReportComputerAction(int32_t seat, const QString& what);
    // Asked about every move of a person's seat from now on; nullptr for nobody.
    void UseAdvisor(MoveAdvisor* advisor) { advisor_ = advisor; }

    // The seat whose turn it is: the one that rolled last, the next one when a turn is finished,
    // seat 0 after its new game and whenever only one seat plays.
    int32_t SeatToMove() const;
    // The mode changed which seats play.
    void ModeChanged() { emit seatToMoveChanged(SeatToMove()); }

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

private:
    static std::size_t Index(int32_t seat) { return static_cast<std::size_t>(seat); }
    void Refuse(Refusal refusal, int32_t collectNumber = 0);
    bool Approved(int32_t seat, Decision decision);
    void MoveTo(int32_t seat);

    RuleSettings& rules_;
    Random& random_;
    MessageService& messages_;
    std::vector<SeatTurn> turns_;
    std::vector<QString> playerNames_;
    ScoreBook book_;
    ScoreSheetModel* sheet_;
    std::unique_ptr<ConfigFile> names_;
    MoveAdvisor* advisor_ = nullptr;
    int32_t seatToMove_ = 0;
};

}  // namespace vandrel
