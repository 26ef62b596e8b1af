#pragma once

#include <QDialog>
#include <functional>

#include "support/message_service.h"
#include "support/shell_service.h"
#include "support/text_file.h"
#include "ui/panel_registry.h"

namespace vandrel {

class AboutBox;
class DemoDialog;
class HighscoreWindow;
class MainWindow;
class NameEntryDialog;
class OpponentWindow;
class OptionsDialog;
class PlayPanel;

// Shows a dialog modally and returns its result. The program runs the dialog's own event loop;
// tests put a function in its place that fills in and closes the dialog without waiting.
using ModalRunner = std::function<int(QDialog&)>;

inline int RunDialogModally(QDialog& dialog) {
    return dialog.exec();
}

// What the windows of one run share: the services they talk to the user through, the windows
// that know each other, and the panels that play. Made once by the start-up and kept for the
// whole run; tests make their own.
class GameContext {
public:
    GameContext(MessageService& messageService, ShellService& shellService, EndProgram end)
        : messages(messageService), shell(shellService), endProgram(std::move(end)) {}

    MessageService& messages;
    ShellService& shell;
    EndProgram endProgram;
    ModalRunner runModal = RunDialogModally;

    PanelRegistry panels;

    // Set before any window exists; the main window's first activation clears it.
    bool firstActivation = true;

    MainWindow* mainWindow = nullptr;
    DemoDialog* demoDialog = nullptr;
    AboutBox* aboutBox = nullptr;
    OptionsDialog* optionsDialog = nullptr;
    HighscoreWindow* highscoreWindow = nullptr;
    NameEntryDialog* nameEntry = nullptr;
    OpponentWindow* opponentWindow = nullptr;

    // Hands the turn from a panel to the other seat's window once that window exists.
    std::function<void(PlayPanel&)> passTurn;
};

}  // namespace vandrel
