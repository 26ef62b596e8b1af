#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QSlider;
class QTimer;

namespace vandrel {

class GameContext;
class PlayPanel;

// The window of the second seat. A second person plays on its panel in the two-player mode; in
// the player-against-computer mode its timer plays the computer's turns one visible step at a
// time, at the speed of its track bar.
class OpponentWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{150, 471};
    static constexpr int kTrackBarMaximum = 12;
    // "&Start" pressed during the computer's turn plans one more turn, up to this many.
    static constexpr int32_t kMostTargetTurns = 99999;

    // Sets up its panel as the next seat (seat 1, as the main window's panel came first) and
    // starts that seat's game.
    explicit OpponentWindow(GameContext& context, QWidget* parent = nullptr);
    ~OpponentWindow() override;

    void StopAndNewGame();
    void ButtonStartClick(QObject* sender);
    void Timer1Timer();
    void TrackBar1Change();
    // The last step of every finished turn of either panel.
    void PassTurn(PlayPanel& panel);
    void FormClose();

    PlayPanel& Panel() { return *Frame1; }

    // The timer's step counter: odd steps roll, even steps take dice out.
    int32_t StepCount = 0;
    // The computer seat's turn count at which the timer stops.
    int32_t TargetTurns = 0;

    PlayPanel* Frame1;
    QLabel* LabelSpeed;
    QSlider* TrackBar1;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void StopStep();
    void RollStep();
    void TakeOutStep();

    GameContext& context_;
    // A tick that arrives while a message or dialog opened by a step is still open must wait:
    // running a second step inside the first would roll or write down in the middle of a move.
    bool stepRunning_ = false;
};

}  // namespace vandrel
