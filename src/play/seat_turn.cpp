/*
 * Carries out the moves of a seat's turn on the SeatTurn passed in and works out the points it
 * would bring. RollDice and RollDiceShowing both go through RollWith and differ only in where the
 * faces come from, so drawn and given rolls meet the same checks. The moves depend on each other:
 * a further roll needs a die taken out since the last one, and it locks the dice set aside, which
 * PutBack then refuses to return.
 */
#include "play/seat_turn.h"

#include <algorithm>

namespace vandrel {

void NewGame(SeatTurn& turn, const RuleSettings& rules) {
    turn.GameOver = false;
    turn.TurnCount = 0;
    turn.RollCount = 0;
    turn.Phase = TurnPhase::tpBeforeRoll;
    ResetDice(turn, rules);
}

void ResetDice(SeatTurn& turn, const RuleSettings& rules) {
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        turn.Die(n).Place = DiePlace::Cup;
        turn.Die(n).Locked = false;
    }
}

// Unlike ResetDice this leaves the locks as they are and reports whether a die changed its place.
bool GatherDice(SeatTurn& turn, const RuleSettings& rules) {
    bool moved = false;
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        if (!turn.Die(n).IsInCup()) {
            turn.Die(n).Place = DiePlace::Cup;
            moved = true;
        }
    }
    return moved;
}

// Dice that come back into play start in the cup; those already in play keep their place.
void ApplyDiceCount(SeatTurn& turn, int32_t diceCount) {
    for (int n = 1; n <= kMaxDice; ++n) {
        PlayDie& die = turn.Die(n);
        if (n > diceCount) {
            die.Place = DiePlace::Out;
        } else if (die.Place == DiePlace::Out) {
            die.Place = DiePlace::Cup;
        }
    }
}

bool AnyDieTakenOutSinceRoll(const SeatTurn& turn, const RuleSettings& rules) {
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        if (turn.Die(n).IsTakenOutSinceRoll()) {
            return true;
        }
    }
    return false;
}

namespace {

// A roll whose faces come from `face(dieNumber)`, asked for each die in the cup in die order.
template <typename FaceOf>
Refusal RollWith(SeatTurn& turn, const RuleSettings& rules, FaceOf face) {
    if (turn.GameOver) {
        return Refusal::GameIsOver;
    }
    if (turn.RollCount >= rules.MaxRolls) {
        return Refusal::RollLimitReached;
    }
    // Clears places and locks left from before, so the first roll throws all dice in play.
    if (turn.RollCount == 0) {
        ResetDice(turn, rules);
    }
    if (turn.RollCount > 0 && !AnyDieTakenOutSinceRoll(turn, rules)) {
        return Refusal::NoDieTakenOut;
    }
    if (std::none_of(turn.Dice.begin(), turn.Dice.end(),
                     [](const PlayDie& die) { return die.IsInCup(); })) {
        return Refusal::NoDieInCup;
    }
    // The refusals are all behind us: only a roll that takes place is counted and changes phase or
    // values.
    ++turn.RollCount;
    // A turn that is already collecting stays in that phase.
    if (turn.Phase == TurnPhase::tpBeforeRoll) {
        turn.Phase = TurnPhase::tpSumming;
    }
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        PlayDie& die = turn.Die(n);
        if (die.IsSetAside()) {
            die.Locked = true;
        } else if (die.IsInCup()) {
            // Asked only for dice in the cup, so given faces for other dice are ignored and no
            // random face is drawn for them.
            die.Value = face(n);
        }
    }
    return Refusal::None;
}

}  // namespace

Refusal RollDice(SeatTurn& turn, const RuleSettings& rules, Random& random) {
    return RollWith(turn, rules, [&random](int) { return random.Face(); });
}

Refusal RollDiceShowing(SeatTurn& turn, const RuleSettings& rules,
                        const std::array<int32_t, kMaxDice>& faces) {
    return RollWith(turn, rules, [&faces](int dieNumber) {
        return faces[static_cast<std::size_t>(dieNumber - 1)];
    });
}

Refusal TakeOut(SeatTurn& turn, int dieNumber) {
    PlayDie& die = turn.Die(dieNumber);
    // Tested before the roll count, so while collecting, a die with the wrong number gets this
    // answer even before the first roll.
    if (turn.Phase == TurnPhase::tpCollecting && die.Value != turn.CollectNumber) {
        return Refusal::OnlyCollectNumber;
    }
    if (turn.RollCount <= 0) {
        return Refusal::RollFirst;
    }
    die.Place = DiePlace::Table;
    return Refusal::None;
}

Refusal PutBack(SeatTurn& turn, int dieNumber) {
    PlayDie& die = turn.Die(dieNumber);
    if (die.Locked) {
        return Refusal::DieMustStay;
    }
    die.Place = DiePlace::Cup;
    return Refusal::None;
}

int32_t PipSum(const SeatTurn& turn, const RuleSettings& rules) {
    int32_t sum = 0;
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        sum += turn.Die(n).Value;
    }
    return sum;
}

int32_t MatchingPips(const SeatTurn& turn, const RuleSettings& rules, int32_t pips) {
    int32_t matching = 0;
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        if (turn.Die(n).Value == pips) {
            ++matching;
        }
    }
    // Three dice showing 4 give 4 * 3 = 12, which Preview turns into -12 while collecting.
    return pips * matching;
}

std::optional<int32_t> Preview(const SeatTurn& turn, const RuleSettings& rules) {
    switch (turn.Phase) {
        case TurnPhase::tpBeforeRoll:
            return std::nullopt;
        case TurnPhase::tpSumming:
            // With a Limit of 10, a sum of 12 gives 2 and a sum of 7 gives -3.
            return PipSum(turn, rules) - rules.Limit;
        case TurnPhase::tpCollecting:
            return -MatchingPips(turn, rules, turn.CollectNumber);
    }
    return std::nullopt;
}

}  // namespace vandrel
