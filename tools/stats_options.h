#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "play/solver/opponent.h"

namespace vandrel {

enum class StatsFormat { kText, kJson };

// What vandrel-stats was asked to do.
struct StatsOptions {
    int32_t Games = 10;
    std::vector<int32_t> Players = {0, 1, 2, 3, 4, 5};  // strategy kind per slot
    int32_t Dice = 6;
    int32_t Rolls = 6;  // rolls per turn at the play panel; only --analyse uses it
    int32_t Limit = 30;
    int32_t Start = 30;
    std::optional<uint64_t> Seed;    // none: from the clock
    std::optional<int32_t> Threads;  // none: every core
    StatsFormat Format = StatsFormat::kText;
    bool Help = false;
    bool Analyse = false;  // solve the one-player game instead of playing automatic games
    int32_t Seats = 1;     // --analyse: one player alone, or two seats
    bool Table = false;    // --analyse --seats 2: the win chance at every pair of points
    // --analyse --seats 2, --analyse-game: the computer opponent to value; none: the suggestion,
    // with the output as it always was
    std::optional<Opponent> ComputerOpponent;
    // --analyse-game: the record of a game to analyse, as given (a path)
    std::optional<std::string> GameFile;
};

struct StatsParseResult {
    StatsOptions Options;
    std::string Error;  // empty on success; else one line naming the option and what it accepts
};

// Parses the arguments after the program name. Accepts "--option value" and "--option=value";
// a later option overrides an earlier one.
StatsParseResult ParseStatsOptions(std::span<const std::string_view> args);

std::string StatsUsage();

}  // namespace vandrel
