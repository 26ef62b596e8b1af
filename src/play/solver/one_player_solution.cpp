#include "one_player_solution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "play/solver/turn_choices.h"
#include "play/solver/turn_recursion.h"
#include "play/solver/turn_solver.h"

namespace vandrel {

namespace {

// One player loses what he collects: both kinds of outcome are one loss.
std::vector<double> LossOdds(const OutcomeArray& outcomes) {
    std::vector<double> losses(kMostPoints + 1, 0.0);
    losses[0] = outcomes[kZeroOutcome];
    for (int32_t points = 1; points <= kMostPoints; ++points) {
        losses[static_cast<size_t>(points)] = outcomes[static_cast<size_t>(LoseOutcome(points))] +
                                              outcomes[static_cast<size_t>(CollectOutcome(points))];
    }
    return losses;
}

size_t Index(int32_t points) {
    return static_cast<size_t>(points);
}

// Every value below is a sum of products of non-negative numbers, nested at most twelve deep
// (six rolls in each phase) over at most 462 rolls of the cup: its rounding error stays below
// this many units of the last place of its result.
constexpr double kRoundingUnits = 8192.0;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// A turn's value at the points being solved, split so that no small chance is ever the
// difference of two numbers near 1: Stay is the chance of the zero outcome, Escape the summed
// chances of every other outcome, Rest what those other outcomes are worth together.
struct SplitValue {
    double Value = 0.0;
    double Stay = 0.0;
    double Escape = 0.0;
    double Rest = 0.0;

    SplitValue& operator+=(const SplitValue& other) {
        Value += other.Value;
        Stay += other.Stay;
        Escape += other.Escape;
        Rest += other.Rest;
        return *this;
    }
    friend SplitValue operator*(double weight, const SplitValue& v) {
        return {weight * v.Value, weight * v.Stay, weight * v.Escape, weight * v.Rest};
    }
};

[[maybe_unused]] double ValueOf(const SplitValue& v) {
    return v.Value;
}

// Best play of one turn for these outcome values, with its value split as above.
SplitValue SolveSplit(const TurnRules& rules, const OutcomeArray& worth,
                      TurnTablesOf<SplitValue>& work) {
    const auto outcomeValue = [&worth](int32_t outcome) {
        const double value = worth[static_cast<size_t>(outcome)];
        return outcome == kZeroOutcome ? SplitValue{value, 1.0, 0.0, 0.0}
                                       : SplitValue{value, 0.0, 1.0, value};
    };
    WorkTurnBackwards(rules, outcomeValue, DecideBest{rules}, work);
    return work.Start(rules);
}

// The smallest chance any play has of losing something in a turn, summed directly.
double LeastChanceOfLoss(const TurnRules& rules) {
    auto work = std::make_unique<TurnTables>();
    WorkTurnBackwards(
        rules, [](int32_t outcome) { return outcome == kZeroOutcome ? 0.0 : -1.0; },
        DecideBest{rules}, *work);
    return -work->Start(rules);
}

// The largest error bound among the values a turn at p leads to.
double LargestBelow(const std::vector<double>& bounds, int32_t p) {
    double largest = 0.0;
    for (int32_t loss = 1; loss <= kMostPoints && loss <= p; ++loss) {
        largest = std::max(largest, bounds[Index(p - loss)]);
    }
    return largest;
}

}  // namespace

OnePlayerSolution::OnePlayerSolution(const TurnRules& rules, int32_t mostPoints) : rules_(rules) {
    if (!AreSolvable(rules) || mostPoints < 0) {
        throw std::invalid_argument("rules or points outside what the solver covers");
    }
    const auto count = Index(mostPoints) + 1;
    best_.resize(count);
    suggestion_.resize(count);
    tables_.resize(count);

    suggestionLosses_ = LossOdds(FixedPlayOutcomeOdds(rules, Opponent::Suggestion()));
    // The chance of losing something, summed directly: 1 minus the chance of losing nothing keeps
    // no digit of it when a loss is about 1e-15 likely.
    double suggestionEscape = 0.0;
    for (int32_t loss = 1; loss <= kMostPoints; ++loss) {
        suggestionEscape += suggestionLosses_[Index(loss)];
    }
    suggestionError_.resize(count);
    for (int32_t p = 0; p <= mostPoints; ++p) {
        double later = 1.0;
        for (int32_t loss = 1; loss <= kMostPoints && loss <= p; ++loss) {
            later += suggestionLosses_[Index(loss)] * suggestion_[Index(p - loss)];
        }
        suggestion_[Index(p)] = suggestionEscape > 0.0 ? later / suggestionEscape
                                                       : std::numeric_limits<double>::infinity();
        // The values a turn leads to enter with weights that sum to 1; the chances and the sums
        // add their own rounding.
        suggestionError_[Index(p)] = LargestBelow(suggestionError_, p) +
                                     3.0 * kRoundingUnits * kEpsilon * suggestion_[Index(p)];
    }

    bestError_.resize(count);
    const double leastEscape = LeastChanceOfLoss(rules);
    if (!(leastEscape > 0.0)) {
        // Some play never loses anything: the game could last for ever.
        std::fill(best_.begin(), best_.end(), std::numeric_limits<double>::infinity());
        std::fill(bestError_.begin(), bestError_.end(), std::numeric_limits<double>::infinity());
        TurnSolver solver(rules);
        for (int32_t p = 0; p <= mostPoints; ++p) {
            solver.Solve(Worth(best_, p, 0.0), &tables_[Index(p)]);
        }
        return;
    }

    auto work = std::make_unique<TurnTablesOf<SplitValue>>();
    TurnSolver solver(rules);
    for (int32_t p = 0; p <= mostPoints; ++p) {
        // More points never hurt, so V(p - 1) lies below the fixed point: a start from below.
        double x = p > 0 ? best_[Index(p - 1)] : 0.0;
        double residual = 0.0;
        for (int step = 0;; ++step) {
            const SplitValue turn = SolveSplit(rules, Worth(best_, p, x), *work);
            residual = turn.Value - x;
            // The best play at x kept for ever: x = Stay (1 + x) + Rest. This is the tangent of
            // x -> turn value followed to the diagonal (a Newton step), in sums of chances only.
            const double next = (turn.Stay + turn.Rest) / turn.Escape;
            // On the fixed point's own play the step no longer climbs (up to rounding).
            if (!(next > x + 4 * kEpsilon * next) || step == 64) {
                x = std::max(x, next);
                break;
            }
            x = next;
        }
        best_[Index(p)] = x;
        // How far the fixed point can lie above x: no play keeps a turn at p with a chance above
        // 1 - leastEscape, so x* - x <= (T(x) - x) / leastEscape, with T(x) the best turn's value
        // at x, known up to its rounding.
        const double rounding = kRoundingUnits * kEpsilon * (x + 1.0);
        bestError_[Index(p)] = LargestBelow(bestError_, p) +
                               (std::max(residual, 0.0) + rounding) / leastEscape + rounding;
        solver.Solve(Worth(best_, p, x), &tables_[Index(p)]);
    }
}

OutcomeArray OnePlayerSolution::Worth(const std::vector<double>& values, int32_t points,
                                      double zero) const {
    // This turn counts as finished whatever it costs.
    OutcomeArray worth{};
    worth[kZeroOutcome] = 1.0 + zero;
    for (int32_t loss = 1; loss <= kMostPoints; ++loss) {
        const double after = 1.0 + (loss <= points ? values[Index(points - loss)] : 0.0);
        worth[static_cast<size_t>(LoseOutcome(loss))] = after;
        worth[static_cast<size_t>(CollectOutcome(loss))] = after;
    }
    return worth;
}

double OnePlayerSolution::ExpectedTurns(int32_t points) const {
    return points < 0 ? 0.0 : best_.at(Index(points));
}

double OnePlayerSolution::ExpectedTurnsFollowingSuggestion(int32_t points) const {
    return points < 0 ? 0.0 : suggestion_.at(Index(points));
}

double OnePlayerSolution::ExpectedTurnsError(int32_t points) const {
    return points < 0 ? 0.0 : bestError_.at(Index(points));
}

double OnePlayerSolution::ExpectedTurnsFollowingSuggestionError(int32_t points) const {
    return points < 0 ? 0.0 : suggestionError_.at(Index(points));
}

const TurnTables& OnePlayerSolution::Tables(int32_t points) const {
    if (points < 0 || points > MostPoints()) {
        throw std::out_of_range("points " + std::to_string(points) + " not solved");
    }
    return tables_[Index(points)];
}

std::vector<double> OnePlayerSolution::BestLossOdds(int32_t points) const {
    return LossOdds(GuidedOutcomeOdds(rules_, Tables(points)));
}

double MeanLoss(const std::vector<double>& odds) {
    double mean = 0.0;
    for (size_t loss = 0; loss < odds.size(); ++loss) {
        mean += static_cast<double>(loss) * odds[loss];
    }
    return mean;
}

}  // namespace vandrel
