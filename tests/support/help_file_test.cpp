/*
 * Checks how the help page gets to disk and into the browser, using a real temporary folder and
 * doubles that record shell calls and messages. SetUp points the program path into that folder,
 * and the page is expected beside it with the extension .htm. A test then calls Show, or
 * WriteHelpFile directly, and compares the bytes on disk, the opened targets and the messages.
 */
#include "support/help_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "doubles/recording_message_service.h"
#include "doubles/recording_shell.h"
#include "installation_error.h"
#include "support/program_paths.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::ReadBytes;
using testing::ScopedEnvironment;
using testing::WriteBytes;

// A program file in a temporary folder, whose help page is written beside it.
class HelpFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(root_.path()).mkpath(u"appdata"_s));
        ASSERT_TRUE(QDir(root_.path()).mkpath(u"prog"_s));
        UseProgramFilePath(root_.filePath(u"prog/vandrel"_s));
    }
    // The program path lives outside the fixture, so it is reset here; otherwise the next test
    // would start with a path into a folder already removed.
    void TearDown() override { UseProgramFilePath(QString()); }

    void Show() {
        // The callback stands for ending the program. It just counts, so a test can prove that a
        // failure did not ask for the end.
        ShowHelp(lines_, shell_, messages_, [this] { ++endRequests_; });
    }

    QTemporaryDir root_;
    // Initialised from root_, so it must stay declared after it.
    ScopedEnvironment appData_{"AppData", root_.filePath(u"appdata"_s)};
    const QStringList lines_{u"<html>"_s, u"Würfel"_s, u"</html>"_s};
    RecordingMessageService messages_;
    RecordingShell shell_;
    int endRequests_ = 0;
};

TEST_F(HelpFileTest, MissingPageIsWrittenThenOpenedByItsFullPath) {
    const QString path = root_.filePath(u"prog/vandrel.htm"_s);
    Show();
    // Each line, the last one too, ends with CR LF, and ü is the single byte FC rather than its
    // two UTF-8 bytes.
    EXPECT_EQ(ReadBytes(path), QByteArray("<html>\r\nW\xFCrfel\r\n</html>\r\n"));
    EXPECT_EQ(shell_.OpenedTargets(), QStringList({path}));
    EXPECT_TRUE(messages_.Messages().empty());

    ASSERT_TRUE(QFile::remove(path));
    Show();
    EXPECT_TRUE(QFile::exists(path)) << "a page deleted meanwhile is written again";
}

TEST_F(HelpFileTest, APageEditedByHandIsOpenedAsEdited) {
    const QString path = root_.filePath(u"prog/vandrel.htm"_s);
    WriteBytes(path, "von Hand");
    // An existing page counts as success and is left untouched, so the text written above survives
    // both this call and Show.
    EXPECT_TRUE(WriteHelpFile(lines_, messages_, [] {}));
    Show();
    EXPECT_EQ(ReadBytes(path), QByteArray("von Hand"));
    EXPECT_EQ(shell_.OpenedTargets(), QStringList({path}));
}

// The program folder is a regular file and the data folder lies inside it too: the start has
// said that the game plays on without saving (UnusableDataFolderText), so the help page that has
// no place ends nothing; F1 says so and opens nothing. (It once said the game plays on, then
// ended it with the installation error.)
TEST_F(HelpFileTest, APageWithoutAPlaceIsToldAndTheGamePlaysOn) {
    // A regular file cannot contain anything, so each path below it is impossible to create,
    // whatever rights the test runs with.
    WriteBytes(root_.filePath(u"file"_s), "x");
    UseProgramFilePath(root_.filePath(u"file/vandrel"_s));
    const ScopedEnvironment noAppData("AppData", std::nullopt);
    const ScopedEnvironment noUserData("XDG_DATA_HOME", root_.filePath(u"file/share"_s));
    ASSERT_TRUE(UnusableDataFolderText().has_value());
    const QString path = HelpFilePath();
    // Writing alone reports the failure by its result and stays silent; the message comes from
    // Show below.
    EXPECT_FALSE(WriteHelpFile(lines_, messages_, [this] { ++endRequests_; }));
    EXPECT_TRUE(messages_.Messages().empty());
    Show();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_TRUE(messages_.Messages()[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(messages_.Messages()[0].text.contains(u"ohne zu speichern weiter"_s));
    EXPECT_FALSE(messages_.Messages()[0].text.contains(u"beendet"_s));
    EXPECT_EQ(endRequests_, 0);
    EXPECT_TRUE(shell_.OpenedTargets().isEmpty());
}

TEST_F(HelpFileTest, BrowserFailureNamesThePathAndTheCode) {
    shell_.result = kShellNoAssociation;
    Show();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].kind, RecordingMessageService::Kind::Information);
    EXPECT_EQ(messages_.Messages()[0].text,
              u"Fehler beim Aufruf von "_s + root_.filePath(u"prog/vandrel.htm"_s) + u": 31"_s);
    EXPECT_EQ(endRequests_, 0);
}

TEST_F(HelpFileTest, LongProgramFolderStillGivesAWorkingPage) {
    const QString deep = u"prog/"_s + QString(90, u'v') + u"/ordner mit Leerzeichen"_s;
    ASSERT_TRUE(QDir(root_.path()).mkpath(deep));
    // The extension is replaced, not appended: vandrel.exe leads to vandrel.htm. The 90 letters
    // alone push the path past 80 characters, and the folder name adds blanks.
    UseProgramFilePath(root_.filePath(deep + u"/vandrel.exe"_s));
    Show();
    const QString path = root_.filePath(deep + u"/vandrel.htm"_s);
    EXPECT_GT(path.size(), 80);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(shell_.OpenedTargets(), QStringList({path}));
}

}  // namespace
}  // namespace vandrel
