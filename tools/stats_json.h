#pragma once

#include <cstdint>
#include <string>

#include "engine/auto_game.h"
#include "engine/rule_settings.h"

namespace vandrel {

// The shortest text that reads back as the same double, whatever the locale.
std::string JsonNumber(double value);

// The statistics of the automatic game as one JSON object (see vandrel-stats --help).
std::string StatisticsJson(const TAutoGame& game, const RuleSettings& rules, uint64_t seed);

}  // namespace vandrel
