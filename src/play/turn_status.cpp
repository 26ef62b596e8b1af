#include "play/turn_status.h"

namespace vandrel {

namespace {

bool AnyDieInCup(const SeatTurn& turn, const RuleSettings& rules) {
    for (int n = 1; n <= rules.DiceCount; ++n) {
        if (turn.Die(n).IsInCup()) {
            return true;
        }
    }
    return false;
}

std::string PersonsMove(const SeatTurn& turn, const RuleSettings& rules) {
    if (turn.RollCount == 0) {
        return "würfeln";
    }
    if (turn.RollCount >= rules.MaxRolls || !AnyDieInCup(turn, rules)) {
        return "aufschreiben";
    }
    if (AnyDieTakenOutSinceRoll(turn, rules)) {
        return "würfeln oder aufschreiben";
    }
    return "mindestens einen Würfel herausnehmen oder aufschreiben";
}

}  // namespace

std::string TurnStatusText(const SeatTurn& turn, const RuleSettings& rules, const SeatNames& names,
                           bool computerPlays) {
    if (turn.GameOver) {
        // Nothing more to do at this seat but start anew: the sentence says how.
        return "Das Spiel von " + names.own + " ist aus. Neu: Strg+N";
    }
    const std::string prefix = names.own + " ist am Zug: ";
    if (turn.Phase == TurnPhase::tpCollecting) {
        // The collected pips come off the next seat, not off the collecting one: the preview's
        // minus sign alone reads like the seat's own loss.
        const std::string number = std::to_string(turn.CollectNumber);
        return prefix + "Augenzahl " + number + " sammeln: jede " + number + " wird " + names.next +
               " abgezogen";
    }
    if (computerPlays) {
        return prefix + "der Computer spielt";
    }
    return prefix + PersonsMove(turn, rules);
}

}  // namespace vandrel
