// Writing a phase down: scoring it into the sheet, ending the turn, offering a lost game to the
// highscore list.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "engine/rule_settings.h"
#include "ui/game_context.h"
#include "ui/highscore_window.h"
#include "ui/main_window.h"
#include "ui/name_entry_dialog.h"
#include "ui/play_panel.h"

namespace vandrel {

void PlayPanel::ButtonAuswertungClick(QObject* sender) {
    if (ConfirmSuggestion(sender)) {
        return;
    }
    MainWindow& main = *context_.mainWindow;
    switch (Phase) {
        case TurnPhase::tpBeforeRoll:
            Message(QStringLiteral("Bitte würfeln!"));
            return;
        case TurnPhase::tpSumming: {
            const int32_t excess = PipSum() - Rules.Limit;
            CollectNumber = excess >= 1 ? excess : 0;
            const int32_t entry = excess >= 1 ? 0 : excess;
            const int32_t ownTotal = main.AddToScore(Seat, entry);
            FinishEntry(*ButtonAuswertung, *EditAuswertung, excess);
            if (CollectNumber > 0) {
                // The turn goes on with collecting; it is counted when that is written down.
                SetPhase(TurnPhase::tpCollecting);
                return;
            }
            // The next seat's column gets its row for this turn too.
            main.AddToScore(NextSeat(), 0);
            GameOver = ownTotal < 0;
            break;
        }
        case TurnPhase::tpCollecting: {
            const int32_t collected = MatchingPips(CollectNumber);
            main.AddToScore(NextSeat(), -collected);
            FinishEntry(*ButtonAuswertung, *EditAuswertung, -collected);
            GameOver = main.SeatTotals[static_cast<std::size_t>(Seat)] < 0;
            break;
        }
    }
    ++TurnCount;
    CheckHighscore();
    SetPhase(TurnPhase::tpBeforeRoll);
    PassTurn();
}

int32_t PlayPanel::NextSeat() const {
    return (Seat + 1) % Rules.PlayerCount;
}

bool PlayPanel::ConfirmSuggestion(QObject* sender) {
    if (sender != nullptr) {
        return false;
    }
    if (IsDemoRunning(Rules) || IsComputerSeat()) {
        LabelEintrag->setText(QStringLiteral("Auswertung"));
        return false;
    }
    // The box stands below the suggestion button: the button's place in the window's client
    // area (below the menu bar, as the message service places boxes), less 80 to the left and
    // 32 further down.
    const auto* mainWindow = qobject_cast<const QMainWindow*>(window());
    const QWidget* clientArea = mainWindow != nullptr ? mainWindow->centralWidget() : window();
    const QPoint button = ButtonBerechne->mapTo(clientArea, QPoint(0, 0));
    const QPoint topLeft(button.x() - 80, button.y() + 32);
    return !context_.messages.ConfirmAt(QStringLiteral("Vorschlag: auswerten"), topLeft);
}

void PlayPanel::FinishEntry(QPushButton& button, QLineEdit& edit, int32_t result) {
    edit.setText(QString::number(result));
    button.setEnabled(false);
    RollCount = 0;
    ProgressBar1->setValue(0);
    ButtonWuerfeln->setEnabled(true);
    ButtonWuerfeln->setFocus();
    ButtonBerechne->setEnabled(false);
    // The computer leaves its dice lying so that its result stays visible until its next roll.
    if (!IsDemoRunning(Rules) && !IsComputerSeat()) {
        ResetDice();
    }
}

void PlayPanel::CheckHighscore() {
    if (!GameOver) {
        return;
    }
    HighscoreWindow& highscores = *context_.highscoreWindow;
    highscores.Tag = IsDemoRunning(Rules) ? 1 : 0;
    context_.nameEntry->EditName->setText(PlayerName());
    highscores.InsertScore(TurnCount);
    highscores.Tag = 0;
}

void PlayPanel::PassTurn() {
    if (Rules.PlayerCount < 2 || !context_.passTurn) {
        return;
    }
    context_.passTurn(*this);
}

}  // namespace vandrel
