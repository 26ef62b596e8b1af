#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "doubles/recording_message_service.h"
#include "doubles/recording_shell.h"
#include "engine/auto_game.h"
#include "engine/random.h"
#include "engine/rule_settings.h"
#include "play/score_book.h"
#include "support/config_file.h"
#include "ui/app/game_windows.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/highscore_window.h"
#include "ui/dialogs/name_entry_dialog.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/panel/play_panel.h"
#include "ui/panel/score_sheet_view.h"
#include "ui/services/game_context.h"
#include "ui/windows/demo_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/opponent_window.h"

namespace vandrel::testing {

// Passes every message on to the service of the moment: the recorder, or real message boxes for
// a test of what a box does to the windows around it.
class SwitchableMessages final : public MessageService {
public:
    explicit SwitchableMessages(MessageService& target) : target_(&target) {}
    void SwitchTo(MessageService& target) { target_ = &target; }

    void ShowInformation(const QString& text) override { target_->ShowInformation(text); }
    void ShowError(const QString& text) override { target_->ShowError(text); }
    bool ConfirmAt(const QString& text, QPoint topLeft) override {
        return target_->ConfirmAt(text, topLeft);
    }
    bool AskYesNo(const QString& text) override { return target_->AskYesNo(text); }
    bool AskBetween(const QString& text, const QString& first, const QString& second) override {
        return target_->AskBetween(text, first, second);
    }

private:
    MessageService* target_;
};

// One run of the game as the start-up makes it, on a fresh data folder, with every message
// recorded and every modal dialog handled without waiting.
class GameFixture : public GameWindows {
public:
    enum class Start {
        // Most tests play one seat: the first activation is taken as done and the one-player
        // command (F3) has run, so no opponent window is shown and no name is written.
        OnePlayer,
        // As the program opens: the first activation places the opponent window and switches
        // to the player-against-computer mode.
        AsTheProgramOpens,
        // As the program opens, keeping the game in the data folder: the first activation takes
        // up a kept game if there is one. The generator is seeded before, so that a kept
        // generator's state takes its place.
        KeepingGames,
        // The same, but the first activation comes as in the program: when the test shows and
        // activates the main window.
        KeepingGamesWhenShown,
    };

    // The opponent's panel stands where the platform lets it stand, unless a test asks for a
    // place (the main window's inside, as on Wayland).
    explicit GameFixture(const std::function<void(const QString& dataFolder)>& prepareFiles = {},
                         Start start = Start::OnePlayer,
                         OpponentPlace opponentPlace = OpponentPlaceForPlatform());
    explicit GameFixture(Start start, OpponentPlace opponentPlace = OpponentPlaceForPlatform())
        : GameFixture({}, start, opponentPlace) {}
    ~GameFixture();

    QTemporaryDir folder;
    RecordingMessageService messages;
    // What the windows receive: the recorder, unless a test switches to real boxes.
    SwitchableMessages messagesInUse{messages};
    RecordingShell shell;
    int endProgramCalls = 0;
    // The run's own rules, generator and automatic game, which the windows receive; the rules
    // start from their defaults, the generator from a fixed seed. The automatic game is too large
    // for the stack.
    RuleSettings rules;
    Random random;
    std::unique_ptr<TAutoGame> autoGame = std::make_unique<TAutoGame>();
    GameContext context;

    // The names of the dialogs shown modally, in order.
    QStringList modalDialogs;
    // What the person types into the name entry before pressing "Ok"; empty keeps the proposal.
    QString nameToType;
    // What happens while a dialog other than the name entry is open (fill it in, drive its
    // timer, close it). Without it the dialog closes at once with its last result.
    std::function<void(QDialog&)> whileOpen;

    PlayPanel& Panel() { return main->Panel(); }
    PlayPanel& OpponentPanel() { return opponent->Panel(); }
    ScoreSheet& Sheet() { return main->Sheet(); }
    ScoreSheetModel& SheetModel() { return session->Sheet(); }
    ScoreBook& Book() { return session->Book(); }
    QString DataFolderPath() const;
    QString ConfigPath() const;

    // Presses a button of seat 0's panel with the mouse.
    void Click(const char* buttonName);
    void ClickCupDie(int dieNumber);
    void ClickTableDie(int dieNumber);

    // Rolls with the mouse; the dice in the cup show the values, die by die, as the seeded
    // generator draws them.
    void RollTo(std::initializer_list<int32_t> cupValues);

    // Seeds the generator so that the next rolls give these faces, one die after the other.
    void SeedForFaces(const std::vector<int32_t>& faces);

    QStringList MessageTexts() const;
    void ForgetMessages();

    // The texts of a sheet's column from row 1 down to its last filled row.
    QStringList Column(int column) const;

    // The main window and the opponent window side by side, for the documentation's pictures.
    QPixmap BothWindows() const;

private:
    int RunModal(QDialog& dialog);
    std::size_t forgottenMessages_ = 0;
};

// Where the panel's dice in play lie, die 1 first: 'c' in the cup, 't' on the table.
QString Places(const PlayPanel& panel, const RuleSettings& rules);

}  // namespace vandrel::testing
