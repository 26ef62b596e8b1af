#include "play/write_down.h"

#include "play/game_mode.h"

namespace vandrel {

namespace {

// Readies the seat for the next phase after an entry.
void FinishEntry(SeatTurn& turn, const RuleSettings& rules, bool computerPlays) {
    turn.RollCount = 0;
    if (!computerPlays) {
        ResetDice(turn, rules);
    }
}

}  // namespace

int32_t NextSeat(int32_t seat, const RuleSettings& rules) {
    return (seat + 1) % SeatsInPlay(rules);
}

WriteDownResult WriteDown(SeatTurn& turn, const RuleSettings& rules, int32_t seat, ScoreBook& book,
                          bool computerPlays) {
    WriteDownResult result;
    switch (turn.Phase) {
        case TurnPhase::tpBeforeRoll:
            result.refusal = Refusal::WriteDownBeforeRoll;
            return result;
        case TurnPhase::tpSumming: {
            const int32_t excess = PipSum(turn, rules) - rules.Limit;
            turn.CollectNumber = excess >= 1 ? excess : 0;
            const int32_t ownTotal = book.AddToScore(seat, excess >= 1 ? 0 : excess);
            FinishEntry(turn, rules, computerPlays);
            result.entry = excess;
            if (turn.CollectNumber > 0) {
                // The turn goes on with collecting; it is counted when that is written down.
                turn.Phase = TurnPhase::tpCollecting;
                return result;
            }
            // The next seat's column gets its row for this turn too.
            book.AddToScore(NextSeat(seat, rules), 0);
            turn.GameOver = ownTotal < 0;
            break;
        }
        case TurnPhase::tpCollecting: {
            const int32_t collected = MatchingPips(turn, rules, turn.CollectNumber);
            book.AddToScore(NextSeat(seat, rules), -collected);
            FinishEntry(turn, rules, computerPlays);
            result.entry = -collected;
            turn.GameOver = book.SeatTotal(seat) < 0;
            break;
        }
    }
    ++turn.TurnCount;
    result.turnEnded = true;
    return result;
}

void EndTurn(SeatTurn& turn) {
    turn.Phase = TurnPhase::tpBeforeRoll;
}

}  // namespace vandrel
