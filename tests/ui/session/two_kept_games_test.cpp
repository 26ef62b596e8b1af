// Two running games on one data folder: the first keeps its game, the second says so and plays
// without keeping, so that neither takes up nor writes over the other's turns; and a game killed
// with SIGKILL leaves nothing that keeps the next start from taking up its game.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "play/record/game_record.h"
#include "record_file/game_record_file.h"
#include "session/told_games.h"

using namespace vandrel;
using namespace vandrel::testing;

namespace {

constexpr int kWaitMilliseconds = 60000;

void Start(QProcess& player, const QString& folder, int seed) {
    player.setProgram(QStringLiteral(KEPT_GAME_PLAYER_PATH));
    player.setArguments({folder, QString::number(seed)});
    player.start();
    QVERIFY2(player.waitForStarted(), qPrintable(player.errorString()));
}

// Reads what the player tells until it told at least `count` records in all.
void ReadUntil(QProcess& player, QByteArray& pending, std::vector<Told>& told, std::size_t count,
               bool rolled = false) {
    while (told.size() < count || (rolled && NothingRolled(told.back().record))) {
        QVERIFY2(player.waitForReadyRead(kWaitMilliseconds), "the game stopped telling its moves");
        std::vector<Told> more = ReadTold(player, pending);
        told.insert(told.end(), more.begin(), more.end());
    }
}

// The player's messages at its start (the toolkit's warnings on the same channel left out).
QStringList Said(QProcess& player) {
    QStringList said;
    for (const QString& line : QString::fromUtf8(player.readAllStandardError()).split('\n')) {
        if (line.startsWith(QStringLiteral("said "))) {
            said.append(line.mid(5));
        }
    }
    return said;
}

// Kills the player with SIGKILL; what it told until then is in `told`.
void Kill(QProcess& player, QByteArray& pending, std::vector<Told>& told) {
    player.kill();
    QVERIFY(player.waitForFinished(kWaitMilliseconds));
    std::vector<Told> more = ReadTold(player, pending);
    told.insert(told.end(), more.begin(), more.end());
}

}  // namespace

class TwoKeptGamesTest : public QObject {
    Q_OBJECT

private slots:
    void theSecondGameOnAFolderNeitherTakesUpNorWritesOverTheFirstsGame() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString kept = GameInProgressPath(folder.filePath(QStringLiteral("Harlund/vandrel")));

        QProcess first;
        QByteArray firstPending;
        std::vector<Told> firstTold;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Start(first, folder.path(), 1);
        ReadUntil(first, firstPending, firstTold, 10, true);

        QProcess second;
        QByteArray secondPending;
        std::vector<Told> secondTold;
        Start(second, folder.path(), 2);
        ReadUntil(second, secondPending, secondTold, 1);
        // Its own new game, not the first's with its next rolls.
        QCOMPARE(secondTold.front().what, QByteArray("start"));
        QVERIFY2(NothingRolled(secondTold.front().record), "the second game took up the first's");

        // The first closes (killed) while the second plays on: the first's game stays kept.
        ReadUntil(second, secondPending, secondTold, 10);
        Kill(first, firstPending, firstTold);
        const std::size_t secondBefore = secondTold.size();
        ReadUntil(second, secondPending, secondTold, secondBefore + 10);
        Kill(second, secondPending, secondTold);
        // Said once, in one line, at the start.
        const QStringList said = Said(second);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.front().startsWith(QStringLiteral("Ein anderes laufendes Vandrel merkt sich "
                                                        "schon sein Spiel in ")),
                 qPrintable(said.front()));
        const GameRecordFileReading reading = ReadGameRecordFile(kept);
        // None only when the first was killed right after its game ended, before the next began.
        QVERIFY2(reading.record || reading.missing, qPrintable(reading.error));
        const GameRecord keptGame = reading.record.value_or(GameRecord{});
        QVERIFY2(
            !reading.record || KeptAsOfLastAction(firstTold.back().record, std::nullopt, keptGame),
            "the kept game is not the first's as it was left");

        // Both were killed: the next start takes up the first's game and says nothing.
        QProcess next;
        QByteArray nextPending;
        std::vector<Told> nextTold;
        Start(next, folder.path(), 3);
        ReadUntil(next, nextPending, nextTold, 1);
        QVERIFY(reading.record ? SameGame(nextTold.front().record, keptGame)
                               : NothingRolled(nextTold.front().record));
        Kill(next, nextPending, nextTold);
        QCOMPARE(Said(next), QStringList());
    }
};

QTEST_GUILESS_MAIN(TwoKeptGamesTest)
#include "two_kept_games_test.moc"
