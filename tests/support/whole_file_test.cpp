#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::ReadBytes;
using testing::WriteBytes;

TEST(ReplaceFileContentsTest, ShorterContentsLeaveNothingOfTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"highscore.dat"_s);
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
    EXPECT_EQ(ReplaceFileContents(path, "neu"), SaveResult::Foreign);
    EXPECT_EQ(ReadBytes(path + u"/inside"_s), QByteArray("kept"));
}

}  // namespace
}  // namespace vandrel
