// A game record as a file: read back as saved; whatever stands in its place (a link, a FIFO, a
// folder, an empty, huge or foreign file) gives a German message, no record and never blocks;
// a save never writes through a link, never leaves half a file, never writes what would not read
// back, and two games saving at once leave one whole record.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "play/game_mode.h"
#include "record_file/game_in_progress_claim.h"
#include "record_file/game_record_file.h"
#include "support/file_lock.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ReadBytes;
using testing::WriteBytes;

// A game against the computer after its first roll; `seed` tells two records apart.
GameRecord RecordOfAGame(int32_t seed) {
    // The seed changes the first player's name, the first die and the random state. Seed 7 gives
    // "Anna 7" and a first die of 1 + 7 % 6 = 2, seed 8 gives "Anna 8" and 3, so a mix of two
    // records equals neither.
    GameRecord record;
    WriteMode(record.Rules, GameMode::AgainstComputer);
    record.Names = {"Anna " + std::to_string(seed), "Computer"};
    record.Events = {SeatEvent(RecordEventKind::NewGame, 0), SeatEvent(RecordEventKind::NewGame, 1),
                     RollEvent(0, {1 + seed % 6, 2, 3, 4, 5, 6})};
    record.RandomState = Random(static_cast<uint64_t>(seed)).GetState();
    return record;
}

// The file is expected to hold exactly this text, so tests can compare bytes without going through
// the reader.
QByteArray TextOf(const GameRecord& record) {
    return QByteArray::fromStdString(WriteGameRecord(record));
}

// Runs the step on a thread of its own; a step stuck on a FIFO is freed by opening the FIFO's
// other end, so that the test fails instead of hanging.
template <typename Step>
auto WithinASecond(Step step, const QString& fifo) {
    // The launch policy forces a thread of its own. Without it the step might run only inside get,
    // and the wait would not measure anything.
    auto done = std::async(std::launch::async, step);
    if (done.wait_for(1s) != std::future_status::ready) {
        ADD_FAILURE() << "blocked on " << fifo.toStdString();
        const QByteArray name = QFile::encodeName(fifo);
        // The loop goes on until the step ends, because a step may open the FIFO more than once
        // and would block again each time.
        while (done.wait_for(50ms) != std::future_status::ready) {
            // The reading end is opened first: a non-blocking open for writing fails as long as
            // nobody reads. With both ends open, a step stuck on either side gets its partner, and
            // closing them lets a reader see the end of the data.
            for (const int end : {::open(name.constData(), O_RDONLY | O_NONBLOCK),
                                  ::open(name.constData(), O_WRONLY | O_NONBLOCK)}) {
                if (end >= 0) {
                    ::close(end);
                }
            }
        }
    }
    // The result is returned even after a timeout, so the caller's own checks still run beside the
    // failure already noted.
    return done.get();
}

class GameRecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(outside_.isValid());
    }

    QString Path() const { return GameInProgressPath(dir_.path()); }

    QTemporaryDir dir_;
    // Holds what lies outside the data folder: files the player chose, and the targets of links,
    // which must stay untouched.
    QTemporaryDir outside_;
};

TEST_F(GameRecordFileTest, TheDataFolderKeepsTheGameInProgressAndTheLastFinishedOne) {
    EXPECT_EQ(GameInProgressPath(u"/daten"_s), u"/daten/laufendes-spiel.vandrel"_s);
    EXPECT_EQ(LastFinishedGamePath(u"/daten"_s), u"/daten/letztes-spiel.vandrel"_s);
    EXPECT_TRUE(GameRecordFileFilter().contains(u"(*.vandrel)"_s));
}

TEST_F(GameRecordFileTest, ASavedRecordReadsBackAsTheSameRecord) {
    const GameRecord record = RecordOfAGame(1);
    const QString chosen = outside_.filePath(u"Anna gegen den Computer.vandrel"_s);
    const struct {
        QString path;
        GameRecordLock lock;
    } cases[] = {{Path(), GameRecordLock::BesideFile}, {chosen, GameRecordLock::None}};
    // Both kinds of saving must give the same bytes. They differ in the lock file, which is still
    // there after a save with BesideFile and is not created with None.
    for (const auto& c : cases) {
        const GameRecordFileSaving saving = SaveGameRecordFile(c.path, record, c.lock);
        ASSERT_TRUE(saving.saved) << saving.error.toStdString();
        EXPECT_TRUE(saving.error.isEmpty());
        const GameRecordFileReading reading = ReadGameRecordFile(c.path);
        ASSERT_TRUE(reading.record) << reading.error.toStdString();
        EXPECT_EQ(*reading.record, record);
        EXPECT_FALSE(reading.missing);
        EXPECT_EQ(ReadBytes(c.path), TextOf(record));
        EXPECT_EQ(QFileInfo::exists(c.path + u".lock"_s), c.lock == GameRecordLock::BesideFile);
    }
    // The player's folder holds only what he saved.
    EXPECT_EQ(QDir(outside_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"Anna gegen den Computer.vandrel"_s});
}

TEST_F(GameRecordFileTest, NoFileIsNoGameToResumeAndNoDamage) {
    const GameRecordFileReading reading = ReadGameRecordFile(Path());
    EXPECT_FALSE(reading.record);
    // An absent file sets missing and an error text together, so a caller has to look at missing
    // to tell "no game" from a damaged one.
    EXPECT_TRUE(reading.missing);
    EXPECT_TRUE(reading.error.contains(u"gibt es nicht"_s)) << reading.error.toStdString();
}

TEST_F(GameRecordFileTest, WhatStandsInTheRecordsPlaceGivesAMessageAndNoRecord) {
    const QString target = outside_.filePath(u"fremd.vandrel"_s);
    WriteBytes(target, TextOf(RecordOfAGame(2)));
    QByteArray huge = TextOf(RecordOfAGame(2));
    // The record itself is valid and the line breaks alone already reach the limit, so the file is
    // too large by the length of the record.
    huge.append(QByteArray(static_cast<qsizetype>(kMaxGameRecordBytes), '\n'));
    QByteArray notUtf8 = TextOf(RecordOfAGame(2));
    // The single byte FC is ü in Latin-1 but no valid UTF-8. The name is in the third line of the
    // file, which the expected message gives as its place.
    notUtf8.replace("Anna", "J\xFCrgen");
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        QString reason;
    } cases[] = {
        {"link to a record", [&](const QString& path) { QFile::link(target, path); },
         u"keine gewöhnliche Datei"_s},
        {"link to nowhere",
         [&](const QString& path) { QFile::link(outside_.filePath(u"nichts"_s), path); },
         u"keine gewöhnliche Datei"_s},
        {"FIFO", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         u"keine gewöhnliche Datei"_s},
        {"folder", [](const QString& path) { QDir().mkdir(path); }, u"keine gewöhnliche Datei"_s},
        {"empty", [](const QString& path) { WriteBytes(path, {}); }, u"Die Datei ist leer."_s},
        {"huge", [&](const QString& path) { WriteBytes(path, huge); },
         u"größer, als ein Spielprotokoll sein kann (8 MB)"_s},
        {"not UTF-8", [&](const QString& path) { WriteBytes(path, notUtf8); },
         u"Zeile 3: Der Text ist kein gültiges UTF-8."_s},
        {"another file", [](const QString& path) { WriteBytes(path, "[Namen]\nSpieler1=Anna\n"); },
         u"kein Spielprotokoll von Vandrel"_s},
    };
    for (const auto& c : cases) {
        // Each case gets a folder of its own, since what one case puts at the path would be in the
        // way of the next.
        QTemporaryDir dir;
        const QString path = GameInProgressPath(dir.path());
        c.make(path);
        // A plain open of a FIFO for reading waits for a writer, which would hang the test without
        // this guard.
        const GameRecordFileReading reading =
            WithinASecond([&] { return ReadGameRecordFile(path); }, path);
        EXPECT_FALSE(reading.record) << c.what;
        // Something does stand at the path in each case. For the link to nowhere this needs a look
        // at the link itself, because a check that follows it would report no file.
        EXPECT_FALSE(reading.missing) << c.what;
        EXPECT_TRUE(reading.error.contains(QDir::toNativeSeparators(path))) << c.what;
        EXPECT_TRUE(reading.error.contains(c.reason))
            << c.what << ": " << reading.error.toStdString();
    }
}

TEST_F(GameRecordFileTest, ASaveNeverWritesThroughALinkNorIntoAFifoOrFolder) {
    const QString target = outside_.filePath(u"fremd"_s);
    WriteBytes(target, "fremde Daten");
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"link", [&](const QString& path) { QFile::link(target, path); }},
        {"FIFO", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); }},
        {"folder", [](const QString& path) { QDir().mkdir(path); }},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = GameInProgressPath(dir.path());
        c.make(path);
        const QFileInfo before(path);
        // Opening a FIFO for writing waits for a reader, so saving needs the same guard as
        // reading.
        const GameRecordFileSaving saving = WithinASecond(
            [&] { return SaveGameRecordFile(path, RecordOfAGame(3), GameRecordLock::BesideFile); },
            path);
        EXPECT_FALSE(saving.saved) << c.what;
        EXPECT_TRUE(saving.error.contains(u"keine gewöhnliche Datei"_s))
            << c.what << ": " << saving.error.toStdString();
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.what;
        EXPECT_EQ(after.isDir(), before.isDir()) << c.what;
        // The target keeping its bytes is what shows that the save did not follow the link.
        EXPECT_EQ(ReadBytes(target), "fremde Daten") << c.what;

        // Removing has the same rule as saving: what is no regular file is refused and stays where
        // it is.
        const GameRecordFileSaving removing = RemoveGameRecordFile(path);
        EXPECT_FALSE(removing.saved) << c.what;
        // exists follows a link to its target, so the link itself is asked for too.
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << c.what;
    }
}

TEST_F(GameRecordFileTest, AFailedSaveKeepsTheLastRecordWhole) {
    const GameRecord first = RecordOfAGame(4);
    ASSERT_TRUE(SaveGameRecordFile(Path(), first, GameRecordLock::BesideFile).saved);
    // The second record differs from the first, so reading back the first one proves that the old
    // file stayed and not that the new one was written.
    GameRecord longer = first;
    longer.Names[0] = std::string(kMaxGameRecordNameBytes, 'a');
    {
        // As on a full disk: no file may grow beyond a few bytes.
        const testing::FileSizeLimit full(64);
        const GameRecordFileSaving saving =
            SaveGameRecordFile(Path(), longer, GameRecordLock::BesideFile);
        EXPECT_FALSE(saving.saved);
        // This wording belongs to a failed write. A record refused for its content says "wäre
        // nicht lesbar" instead, so the two causes can be told apart.
        EXPECT_TRUE(saving.error.contains(u"konnte nicht in"_s)) << saving.error.toStdString();
    }
    const GameRecordFileReading reading = ReadGameRecordFile(Path());
    // The record is an optional, and the comparison below would read an empty one if the test went
    // on.
    ASSERT_TRUE(reading.record) << reading.error.toStdString();
    EXPECT_EQ(*reading.record, first);
}

TEST_F(GameRecordFileTest, ARecordThatWouldNotReadBackIsNotWritten) {
    const GameRecord first = RecordOfAGame(5);
    ASSERT_TRUE(SaveGameRecordFile(Path(), first, GameRecordLock::BesideFile).saved);
    GameRecord refused = first;
    // The second seat's die 1 never rolled: the replay refuses to set it aside.
    refused.Events.push_back(DieEvent(RecordEventKind::TakeOut, 1, 1));
    const GameRecordFileSaving saving =
        SaveGameRecordFile(Path(), refused, GameRecordLock::BesideFile);
    EXPECT_FALSE(saving.saved);
    EXPECT_TRUE(saving.error.contains(u"wäre nicht lesbar"_s)) << saving.error.toStdString();
    // The bytes are compared, not just the record, so even a rewrite of the same game in another
    // form would be noticed.
    EXPECT_EQ(ReadBytes(Path()), TextOf(first));
}

TEST_F(GameRecordFileTest, AFileSavedAgainAndAgainHoldsTheWholeRecordThatReadsBack) {
    // One object does all the saves here, so anything it keeps from one save to the next has to
    // stay in step with the file, also after a refusal.
    GameRecordFile file(Path(), GameRecordLock::BesideFile);
    GameRecord record = RecordOfAGame(7);
    ASSERT_TRUE(file.Save(record).saved);
    record.Events.push_back(DieEvent(RecordEventKind::TakeOut, 0, 2));
    // The random state changes along with the events, so the second save has to bring more into
    // the file than the added event.
    record.RandomState = Random(8).GetState();
    ASSERT_TRUE(file.Save(record).saved);
    EXPECT_EQ(ReadBytes(Path()), TextOf(record));
    // The event goes into a copy, which leaves record as it was last saved, ready for the
    // comparison and for the next save.
    GameRecord refused = record;
    // Die 2 is on the table already.
    refused.Events.push_back(DieEvent(RecordEventKind::TakeOut, 0, 2));
    const GameRecordFileSaving saving = file.Save(refused);
    EXPECT_FALSE(saving.saved);
    EXPECT_TRUE(saving.error.contains(u"wäre nicht lesbar"_s)) << saving.error.toStdString();
    EXPECT_EQ(ReadBytes(Path()), TextOf(record));
    // A refused save must not end the use of the object: the next valid record, with the die put
    // back, is saved as usual.
    record.Events.push_back(DieEvent(RecordEventKind::PutBack, 0, 2));
    ASSERT_TRUE(file.Save(record).saved);
    const GameRecordFileReading reading = ReadGameRecordFile(Path());
    ASSERT_TRUE(reading.record) << reading.error.toStdString();
    EXPECT_EQ(*reading.record, record);
    // Reading also replays the events. The die was taken out and put back, so the first seat has
    // it in the cup again.
    EXPECT_EQ(reading.game.Turns[0].Die(2).Place, DiePlace::Cup);
}

TEST_F(GameRecordFileTest, ASaveWaitsForAnotherGamesLockAndThenGivesUp) {
    // This is the name a save with BesideFile locks. A lock held by one object also keeps out
    // others in the same process, so no second process is needed.
    FileLock other(Path() + u".lock"_s);
    ASSERT_TRUE(other.TryLock(0));
    const GameRecordFileSaving saving =
        SaveGameRecordFile(Path(), RecordOfAGame(6), GameRecordLock::BesideFile);
    EXPECT_FALSE(saving.saved);
    EXPECT_TRUE(saving.error.contains(u"anderen laufenden Vandrel"_s))
        << saving.error.toStdString();
    // Without the lock nothing may be written, not even where no record exists yet.
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

// One running game per folder keeps the game in progress; its own saves go on under the claim,
// and a folder where no lock can stand (no folder, a folder in the lock's place) is nobody's
// claim: the game keeps as it always did and its saves tell what fails.
TEST_F(GameRecordFileTest, TheFirstGameClaimsTheGameInProgressAndItsSavesGoOn) {
    // The optional lets the claim end in the middle of the test, by reset, while the folder stays.
    std::optional<GameInProgressClaim> first;
    first.emplace(dir_.path());
    EXPECT_FALSE(first->HeldByAnother());
    // The second claim is a temporary and is gone at the end of the line. Its end must not release
    // the lock of the first.
    EXPECT_TRUE(GameInProgressClaim(dir_.path()).HeldByAnother());
    // The claim and the lock of a save are separate. If they shared one, the game that holds the
    // claim would shut out its own saves.
    const GameRecordFileSaving saving =
        SaveGameRecordFile(Path(), RecordOfAGame(2), GameRecordLock::BesideFile);
    EXPECT_TRUE(saving.saved) << saving.error.toStdString();
    EXPECT_TRUE(RemoveGameRecordFile(Path()).saved);

    first.reset();
    // The claim ends with its object, so the next game in the folder gets it.
    EXPECT_FALSE(GameInProgressClaim(dir_.path()).HeldByAnother());

    EXPECT_FALSE(GameInProgressClaim(dir_.filePath(u"fehlt"_s)).HeldByAnother());
    // The folder takes the place of the lock file, so no lock can be made there, and this must not
    // be taken for another game.
    ASSERT_TRUE(QDir().mkdir(GameInProgressClaimPath(outside_.path())));
    EXPECT_FALSE(GameInProgressClaim(outside_.path()).HeldByAnother());
}

TEST_F(GameRecordFileTest, TwoGamesSavingAtOnceLeaveOneWholeRecord) {
    const GameRecord records[] = {RecordOfAGame(7), RecordOfAGame(8)};
    std::atomic<bool> saving{true};
    std::atomic<int> failedSaves{0};
    const auto save = [&](const GameRecord& record) {
        // Both threads fight for one lock through 200 saves in all. That none may fail means that
        // each has to wait for its turn instead of giving up at once.
        for (int round = 0; round < 100; ++round) {
            if (!SaveGameRecordFile(Path(), record, GameRecordLock::BesideFile).saved) {
                ++failedSaves;
            }
        }
    };
    // std::thread copies its arguments, and cref makes it pass a reference. The records outlive
    // the threads because both are joined before the function ends.
    std::thread first(save, std::cref(records[0]));
    std::thread second(save, std::cref(records[1]));
    std::thread reader([&] {
        while (saving) {
            const GameRecordFileReading reading = ReadGameRecordFile(Path());
            // The reader may start before the first save is done. Once a record is there, each
            // read has to find a whole one of the two.
            if (reading.missing) {
                continue;
            }
            // A failed ASSERT leaves just this lambda, so the thread still ends and can be joined.
            ASSERT_TRUE(reading.record) << reading.error.toStdString();
            EXPECT_TRUE(*reading.record == records[0] || *reading.record == records[1]);
        }
    });
    first.join();
    second.join();
    // The flag is cleared only after both writers are done, so the reader watches all of the
    // saves. Joining the reader first would wait forever.
    saving = false;
    reader.join();
    EXPECT_EQ(failedSaves, 0);
    const GameRecordFileReading last = ReadGameRecordFile(Path());
    ASSERT_TRUE(last.record) << last.error.toStdString();
    // No temporary file of a save is left beside the record.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"laufendes-spiel.vandrel"_s, u"laufendes-spiel.vandrel.lock"_s}));
}

// A record the game will not resume is moved aside under the first free name, never over a file
// that is there; a link, FIFO or folder in its place is left alone.
TEST_F(GameRecordFileTest, SettingAsideMovesOnlyThePlainFileToAFreeName) {
    EXPECT_EQ(SetAsideGameRecordFile(Path()).outcome, GameRecordSetAside::Outcome::Missing);
    // The first name has no number; later ones carry theirs, so number 3 ends in "-3".
    EXPECT_EQ(SetAsideGameRecordPath(Path(), 1),
              QDir(dir_.path()).filePath(u"laufendes-spiel-nicht-fortsetzbar.vandrel"_s));
    EXPECT_EQ(SetAsideGameRecordPath(Path(), 3),
              QDir(dir_.path()).filePath(u"laufendes-spiel-nicht-fortsetzbar-3.vandrel"_s));
    // The first name is taken by a file of the player's, the second by a folder.
    WriteBytes(SetAsideGameRecordPath(Path(), 1), "schon da");
    // A folder under a name makes it as taken as a file does, so the search has to go on to the
    // third name.
    QDir().mkdir(SetAsideGameRecordPath(Path(), 2));
    WriteBytes(Path(), "kaputt");
    const GameRecordSetAside aside = SetAsideGameRecordFile(Path());
    ASSERT_EQ(aside.outcome, GameRecordSetAside::Outcome::Moved) << aside.error.toStdString();
    EXPECT_EQ(aside.path, SetAsideGameRecordPath(Path(), 3));
    EXPECT_EQ(ReadBytes(aside.path), "kaputt");
    // The player's own file must keep its content: a move that replaced its target would lose it.
    EXPECT_EQ(ReadBytes(SetAsideGameRecordPath(Path(), 1)), "schon da");
    EXPECT_FALSE(QFileInfo::exists(Path()));

    const QString target = outside_.filePath(u"fremd"_s);
    WriteBytes(target, "fremde Daten");
    // The link can be made because the move above left the record's path free.
    ASSERT_TRUE(QFile::link(target, Path()));
    EXPECT_EQ(SetAsideGameRecordFile(Path()).outcome, GameRecordSetAside::Outcome::Foreign);
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    EXPECT_EQ(ReadBytes(target), "fremde Daten");
}

// A lock that is a folder or a FIFO is nobody's save: the message says what stands there, not
// that another running game is saving.
TEST_F(GameRecordFileTest, ALockThatIsNoFileIsToldAsSuchNotAsAnotherGame) {
    // The first pass puts a folder in the place of the lock, the second a FIFO, which might also
    // block the save.
    for (const bool fifo : {false, true}) {
        QTemporaryDir dir;
        const QString path = GameInProgressPath(dir.path());
        const QString lock = path + u".lock"_s;
        if (fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        } else {
            ASSERT_TRUE(QDir().mkpath(lock));
        }
        // The guard gets the path of the lock and not of the record, since the lock is the FIFO a
        // save could hang on.
        const GameRecordFileSaving saving = WithinASecond(
            [&] { return SaveGameRecordFile(path, RecordOfAGame(1), GameRecordLock::BesideFile); },
            lock);
        EXPECT_FALSE(saving.saved);
        EXPECT_TRUE(saving.error.contains(u"keine gewöhnliche Datei"_s))
            << saving.error.toStdString();
        // The message about another running game would have the player look for one that does not
        // exist.
        EXPECT_FALSE(saving.error.contains(u"anderen laufenden Vandrel"_s))
            << saving.error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST_F(GameRecordFileTest, RemovingTakesOnlyThePlainFile) {
    ASSERT_TRUE(SaveGameRecordFile(Path(), RecordOfAGame(9), GameRecordLock::BesideFile).saved);
    // For a removal, saved means that it worked and no record is left there, which is why an
    // absent file counts as success too.
    EXPECT_TRUE(RemoveGameRecordFile(Path()).saved);
    EXPECT_FALSE(QFileInfo::exists(Path()));
    // Gone already: nothing to do.
    EXPECT_TRUE(RemoveGameRecordFile(Path()).saved);
}

TEST_F(GameRecordFileTest, AnUnreadableRecordGivesAMessage) {
    // Root may read files whatever their permission bits say, so the failure this test needs
    // cannot be produced as root.
    if (::geteuid() == 0) {
        // Where the variable promises an ordinary user, running as root is a failure and not a
        // reason to skip; otherwise the test could drop out there unnoticed.
        ASSERT_FALSE(qEnvironmentVariableIsSet("VANDREL_ORDINARY_USER"))
            << "meant to run as an ordinary user, but runs as root";
        GTEST_SKIP() << "root reads every file whatever its mode; support_files_as_user runs "
                        "this as an ordinary user";
    }
    ASSERT_TRUE(SaveGameRecordFile(Path(), RecordOfAGame(10), GameRecordLock::BesideFile).saved);
    // The new permissions replace the old ones entirely, so the owner can still write the file but
    // no longer read it.
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::WriteOwner));
    const GameRecordFileReading reading = ReadGameRecordFile(Path());
    EXPECT_FALSE(reading.record);
    EXPECT_TRUE(reading.error.contains(u"kann nicht gelesen werden"_s))
        << reading.error.toStdString();
}

}  // namespace
}  // namespace vandrel
