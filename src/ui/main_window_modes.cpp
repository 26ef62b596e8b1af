// The four game modes, the new game for both seats, the options, the About box and the first
// activation, which opens the game against the computer.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "engine/rule_settings.h"
#include "support/config_names.h"
#include "ui/about_box.h"
#include "ui/demo_dialog.h"
#include "ui/game_context.h"
#include "ui/main_window.h"
#include "ui/opponent_window.h"
#include "ui/options_dialog.h"
#include "ui/play_panel.h"
#include "ui/score_sheet.h"

namespace vandrel {

// Section and key are read as Latin-1, the default name as UTF-8, so only the default may hold
// characters beyond Latin-1.
void MainWindow::SetPlayerName(PlayPanel& panel, const char* key, const char* defaultName) {
    panel.SetPlayerName(Config().ReadString(QLatin1String(kNamesSection), QLatin1String(key),
                                            QString::fromUtf8(defaultName)));
}

// The action is looked up by object name and used at once, so an action of exactly this name must
// exist below this window.
void MainWindow::CheckModeButton(const char* actionName) {
    findChild<QAction*>(QLatin1String(actionName))->setChecked(true);
}

void MainWindow::FileNewAlleExecute() {
    FileNew1Execute();
    OpponentWindow& opponent = *context_.opponentWindow;
    if (Rules.PlayerCount > 1) {
        opponent.show();
    }
    // This runs in the one-player modes too, where the window stays hidden, so both seats start
    // over together. It also stops a computer turn that is still running.
    opponent.StopAndNewGame();
    // Showing the opponent can take the activation away, so this window asks for it back
    // afterwards.
    activateWindow();
    setFocus();
    StringGrid1->SetRowCount(ScoreSheet::kDesignRowCount);
    StringGrid1->ShowFirstRow();
}

// Besides being a command, this is where closing the opponent's window and leaving the demo end
// up.
void MainWindow::ToolButtonSpieler1Click() {
    CheckModeButton("ActionSpieler1");
    Rules.PlayerCount = 1;
    Rules.ComputerPlays = 0;
    if (context_.opponentWindow != nullptr) {
        context_.opponentWindow->hide();
    }
    // Column 0 comes before the seats, and a seat's totals stand in column seat + 1. Two columns
    // therefore show seat 0 alone, three show both seats.
    StringGrid1->SetColumnCount(2);
    SetPlayerName(*Frame1, kKeySpieler1, kDefaultSpieler1);
}

void MainWindow::ToolButtonSpielerComputerClick() {
    CheckModeButton("ActionSpielerComputer1");
    Rules.PlayerCount = 2;
    Rules.ComputerPlays = 1;
    SetPlayerName(*Frame1, kKeySpieler1, kDefaultSpieler1);
    OpponentWindow& opponent = *context_.opponentWindow;
    PlayPanel& computer = opponent.Panel();
    opponent.show();
    SetPlayerName(computer, kKeyComputer2, kDefaultComputer2);
    // The timer makes the computer's moves by calling the panel's handlers directly, so the person
    // gets no use of these two buttons. The roll button stays as the start button unless the game
    // is over.
    computer.ButtonAuswertung->setEnabled(false);
    computer.ButtonBerechne->setEnabled(false);
    computer.ButtonWuerfeln->setText(QStringLiteral("&Start"));
    computer.ButtonWuerfeln->setEnabled(!computer.GameOver);
    opponent.LabelSpeed->show();
    opponent.TrackBar1->show();
    // The title reads the name back from the panel, so the name has to be set first.
    opponent.setWindowTitle(computer.PlayerName() + QStringLiteral(" - Vandrel"));
    activateWindow();
    StringGrid1->SetColumnCount(3);
}

void MainWindow::ToolButtonSpieler2Click() {
    CheckModeButton("ActionSpieler2");
    Rules.PlayerCount = 2;
    Rules.ComputerPlays = 0;
    SetPlayerName(*Frame1, kKeySpieler1, kDefaultSpieler1);
    OpponentWindow& opponent = *context_.opponentWindow;
    PlayPanel& second = opponent.Panel();
    opponent.show();
    // A seat that never started a game gets one now.
    if (StringGrid1->Cell(second.Seat + 1, 1).isEmpty()) {
        opponent.StopAndNewGame();
    }
    SetPlayerName(second, kKeySpieler2, kDefaultSpieler2);
    // The mode can change in the middle of a turn, and the computer mode leaves both buttons
    // disabled. They come back only if this seat has rolled: with a roll count of 2 they are
    // enabled, with 0 they are not.
    const bool hasRolled = second.RollCount > 0;
    second.ButtonAuswertung->setEnabled(hasRolled);
    second.ButtonBerechne->setEnabled(hasRolled);
    second.ButtonWuerfeln->setText(QStringLiteral("&Würfeln"));
    opponent.LabelSpeed->hide();
    opponent.TrackBar1->hide();
    opponent.setWindowTitle(second.PlayerName() + QStringLiteral(" - Vandrel"));
    activateWindow();
    StringGrid1->SetColumnCount(3);
}

void MainWindow::ToolButtonDemoClick() {
    CheckModeButton("ActionDemo1");
    Rules.PlayerCount = 1;
    Rules.ComputerPlays = 1;
    // The opponent's timer is not stopped here. If it is running, its next tick sees that the
    // player count is no longer 2 and stops it.
    context_.opponentWindow->hide();
    StringGrid1->SetColumnCount(2);
    SetPlayerName(*Frame1, kKeyComputer1, kDefaultComputer1);
    DemoDialog& demo = *context_.demoDialog;
    // The dialog shows the computer's name, so the panel must have received it before this line.
    demo.EditName->setText(Frame1->PlayerName());
    // The computer plays this seat until the dialog is closed.
    context_.runModal(demo);
    // Leaves the demo for the one-player mode, which clears the computer flag and gives the panel
    // the person's name again.
    ToolButtonSpieler1Click();
}

void MainWindow::Options1Execute() {
    if (!context_.optionsDialog->EditSettings(Rules.PlayerCount, Rules.ComputerPlays, Rules.Limit,
                                              Rules.StartPoints, Rules.DiceCount, Rules.MaxRolls)) {
        return;
    }
    // A computer turn must not go on while the dice and the mode change beneath it.
    context_.opponentWindow->Timer1->stop();
    for (int32_t seat = 0; seat < context_.panels.Count(); ++seat) {
        PlayPanel& panel = context_.panels.At(seat);
        // Both seats' roll counters follow the number of rolls, so that neither overflows.
        panel.ProgressBar1->setMaximum(Rules.MaxRolls);
        // The loop covers every possible die, not just those in play, so that it both removes and
        // restores dice. With a count of 5, dice 1 to 5 take part and any above are taken out,
        // whatever the count was before.
        for (int n = 1; n <= kMaxDice; ++n) {
            panel.Die(n).SetTakesPart(n <= Rules.DiceCount);
        }
    }
    // The chosen mode is entered anew even when it did not change.
    if (Rules.PlayerCount == 1 && Rules.ComputerPlays == 0) {
        ToolButtonSpieler1Click();
    } else if (Rules.PlayerCount == 2 && Rules.ComputerPlays == 1) {
        ToolButtonSpielerComputerClick();
    } else if (Rules.PlayerCount == 2 && Rules.ComputerPlays == 0) {
        ToolButtonSpieler2Click();
    } else if (Rules.PlayerCount == 1 && Rules.ComputerPlays == 1) {
        // Entering the demo opens its dialog, so in this mode the options command returns only
        // after the demo has ended.
        ToolButtonDemoClick();
    }
}

void MainWindow::HelpAbout1Execute() {
    context_.runModal(*context_.aboutBox);
}

void MainWindow::FormActivate() {
    if (!context_.firstActivation) {
        return;
    }
    // Cleared before anything else, because entering the mode below activates this window again
    // and that must not repeat the setup.
    context_.firstActivation = false;
    // The opponent stands right beside this window, level with it as designed.
    OpponentWindow& opponent = *context_.opponentWindow;
    // Left plus width is the first pixel beside the frame: a frame at 100 that is 440 wide puts
    // the opponent at 540.
    opponent.move(frameGeometry().left() + frameGeometry().width(), opponent.y());
    ToolButtonSpielerComputerClick();
}

}  // namespace vandrel
