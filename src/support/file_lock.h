#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QLockFile;

namespace vandrel {

// How long a save waits for another game's save: long enough for one (a few milliseconds), short
// enough not to freeze this game.
inline constexpr int kSaveLockWaitMilliseconds = 2000;

// An exclusive lock between games on one stored file, taken on a lock file beside it. The lock
// is the operating system's (flock), not the lock file's existence: it ends with the process
// that holds it, also one killed by kill -9, so no dead game can keep another from saving. The
// lock file itself stays in place (removing it could let two games lock two different files).
//
// The lock file is opened like a stored file: never through a link and never a FIFO, device or
// folder, so nothing there can block the game or be written through.
class FileLock {
public:
    explicit FileLock(QString lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    enum class Outcome : uint8_t {
        Locked,
        HeldByAnother,  // another running game holds it still
        Unusable,       // the lock file cannot be opened or created, or is no plain file
    };

    // Waits up to the given time while another game holds the lock.
    Outcome Lock(int waitMilliseconds);
    // True when locked; false when still held then, or when the lock file is unusable.
    bool TryLock(int waitMilliseconds) { return Lock(waitMilliseconds) == Outcome::Locked; }

private:
    QString lockPath_;
#ifdef Q_OS_UNIX
    int descriptor_ = -1;
#else
    std::unique_ptr<QLockFile> lockFile_;
#endif
};

}  // namespace vandrel
