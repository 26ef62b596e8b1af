/*
 * Builds the windows of a run and returns them in one struct. The main window comes first because
 * it is the Qt parent of the others, which are therefore held as plain pointers and must not be
 * deleted separately.
 */
#include "ui/game_windows.h"

#include "ui/about_box.h"
#include "ui/demo_dialog.h"
#include "ui/game_context.h"
#include "ui/highscore_window.h"
#include "ui/name_entry_dialog.h"
#include "ui/opponent_window.h"
#include "ui/options_dialog.h"

namespace vandrel {

GameWindows CreateGameWindows(GameContext& context, const QString& dataFolder) {
    GameWindows windows;
    windows.main = std::make_unique<MainWindow>(context);
    QWidget* owner = windows.main.get();
    windows.demo = new DemoDialog(context, owner);
    windows.about = new AboutBox(context, owner);
    windows.options = new OptionsDialog(context, owner);
    windows.highscores = new HighscoreWindow(context, dataFolder, owner);
    // Entered in the context at once, so windows constructed after this one can already find it
    // there.
    context.highscoreWindow = windows.highscores;
    windows.nameEntry = new NameEntryDialog(context, owner);
    context.nameEntry = windows.nameEntry;
    windows.opponent = new OpponentWindow(context, owner);
    return windows;
}

}  // namespace vandrel
