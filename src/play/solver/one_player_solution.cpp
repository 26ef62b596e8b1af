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
constexpr long double kWideEpsilon = std::numeric_limits<long double>::epsilon();
// The relative error of a turn's odds of an outcome (FixedPlayOutcomeOdds).
constexpr double kOddsError = 64.0 * kEpsilon;

// A turn's value at the points p being solved, less the guess x for V(p), worked out directly
// rather than as the difference of two numbers near x: a turn that loses nothing is worth 1 (one
// more turn, then back at p), a loss l worth 1 - (x - V(p - l)). Where a loss is so rare that a
// game lasts billions of turns, the choices differ by amounts far below x's last digit, but not
// below the last digit of these differences. Stay is the chance of the zero outcome, Escape the
// summed chances of every other outcome, both summed directly. In long double: the fixed point
// divides the value's rounding by the chance of a loss.
struct RelativeValue {
    long double Value = 0.0L;
    long double Stay = 0.0L;
    long double Escape = 0.0L;

    RelativeValue& operator+=(const RelativeValue& other) {
        Value += other.Value;
        Stay += other.Stay;
        Escape += other.Escape;
        return *this;
    }
    friend RelativeValue operator*(double weight, const RelativeValue& v) {
        const auto w = static_cast<long double>(weight);
        return {w * v.Value, w * v.Stay, w * v.Escape};
    }
};

[[maybe_unused]] long double ValueOf(const RelativeValue& v) {
    return v.Value;
}

// Best play of one turn at p against the guess x, relative to x as above.
RelativeValue SolveRelative(const TurnRules& rules, const std::vector<long double>& values,
                            int32_t points, long double x, TurnTablesOf<RelativeValue>& work) {
    const auto outcomeValue = [&](int32_t outcome) {
        if (outcome == kZeroOutcome) {
            return RelativeValue{1.0L, 1.0L, 0.0L};
        }
        const int32_t loss = outcome > kMostPoints ? outcome - kMostPoints : outcome;
        const long double after = loss <= points ? values[Index(points - loss)] : 0.0L;
        return RelativeValue{1.0L - (x - after), 0.0L, 1.0L};
    };
    WorkTurnBackwards(rules, outcomeValue, DecideBest{rules}, work);
    return work.Start(rules);
}

// Relative values as values in turns: `base` added to every entry.
void ShiftedBy(const TurnTablesOf<RelativeValue>& relative, long double base, TurnTables& tables) {
    const auto shift = [base](const auto& from, auto& to, const auto& self) -> void {
        if constexpr (requires { from.Value; }) {
            to = static_cast<double>(base + from.Value);
        } else {
            for (size_t i = 0; i < from.size(); ++i) {
                self(from[i], to[i], self);
            }
        }
    };
    shift(relative.Unchanged, tables.Unchanged, shift);
    shift(relative.WriteDown, tables.WriteDown, shift);
    shift(relative.CollectWriteDown, tables.CollectWriteDown, shift);
    shift(relative.Summing, tables.Summing, shift);
    shift(relative.Collecting, tables.Collecting, shift);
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
    long double suggestionEscape = 0.0L;
    for (int32_t loss = 1; loss <= kMostPoints; ++loss) {
        suggestionEscape += suggestionLosses_[Index(loss)];
    }
    suggestionError_.resize(count);
    std::vector<long double> suggested(count);
    for (int32_t p = 0; p <= mostPoints; ++p) {
        long double later = 1.0L;
        for (int32_t loss = 1; loss <= kMostPoints && loss <= p; ++loss) {
            later += suggestionLosses_[Index(loss)] * suggested[Index(p - loss)];
        }
        suggested[Index(p)] = later / suggestionEscape;
        suggestion_[Index(p)] = suggestionEscape > 0.0L ? static_cast<double>(suggested[Index(p)])
                                                        : std::numeric_limits<double>::infinity();
        // The values a turn leads to enter with weights that sum to 1. Each chance of a loss is a
        // sum of products of at most twelve rolls' chances, each rounded once to double: a
        // relative error below kOddsError, in the loss and in the escape it is divided by.
        suggestionError_[Index(p)] =
            LargestBelow(suggestionError_, p) +
            (2.0 * kOddsError + kEpsilon) * suggestion_[Index(p)] +
            static_cast<double>(kRoundingUnits * kWideEpsilon * suggested[Index(p)]);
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

    auto work = std::make_unique<TurnTablesOf<RelativeValue>>();
    std::vector<long double> wide(count);
    for (int32_t p = 0; p <= mostPoints; ++p) {
        // More points never hurt, so V(p - 1) lies below the fixed point: a start from below.
        long double x = p > 0 ? wide[Index(p - 1)] : 0.0L;
        RelativeValue turn;
        for (int step = 0;; ++step) {
            turn = SolveRelative(rules, wide, p, x, *work);
            // The best play at x kept for ever is linear in x with slope -Escape: followed to its
            // zero, the tangent of a Newton step, in sums of chances only.
            const long double climb = turn.Value / turn.Escape;
            // On the fixed point's own play the step no longer climbs (up to rounding).
            if (!(climb > 4 * kWideEpsilon * x) || step == 64) {
                break;
            }
            x += climb;
        }
        wide[Index(p)] = x;
        best_[Index(p)] = static_cast<double>(x);
        // How far the fixed point x* can lie from x. Every play π that is best at x* has
        // D_π(y) = Escape_π (x* - y), and Escape_π >= 1 / x* (a turn is worth at least one turn
        // more in the chance it loses nothing), so x* - x <= D(x) x* with D(x) the best turn's
        // relative value at x, known up to its rounding R; x lies at most R x above the fixed
        // point of the play found. R covers the sum of the outcomes' sizes, at most
        // Stay + Escape (x + 1). The values the turn leads to enter with weights that sum to 1.
        const long double rounding = static_cast<long double>(kRoundingUnits) * kWideEpsilon *
                                     (turn.Stay + turn.Escape * (x + 1.0L));
        const long double above = std::max(turn.Value, 0.0L) + rounding;
        bestError_[Index(p)] =
            LargestBelow(bestError_, p) +
            static_cast<double>(x * (above / (1.0L - std::min(above, 0.5L)) + rounding)) +
            kEpsilon * best_[Index(p)];
        // The work holds the turn at x: its values in turns are x plus the differences, so that a
        // turn's start and the write-downs that lead to it agree to the last digit of x.
        ShiftedBy(*work, x, tables_[Index(p)]);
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
