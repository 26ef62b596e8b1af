#pragma once

#include <QDialog>
#include <functional>

#include "engine/auto_game.h"
#include "engine/random.h"
#include "engine/rule_settings.h"
#include "support/message_service.h"
#include "support/shell_service.h"
#include "support/text_file.h"

namespace vandrel {

// Shows a dialog modally and returns its result. The program runs the dialog's own event loop;
// tests put a function in its place that fills in and closes the dialog without waiting.
using ModalRunner = std::function<int(QDialog&)>;

inline int RunDialogModally(QDialog& dialog) {
    return dialog.exec();
}

// What the windows of one run are given: the rules, the generator and the automatic game of the
// process, the services they talk to the user through, and how dialogs run. Made once by the
// start-up and kept for the whole run; tests make their own.
class GameContext {
public:
    GameContext(RuleSettings& ruleSettings, Random& generator, TAutoGame& automaticGame,
                MessageService& messageService, ShellService& shellService, EndProgram end)
        : rules(ruleSettings),
          random(generator),
          autoGame(automaticGame),
          messages(messageService),
          shell(shellService),
          endProgram(std::move(end)) {}

    RuleSettings& rules;
    Random& random;
    TAutoGame& autoGame;  // the statistics window's games and their statistics
    MessageService& messages;
    ShellService& shell;
    EndProgram endProgram;
    ModalRunner runModal = RunDialogModally;

    // Set before any window exists; the main window's first activation clears it.
    bool firstActivation = true;
};

}  // namespace vandrel
