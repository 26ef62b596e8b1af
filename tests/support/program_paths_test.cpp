/*
 * Points the program path into a temporary folder and checks where the data folder, the config
 * file and the help page are then found. The path functions keep their results between calls, so a
 * test that changes the environment or the disk calls ForgetKeptPaths() when it wants a new
 * search. The program path is shared by the whole process, which is why the fixture sets it before
 * each test and takes it back afterwards.
 */
#include "support/program_paths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::ScopedEnvironment;
using testing::WriteBytes;

// The kept paths of a program file inside a temporary folder, with AppData pointing there too.
class ProgramPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir(root_.path()).mkpath(u"prog"_s);
        QDir(root_.path()).mkpath(u"appdata"_s);
        UseProgramFilePath(Path(u"prog/vandrel"_s));
    }
    // An empty path brings back the real executable, so that no later test gets a path into this
    // deleted folder.
    void TearDown() override { UseProgramFilePath(QString()); }

    QString Path(const QString& relative) const { return root_.filePath(relative); }

    // Must stay declared before appData_, whose initializer already asks it for a path.
    QTemporaryDir root_;
    ScopedEnvironment appData_{"AppData", root_.filePath(u"appdata"_s)};
};

TEST_F(ProgramPathsTest, FilesLieInTheDataFolderAndBesideTheProgram) {
    EXPECT_EQ(ProgramFolder(), Path(u"prog/"_s));
    EXPECT_EQ(DataFolder(), Path(u"appdata/Harlund/vandrel"_s));
    EXPECT_EQ(ConfigFilePath(), Path(u"appdata/Harlund/vandrel/vandrel.ini"_s));
    EXPECT_EQ(HelpFilePath(), Path(u"prog/vandrel.htm"_s));
}

TEST_F(ProgramPathsTest, HelpPageOfAnUnwritableProgramFolderGoesToTheDataFolder) {
    // A program folder that is a regular file stands for one the user may not write to.
    WriteBytes(Path(u"installed"_s), "x");
    // No file can be created below a regular file, not even by root, so the help page has to move.
    UseProgramFilePath(Path(u"installed/vandrel"_s));
    EXPECT_EQ(HelpFilePath(), Path(u"appdata/Harlund/vandrel/vandrel.htm"_s));
}

TEST_F(ProgramPathsTest, KeptPathsStayWhenTheDiskChanges) {
    // These first calls fill the kept values that the rest of the test compares with.
    const QString folder = DataFolder();
    const QString help = HelpFilePath();
    ASSERT_TRUE(QDir(Path(u"appdata/Harlund"_s)).removeRecursively());
    WriteBytes(Path(u"prog2"_s), "x");
    EXPECT_EQ(DataFolder(), folder);
    EXPECT_FALSE(QFileInfo::exists(folder)) << "a kept folder is not created again";
    EXPECT_EQ(HelpFilePath(), help);

    ForgetKeptPaths();
    EXPECT_EQ(DataFolder(), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "a fresh search creates it";
}

TEST_F(ProgramPathsTest, AppDataThatNamesNoFolderFallsBackToThePerUserFolder) {
    const ScopedEnvironment noAppData("AppData", std::nullopt);
    const ScopedEnvironment userData("XDG_DATA_HOME", Path(u"xdg"_s));
    // Comes after both variables are set, so that the next search reads the new values.
    ForgetKeptPaths();
    EXPECT_EQ(DataFolder(), Path(u"xdg/Harlund/vandrel"_s));
}

TEST(ProgramFilePathTest, IsTheExecutableWhenNotReplaced) {
    UseProgramFilePath(QString());
    EXPECT_EQ(ProgramFilePath(), QCoreApplication::applicationFilePath());
    EXPECT_TRUE(QFileInfo(ProgramFilePath()).isExecutable());
}

}  // namespace
}  // namespace vandrel
