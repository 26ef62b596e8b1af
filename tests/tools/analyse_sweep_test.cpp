// vandrel-stats --analyse over every rule it accepts: each dice count 1..6, each limit 1..36,
// starts 0, 30 and 1000. Every answer must be one the tool can vouch for: values that grow with
// the start points, or a refusal. Minutes of solving: it runs only when VANDREL_ANALYSE_SWEEP is
// set (ctest -L long -R analyse_sweep).

#include <gtest/gtest.h>

#include <cstdlib>

#include "analyse_command.h"

namespace vandrel {
namespace {

TEST(AnalyseSweep, EveryDiceCountAndLimitGrowsWithTheStartOrIsRefused) {
    if (std::getenv("VANDREL_ANALYSE_SWEEP") == nullptr) {
        GTEST_SKIP() << "the full sweep runs with the long tests (VANDREL_ANALYSE_SWEEP=1)";
    }
    constexpr int32_t kStarts[] = {0, 30, 1000};
    for (int32_t dice = 1; dice <= 6; ++dice) {
        for (int32_t limit = 1; limit <= 36; ++limit) {
            const TurnRules rules{dice, 6, limit};
            SCOPED_TRACE(testing::Message() << dice << " dice, limit " << limit);
            const OnePlayerSolution solution(rules, kMostAnalysedPoints);
            double lastBest = -1.0;
            double lastSuggested = -1.0;
            int32_t lastStart = 0;
            for (const int32_t start : kStarts) {
                if (AnalysisRefusal(solution, start)) {
                    continue;
                }
                const double best = solution.ExpectedTurns(start);
                const double suggested = solution.ExpectedTurnsFollowingSuggestion(start);
                if (lastBest >= 0.0) {
                    // No turn costs more than 36 points.
                    const double gap = (start - lastStart) / 36;
                    EXPECT_GT(best, lastBest + gap) << "start " << start;
                    EXPECT_GT(suggested, lastSuggested + gap) << "start " << start;
                }
                lastBest = best;
                lastSuggested = suggested;
                lastStart = start;
            }
        }
    }
}

}  // namespace
}  // namespace vandrel
