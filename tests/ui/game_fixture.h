#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "doubles/recording_message_service.h"
#include "doubles/recording_shell.h"
#include "ui/game_context.h"
#include "ui/highscore_window.h"
#include "ui/main_window.h"
#include "ui/name_entry_dialog.h"
#include "ui/play_panel.h"
#include "ui/score_sheet.h"

namespace vandrel::testing {

// One run of the game as the start-up makes it, on a fresh data folder, with every message
// recorded and every modal dialog handled without waiting. The rules start from their defaults
// and the generator from a fixed seed.
class GameFixture {
public:
    explicit GameFixture(const std::function<void(const QString& dataFolder)>& prepareFiles = {});
    ~GameFixture();

    QTemporaryDir folder;
    RecordingMessageService messages;
    RecordingShell shell;
    int endProgramCalls = 0;
    GameContext context;

    // The names of the dialogs shown modally, in order.
    QStringList modalDialogs;
    // What the person types into the name entry before pressing "Ok"; empty keeps the proposal.
    QString nameToType;

    std::unique_ptr<MainWindow> main;
    HighscoreWindow* highscores = nullptr;
    NameEntryDialog* nameEntry = nullptr;

    PlayPanel& Panel() { return main->Panel(); }
    ScoreSheet& Sheet() { return main->Sheet(); }
    QString DataFolderPath() const;
    QString ConfigPath() const;

    // Presses a button of seat 0's panel with the mouse.
    void Click(const char* buttonName);
    void ClickCupDie(int dieNumber);
    void ClickTableDie(int dieNumber);

    // Gives the dice 1, 2, ... the values, as if they had been rolled so.
    void SetDice(std::initializer_list<int32_t> values);
    // Rolls with the mouse, then shows the values on the dice that were in the cup.
    void RollTo(std::initializer_list<int32_t> cupValues);

    // Seeds the generator so that the next rolls give these faces, one die after the other.
    static void SeedForFaces(const std::vector<int32_t>& faces);

    QStringList MessageTexts() const;
    void ForgetMessages();

    // The column of a seat from row 1 down to its last filled row.
    QStringList Column(int column) const;

private:
    int RunModal(QDialog& dialog);
    std::size_t forgottenMessages_ = 0;
};

}  // namespace vandrel::testing
