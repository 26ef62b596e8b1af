#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "ui/session/computer_turn.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

namespace vandrel {

class GameSession;

// The control desk of the demo, in which the computer plays the main window's seat alone, game
// after game. While the dialog is open it shows the computer playing the turns step by step; the
// desk renames the demo player, sets the speed, halts at the end of a game and resumes.
class DemoDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{225, 170};
    static constexpr int kTrackBarMaximum = 23;

    explicit DemoDialog(GameSession& session, QWidget* parent = nullptr);
    ~DemoDialog() override;

    void FormShow();
    void FormClose();
    void TrackBar1Change();
    void CheckBoxEndeStopClick();
    void ButtonWeiterClick();
    void SpeedButton1Click();
    void EditNameChange(const QString& name);

    // The demo player's name as seat 0 carries it.
    void ShowPlayerName(const QString& name);

    // The demo's run, kept with the game; the next opening of the dialog takes up the given one
    // where it stood instead of starting anew (halted, it waits for "&Start").
    ComputerRun ComputerRunNow() const { return computer_->Run(); }
    void ResumeRunAtNextShow(const ComputerRun& run) { runToResume_ = run; }

public slots:
    void done(int result) override;

signals:
    void highscoreRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    // After each step: a finished game halts the demo while the box asks for it.
    void HaltAtGameEnd();

    QLabel* Label2;
    QLineEdit* EditName;
    QLabel* Label1;
    QSlider* TrackBar1;
    QCheckBox* CheckBoxEndeStop;
    QToolButton* SpeedButton1;
    QPushButton* ButtonWeiter;
    QPushButton* Button1;

    GameSession& session_;
    ComputerTurn* computer_;
    std::optional<ComputerRun> runToResume_;
};

}  // namespace vandrel
