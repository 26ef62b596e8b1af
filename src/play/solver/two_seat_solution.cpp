#include "two_seat_solution.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "play/solver/turn_solver.h"
#include "play/solver/win_chance_pairs.h"

namespace vandrel {

TwoSeatSolution::TwoSeatSolution(const TurnRules& rules, int32_t mostPoints)
    : rules_(rules), mostPoints_(mostPoints) {
    if (!AreSolvable(rules) || mostPoints < 0) {
        throw std::invalid_argument("rules or points outside what the solver covers");
    }
    const auto side = static_cast<size_t>(mostPoints) + 1;
    win_.assign(side * side, 0.5);

    // Every outcome but the zero one lowers the points of one seat, so the pairs are solved by
    // increasing total; a pair needs only itself and smaller totals.
    TurnSolver solver(rules);
    for (int32_t total = 0; total <= 2 * mostPoints; ++total) {
        for (int32_t a = std::max(0, total - mostPoints); 2 * a <= total; ++a) {
            const int32_t b = total - a;
            // Started near the answer, the first plays are already the best ones, and the second
            // round only confirms them.
            const auto solved = [this](int32_t own, int32_t other) {
                return WinChance(own, other);
            };
            double x = GuessFromNeighbours(solved, a, b);  // the seat with a to move
            double y = GuessFromNeighbours(solved, b, a);
            for (int step = 0; step < 100; ++step) {
                // Each seat's value is linear in the other's for fixed plays: x = A + B (1 - y)
                // (MoverWinChance).
                const TurnSolve mine = solver.Solve(Worth(a, b, 1.0 - y));
                const TurnSolve theirs = a == b ? mine : solver.Solve(Worth(b, a, 1.0 - x));
                // The fixed point of these two plays, in a form that stays a probability.
                const double nextX =
                    MoverWinChance(mine.Won, mine.Lost, mine.Slope, theirs.Won, theirs.Lost);
                const double nextY = a == b ? nextX
                                            : MoverWinChance(theirs.Won, theirs.Lost, theirs.Slope,
                                                             mine.Won, mine.Lost);
                const bool settled =
                    std::abs(nextX - x) <= kSettledChance && std::abs(nextY - y) <= kSettledChance;
                x = nextX;
                y = nextY;
                if (settled) {
                    break;
                }
            }
            At(a, b) = x;
            At(b, a) = y;
        }
    }
}

size_t TwoSeatSolution::Cell(int32_t own, int32_t other) const {
    return static_cast<size_t>(own) * (static_cast<size_t>(mostPoints_) + 1) +
           static_cast<size_t>(other);
}

double TwoSeatSolution::WinChance(int32_t own, int32_t other) const {
    if (own < 0) {
        return 0.0;
    }
    if (other < 0) {
        return 1.0;
    }
    if (own > mostPoints_ || other > mostPoints_) {
        throw std::out_of_range("points not solved");
    }
    return win_[Cell(own, other)];
}

OutcomeArray TwoSeatSolution::Worth(int32_t own, int32_t other, double zero) const {
    return WorthOfOutcomes(
        [this](int32_t next, int32_t against) { return WinChance(next, against); }, own, other,
        zero);
}

TurnTables TwoSeatSolution::Tables(int32_t own, int32_t other) const {
    if (own < 0 || other < 0 || own > mostPoints_ || other > mostPoints_) {
        throw std::out_of_range("points " + std::to_string(own) + ", " + std::to_string(other) +
                                " not solved");
    }
    TurnTables tables;
    TurnSolver solver(rules_);
    solver.Solve(Worth(own, other, 1.0 - WinChance(other, own)), &tables);
    return tables;
}

}  // namespace vandrel
