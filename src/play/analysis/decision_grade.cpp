/*
 * Translates between the dice of a running turn and the bit masks that choices are valued by,
 * where bit n - 1 stands for die n. PositionOf and OpenChoice read a turn, GradeDecision compares
 * the chosen mask with the valued choices, and PlayChoice writes a choice back onto the dice.
 */
#include "play/analysis/decision_grade.h"

#include <algorithm>
#include <cstddef>

namespace vandrel {

TurnPosition PositionOf(const SeatTurn& turn, const RuleSettings& rules) {
    TurnPosition position;
    position.Collecting = turn.Phase == TurnPhase::tpCollecting;
    position.CollectNumber = position.Collecting ? turn.CollectNumber : 0;
    position.RollCount = turn.Phase == TurnPhase::tpBeforeRoll ? 0 : turn.RollCount;
    const int diceInPlay = DiceInPlay(rules);
    for (int n = 1; n <= diceInPlay; ++n) {
        const PlayDie& die = turn.Die(n);
        position.Faces[static_cast<std::size_t>(n - 1)] = die.Value;
        // A die set aside but not locked stays out of the mask. Die 3, when both hold, sets bit 2,
        // which is 4.
        if (die.IsSetAside() && die.Locked) {
            position.Locked |= 1u << (n - 1);
        }
    }
    return position;
}

uint32_t OpenChoice(const SeatTurn& turn, const RuleSettings& rules) {
    uint32_t setAside = 0;
    const int diceInPlay = DiceInPlay(rules);
    for (int n = 1; n <= diceInPlay; ++n) {
        if (turn.Die(n).IsTakenOutSinceRoll()) {
            setAside |= 1u << (n - 1);
        }
    }
    return setAside;
}

// The mask must match a listed choice exactly, otherwise there is no grade; an empty list
// therefore never reaches BestChoice. Both bounds are exclusive: a cost equal to scale.best is
// already a small mistake, one equal to scale.large a large one.
std::optional<DecisionGrade> GradeDecision(std::span<const ChoiceValue> choices, uint32_t setAside,
                                           const GradeScale& scale) {
    const auto chosen = std::find_if(choices.begin(), choices.end(),
                                     [setAside](const auto& c) { return c.SetAside == setAside; });
    if (chosen == choices.end()) {
        return std::nullopt;
    }
    DecisionGrade grade;
    grade.chosen = *chosen;
    grade.best = BestChoice(choices);
    grade.cost = std::max(0.0, grade.best.Value - grade.chosen.Value);
    grade.verdict = grade.cost < scale.best    ? Verdict::Best
                    : grade.cost < scale.large ? Verdict::SmallMistake
                                               : Verdict::LargeMistake;
    return grade;
}

Proposal PlayChoice(SeatTurn& turn, const RuleSettings& rules, const ChoiceValue& choice) {
    const int diceInPlay = DiceInPlay(rules);
    for (int n = 1; n <= diceInPlay; ++n) {
        PlayDie& die = turn.Die(n);
        // Dice both locked and set aside keep their place. All others are placed anew, so a die
        // taken out earlier but absent from the choice returns to the cup.
        if (!die.Locked || !die.IsSetAside()) {
            die.Place = (choice.SetAside >> (n - 1) & 1u) != 0 ? DiePlace::Table : DiePlace::Cup;
        }
    }
    return choice.SetAside == 0 ? Proposal::WriteDown : Proposal::RollAgain;
}

}  // namespace vandrel
