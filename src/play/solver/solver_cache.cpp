#include "solver_cache.h"

#include <map>
#include <mutex>

namespace vandrel {

std::shared_ptr<const OnePlayerSolution> SolvedForOnePlayer(const TurnRules& rules,
                                                            int32_t points) {
    static std::mutex mutex;
    static std::map<TurnRules, std::shared_ptr<const OnePlayerSolution>> solved;
    const std::lock_guard lock(mutex);
    auto& entry = solved[rules];
    if (!entry || entry->MostPoints() < points) {
        entry = std::make_shared<const OnePlayerSolution>(rules, points);
    }
    return entry;
}

}  // namespace vandrel
