#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/rule_settings.h"
#include "play/seat_turn.h"
#include "play/solver/position_values.h"
#include "play/suggestion.h"

namespace vandrel {

// The seat's decision point as the solver sees it: the phase, the rolls made, the faces and the
// dice locked by the latest roll. Dice set aside since that roll are the open choice, not part of
// the position.
TurnPosition PositionOf(const SeatTurn& turn, const RuleSettings& rules);

// The dice set aside since the latest roll (bit n - 1 for die n): what a roll now would keep.
uint32_t OpenChoice(const SeatTurn& turn, const RuleSettings& rules);

// How bad a decision was.
enum class Verdict : uint8_t {
    Best,
    SmallMistake,
    LargeMistake,
};

// Where the verdicts change, in the unit of the values: a cost below `best` is shown as nothing
// lost (it rounds to zero in the shown digits), a cost from `large` up is a large mistake.
struct GradeScale {
    double best = 0.0;
    double large = 0.0;
};

// A decision and what it cost against the best choice at its position.
struct DecisionGrade {
    ChoiceValue chosen;
    ChoiceValue best;
    double cost = 0.0;  // best.Value - chosen.Value, never below zero
    Verdict verdict = Verdict::Best;
};

// Grades setting `setAside` aside and rolling (writing down when `setAside` is 0) among the
// position's choices; nothing when that is not one of them (a move the rules refuse, or no
// decision to make).
std::optional<DecisionGrade> GradeDecision(std::span<const ChoiceValue> choices, uint32_t setAside,
                                           const GradeScale& scale);

// Makes the choice at the panel: the dice set aside since the roll go back into the cup and the
// chosen ones onto the table. WriteDown for the choice to write down, RollAgain otherwise.
Proposal PlayChoice(SeatTurn& turn, const RuleSettings& rules, const ChoiceValue& choice);

}  // namespace vandrel
