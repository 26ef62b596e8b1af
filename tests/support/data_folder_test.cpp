/*
 * Checks which folder FindDataFolder returns and which folders exist afterwards, on a small disk
 * laid out anew for each test. The cases show the order of the search: Harlund in AppData, then
 * Harlund in the per-user folder, then home beside the program, and at the end the program folder
 * itself. To block a step, a test puts a regular file where a folder would have to be, since no
 * folder can be created there. The tests near the end also turn the list of passed-over folders
 * into the message for the player, and feed the search with what the platform functions make of
 * HOME.
 */
#include "support/data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::WriteBytes;

// A disk in miniature: a program folder with the executable, an AppData folder and a per-user
// data folder, all inside one temporary folder.
class DataFolderTest : public ::testing::Test {
protected:
    // The per-user folder is not created here, so its existence after a search tells whether the
    // search made it.
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir(root_.path()).mkpath(u"prog"_s);
        QDir(root_.path()).mkpath(u"appdata"_s);
    }

    QString Path(const QString& relative) const { return root_.filePath(relative); }
    // The slash at the end matters: paths are compared as strings, and a search that ends in the
    // program folder returns it with the slash.
    QString ProgramFolder() const { return Path(u"prog"_s) + u'/'; }

    // An empty string for either base means that there is none. The fallbacks are looked for in
    // the folder part of programFilePath.
    DataFolderSources Sources(const QString& appData, const QString& userData) const {
        return {.appData = appData,
                .userDataFolder = userData,
                .programFilePath = Path(u"prog/vandrel"_s),
                .userDataProblem = {}};
    }

    static bool IsFolder(const QString& path) { return QFileInfo(path).isDir(); }

    QTemporaryDir root_;
};

TEST_F(DataFolderTest, ExistingHarlundInAppDataGetsTheProgramsFolder) {
    QDir(Path(u"appdata"_s)).mkdir(u"Harlund"_s);
    const QString folder = FindDataFolder(Sources(Path(u"appdata"_s), Path(u"user"_s)));
    EXPECT_EQ(folder, Path(u"appdata/Harlund/vandrel"_s));
    EXPECT_TRUE(IsFolder(folder));
    EXPECT_FALSE(IsFolder(Path(u"user"_s))) << "the per-user folder is not needed";
}

TEST_F(DataFolderTest, MissingHarlundIsCreatedInAppData) {
    // With no per-user folder given, only AppData can lead to this result.
    const QString folder = FindDataFolder(Sources(Path(u"appdata"_s), QString()));
    EXPECT_EQ(folder, Path(u"appdata/Harlund/vandrel"_s));
    EXPECT_TRUE(IsFolder(folder));
}

TEST_F(DataFolderTest, WithoutUsableAppDataThePerUserFolderIsTheBase) {
    // This path exists but is no folder, so a search that only asked whether AppData exists would
    // take it wrongly.
    WriteBytes(Path(u"not-a-folder"_s), "x");
    const QString unusableAppData[] = {QString(), Path(u"missing"_s), Path(u"not-a-folder"_s)};
    for (const QString& appData : unusableAppData) {
        // The tree stays between the passes: the first, with an empty AppData, has to create user,
        // share, Harlund and vandrel, and the other two find them there.
        const QString folder = FindDataFolder(Sources(appData, Path(u"user/share"_s)));
        EXPECT_EQ(folder, Path(u"user/share/Harlund/vandrel"_s)) << appData.toStdString();
        EXPECT_TRUE(IsFolder(folder));
    }
}

TEST_F(DataFolderTest, WithoutAnyBaseTheFolderIsHomeBesideTheProgram) {
    WriteBytes(Path(u"file"_s), "x");
    // No AppData, and a per-user folder that cannot be created: its parent is a regular file.
    const QString folder = FindDataFolder(Sources(QString(), Path(u"file/share"_s)));
    // With no base at all the data goes straight into home, which is created. When a base was
    // usable but Harlund was not, the name vandrel is added below home instead.
    EXPECT_EQ(folder, ProgramFolder() + u"home"_s);
    EXPECT_TRUE(IsFolder(folder));
}

TEST_F(DataFolderTest, UncreatableHarlundFallsBackToTheProgramNameInHome) {
    WriteBytes(Path(u"appdata/Harlund"_s), "a file where the folder should be");
    // home has to be there already, because this fallback creates only the last part of
    // home/vandrel.
    QDir(ProgramFolder()).mkdir(u"home"_s);
    const QString folder = FindDataFolder(Sources(Path(u"appdata"_s), QString()));
    EXPECT_EQ(folder, ProgramFolder() + u"home/vandrel"_s);
    EXPECT_TRUE(IsFolder(folder));
}

TEST_F(DataFolderTest, UncreatableHarlundWithoutHomeEndsInTheProgramFolder) {
    WriteBytes(Path(u"appdata/Harlund"_s), "a file where the folder should be");
    const QString folder = FindDataFolder(Sources(Path(u"appdata"_s), QString()));
    EXPECT_EQ(folder, ProgramFolder());
    EXPECT_FALSE(IsFolder(ProgramFolder() + u"home"_s)) << "missing parents are never created";
}

TEST_F(DataFolderTest, UncreatableHomeEndsInTheProgramFolder) {
    WriteBytes(ProgramFolder() + u"home"_s, "a file where the folder should be");
    // Both bases are empty and home is blocked by the file, so just the program folder is left.
    EXPECT_EQ(FindDataFolder(Sources(QString(), QString())), ProgramFolder());
}

TEST_F(DataFolderTest, WhenNoFolderCanBeUsedTheMessageNamesEveryFolderTriedAndWhy) {
    WriteBytes(Path(u"appdata/Harlund"_s), "a file where the folder should be");
    DataFolderSources sources = Sources(Path(u"appdata"_s), QString());
    sources.userDataProblem = u"HOME ist nicht gesetzt"_s;
    // Without the folder gone, both home/vandrel in it and the folder itself fail, which leaves
    // nothing usable.
    sources.programFilePath = Path(u"gone/vandrel"_s);  // a program folder that is not there
    std::vector<PassedOverFolder> passedOver;
    const QString folder = FindDataFolder(sources, &passedOver);
    const std::optional<QString> text = UnusableDataFolderText(folder, passedOver);
    ASSERT_TRUE(text.has_value());
    const QStringList lines = text->split(u'\n');
    // Five lines are an opening, one line for each of the three folders tried, in the order of the
    // search, and a closing line. The indexes below rely on this size.
    ASSERT_EQ(lines.size(), 5) << text->toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"Das Spiel findet keinen Ordner"_s));
    EXPECT_EQ(lines[1],
              Path(u"appdata/Harlund"_s) + u": kein Ordner, sondern eine Datei oder ein Verweis"_s);
    EXPECT_EQ(lines[2], Path(u"gone/home/vandrel"_s) +
                            u": kann nicht angelegt werden: der übergeordnete Ordner fehlt"_s);
    EXPECT_EQ(lines[3], Path(u"gone/"_s) + u": kein Ordner"_s);
    EXPECT_TRUE(lines[4].startsWith(u"Die Namen und neue Einträge"_s));

    // A usable folder gives no message.
    EXPECT_FALSE(UnusableDataFolderText(Path(u"appdata"_s), passedOver).has_value());
}

TEST_F(DataFolderTest, AHomeThatIsNotUtf8CreatesNoFolderOfADifferentName) {
    // The home folder's name in Latin-1: "/…/hömé" as bytes that are no UTF-8.
    const QByteArray home = QFile::encodeName(root_.path()) + "/h\xF6m\xE9";
    // The folder is made with the system call because a QString could not carry these bytes
    // unchanged.
    ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
    const QByteArray oldHome = qgetenv("HOME");
    testing::ScopedEnvironment noXdg("XDG_DATA_HOME", std::nullopt);
    qputenv("HOME", home);
    const QString userData = PlatformUserDataFolder();
    const QString problem = PlatformUserDataFolderProblem();
    const QString folder = FindDataFolder(Sources(QString(), userData));
    // HOME belongs to the whole process, so it is put back before the checks. Nothing between the
    // two qputenv calls can leave the test early.
    qputenv("HOME", oldHome);

    EXPECT_EQ(userData, QString()) << "counts as no home folder";
    EXPECT_EQ(problem, u"HOME ist kein gültiger UTF-8-Name"_s);
    EXPECT_EQ(folder, ProgramFolder() + u"home"_s);
    const QStringList entries =
        QDir(root_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        // Decoding the bad bytes would give U+FFFD, and a folder created from that string would be
        // a new one with this character in its name.
        EXPECT_FALSE(entry.contains(QChar::ReplacementCharacter)) << entry.toStdString();
    }
}

}  // namespace
}  // namespace vandrel
