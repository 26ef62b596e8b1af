#include "analyse_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "stats_json.h"

namespace vandrel {

namespace {

std::string Fixed(double value, int decimals = 4) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

// The most decimals, up to four, that a value known within `error` holds: the last one printed
// is off by less than half a unit.
int SignificantDecimals(double error) {
    int decimals = 4;
    for (double half = 0.5e-4; decimals > 0 && !(error < half); half *= 10.0) {
        --decimals;
    }
    return decimals;
}

// {"loss": probability, ...} over the losses that can happen.
std::string Distribution(const std::vector<double>& odds) {
    std::string out = "{";
    for (size_t loss = 0; loss < odds.size(); ++loss) {
        if (odds[loss] > 0.0) {
            out += (out.size() > 1 ? ", \"" : "\"") + std::to_string(loss) +
                   "\": " + JsonNumber(odds[loss]);
        }
    }
    return out + "}";
}

}  // namespace

std::optional<std::string> AnalysisRefusal(const OnePlayerSolution& solution, int32_t start) {
    // Half a unit of the last digit printed: not even the whole turns would be certain.
    constexpr double kLargestError = 0.5;
    const struct {
        const char* play;
        double value;
        double error;
    } values[] = {
        {"best play", solution.ExpectedTurns(start), solution.ExpectedTurnsError(start)},
        {"following \"Vorschlag\"", solution.ExpectedTurnsFollowingSuggestion(start),
         solution.ExpectedTurnsFollowingSuggestionError(start)},
    };
    for (const auto& [play, value, error] : values) {
        if (std::isinf(value) || std::isinf(error)) {
            return std::string("--analyse: with these rules a game never ends (") + play +
                   " can avoid every loss), so there is no expected number of turns";
        }
        if (!(error < kLargestError)) {
            std::array<char, 32> about{};
            std::snprintf(about.data(), about.size(), "%.3g", value);
            return std::string(
                       "--analyse: with these rules a loss is so unlikely that the "
                       "expected finished turns (") +
                   play + ", about " + about.data() + ") cannot be computed to a whole turn";
        }
    }
    return std::nullopt;
}

std::string AnalysisText(const OnePlayerSolution& solution, int32_t start) {
    const TurnRules& rules = solution.Rules();
    const auto line = [](std::string label, double value, double error = 0.0) {
        label.resize(std::max<size_t>(label.size() + 1, 58), ' ');
        return label + Fixed(value, SignificantDecimals(error)) + "\n";
    };
    const auto count = [](int32_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    return "One player, " + count(rules.Dice, "die", "dice") + ", " +
           count(rules.Rolls, "roll", "rolls") + ", limit " + std::to_string(rules.Limit) + ", " +
           count(start, "point", "points") + " at the start\n" +
           line("Expected finished turns, best play:", solution.ExpectedTurns(start),
                solution.ExpectedTurnsError(start)) +
           line("Expected finished turns, following \"Vorschlag\":",
                solution.ExpectedTurnsFollowingSuggestion(start),
                solution.ExpectedTurnsFollowingSuggestionError(start)) +
           line("Mean loss per turn at " + count(start, "point", "points") + ", best play:",
                MeanLoss(solution.BestLossOdds(start))) +
           line("Mean loss per turn at " + count(start, "point", "points") +
                    ", following \"Vorschlag\":",
                MeanLoss(solution.SuggestionLossOdds()));
}

std::string AnalysisJson(const OnePlayerSolution& solution, int32_t start) {
    const TurnRules& rules = solution.Rules();
    const std::vector<double> best = solution.BestLossOdds(start);
    const std::vector<double>& suggested = solution.SuggestionLossOdds();
    return "{\"rules\": {\"dice\": " + std::to_string(rules.Dice) +
           ", \"rolls\": " + std::to_string(rules.Rolls) +
           ", \"limit\": " + std::to_string(rules.Limit) + ", \"start\": " + std::to_string(start) +
           "}, \"expected_turns_optimal\": " + JsonNumber(solution.ExpectedTurns(start)) +
           ", \"expected_turns_optimal_error\": " + JsonNumber(solution.ExpectedTurnsError(start)) +
           ", \"expected_turns_suggestion\": " +
           JsonNumber(solution.ExpectedTurnsFollowingSuggestion(start)) +
           ", \"expected_turns_suggestion_error\": " +
           JsonNumber(solution.ExpectedTurnsFollowingSuggestionError(start)) +
           ", \"mean_loss_optimal\": " + JsonNumber(MeanLoss(best)) +
           ", \"mean_loss_suggestion\": " + JsonNumber(MeanLoss(suggested)) +
           ", \"loss_distribution_optimal\": " + Distribution(best) +
           ", \"loss_distribution_suggestion\": " + Distribution(suggested) + "}\n";
}

}  // namespace vandrel
