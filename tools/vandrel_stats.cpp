// vandrel-stats: plays automatic games between computer strategies and prints the statistics.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "analyse_command.h"
#include "analyse_game_command.h"
#include "engine/auto_game.h"
#include "engine/block_run.h"
#include "engine/number_report.h"
#include "stats_json.h"
#include "stats_options.h"
#include "two_seat_analysis.h"

namespace {

// Writes the whole text to standard output and closes it. A full disk or a closed pipe shows only
// at one of these steps, often only at the close, so each is checked; false with errno set on the
// first failure.
bool WriteAndClose(std::string_view text) {
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        error = errno;
    }
    if (std::fflush(stdout) != 0 && error == 0) {
        error = errno;
    }
    if (std::fclose(stdout) != 0 && error == 0) {
        error = errno;
    }
    errno = error;
    return error == 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vandrel;

#ifdef SIGPIPE
    // A closed pipe is an output that cannot be written: status 1 and one line, as for a full
    // disk, not a silent death by the signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const StatsParseResult parsed = ParseStatsOptions(args);
    if (!parsed.Error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.Error.c_str());
        return 2;
    }
    const StatsOptions& options = parsed.Options;

    std::string output;
    if (options.Help) {
        output = StatsUsage();
    } else if (options.GameFile) {
        GameFileAnalysis analysed =
            AnalyseGameFile(*options.GameFile, options.Format,
                            options.ComputerOpponent.value_or(Opponent::Suggestion()));
        if (!analysed.error.empty()) {
            std::fprintf(stderr, "vandrel-stats: %s\n", analysed.error.c_str());
            return 1;
        }
        output = std::move(analysed.output);
    } else if (options.Analyse && options.Seats == 2) {
        const TurnRules rules{options.Dice, options.Rolls, options.Limit};
        const TwoSeatSolution both(rules, options.Start);
        const BestResponseSolution computer(rules, options.Start);
        std::optional<ChosenOpponent> chosen;
        if (options.ComputerOpponent) {
            chosen = ChosenOpponent{*options.ComputerOpponent,
                                    StrengthOf(rules, *options.ComputerOpponent, options.Start)};
        }
        if (const std::optional<std::string> refusal =
                TwoSeatAnalysisRefusal(both, computer, options.Start, chosen)) {
            std::fprintf(stderr, "vandrel-stats: %s\n", refusal->c_str());
            return 1;
        }
        output = options.Format == StatsFormat::kJson
                     ? TwoSeatAnalysisJson(both, computer, options.Start, options.Table, chosen)
                     : TwoSeatAnalysisText(both, computer, options.Start, options.Table, chosen);
    } else if (options.Analyse) {
        const OnePlayerSolution solution({options.Dice, options.Rolls, options.Limit},
                                         options.Start);
        if (const std::optional<std::string> refusal = AnalysisRefusal(solution, options.Start)) {
            std::fprintf(stderr, "vandrel-stats: %s\n", refusal->c_str());
            return 1;
        }
        output = options.Format == StatsFormat::kJson ? AnalysisJson(solution, options.Start)
                                                      : AnalysisText(solution, options.Start);
    } else {
        RuleSettings rules;
        rules.DiceCount = options.Dice;
        rules.Limit = options.Limit;
        rules.StartPoints = options.Start;
        const uint64_t seed = options.Seed.value_or(ClockSeed());
        const int32_t threads = options.Threads.value_or(AllCores());

        TAutoGame& game = AutoGame();
        ClearStatistics(game);
        for (size_t slot = 0; slot < options.Players.size(); ++slot) {
            SetPlayerStrategy(game, static_cast<int32_t>(slot), options.Players[slot]);
        }
        PlayGamesInBlocks(game, options.Games, rules, seed, threads);
        // Both forms of the output report the measures that rest on a broken record.
        for (int32_t i = 0; i < BrokenMeasures(game.Statistics, game.SlotCount); ++i) {
            std::fprintf(stderr, "vandrel-stats: %.*s\n",
                         static_cast<int>(kInconsistencyMessage.size()),
                         kInconsistencyMessage.data());
        }

        if (options.Format == StatsFormat::kJson) {
            output = StatisticsJson(game, rules, seed, threads);
        } else {
            std::vector<std::string> lines = NumberReport(game.Statistics, game.SlotCount, rules);
            if (std::string cutOff = CutOffLine(game.Statistics); !cutOff.empty()) {
                lines.push_back(std::move(cutOff));
            }
            // A run from the clock can only be repeated when its seed is known.
            if (!options.Seed) {
                lines.push_back("Startwert: " + std::to_string(seed) + " (--seed " +
                                std::to_string(seed) + " wiederholt diesen Lauf)");
            }
            for (const std::string& line : lines) {
                output += line;
                output += '\n';
            }
        }
    }

    if (!WriteAndClose(output)) {
        std::fprintf(stderr, "vandrel-stats: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
