/*
 * Picks which solution values a seat's decisions and reads the turn tables out of it. The measure
 * selects one of three kept solutions, each a shared pointer that stays null until Solve or Keep
 * fills it. Tables never solves by itself: it asks Covers first and returns nothing when the kept
 * solution does not fit, so a caller has to solve or keep one beforehand.
 */
#include "play/analysis/decision_measure.h"

#include <algorithm>

#include "play/game_mode.h"
#include "play/solver/solver_cache.h"
#include "play/write_down.h"

namespace vandrel {

namespace {

template <typename Solution>
bool Solves(const std::shared_ptr<const Solution>& solution, const TurnRules& rules,
            int32_t points) {
    return solution && solution->Rules() == rules && solution->MostPoints() >= points;
}

}  // namespace

GradeScale ScaleOf(ValueUnit unit) {
    // The same cost can grade differently by unit: 0.1 lies below the large mark of 0.25 turns but
    // above that of 0.02 win chance.
    return unit == ValueUnit::Turns ? GradeScale{0.005, 0.25} : GradeScale{0.0005, 0.02};
}

DecisionMeasure MeasureOf(const RuleSettings& rules, int32_t seat, const Opponent& opponent) {
    if (SeatsInPlay(rules) == 1) {
        return DecisionMeasure::OnePlayer;
    }
    // The driver of the following seat decides, not that of `seat`, because the values depend on
    // how the opponent answers.
    const SeatDriver next = SeatDriver::Of(ReadMode(rules), NextSeat(seat, rules));
    return next.ComputerMoves() && opponent.IsFixed() ? DecisionMeasure::AgainstComputer
                                                      : DecisionMeasure::BothBest;
}

ValueUnit UnitOf(DecisionMeasure measure) {
    return measure == DecisionMeasure::OnePlayer ? ValueUnit::Turns : ValueUnit::WinChance;
}

int32_t PointsAtTurnStart(const ScoreBook& book, const RuleSettings& rules, int32_t seat) {
    // The column is checked for existence before it is read, and an empty one has no total yet.
    if (!book.HasColumn(seat) || book.Column(seat).empty()) {
        return rules.StartPoints;
    }
    return book.SeatTotal(seat);
}

bool DecisionValues::Covers(DecisionMeasure measure, const TurnRules& rules, int32_t own,
                            int32_t other) const {
    switch (measure) {
        case DecisionMeasure::OnePlayer:
            return Solves(onePlayer_, rules, own);
        case DecisionMeasure::BothBest:
            // Either seat's points must lie within the solved range: 120 against 300 needs a
            // solution up to at least 300.
            return Solves(bothBest_, rules, std::max(own, other));
        case DecisionMeasure::AgainstComputer:
            break;
    }
    // Solves comes first because it rules out a null pointer before Against is called. The
    // opponent is compared too, since Keep accepts a solution for any fixed play.
    return Solves(againstComputer_, rules, std::max(own, other)) &&
           againstComputer_->Against() == opponent_;
}

std::optional<TurnTables> DecisionValues::Tables(DecisionMeasure measure, const TurnRules& rules,
                                                 int32_t own, int32_t other) const {
    // Below zero the seat to move has lost or won whatever it does.
    const bool alone = measure == DecisionMeasure::OnePlayer;
    // Covers also guarantees that the pointer used below is not null. Alone, `other` is ignored,
    // so its sign does not matter.
    if (!AreSolvable(rules) || own < 0 || (!alone && other < 0) ||
        !Covers(measure, rules, own, other)) {
        return std::nullopt;
    }
    switch (measure) {
        case DecisionMeasure::OnePlayer:
            if (!onePlayer_->ValuesHold(own)) {
                return std::nullopt;
            }
            return onePlayer_->Tables(own);
        case DecisionMeasure::BothBest:
            return bothBest_->Tables(own, other);
        case DecisionMeasure::AgainstComputer:
            break;
    }
    return againstComputer_->Tables(own, other);
}

void DecisionValues::Solve(DecisionMeasure measure, const TurnRules& rules, int32_t mostPoints) {
    if (!AreSolvable(rules) || mostPoints < 0) {
        return;
    }
    switch (measure) {
        case DecisionMeasure::OnePlayer:
            // This replaces the kept solution even if that one reached further, so ask Covers
            // before solving.
            onePlayer_ = SolvedForOnePlayer(rules, mostPoints);
            return;
        case DecisionMeasure::BothBest:
            bothBest_ = SolvedForTwoSeats(rules, mostPoints);
            return;
        case DecisionMeasure::AgainstComputer:
            if (opponent_.IsFixed()) {
                againstComputer_ = SolvedAgainstComputer(rules, mostPoints, opponent_);
            }
            return;
    }
}

// Nothing is checked here: a null or unsuitable solution replaces the kept one, and Covers then
// turns it down at each lookup.
void DecisionValues::Keep(std::shared_ptr<const TwoSeatSolution> solution) {
    bothBest_ = std::move(solution);
}

void DecisionValues::Keep(std::shared_ptr<const BestResponseSolution> solution) {
    againstComputer_ = std::move(solution);
}

}  // namespace vandrel
