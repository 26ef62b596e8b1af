// A game killed with SIGKILL at random moments: every next start shows the game as of its last
// finished action, never a damaged or an older one.
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <optional>

#include "play/record/game_record.h"
#include "support/game_record_file.h"

using namespace vandrel;

namespace {

constexpr int kKills = 32;
// The most events one finished action of a person appends: a suggestion puts back and sets aside
// every die, a write-down that ends the game.
constexpr std::size_t kMostEventsOfAnAction = 2 * kMaxDice + 2;

struct Told {
    QByteArray what;  // "start" or "done"
    GameRecord record;
};

// The complete lines the player printed so far.
std::vector<Told> ReadTold(QProcess& player, QByteArray& pending) {
    pending += player.readAllStandardOutput();
    std::vector<Told> told;
    qsizetype end = 0;
    while ((end = pending.indexOf('\n')) >= 0) {
        const QByteArray line = pending.left(end);
        pending.remove(0, end + 1);
        const qsizetype space = line.indexOf(' ');
        const QByteArray text = QByteArray::fromBase64(line.mid(space + 1));
        GameRecordReading reading = ReadGameRecord(text.toStdString());
        if (!reading.record) {
            qFatal("the player told a record that does not read: %s", reading.error.c_str());
        }
        told.push_back({line.left(space), std::move(*reading.record)});
    }
    return told;
}

bool SameGame(const GameRecord& left, const GameRecord& right) {
    return left.Rules == right.Rules && left.Names == right.Names && left.Seats == right.Seats &&
           left.Events == right.Events && left.Finished == right.Finished;
}

// The later record is the earlier one and the events of one more action.
bool OneActionFurther(const GameRecord& earlier, const GameRecord& later) {
    const std::vector<RecordEvent>& before = earlier.Events;
    const std::vector<RecordEvent>& after = later.Events;
    return earlier.Rules == later.Rules && earlier.Names == later.Names &&
           earlier.Seats == later.Seats && after.size() > before.size() &&
           after.size() - before.size() <= kMostEventsOfAnAction &&
           std::equal(before.begin(), before.end(), after.begin());
}

bool NothingRolled(const GameRecord& record) {
    return std::none_of(record.Events.begin(), record.Events.end(), [](const RecordEvent& event) {
        return event.Kind == RecordEventKind::Roll;
    });
}

// The game as it was kept, or one finished action further (killed after the save, before it
// told the action). A game that ended is not taken up: a new one begins.
bool KeptAsOfLastAction(const GameRecord& lastTold, const std::optional<GameRecord>& lastFinished,
                        const GameRecord& shown) {
    if (SameGame(lastTold, shown) || OneActionFurther(lastTold, shown)) {
        return true;
    }
    if (!NothingRolled(shown)) {
        return false;
    }
    // The game had ended, or ended with the action not told yet: then it is the last finished
    // game.
    return lastTold.Finished ||
           (lastFinished && lastFinished->Finished && OneActionFurther(lastTold, *lastFinished));
}

}  // namespace

class KeptGameKillTest : public QObject {
    Q_OBJECT

private slots:
    void everyStartAfterAKillShowsTheLastFinishedAction() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString dataFolder = folder.filePath(QStringLiteral("Harlund/vandrel"));
        std::optional<GameRecord> lastTold;
        std::optional<GameRecord> lastFinished;
        int actions = 0;
        for (int kill = 0; kill <= kKills; ++kill) {
            QProcess player;
            player.setProgram(QStringLiteral(KEPT_GAME_PLAYER_PATH));
            player.setArguments({folder.path(), QString::number(kill + 1)});
            player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            player.start();
            QVERIFY2(player.waitForStarted(), qPrintable(player.errorString()));
            QByteArray pending;
            std::vector<Told> told;
            while (told.empty()) {
                QVERIFY2(player.waitForReadyRead(60000), "the game did not start");
                told = ReadTold(player, pending);
            }
            QCOMPARE(told.front().what, QByteArray("start"));
            if (lastTold) {
                QVERIFY2(KeptAsOfLastAction(*lastTold, lastFinished, told.front().record),
                         qPrintable(QStringLiteral("start %1: %2 events kept, %3 shown")
                                        .arg(kill)
                                        .arg(lastTold->Events.size())
                                        .arg(told.front().record.Events.size())));
            }
            if (kill == kKills) {
                player.kill();
                player.waitForFinished();
                break;
            }
            QThread::msleep(QRandomGenerator::global()->bounded(1u, 120u));
            player.kill();  // SIGKILL
            QVERIFY(player.waitForFinished(30000));
            std::vector<Told> more = ReadTold(player, pending);
            told.insert(told.end(), more.begin(), more.end());
            actions += static_cast<int>(told.size()) - 1;
            lastTold = told.back().record;

            // What the folder holds now reads as a whole game, or there is none after a game
            // that ended.
            const GameRecordFileReading kept = ReadGameRecordFile(GameInProgressPath(dataFolder));
            QVERIFY2(kept.record || kept.missing, qPrintable(kept.error));
            lastFinished = ReadGameRecordFile(LastFinishedGamePath(dataFolder)).record;
        }
        // The kills came in the middle of play, not before it.
        QVERIFY(actions > kKills);
    }
};

QTEST_GUILESS_MAIN(KeptGameKillTest)
#include "kept_game_kill_test.moc"
