/*
 * Picks the dice the computer sets aside at one position, and rates its strength from solved
 * games. A fixed play is asked directly, while best play compares the choices in the turn tables
 * for both seats' points.
 */
#include "play/solver/opponent_play.h"

#include "play/solver/fixed_play.h"
#include "play/solver/solver_cache.h"

namespace vandrel {

uint32_t OpponentChoice(const TurnRules& rules, const Opponent& opponent,
                        const TwoSeatSolution* bothBest, int32_t own, int32_t other,
                        const TurnPosition& position) {
    // Below zero the game is decided whatever the seat does: it plays on as suggested.
    if (opponent.IsFixed() || bothBest == nullptr || own < 0 || other < 0) {
        return FixedPlayChoice(rules, opponent.IsFixed() ? opponent : Opponent::Suggestion(),
                               position);
    }
    const std::vector<ChoiceValue> choices =
        ValueChoices(rules, bothBest->Tables(own, other), position);
    // An unreachable position yields no choices, and BestChoice must not be given an empty list.
    return choices.empty() ? 0u : BestChoice(choices).SetAside;
}

OpponentStrength StrengthOf(const TurnRules& rules, const Opponent& opponent, int32_t start) {
    if (!opponent.IsFixed()) {
        // Both seats play best here, so one chance of moving first fills both fields.
        const double first = SolvedForTwoSeats(rules, start)->WinChance(start, start);
        return {first, first};
    }
    const auto solution = SolvedAgainstComputer(rules, start, opponent);
    return {solution->WinChance(start, start), solution->OpponentWinChance(start, start)};
}

}  // namespace vandrel
