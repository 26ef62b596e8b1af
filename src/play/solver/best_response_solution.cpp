#include "best_response_solution.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "play/solver/turn_solver.h"
#include "play/solver/win_chance_pairs.h"

namespace vandrel {

BestResponseSolution::BestResponseSolution(const TurnRules& rules, int32_t mostPoints,
                                           const Opponent& opponent)
    : rules_(rules), opponent_(opponent), mostPoints_(mostPoints) {
    if (!AreSolvable(rules) || mostPoints < 0 || !opponent.IsFixed()) {
        throw std::invalid_argument("rules, points or opponent outside what the solver covers");
    }
    const auto side = static_cast<size_t>(mostPoints) + 1;
    best_.assign(side * side, 0.5);
    opponentChance_.assign(side * side, 0.5);

    const OutcomeArray odds = FixedPlayOutcomeOdds(rules, opponent);
    const double stays = odds[kZeroOutcome];
    // Every outcome but the zero one lowers the points of one seat, so the pairs are solved by
    // increasing total.
    TurnSolver solver(rules);
    for (int32_t total = 0; total <= 2 * mostPoints; ++total) {
        for (int32_t a = std::max(0, total - mostPoints); a <= std::min(total, mostPoints); ++a) {
            const int32_t b = total - a;  // the best seat has a points and is to move
            // The computer's chance at (b, a) from its turns that change something, and what
            // those turns leave short of one (as TurnSolve's Won and Lost).
            double won = 0.0;
            double lost = 0.0;
            for (int32_t points = 1; points <= kMostPoints; ++points) {
                const double loses = odds[static_cast<size_t>(LoseOutcome(points))];
                const double collects = odds[static_cast<size_t>(CollectOutcome(points))];
                const double afterLoss = b - points < 0 ? 0.0 : 1.0 - WinChance(a, b - points);
                const double afterCollection =
                    a - points < 0 ? 1.0 : 1.0 - WinChance(a - points, b);
                won += loses * afterLoss + collects * afterCollection;
                lost += loses * (1.0 - afterLoss) + collects * (1.0 - afterCollection);
            }
            // X = best turn with the zero outcome worth 1 - Y, Y = won + stays (1 - X), so
            // 1 - Y = lost + stays X.
            double x = GuessFromNeighbours(
                [this](int32_t own, int32_t other) { return WinChance(own, other); }, a, b);
            TurnSolve turn;
            for (int step = 0; step < 100; ++step) {
                turn = solver.Solve(Worth(a, b, lost + stays * x));
                // The tangent of x -> turn value, followed to where it meets the diagonal: the
                // fixed point of this play, in a form that stays a probability.
                const double next = MoverWinChance(turn.Won, turn.Lost, turn.Slope, won, lost);
                const bool settled = std::abs(next - x) <= kSettledChance;
                x = next;
                if (settled) {
                    break;
                }
            }
            best_[Cell(a, b)] = x;
            opponentChance_[Cell(b, a)] = MoverWinChance(won, lost, stays, turn.Won, turn.Lost);
        }
    }
}

size_t BestResponseSolution::Cell(int32_t own, int32_t other) const {
    return static_cast<size_t>(own) * (static_cast<size_t>(mostPoints_) + 1) +
           static_cast<size_t>(other);
}

void BestResponseSolution::CheckSolved(int32_t own, int32_t other) const {
    if (own > mostPoints_ || other > mostPoints_) {
        throw std::out_of_range("points " + std::to_string(own) + ", " + std::to_string(other) +
                                " not solved");
    }
}

double BestResponseSolution::Chance(const std::vector<double>& table, int32_t own,
                                    int32_t other) const {
    if (own < 0) {
        return 0.0;
    }
    if (other < 0) {
        return 1.0;
    }
    CheckSolved(own, other);
    return table[Cell(own, other)];
}

double BestResponseSolution::WinChance(int32_t own, int32_t other) const {
    return Chance(best_, own, other);
}

double BestResponseSolution::OpponentWinChance(int32_t own, int32_t other) const {
    return Chance(opponentChance_, own, other);
}

OutcomeArray BestResponseSolution::Worth(int32_t own, int32_t other, double zero) const {
    return WorthOfOutcomes(
        [this](int32_t next, int32_t against) { return OpponentWinChance(next, against); }, own,
        other, zero);
}

TurnTables BestResponseSolution::Tables(int32_t own, int32_t other) const {
    if (own < 0 || other < 0) {
        throw std::out_of_range("points " + std::to_string(own) + ", " + std::to_string(other) +
                                " not solved");
    }
    CheckSolved(own, other);
    TurnTables tables;
    TurnSolver solver(rules_);
    solver.Solve(Worth(own, other, 1.0 - OpponentWinChance(other, own)), &tables);
    return tables;
}

}  // namespace vandrel
