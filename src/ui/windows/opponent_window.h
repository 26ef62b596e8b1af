#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <cstdint>

#include "ui/session/computer_turn.h"
#include "ui/widgets/die_image.h"

class QLabel;
class QSlider;

namespace vandrel {

class GameSession;
class MessageService;
class PlayPanel;

// The window of the second seat. A second person plays on its panel in the two-player mode; in
// the player-against-computer mode it shows the computer playing its turns one visible step at a
// time, at the speed of its track bar.
class OpponentWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{150, 471};
    static constexpr int kTrackBarMaximum = 12;

    // Sets up its panel as the next seat (seat 1, as the main window's panel came first) and
    // starts that seat's game.
    OpponentWindow(GameSession& session, const FacePictures& faces, QWidget* parent = nullptr);
    ~OpponentWindow() override;

    void StopAndNewGame();
    void ButtonStartClick(QObject* sender);
    void TrackBar1Change();
    // The last step of every finished turn of either seat.
    void PassTurn(int32_t seat);
    void FormClose();

    // The controls of the seat's driver: the computer's (speed, "&Start") against the computer,
    // the second person's for two players; the caption shows the seat's name.
    void ShowSeatControls();
    // Stops a running computer turn.
    void StopComputer();
    // Stands right beside the main window's frame and level with it, on the main window's screen;
    // the main window's frame margins stand in for its own until the window manager framed it.
    // Inside the main window (where the platform cannot place windows) it stands there already.
    void PlaceBeside(const QRect& mainFrame, const QMargins& mainMargins);
    // The seat's turn has come: its window is activated, or its panel takes the focus where the
    // window stands inside the main window.
    void TakeFocus();

    PlayPanel& Panel() { return *Frame1; }

    // The computer's run, kept with the game and taken up when the game is resumed.
    ComputerRun ComputerRunNow() const { return computer_->Run(); }
    void ResumeComputer(const ComputerRun& run);

signals:
    // The main window should take the focus.
    void mainWindowWanted();
    // The window was closed: the program returns to the one-player mode.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateControls();
    void StopStep();

    PlayPanel* Frame1;
    QLabel* LabelSpeed;
    QSlider* TrackBar1;

    GameSession& session_;
    ComputerTurn* computer_;
    // Where it was last placed beside the main window, and with which frame of its own.
    QRect besideFrame_;
    QMargins besideMargins_;
    QMargins placedWithMargins_;
};

}  // namespace vandrel
