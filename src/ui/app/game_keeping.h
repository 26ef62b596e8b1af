#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "play/record/game_record.h"
#include "record_file/game_record_file.h"

class QAction;
class QTimer;

namespace vandrel {

class DemoDialog;
class GameInProgressClaim;
class GameContext;
class GameSession;
class MainWindow;
class ModeController;
class OpponentWindow;
struct GameWindows;

// Keeps the game in the data folder: the game in progress after every finished action (a
// person's at once, the computer's and the demo's at most about once a second, and at the end of
// the program), the last game that ended when it ends, and any game where the player wants it.
// At the next start the game in progress is taken up where it stood. "Spiel beim Beenden merken"
// in the extras menu (kept in the names file, on unless turned off) switches keeping the game in
// progress; with it off, or with no unfinished game, the program starts as it always did.
class GameKeeper : public QObject {
    Q_OBJECT

public:
    // Saves of the computer's and the demo's moves come at most this often.
    static constexpr int kComputerSaveMilliseconds = 1000;

    // Adds the two items to the extras menu and follows the session's record from now on.
    GameKeeper(const GameWindows& windows, GameContext& context, QString dataFolder);
    ~GameKeeper() override;

    // At the first activation: the unfinished game of an earlier run, when keeping is on, is
    // taken up as it stood (dice, sheet, whose turn, the computer's or the demo's run, the
    // generator). False when there is none, or it could not be read (the player is told why):
    // the program then starts as it always did.
    bool ResumeAtStart();

    // Saves the game in progress now, as at the end of the program; false when it failed (the
    // player has been told) or keeping is off.
    bool SaveNow();

protected:
    // The main window's close: the game is kept as the player leaves it, before the windows that
    // close with it (the opponent's, which returns to the one-player mode) change the game.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddCommands();
    // "Spiel beim Beenden merken" turned on or off.
    void SetKeepsGame(bool keep);
    // "Spiel speichern unter…": the current game into a file the player chooses.
    void SaveAs();
    QString InProgressPath() const;
    QString LastFinishedPath() const;
    void Schedule(bool byComputer);
    void SaveLastFinished();
    // Saves the last game that ended while it is not on the disk yet (a full disk at the end of
    // the game): tried again at every later save and at the end of the program. True once it is
    // saved, or when nothing waits.
    bool SavePendingLastFinished();
    // The session's record with what the program stands at: the generator and the computer's
    // runs.
    GameRecord Snapshot() const;
    // A failed save is told once, until a save succeeds again (each of the two files by itself).
    bool Told(bool saved, const QString& error, bool& shown);
    bool Told(bool saved, const QString& error) { return Told(saved, error, failureShown_); }
    // The kept game will not be resumed (`why`, naming the file): it is moved aside, out of the
    // new game's way, and the player told where. When it cannot be moved, nothing this run
    // writes or removes the file.
    void SetAsideRefused(const QString& why);
    // Another running game keeps the folder's game: this one leaves it alone.
    bool OthersGameKept() const;
    // Said once, when this game would keep its own.
    void TellOthersGameKept();

    // The session and the windows themselves, never the record that holds them.
    GameSession& session_;
    MainWindow& main_;
    OpponentWindow& opponent_;
    DemoDialog& demo_;
    ModeController& modes_;
    GameContext& context_;
    QString dataFolder_;
    QTimer* timer_;
    QElapsedTimer sinceSave_;
    // The game in progress's file, which holds what it saved last, so that a save after an action
    // checks only the events that came since.
    GameRecordFile inProgress_;
    QAction* keepAction_ = nullptr;
    bool keepsGame_ = true;
    bool failureShown_ = false;
    bool lastFinishedFailureShown_ = false;
    // The last game that ended, while its save failed: the game in progress is not removed
    // before it is saved, so that a full disk at the end loses no game.
    std::optional<GameRecord> pendingLastFinished_;
    // The refused kept game stayed where the game in progress is saved: it is not written over.
    bool holdsRefusedGame_ = false;
    // Held for the whole run, until the main window closes; without it another running game
    // keeps the folder's game, and this one leaves the game in progress alone (reads, writes and
    // removes nothing of it).
    std::unique_ptr<GameInProgressClaim> claim_;
    bool othersGameTold_ = false;
    // The main window closed: the game was kept as it was left; nothing after changes the file.
    bool closed_ = false;
};

}  // namespace vandrel
