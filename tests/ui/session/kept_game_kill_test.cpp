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
#include "record_file/game_record_file.h"
#include "session/told_games.h"

using namespace vandrel;
using namespace vandrel::testing;

namespace {

constexpr int kKills = 32;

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
