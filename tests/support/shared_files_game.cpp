// A game's saves without its windows, as a process of its own: the names file and the highscore
// list of one data folder, changed round after round. The two-games tests start two of these on
// one folder, or kill one with SIGKILL in the middle of its saves.
//
//   shared_files_game <folder> rounds <game 1|2> <count>   count rounds, then exit: 0 when every
//                                                          save succeeded and nothing was said
//   shared_files_game <folder> forever <game>              saves until killed
//
// Both wait for the file "go" in the folder, so that the games start their saves together.

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <cstdio>

#include "doubles/recording_message_service.h"
#include "support/config_file.h"
#include "support/highscore_table.h"

namespace {

using namespace vandrel;

// Game g's score in round r: the games' scores interleave, 1 .. 2 * rounds.
int32_t Score(int game, int round) {
    return 2 * round + game;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: shared_files_game <folder> rounds|forever <game> [count]\n");
        return 2;
    }
    const QString folder = args[1];
    const bool endless = args[2] == QStringLiteral("forever");
    const int game = args[3].toInt();
    const int rounds = endless ? 0 : args.value(4).toInt();
    const QString key = game == 1 ? QStringLiteral("Spieler1") : QStringLiteral("Computer2");

    while (!QFile::exists(folder + QStringLiteral("/go"))) {
        QThread::usleep(200);
    }
    std::printf("started\n");
    std::fflush(stdout);

    RecordingMessageService messages;
    HighscoreTable table(folder, messages);
    ConfigFile names(folder + QStringLiteral("/vandrel.ini"), messages);
    bool saved = true;
    for (int round = 0; endless || round < rounds; ++round) {
        const QString tag = QStringLiteral("%1-%2").arg(game).arg(round);
        // This game's own name, changed every round, and one key per round that must survive.
        saved =
            names.WriteString(QStringLiteral("Namen"), key, QStringLiteral("Name ") + tag) && saved;
        saved = names.WriteString(QStringLiteral("Runden"), QStringLiteral("Runde") + tag, tag) &&
                saved;
        const int32_t score = endless ? round % 1000 + 1 : Score(game, round);
        table.InsertScore(score, QStringLiteral("Spiel ") + tag);
        saved = table.SaveTable() && saved;
    }
    for (const RecordingMessageService::Message& message : messages.Messages()) {
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    return saved && messages.Messages().empty() ? 0 : 1;
}
