#pragma once

#include "play/game_mode.h"
#include "play/record/game_record.h"

namespace vandrel::testing {

// A game small enough to work out by hand. One player, two dice, two rolls, limit 12, no start
// points: only a double six costs nothing, anything else ends the game. Best play keeps a six and
// rolls the other die, so a turn costs nothing with chance 1/36 + 10/36 * 1/6 = 2/27, and the game
// lasts 1 / (1 - 2/27) = 27/25 = 1.08 turns on average.
//
// Anna rolls 6 and 3 (now worth 1 + 1.08/6 = 1.18: luck +0.10), sets the 3 aside instead of the
// 6 (no way to 12 any more: worth 1, a cost of 0.18), rolls a 5 (luck 0) and writes down 8: four
// points below zero, the game is over after one turn. 1 - 1.08 = 0.10 - 0.18.
inline constexpr double kSmallGameExpectedTurns = 27.0 / 25.0;
inline constexpr double kSmallGameKeepSix = 1.0 + kSmallGameExpectedTurns / 6.0;

inline GameRecord SmallGame() {
    GameRecord record;
    record.Rules.DiceCount = 2;
    record.Rules.MaxRolls = 2;
    record.Rules.Limit = 12;
    record.Rules.StartPoints = 0;
    WriteMode(record.Rules, GameMode::OnePlayer);
    record.Names = {"Anna", "Bert"};
    record.Events = {
        SeatEvent(RecordEventKind::NewGame, 0),
        RollEvent(0, {6, 3, 0, 0, 0, 0}),
        DieEvent(RecordEventKind::TakeOut, 0, 2),
        RollEvent(0, {5, 3, 0, 0, 0, 0}),
        WriteDownEvent(0, -4),
    };
    record.Finished = true;
    return record;
}

// A duel against the computer worked out by hand: one die, one roll, limit 6, no start points.
// Every turn is a single roll that only a six survives, so the seat to move wins with
// W = 1/6 * (1 - W) = 1/7, whoever plays. Anna rolls a six (now 1 - 1/7 = 6/7: luck +5/7); the
// computer rolls a three (its 1/7 falls to 0) and is out: Anna wins, 1 - 1/7 = 5/7 + 1/7.
inline GameRecord TinyDuel() {
    GameRecord record;
    record.Rules.DiceCount = 1;
    record.Rules.MaxRolls = 1;
    record.Rules.Limit = 6;
    record.Rules.StartPoints = 0;
    WriteMode(record.Rules, GameMode::AgainstComputer);
    record.Names = {"Anna", "Computer"};
    record.Events = {
        SeatEvent(RecordEventKind::NewGame, 0), SeatEvent(RecordEventKind::NewGame, 1),
        RollEvent(0, {6, 0, 0, 0, 0, 0}),       WriteDownEvent(0, 0),
        RollEvent(1, {3, 0, 0, 0, 0, 0}),       WriteDownEvent(1, -3),
    };
    for (RecordEvent& event : record.Events) {
        event.ByComputer = event.Seat == 1;
    }
    record.Finished = true;
    return record;
}

}  // namespace vandrel::testing
