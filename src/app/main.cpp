// Start-up: rules and expected sums first, then the windows in their fixed order, then the event
// loop. Closing the main window ends the program; the game in progress is kept at the end, to be
// taken up at the next start, unless the player turned that off.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/command_line.h"
#include "app/platform_start_guard.h"
#include "engine/auto_game.h"
#include "engine/expected_sum.h"
#include "engine/random.h"
#include "engine/rule_settings.h"
#include "support/display_check.h"
#include "support/game_fonts.h"
#include "support/program_paths.h"
#include "support/qt_german.h"
#include "support/shell_service.h"
#include "support/widgets/message_box_service.h"
#include "ui/app/game_keeping.h"
#include "ui/app/game_windows.h"
#include "ui/icons/command_icons.h"
#include "ui/services/game_context.h"
#include "ui/widgets/marker_contrast_style.h"
#include "ui/windows/main_window.h"

int main(int argc, char** argv) {
    // --version and --help answer without a display and end the program.
    if (const std::optional<int> status = vandrel::AnswerCommandLine(argc, argv, stdout, stderr)) {
        return *status;
    }
    vandrel::Rules = vandrel::RuleSettings{};
    vandrel::ExpectedSums();

    // Without a screen the window toolkit would abort; one line of the game's own instead.
    if (const std::optional<QString> missing = vandrel::MissingDisplayText()) {
        std::fprintf(stderr, "%s\n", missing->toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    // A screen that is named but cannot be opened (a DISPLAY without a server) is told the same
    // way, not by the toolkit's abort.
    std::optional<vandrel::PlatformStartGuard> startGuard(std::in_place);
    QApplication app(argc, argv);
    startGuard.reset();
    vandrel::InstallQtGermanTranslation();
    vandrel::LoadWineFonts();
    // Check boxes and slider ticks that show on a dark desktop too.
    vandrel::UseMarkerContrastStyle();
    QApplication::setApplicationName(QStringLiteral("Vandrel"));
    QApplication::setWindowIcon(vandrel::ApplicationIcon());
    // The desktop finds the entry and icon of the running window by this name (Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vandrel"));

    vandrel::MessageBoxService messages;
    vandrel::DesktopShell shell;
    // An installation error ends the program: the remaining windows are still created, then the
    // event loop stops at once (or does not start).
    bool endRequested = false;
    // The only seeding of the generator in the program.
    vandrel::GlobalRandom().Seed(vandrel::ClockSeed());
    vandrel::GameContext context(vandrel::Rules, vandrel::GlobalRandom(), vandrel::AutoGame(),
                                 messages, shell, [&endRequested] {
                                     endRequested = true;
                                     QCoreApplication::quit();
                                 });

    // Main window, demo, About box, options, highscore list, name entry, opponent window,
    // statistics window; the dialogs belong to the main window and go with it.
    const QString dataFolder = vandrel::DataFolder();
    vandrel::GameWindows windows = vandrel::CreateGameWindows(context, dataFolder);
    vandrel::MainWindow* mainWindow = windows.main.get();
    messages.SetParent(mainWindow);

    if (endRequested) {
        return EXIT_FAILURE;
    }
    vandrel::GameKeeper& keeper = vandrel::KeepGames(windows, context, dataFolder);
    // Its first activation places the opponent window beside it and takes up the kept game, or
    // opens the game against the computer.
    mainWindow->show();
    const int status = QApplication::exec();
    // A failed save has been told; the program ends all the same.
    (void)keeper.SaveNow();
    return status;
}
