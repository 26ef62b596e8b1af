#include "ui/app/game_windows.h"

#include <QGuiApplication>
#include <algorithm>

#include "engine/rule_settings.h"
#include "ui/analysis/analysis_commands.h"
#include "ui/analysis/game_analysis_window.h"
#include "ui/analysis/grade_view.h"
#include "ui/analysis/move_analysis.h"
#include "ui/app/game_keeping.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/highscore_window.h"
#include "ui/dialogs/name_entry_dialog.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/panel/play_panel.h"
#include "ui/services/game_context.h"
#include "ui/statistics/statistics_window.h"
#include "ui/windows/demo_dialog.h"
#include "ui/windows/opponent_window.h"

namespace vandrel {

namespace {

// A lost game's turn count is offered to the highscore list under the seat's name; the demo's
// entry is made without asking.
void CheckHighscore(GameSession& session, HighscoreWindow& highscores, NameEntryDialog& nameEntry,
                    int32_t seat, int32_t turns) {
    nameEntry.ProposeName(session.PlayerName(seat));
    highscores.InsertScore(turns, session.Mode() == GameMode::Demo ? HighscoreOffer::FromDemo
                                                                   : HighscoreOffer::FromPerson);
}

// Every connection captures the session and the windows themselves, never the record that holds
// them, which is handed on by value.
void Connect(GameContext& context, const GameWindows& windows) {
    GameSession& session = *windows.session;
    MainWindow& main = *windows.main;
    HighscoreWindow* highscores = windows.highscores;
    NameEntryDialog* nameEntry = windows.nameEntry;
    OpponentWindow* opponent = windows.opponent;

    highscores->UseNameEntry([nameEntry](int32_t score, bool ask) {
        if (ask) {
            nameEntry->AskName(score);
        }
        return HighscoreName{nameEntry->Name(), nameEntry->Remark()};
    });
    QObject::connect(&session, &GameSession::gameLost, highscores,
                     [&session, highscores, nameEntry](int seat, int turns) {
                         CheckHighscore(session, *highscores, *nameEntry, seat, turns);
                     });
    QObject::connect(&session, &GameSession::turnFinished, opponent, &OpponentWindow::PassTurn);

    const auto showHighscores = [&context, highscores] { context.runModal(*highscores); };
    QObject::connect(&main, &MainWindow::highscoreRequested, highscores, showHighscores);
    QObject::connect(windows.demo, &DemoDialog::highscoreRequested, highscores, showHighscores);
    QObject::connect(&main, &MainWindow::highscoreClearRequested, highscores,
                     &HighscoreWindow::LoeschenClick);
    QObject::connect(&main, &MainWindow::aboutRequested, windows.about,
                     [&context, about = windows.about] { context.runModal(*about); });
    QObject::connect(
        &main, &MainWindow::statisticsRequested, windows.statistics,
        [&context, statistics = windows.statistics] { context.runModal(*statistics); });

    QObject::connect(opponent, &OpponentWindow::mainWindowWanted, &main, [&main, opponent] {
        if (main.isVisible()) {
            main.activateWindow();
            if (!opponent->isWindow()) {
                main.Panel().TakeFocus();
            }
        }
    });
    ModeController* modes = windows.modes.get();
    QObject::connect(&main, &MainWindow::modeRequested, &main,
                     [modes](GameMode mode) { modes->Enter(mode); });
    QObject::connect(&main, &MainWindow::newGameForBothRequested, &main,
                     [modes] { modes->NewGameForBoth(); });
    QObject::connect(&main, &MainWindow::optionsRequested, &main,
                     [modes] { modes->EditOptions(); });
    QObject::connect(&main, &MainWindow::activated, &main, [modes] { modes->Activated(); });
    // Placed at the first activation beside the place the window asked for, the opponent moves
    // beside the place the window manager gave it.
    QObject::connect(&main, &MainWindow::frameSettled, &main, [modes] { modes->PlaceOpponent(); });
    QObject::connect(opponent, &OpponentWindow::closed, &main,
                     [modes] { modes->Enter(GameMode::OnePlayer); });
}

// The exact analysis advises the session, grades below both panels and is switched in the menu.
void AttachMoveAnalysis(GameWindows& windows) {
    GameSession& session = *windows.session;
    windows.analysis = new MoveAnalysis(session, &session);
    session.UseAdvisor(windows.analysis);
    for (PlayPanel* panel : {&windows.main->Panel(), &windows.opponent->Panel()}) {
        new GradeView(*panel, panel->Seat(), *windows.analysis, session);
    }
    AddAnalysisCommands(windows.main->ExtrasMenu(), *windows.analysis);
}

// The game the analysis window shows: the current one once a die has been rolled in it (a game
// that just ended stays the current record until the next new game), else the last that ended.
std::optional<GameRecord> CurrentOrLastGame(const GameSession& session) {
    const std::vector<RecordEvent>& events = session.Record().Events;
    const bool rolled = std::any_of(events.begin(), events.end(), [](const RecordEvent& event) {
        return event.Kind == RecordEventKind::Roll;
    });
    if (rolled || !session.LastFinishedGame()) {
        return session.Record();
    }
    return session.LastFinishedGame();
}

// The analysis of a whole game, a window of its own beside the game.
void AttachGameAnalysis(GameContext& context, GameWindows& windows) {
    windows.gameAnalysis = new GameAnalysisWindow(context.messages, windows.main.get());
    AddGameAnalysisCommand(windows.main->ExtrasMenu(), *windows.gameAnalysis,
                           [&session = *windows.session] { return CurrentOrLastGame(session); });
}

}  // namespace

OpponentPlace OpponentPlaceForPlatform() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
               ? OpponentPlace::InsideMainWindow
               : OpponentPlace::OwnWindow;
}

GameWindows CreateGameWindows(GameContext& context, const QString& dataFolder,
                              OpponentPlace opponentPlace) {
    GameWindows windows;
    windows.session =
        std::make_unique<GameSession>(context.rules, context.random, context.messages);
    windows.main = std::make_unique<MainWindow>(context, *windows.session);
    QWidget* owner = windows.main.get();
    windows.demo = new DemoDialog(*windows.session, owner);
    windows.about = new AboutBox(context, owner);
    windows.options = new OptionsDialog(context, owner);
    windows.highscores = new HighscoreWindow(context, dataFolder, owner);
    windows.nameEntry = new NameEntryDialog(context, owner);
    windows.opponent = new OpponentWindow(*windows.session, windows.main->Faces(), owner);
    if (opponentPlace == OpponentPlace::InsideMainWindow) {
        windows.main->DockBeside(*windows.opponent);
    }
    windows.statistics = new StatisticsWindow(context.messages, context.autoGame, context.rules,
                                              context.random, owner);
    windows.modes =
        std::make_unique<ModeController>(context, *windows.session, *windows.main,
                                         *windows.opponent, *windows.demo, *windows.options);
    AttachMoveAnalysis(windows);
    AttachGameAnalysis(context, windows);
    Connect(context, windows);
    return windows;
}

GameKeeper& KeepGames(GameWindows& windows, GameContext& context, const QString& dataFolder) {
    windows.keeper = new GameKeeper(windows, context, dataFolder);
    return *windows.keeper;
}

}  // namespace vandrel
