/*
 * Runs the second seat's window and, in the game against the computer, plays that seat by timer.
 * Each tick does one step, a roll or a taking out of dice, until the panel's turn count reaches
 * the planned target. The window registers itself in the shared context and installs the hook
 * through which a finished turn on one panel hands over to the other. Ticks and button clicks act
 * on the same panel, so the timer's state decides whether a click starts a turn or extends the
 * plan.
 */
#include "ui/opponent_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QTimer>
#include <algorithm>

#include "engine/rule_settings.h"
#include "support/game_fonts.h"
#include "ui/game_context.h"
#include "ui/main_window.h"
#include "ui/play_panel.h"
#include "ui/timer_speed.h"

namespace vandrel {

OpponentWindow::OpponentWindow(GameContext& context, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      context_(context) {
    context_.opponentWindow = this;
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Vandrel"));
    setFont(TahomaFont(11));
    setFixedSize(kClientSize);
    move(549, 77);
    // Creates the panel, slider and timer that the calls below use; the member pointers have no
    // value before this.
    CreateControls();

    Frame1->Setup(*this);
    StopAndNewGame();
    // The slider got its value before its signal was connected, so the timer's interval is taken
    // from it here, replacing the 2000 ms set at creation.
    TrackBar1Change();
    context_.passTurn = [this](PlayPanel& panel) { PassTurn(panel); };
}

OpponentWindow::~OpponentWindow() {
    // The hook captures this window and must not outlive it. The test leaves the context alone if
    // another window has registered since.
    if (context_.opponentWindow == this) {
        context_.opponentWindow = nullptr;
        context_.passTurn = nullptr;
    }
}

void OpponentWindow::CreateControls() {
    Frame1 = new PlayPanel(context_, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(1, 2, 147, 411);
    // Moved left, the label also gets the room up to the panel's edge: "Würfel rausgenommen" is
    // wider than the main panel's label. A font wider than Tahoma moves it further left, as far
    // as the text needs.
    QLabel& entry = *Frame1->LabelEintrag;
    // The label's right edge stays at the panel's edge. The panel is 147 wide, so the label gets
    // at least 114; a text needing 130 makes it start at 17.
    const int entryWidth =
        std::max(Frame1->width() - 33,
                 entry.fontMetrics().horizontalAdvance(QStringLiteral("Würfel rausgenommen")));
    entry.setGeometry(Frame1->width() - entryWidth, entry.y(), entryWidth, entry.height());
    Frame1->ButtonBerechne->move(Frame1->ButtonBerechne->x(), 338);
    // This seat's roll button starts the computer's turn when the computer plays it.
    disconnect(Frame1->ButtonWuerfeln, &QPushButton::clicked, Frame1, nullptr);
    // The panel's own connection is removed first, otherwise one click would run both handlers.
    connect(Frame1->ButtonWuerfeln, &QPushButton::clicked, this,
            [this] { ButtonStartClick(Frame1->ButtonWuerfeln); });

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(8, 427, 134, 33);
    TrackBar1->setRange(0, kTrackBarMaximum);
    TrackBar1->setPageStep(4);
    TrackBar1->setValue(2);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->hide();
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    LabelSpeed = new QLabel(QStringLiteral("&Geschwindigkeit"), this);
    LabelSpeed->setObjectName(QStringLiteral("LabelSpeed"));
    LabelSpeed->move(8, 414);
    LabelSpeed->adjustSize();
    LabelSpeed->setBuddy(TrackBar1);
    LabelSpeed->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &OpponentWindow::Timer1Timer);
}

void OpponentWindow::StopAndNewGame() {
    Timer1->stop();
    Frame1->NewGame();
}

void OpponentWindow::TrackBar1Change() {
    // On a running timer, the change also restarts the wait with the new interval.
    Timer1->setInterval(SpeedInterval(TrackBar1->value(), TrackBar1->maximum()));
}

void OpponentWindow::ButtonStartClick(QObject* sender) {
    if (Frame1->GameOver) {
        context_.messages.ShowInformation(QStringLiteral("Das Spiel ist aus."));
        return;
    }
    if (!IsComputerOpponent(Rules)) {
        Frame1->ButtonWuerfelnClick(sender);
        return;
    }
    if (Timer1->isActive()) {
        context_.messages.ShowInformation(QStringLiteral("Berechnung ist bereits gestartet."));
        // The start button can be pressed during a running turn once the mode has been entered
        // again, which enables it. A target of 5 then becomes 6, and the computer plays two turns
        // in a row.
        if (TargetTurns < kMostTargetTurns) {
            ++TargetTurns;
        }
        return;
    }
    // An odd count makes the first step a roll.
    StepCount = 1;
    activateWindow();
    // Plans exactly one turn: a panel with 4 finished turns stops at 5.
    TargetTurns = Frame1->TurnCount + 1;
    Timer1->start();
    Frame1->ButtonWuerfeln->setEnabled(false);
    // The first step does not wait for the interval.
    Timer1Timer();
}

void OpponentWindow::Timer1Timer() {
    if (stepRunning_) {
        return;
    }
    // The flag returns to false on every way out of this function, also after the early stop.
    const QScopedValueRollback<bool> running(stepRunning_, true);
    // Changing the mode does not have to stop the timer, because the next tick notices the new
    // rules here.
    if (Frame1->TurnCount >= TargetTurns || Rules.ComputerPlays == 0 || Rules.PlayerCount != 2) {
        StopStep();
    } else if (StepCount % 2 != 0) {
        RollStep();
    } else {
        TakeOutStep();
    }
}

void OpponentWindow::StopStep() {
    Timer1->stop();
    Frame1->LabelEintrag->clear();
    // No roll means that no turn is in progress. A turn stopped halfway keeps its dice as they
    // lie.
    if (Frame1->RollCount == 0) {
        Frame1->ResetDice();
    }
    // Only a completed plan hands the activation back to the main window; a stop caused by a
    // change of mode does not.
    if (Frame1->TurnCount >= TargetTurns) {
        Frame1->ButtonWuerfeln->setEnabled(!Frame1->GameOver);
        if (context_.mainWindow != nullptr) {
            context_.mainWindow->activateWindow();
        }
    }
}

void OpponentWindow::RollStep() {
    bool ready = true;
    if (Frame1->RollCount == 0) {
        // The dice the last write-down left lying are gathered one step before the roll, so
        // that the person sees them go back into the cup.
        for (int n = 1; n <= DiceInPlay(Rules); ++n) {
            if (!Frame1->Die(n).IsInCup()) {
                Frame1->Die(n).PutInCup();
                ready = false;
            }
        }
    }
    if (ready && Frame1->RollCount < Rules.MaxRolls && !Frame1->GameOver) {
        Frame1->ButtonWuerfelnClick(nullptr);
        Frame1->LabelEintrag->setText(QStringLiteral("Gewürfelt"));
    } else {
        // Cancels the increment below, so the count stays odd. At count 1 with dice still lying,
        // this tick gathers them and leaves 1; the next tick rolls and makes it 2, which is a step
        // for taking out.
        --StepCount;  // the next tick tries to roll again
    }
    ++StepCount;
}

void OpponentWindow::TakeOutStep() {
    if (Frame1->RollCount > 0) {
        Frame1->LabelEintrag->setText(QStringLiteral("Würfel rausgenommen"));
        Frame1->ButtonBerechneClick(nullptr);
    }
    // Counts on even when nothing was rolled, so the following step is a roll.
    ++StepCount;
}

// After seat 0's turn, the computer starts or the second person's window comes forward, but only
// while this window is visible, its game is not over and no computer turn is running. After this
// seat's turn, the main window comes forward.
void OpponentWindow::PassTurn(PlayPanel& panel) {
    MainWindow* main = context_.mainWindow;
    if (main != nullptr && panel.OwnerForm == main) {
        if (isVisible() && !Frame1->GameOver && !Timer1->isActive()) {
            if (IsComputerOpponent(Rules)) {
                ButtonStartClick(nullptr);
            } else {
                activateWindow();
            }
        }
    } else if (panel.OwnerForm == this && main != nullptr && main->isVisible()) {
        main->activateWindow();
    }
}

// Closing the window means going on alone: the one-player mode hides this window and shrinks the
// score sheet to one seat.
void OpponentWindow::FormClose() {
    Timer1->stop();
    if (context_.mainWindow != nullptr) {
        context_.mainWindow->ToolButtonSpieler1Click();
    }
}

void OpponentWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

}  // namespace vandrel
