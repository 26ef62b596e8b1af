#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "play/computer_steps.h"
#include "play/record/game_record.h"

class QTimer;

namespace vandrel {

class GameSession;

// The computer playing one seat of the session step by step, one step per tick of its timer at
// the speed its window's slider sets. The opponent window shows it on seat 1, where it plays the
// turns it was asked for while the seat is the computer opponent's; the demo shows it on seat 0,
// where it plays game after game until it is stopped.
class ComputerTurn : public QObject {
    Q_OBJECT

public:
    enum class Role : uint8_t { Opponent, Demo };

    // "&Start" pressed during the opponent's turn plans one more turn, up to this many.
    static constexpr int32_t kMostTargetTurns = 99999;

    ComputerTurn(GameSession& session, Role role, QObject* parent = nullptr);

    int32_t Seat() const { return seat_; }
    ComputerSteps& Steps() { return steps_; }

    // The speed of a slider at this position; its fastest position steps as often as it can.
    void SetSpeed(int position, int maximum);
    bool IsRunning() const;
    // Starts the timer; the first step does not wait for the interval.
    void Start();
    void Stop();

    // The opponent plays one turn from a new roll, and stops when the seat's turn count reaches
    // the target.
    void PlayOneTurn();
    // One more turn after the planned ones; false when the most are planned already.
    bool PlanOneMoreTurn();
    int32_t TargetTurns() const { return targetTurns_; }

    // Where the computer's run stands, to be kept with the game.
    ComputerRun Run() const;
    // Takes up a kept run where it stood: its step and target, and the timer running if it ran
    // (its next step comes with the timer's next tick).
    void Resume(const ComputerRun& run);

    // One tick of the timer: a step of the turn, or the stop once nothing is left to play. A tick
    // that arrives while a message or dialog opened by a step is open is dropped, as a second step
    // inside the first would roll or write down in the middle of a move.
    void Tick();

signals:
    // A step was played.
    void stepped();
    // The opponent stopped: its planned turns are played, or the seat is no longer the
    // computer's.
    void stopped();

private:
    bool NothingLeftToPlay() const;
    // Gathers, rolls, or takes out (writing down when the suggestion stops), showing on the
    // seat's panel what the role shows.
    void PlayStep();

    GameSession& session_;
    Role role_;
    int32_t seat_;
    ComputerSteps steps_;
    QTimer* timer_;
    int32_t targetTurns_ = 0;
    bool tickRunning_ = false;
};

}  // namespace vandrel
