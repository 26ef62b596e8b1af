#pragma once

#include <QString>

#include "support/file_lock.h"

namespace vandrel {

// One running game per data folder keeps the game in progress: two that both did would resume
// each other's game and write over each other's turns, the last to close winning. The first game
// started holds this claim until its main window closes; it is the operating system's lock (see
// FileLock), so a game that died, even by kill -9, holds nothing and the next start claims the
// folder.
class GameInProgressClaim {
public:
    // Tries at once: a start never waits for another game.
    explicit GameInProgressClaim(const QString& dataFolder);

    // Another running game keeps the folder's game: this one neither resumes nor keeps it.
    bool HeldByAnother() const { return outcome_ == FileLock::Outcome::HeldByAnother; }

private:
    FileLock lock_;
    FileLock::Outcome outcome_;
};

// The claim's lock file beside the game in progress (it stays there, like the saves' locks).
QString GameInProgressClaimPath(const QString& dataFolder);

}  // namespace vandrel
