#include "support/file_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QThread>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace vandrel {

namespace {

// A save of another game takes a few milliseconds: short enough steps not to add much to it.
constexpr int kRetryMilliseconds = 10;

}  // namespace

FileLock::FileLock(QString lockPath) : lockPath_(std::move(lockPath)) {}

#ifdef Q_OS_UNIX

FileLock::~FileLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);  // releases the lock
    }
}

FileLock::Outcome FileLock::Lock(int waitMilliseconds) {
    if (descriptor_ < 0) {
        // Read-only is enough for flock, so a lock file another user left is usable too.
        descriptor_ = ::open(QFile::encodeName(lockPath_).constData(),
                             O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (descriptor_ < 0) {
            return Outcome::Unusable;
        }
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(descriptor_);
            descriptor_ = -1;
            return Outcome::Unusable;
        }
    }
    const QDeadlineTimer deadline(waitMilliseconds);
    for (;;) {
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
            return Outcome::Locked;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return Outcome::Unusable;
        }
        if (deadline.hasExpired()) {
            return Outcome::HeldByAnother;
        }
        QThread::msleep(kRetryMilliseconds);
    }
}

#else

FileLock::~FileLock() = default;

FileLock::Outcome FileLock::Lock(int waitMilliseconds) {
    // Elsewhere Qt's lock file, which recognises the lock of a process that is gone.
    lockFile_ = std::make_unique<QLockFile>(lockPath_);
    // A lock may be held for a whole run (GameInProgressClaim): never taken as stale for its age,
    // only for its process being gone.
    lockFile_->setStaleLockTime(0);
    if (lockFile_->tryLock(waitMilliseconds)) {
        return Outcome::Locked;
    }
    return lockFile_->error() == QLockFile::LockFailedError ? Outcome::HeldByAnother
                                                            : Outcome::Unusable;
}

#endif

}  // namespace vandrel
