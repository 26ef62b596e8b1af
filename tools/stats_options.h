#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

enum class StatsFormat { kText, kJson };

// What vandrel-stats was asked to do.
struct StatsOptions {
    int32_t Games = 10;
    std::vector<int32_t> Players = {0, 1, 2, 3, 4, 5};  // strategy kind per slot
    int32_t Dice = 6;
    int32_t Limit = 30;
    int32_t Start = 30;
    std::optional<uint64_t> Seed;  // none: from the clock
    StatsFormat Format = StatsFormat::kText;
    bool Help = false;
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
