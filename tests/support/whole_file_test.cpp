/*
 * Checks that ReplaceFileContents either puts the new bytes in place or leaves what was there, and
 * that its SaveResult tells which. The target is in turn a longer old file, a path below a regular
 * file, a folder of the same name and a file whose folder refuses the rename. The last test also
 * follows the leftover temporary file until RemoveStaleSaveLeftovers deletes it.
 */
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::ReadBytes;
using testing::WriteBytes;

TEST(ReplaceFileContentsTest, ShorterContentsLeaveNothingOfTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"highscore.dat"_s);
    // The old 500 bytes outnumber the 3 new ones: overwriting without truncation would leave 497
    // of them at the end.
    WriteBytes(path, QByteArray(500, 'a'));
    ASSERT_EQ(ReplaceFileContents(path, "neu"), SaveResult::Saved);
    EXPECT_EQ(ReadBytes(path), QByteArray("neu"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({u"highscore.dat"_s}))
        << "no temporary file stays behind";
}

TEST(ReplaceFileContentsTest, FolderThatIsAFileFailsWithoutCreatingAnything) {
    QTemporaryDir dir;
    WriteBytes(dir.filePath(u"file"_s), "x");
    EXPECT_EQ(ReplaceFileContents(dir.filePath(u"file/highscore.dat"_s), "neu"),
              SaveResult::Failed);
    EXPECT_EQ(ReadBytes(dir.filePath(u"file"_s)), QByteArray("x"));
}

TEST(ReplaceFileContentsTest, AFolderInThePlaceOfTheFileStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"highscore.dat"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"highscore.dat"_s));
    WriteBytes(path + u"/inside"_s, "kept");
    // A folder under the target's name gives Foreign, not the Failed of a write that could not be
    // done, and its contents must survive.
    EXPECT_EQ(ReplaceFileContents(path, "neu"), SaveResult::Foreign);
    EXPECT_EQ(ReadBytes(path + u"/inside"_s), QByteArray("kept"));
}

// While it lives, the folder only takes new entries: nothing in it can be renamed over or removed.
// Needs root and a file system that keeps the flag; Active() tells.
class AppendOnlyFolder {
public:
    explicit AppendOnlyFolder(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        // The flags are read first and written back with one bit added, so the folder's other
        // flags stay set.
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_APPEND_FL;
            active_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // Clears the flag only if this object set it. It must run before the QTemporaryDir is
    // destroyed, which could not delete the folder's entries otherwise.
    ~AppendOnlyFolder() {
        int flags = 0;
        if (active_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_APPEND_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would clear the flag early and close the same descriptor twice.
    AppendOnlyFolder(const AppendOnlyFolder&) = delete;
    AppendOnlyFolder& operator=(const AppendOnlyFolder&) = delete;

    bool Active() const { return active_; }

private:
    int fd_;
    bool active_ = false;
};

TEST(ReplaceFileContentsTest, ACommitThatFailsAtTheRenameLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"highscore.dat"_s);
    WriteBytes(path, "alt");
    // Declared outside the block because the list is needed after the folder's flag has been
    // cleared.
    QStringList leftovers;
    {
        // The new contents reach the disk, but the rename over the old file is refused.
        AppendOnlyFolder folder(dir.path());
        if (!folder.Active()) {
            GTEST_SKIP() << "needs root and a file system with the append-only flag";
        }
        EXPECT_EQ(ReplaceFileContents(path, "neu"), SaveResult::Failed);
        EXPECT_EQ(ReadBytes(path), QByteArray("alt"));
        // The pattern asks for a dot after the full name, so highscore.dat itself is not listed.
        leftovers = QDir(dir.path()).entryList({u"highscore.dat.*"_s}, QDir::Files);
    }
    // The temporary file could not be removed either: the next start clears it away once it is
    // stale.
    ASSERT_EQ(leftovers.size(), 1);
    QFile leftover(dir.filePath(leftovers[0]));
    ASSERT_TRUE(leftover.open(QIODevice::ReadWrite));
    // Moves the modification time two minutes into the past instead of waiting for the file to
    // become stale. setFileTime needs the file to be open.
    ASSERT_TRUE(leftover.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                     QFileDevice::FileModificationTime));
    leftover.close();
    RemoveStaleSaveLeftovers(path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"highscore.dat"_s});
    EXPECT_EQ(ReadBytes(path), QByteArray("alt"));
}

}  // namespace
}  // namespace vandrel
