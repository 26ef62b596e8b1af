#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rule_settings.h"
#include "play/analysis/decision_grade.h"
#include "play/analysis/decision_measure.h"
#include "play/game_mode.h"
#include "play/record/game_record.h"
#include "play/solver/opponent.h"
#include "play/solver/position_values.h"

namespace vandrel {

// A decision after a roll (set dice aside and roll again, or write down), graded as the grade
// line grades it during play: the same position, the same solution, the same cost and verdict.
struct AnalysedDecision {
    size_t event = 0;  // the record's event that carried it out: the roll or the write-down
    int32_t seat = 0;
    int32_t turn = 1;         // the seat's turn, counted from 1
    bool byComputer = false;  // the demo's decision (the computer playing alone)
    DecisionMeasure measure = DecisionMeasure::OnePlayer;
    TurnPosition position;  // where the decision was made: right after the roll
    DecisionGrade grade;    // the choice made, the best choice, the cost and the verdict
};

// A roll and how much it moved the rolling seat's value against its expectation, in the seat's
// unit: the value of the rolled position under best play from there (`after`) less the expected
// value just before the roll (`before`, the value of the choice that led to it).
//
// The computer opponent's play has no values between its rolls: its turn counts as one piece of
// luck, from the turn's start to its end, at the write-down that ended it.
struct AnalysedLuck {
    size_t event = 0;  // the roll; for the computer opponent's whole turn, its last write-down
    int32_t seat = 0;
    int32_t turn = 1;
    bool wholeTurn = false;  // the computer opponent's turn as a whole
    // The faces after the roll (0: out of play), for a whole turn those of its last roll.
    std::array<int32_t, kMaxDice> faces{};
    uint32_t kept = 0;       // bit n - 1: die n was set aside before the roll and did not roll
    int32_t collecting = 0;  // the number being collected; 0 while summing and for a whole turn
    double before = 0.0;
    double after = 0.0;
    double luck = 0.0;  // after - before: above zero the dice helped the seat
};

// One seat's game in figures.
struct SeatSummary {
    std::string name;       // UTF-8
    bool computer = false;  // the computer opponent or the demo
    ValueUnit unit = ValueUnit::Turns;
    int32_t decisions = 0;  // graded decisions
    int32_t smallMistakes = 0;
    int32_t largeMistakes = 0;
    double cost = 0.0;  // what its decisions cost in all, never below zero
    double luck = 0.0;  // what its dice brought in all
    int32_t turns = 0;  // turns finished
    // Alone: the turns expected with best play from the start. Two seats: the seat's chance to
    // win at the start.
    double start = 0.0;
    // Alone: the turns lasted (finished game) or turns finished plus the turns still expected.
    // Two seats: 1 for the winner, 0 for the loser, the chance to win while the game is open.
    double end = 0.0;
};

// A point of the graph, after an event: the win chance of each seat (two seats) or the expected
// remaining turns, the current one included (one seat).
struct ValuePoint {
    size_t events = 0;           // events played
    std::vector<double> values;  // one per seat in play
    // Where the point stands on the turn axis: the turns finished by then (with two seats in
    // rounds of both, each seat's turn half a round), the points within one turn spread over its
    // width in the order they came, so that a turn's rolls read from left to right.
    double turn = 0.0;
};

// What the analysis of a recorded game found. Alone the identity
//     end - start = luck - cost
// holds for the seat; with two seats, for each seat,
//     end - start = own luck - own cost - the other's luck + the other's cost,
// where the computer opponent's cost is zero (its play, a fixed play or best play, is what the
// values expect). Both up to the rounding of the solver, and only while the rules stay as they
// started.
struct GameAnalysis {
    RuleSettings rules;  // the rules at the start; the game mode among them
    GameMode mode = GameMode::OnePlayer;
    ValueUnit unit = ValueUnit::Turns;
    std::vector<AnalysedDecision> decisions;  // in the order they were made
    std::vector<AnalysedLuck> luck;           // in the order the dice fell
    std::vector<SeatSummary> seats;           // one per seat in play
    std::vector<ValuePoint> series;           // from the start, after every roll and write-down
    bool finished = false;                    // the game came to its end
    int32_t winner = -1;                      // two seats, finished: the seat that won
    // The rules changed during the game: values from then on are those of the new rules, and the
    // identity above does not hold across the change.
    bool rulesChanged = false;
    // Why nothing could be analysed, in German (UTF-8): the rules cannot be valued, or the record
    // does not replay. Empty when the analysis is complete.
    std::string error;
};

// Replays the record event by event and values every decision and roll, against the computer
// opponent as `opponent` (the record does not say how the computer played). Blocking: solving the
// values of two seats takes up to a second the first time per rule setting (kept for the run
// after that), so a window calls it away from its thread.
GameAnalysis AnalyseGame(const GameRecord& record,
                         const Opponent& opponent = Opponent::Suggestion());

}  // namespace vandrel
