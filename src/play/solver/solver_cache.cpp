/*
 * Keeps finished solutions for the rest of the run, one per rule setting and, against a computer,
 * per opponent.
 */
#include "solver_cache.h"

#include <map>
#include <mutex>
#include <tuple>

namespace vandrel {

namespace {

template <typename Solution, typename... Play>
std::shared_ptr<const Solution> Solved(const TurnRules& rules, int32_t points,
                                       const Play&... play) {
    // Each solution type has its own mutex and map. The lock is held while solving, so a second
    // caller waits instead of solving the same game again.
    static std::mutex mutex;
    static std::map<std::tuple<TurnRules, Play...>, std::shared_ptr<const Solution>> solved;
    const std::lock_guard lock(mutex);
    auto& entry = solved[{rules, play...}];
    // After solving up to 30 points, a request for 50 solves afresh and a later one for 40 reuses
    // that. Callers holding the replaced solution keep it alive.
    if (!entry || entry->MostPoints() < points) {
        entry = std::make_shared<const Solution>(rules, points, play...);
    }
    return entry;
}

}  // namespace

std::shared_ptr<const OnePlayerSolution> SolvedForOnePlayer(const TurnRules& rules,
                                                            int32_t points) {
    return Solved<OnePlayerSolution>(rules, points);
}

std::shared_ptr<const TwoSeatSolution> SolvedForTwoSeats(const TurnRules& rules, int32_t points) {
    return Solved<TwoSeatSolution>(rules, points);
}

std::shared_ptr<const BestResponseSolution> SolvedAgainstComputer(const TurnRules& rules,
                                                                  int32_t points,
                                                                  const Opponent& opponent) {
    return Solved<BestResponseSolution>(rules, points, opponent);
}

}  // namespace vandrel
