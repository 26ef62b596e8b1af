// vandrel-stats: plays automatic games between computer strategies and prints the statistics.

#include <cstdio>
#include <string_view>
#include <vector>

#include "analyse_command.h"
#include "engine/auto_game.h"
#include "engine/number_report.h"
#include "stats_json.h"
#include "stats_options.h"

int main(int argc, char** argv) {
    using namespace vandrel;

    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const StatsParseResult parsed = ParseStatsOptions(args);
    if (!parsed.Error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.Error.c_str());
        return 2;
    }
    const StatsOptions& options = parsed.Options;
    if (options.Help) {
        std::fputs(StatsUsage().data(), stdout);
        return 0;
    }

    if (options.Analyse) {
        const OnePlayerSolution solution({options.Dice, options.Rolls, options.Limit},
                                         options.Start);
        const std::string report = options.Format == StatsFormat::kJson
                                       ? AnalysisJson(solution, options.Start)
                                       : AnalysisText(solution, options.Start);
        std::fputs(report.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    SetInconsistencyHandler([](std::string_view message) {
        std::fprintf(stderr, "vandrel-stats: %.*s\n", static_cast<int>(message.size()),
                     message.data());
    });

    RuleSettings rules;
    rules.DiceCount = options.Dice;
    rules.Limit = options.Limit;
    rules.StartPoints = options.Start;
    const uint64_t seed = options.Seed.value_or(ClockSeed());
    GlobalRandom().Seed(seed);

    TAutoGame& game = AutoGame();
    ClearStatistics(game);
    for (size_t slot = 0; slot < options.Players.size(); ++slot) {
        SetPlayerStrategy(game, static_cast<int32_t>(slot), options.Players[slot]);
    }
    PlayGames(game, options.Games, rules, GlobalRandom());

    if (options.Format == StatsFormat::kJson) {
        std::fputs(StatisticsJson(game, rules, seed).c_str(), stdout);
    } else {
        for (const std::string& line : NumberReport(game.Statistics, game.SlotCount, rules)) {
            std::fputs(line.c_str(), stdout);
            std::fputc('\n', stdout);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
