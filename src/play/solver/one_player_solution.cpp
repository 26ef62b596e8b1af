#include "one_player_solution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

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

}  // namespace

OnePlayerSolution::OnePlayerSolution(const TurnRules& rules, int32_t mostPoints) : rules_(rules) {
    if (!AreSolvable(rules) || mostPoints < 0) {
        throw std::invalid_argument("rules or points outside what the solver covers");
    }
    const auto count = Index(mostPoints) + 1;
    best_.resize(count);
    suggestion_.resize(count);
    tables_.resize(count);

    suggestionLosses_ = LossOdds(SuggestionOutcomeOdds(rules));
    const double stays = suggestionLosses_[0];
    for (int32_t p = 0; p <= mostPoints; ++p) {
        double later = 1.0;
        for (int32_t loss = 1; loss <= kMostPoints && loss <= p; ++loss) {
            later += suggestionLosses_[Index(loss)] * suggestion_[Index(p - loss)];
        }
        suggestion_[Index(p)] = later / (1.0 - stays);
    }

    TurnSolver solver(rules);
    for (int32_t p = 0; p <= mostPoints; ++p) {
        // More points never hurt, so V(p - 1) lies below the fixed point: a start from below.
        double x = p > 0 ? best_[Index(p - 1)] : 0.0;
        for (int step = 0;; ++step) {
            const TurnSolve turn = solver.Solve(Worth(best_, p, x));
            if (turn.Slope >= 1.0) {
                // Some play never loses anything: the game could last for ever.
                x = std::numeric_limits<double>::infinity();
                break;
            }
            // The tangent of x -> turn value, followed to where it meets the diagonal.
            const double next = (turn.Value - turn.Slope * x) / (1.0 - turn.Slope);
            // On the fixed point's own play the step no longer climbs (up to rounding).
            if (!(next > x + 4 * std::numeric_limits<double>::epsilon() * next) || step == 64) {
                x = std::max(x, next);
                break;
            }
            x = next;
        }
        best_[Index(p)] = x;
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
