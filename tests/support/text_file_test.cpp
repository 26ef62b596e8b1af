/*
 * Checks EnsureTextFile on a missing file, an existing one and paths where none can be created.
 * Each test has its own temporary folder, a recorder for messages and a counter for end requests,
 * so it can compare the file's bytes, what the user was shown and whether the program was asked to
 * end.
 */
#include "support/text_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "doubles/recording_message_service.h"
#include "installation_error.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::ReadBytes;
using testing::WriteBytes;

class EnsureTextFileTest : public ::testing::Test {
protected:
    bool Ensure(const QString& path, const QStringList& lines) {
        // The callback only counts, so a request to end the program leaves the test process
        // running.
        return EnsureTextFile(path, lines, messages_, [this] { ++endRequests_; });
    }

    QTemporaryDir dir_;
    RecordingMessageService messages_;
    int endRequests_ = 0;
};

TEST_F(EnsureTextFileTest, WritesMissingFileInWindows1252WithCrLf) {
    const QString path = dir_.filePath(u"hilfe.htm"_s);
    EXPECT_TRUE(Ensure(path, {u"<p>Würfel für 5 €</p>"_s, u""_s, u"Ende"_s}));
    // ü becomes the byte 0xFC and € the byte 0x80. The empty middle line keeps its own CR LF, and
    // the last line ends with one too.
    EXPECT_EQ(ReadBytes(path), QByteArray("<p>W\xFCrfel f\xFCr 5 \x80</p>\r\n\r\nEnde\r\n"));
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(endRequests_, 0);
}

TEST_F(EnsureTextFileTest, ExistingFileStaysUntouchedAlsoWithOtherLines) {
    const QString path = dir_.filePath(u"hilfe.htm"_s);
    WriteBytes(path, "von Hand bearbeitet\n");
    EXPECT_TRUE(Ensure(path, {u"ganz anderer Text"_s}));
    EXPECT_EQ(ReadBytes(path), QByteArray("von Hand bearbeitet\n"));
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(EnsureTextFileTest, UncreatableFileShowsTheInstallationErrorThenEndsTheProgram) {
    // A regular file stands where the path needs a folder, so creating the file fails even for
    // root.
    WriteBytes(dir_.filePath(u"file"_s), "x");
    const QString path = dir_.filePath(u"file/hilfe.htm"_s);
    EXPECT_FALSE(Ensure(path, {u"Text"_s}));
    testing::ExpectOnlyInstallationError(messages_, path);
    EXPECT_EQ(endRequests_, 1);
}

TEST_F(EnsureTextFileTest, FolderInThePlaceOfTheFileCountsAsUncreatable) {
    const QString path = dir_.filePath(u"hilfe.htm"_s);
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"hilfe.htm"_s));
    EXPECT_FALSE(Ensure(path, {u"Text"_s}));
    EXPECT_EQ(endRequests_, 1);
}

}  // namespace
}  // namespace vandrel
