// One run of the game that keeps its game in a data folder of its own and plays two persons'
// moves at random without end, for the test that kills it with SIGKILL at random moments.
//
//   kept_game_player <folder> <seed>
//
// After the start it prints the game it took up ("start <record>"), after every finished action
// the game as it stands ("done <record>"), each record as the Base64 of its text on one line.
// What the start said to the player goes to the standard error, a line each: "said <text>".
#include <QApplication>
#include <QRandomGenerator>
#include <cstdio>
#include <memory>

#include "doubles/recording_message_service.h"
#include "doubles/recording_shell.h"
#include "engine/auto_game.h"
#include "engine/random.h"
#include "engine/rule_settings.h"
#include "play/record/game_record.h"
#include "session/random_moves.h"
#include "support/program_paths.h"
#include "ui/app/game_keeping.h"
#include "ui/app/game_windows.h"
#include "ui/services/game_context.h"
#include "ui/windows/main_window.h"

namespace {

void Tell(const char* what, const vandrel::GameSession& session) {
    const std::string text = vandrel::WriteGameRecord(session.Record());
    std::printf("%s %s\n", what, QByteArray::fromStdString(text).toBase64().constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kept_game_player <folder> <seed>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const quint32 seed = QByteArray(argv[2]).toUInt();
    qputenv("AppData", folder.toLocal8Bit());
    vandrel::UseProgramFilePath(folder + QStringLiteral("/vandrel"));

    vandrel::RecordingMessageService messages;
    vandrel::RecordingShell shell;
    vandrel::RuleSettings rules;
    vandrel::Random random(seed);
    auto autoGame = std::make_unique<vandrel::TAutoGame>();
    vandrel::GameContext context(rules, random, *autoGame, messages, shell, [] {});
    // The name entry for the highscore list is left with "Abbrechen".
    context.runModal = [](QDialog&) { return 0; };
    vandrel::GameWindows game = vandrel::CreateGameWindows(context, vandrel::DataFolder(),
                                                           vandrel::OpponentPlace::OwnWindow);
    vandrel::KeepGames(game, context, vandrel::DataFolder());
    game.main->FormActivate();
    Tell("start", *game.session);
    for (const vandrel::RecordingMessageService::Message& message : messages.Messages()) {
        std::fprintf(stderr, "said %s\n", message.text.toUtf8().constData());
    }
    std::fflush(stderr);
    if (game.session->Mode() != vandrel::GameMode::TwoPlayers) {
        game.modes->Enter(vandrel::GameMode::TwoPlayers);
        QCoreApplication::processEvents();
    }
    QRandomGenerator chooser(seed);
    for (;;) {
        vandrel::testing::PlayRandomMove(game, chooser);
        // The save of the finished action runs once the handler that made it returned.
        QCoreApplication::processEvents();
        Tell("done", *game.session);
    }
}
