// An installed game writes nothing into the system's folders, whoever runs it. The program file
// stands in a folder below /opt that the test may write to (as root, as in CI), so that every
// check below would see a file written there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "doubles/recording_message_service.h"
#include "installation_error.h"
#include "support/data_folder.h"
#include "support/help_file.h"
#include "support/path_text.h"
#include "support/program_paths.h"
#include "support/whole_file.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::ExpectOnlyInstallationError;
using testing::ScopedEnvironment;
using testing::WriteBytes;

TEST(SystemFolderTest, UsrAndOptAreTheSystemsFoldersAndNothingElse) {
    const struct {
        const char* folder;
        bool system;
    } cases[] = {
        {"/usr", true},
        {"/usr/", true},
        {"/usr/games/", true},
        {"/usr/local/games/", true},
        {"/opt/vandrel/", true},
        {"/usrdata/", false},
        {"/optional/", false},
        {"/home/anna/.local/bin/", false},
        {"/work/build/src/app/", false},
        {"/tmp/usr/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSystemFolder(QString::fromLatin1(c.folder)), c.system) << c.folder;
    }
}

// A program folder below /opt, writable for this test, and a temporary folder for the user's
// data outside the system's folders.
class InstalledProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        installed_ = std::make_unique<QTemporaryDir>(u"/opt/vandrel-test-XXXXXX"_s);
        if (!installed_->isValid() || !QFileInfo(installed_->path()).isWritable()) {
            GTEST_SKIP() << "needs a folder below /opt that the test may write to (root)";
        }
        ASSERT_TRUE(user_.isValid());
        UseProgramFilePath(Program());
    }
    void TearDown() override { UseProgramFilePath(QString()); }

    QString Program() const { return installed_->filePath(u"vandrel"_s); }
    QString ProgramFolder() const { return installed_->path() + u'/'; }
    QString User(const QString& relative) const { return user_.filePath(relative); }
    // What the test found beside the program, which must stay empty.
    QStringList BesideProgram() const {
        return QDir(installed_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> installed_;
    QTemporaryDir user_;
    ScopedEnvironment noAppData_{"AppData", std::nullopt};
};

TEST_F(InstalledProgramTest, FilesGoToTheUsersDataFolderAlsoWhenTheProgramFolderIsWritable) {
    const ScopedEnvironment userData("XDG_DATA_HOME", User(u"share"_s));
    EXPECT_EQ(DataFolder(), User(u"share/Harlund/vandrel"_s));
    EXPECT_EQ(HelpFilePath(), User(u"share/Harlund/vandrel/vandrel.htm"_s));

    RecordingMessageService messages;
    int endRequests = 0;
    EXPECT_TRUE(WriteHelpFile({u"<html>"_s}, messages, [&endRequests] { ++endRequests; }));
    EXPECT_TRUE(QFileInfo(HelpFilePath()).isFile());
    EXPECT_EQ(endRequests, 0);
    EXPECT_EQ(BesideProgram(), QStringList());
}

TEST_F(InstalledProgramTest, NoFallbackBesideTheProgramIsCreatedOrUsed) {
    // No per-user folder: the fallback "home" beside the program is not created.
    EXPECT_EQ(FindDataFolder({.appData = {},
                              .userDataFolder = {},
                              .programFilePath = Program(),
                              .userDataProblem = {}}),
              ProgramFolder());
    EXPECT_EQ(BesideProgram(), QStringList());

    // "Harlund" cannot be created and a "home" is there already: still not used.
    ASSERT_TRUE(QDir(installed_->path()).mkpath(u"home/vandrel"_s));
    WriteBytes(User(u"Harlund"_s), "a file where the folder should be");
    EXPECT_EQ(FindDataFolder({.appData = user_.path(),
                              .userDataFolder = {},
                              .programFilePath = Program(),
                              .userDataProblem = {}}),
              ProgramFolder());
}

TEST_F(InstalledProgramTest, WithoutAPerUserFolderTheHelpPageEndsTheProgramUnwritten) {
    const ScopedEnvironment noUserData("XDG_DATA_HOME", std::nullopt);
    const ScopedEnvironment noHome("HOME", std::nullopt);
    RecordingMessageService messages;
    int endRequests = 0;
    EXPECT_FALSE(WriteHelpFile({u"<html>"_s}, messages, [&endRequests] { ++endRequests; }));
    ExpectOnlyInstallationError(messages, ProgramFolder() + u"vandrel.htm"_s);
    EXPECT_EQ(endRequests, 1);
    EXPECT_EQ(BesideProgram(), QStringList());
}

TEST_F(InstalledProgramTest, NoFileIsSavedIntoASystemFolder) {
    const QString paths[] = {ProgramFolder() + u"highscore.dat"_s,
                             ProgramFolder() + u"vandrel.ini"_s};
    for (const QString& path : paths) {
        EXPECT_EQ(ReplaceFileContents(path, "x"), SaveResult::Failed) << path.toStdString();
    }
    EXPECT_EQ(BesideProgram(), QStringList());
}

}  // namespace
}  // namespace vandrel
