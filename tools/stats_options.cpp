#include "stats_options.h"

#include <charconv>
#include <limits>
#include <set>

#include "analyse_command.h"
#include "two_seat_analysis.h"

#include "engine/block_run.h"
#include "engine/strategies.h"

namespace vandrel {

namespace {

constexpr int32_t kMaxPlayers = 64;

// A whole number in [low, high], written in plain decimal digits and nothing else.
template <typename Int>
bool ParseWhole(std::string_view text, Int low, Int high, Int& value) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    Int parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}

template <typename Int>
std::string RangeText(Int low, Int high) {
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

// The text in quotes, control characters written as \xNN so that the error stays on one line.
std::string Quoted(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace

StatsParseResult ParseStatsOptions(std::span<const std::string_view> args) {
    StatsParseResult result;
    StatsOptions& options = result.Options;
    auto fail = [&](std::string message) {
        result.Error = "vandrel-stats: " + std::move(message);
        return result;
    };

    std::set<std::string_view> given;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        if (const size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }

        if (name == "--help" || name == "-h") {
            if (inlineValue) {
                return fail("--help takes no value");
            }
            options.Help = true;
            continue;
        }
        if (name == "--analyse") {
            if (inlineValue) {
                return fail("--analyse takes no value");
            }
            options.Analyse = true;
            continue;
        }
        if (name == "--table") {
            if (inlineValue) {
                return fail("--table takes no value");
            }
            options.Table = true;
            given.insert(name);
            continue;
        }

        const bool known = name == "--games" || name == "--players" || name == "--dice" ||
                           name == "--limit" || name == "--start" || name == "--seed" ||
                           name == "--format" || name == "--rolls" || name == "--threads" ||
                           name == "--seats";
        if (!known) {
            return fail("unknown option " + Quoted(name) + " (try --help)");
        }
        given.insert(name);

        auto accepts = [&]() -> std::string {
            if (name == "--games")
                return RangeText<int32_t>(0, std::numeric_limits<int32_t>::max());
            if (name == "--players")
                return "1 to 64 strategy kinds 0 to 5, separated by commas";
            if (name == "--dice")
                return RangeText(1, 6);
            if (name == "--rolls")
                return RangeText(1, 10);
            if (name == "--limit")
                return RangeText(1, 36);
            if (name == "--start")
                return RangeText(0, 1000000);
            if (name == "--seed")
                return RangeText<uint64_t>(0, std::numeric_limits<uint64_t>::max());
            if (name == "--threads")
                return RangeText(1, kMaxThreads);
            if (name == "--seats")
                return RangeText(1, 2);
            return "text or json";
        };

        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return fail(std::string(name) + " needs a value: " + accepts());
        }
        auto bad = [&] {
            return fail(std::string(name) + ": expected " + accepts() + ", got " + Quoted(value));
        };

        bool ok = true;
        if (name == "--games") {
            ok = ParseWhole<int32_t>(value, 0, std::numeric_limits<int32_t>::max(), options.Games);
        } else if (name == "--dice") {
            ok = ParseWhole<int32_t>(value, 1, 6, options.Dice);
        } else if (name == "--rolls") {
            ok = ParseWhole<int32_t>(value, 1, 10, options.Rolls);
        } else if (name == "--limit") {
            ok = ParseWhole<int32_t>(value, 1, 36, options.Limit);
        } else if (name == "--start") {
            ok = ParseWhole<int32_t>(value, 0, 1000000, options.Start);
        } else if (name == "--seed") {
            uint64_t seed = 0;
            ok = ParseWhole<uint64_t>(value, 0, std::numeric_limits<uint64_t>::max(), seed);
            options.Seed = seed;
        } else if (name == "--seats") {
            ok = ParseWhole<int32_t>(value, 1, 2, options.Seats);
        } else if (name == "--threads") {
            int32_t threads = 0;
            ok = ParseWhole<int32_t>(value, 1, kMaxThreads, threads);
            options.Threads = threads;
        } else if (name == "--format") {
            ok = value == "text" || value == "json";
            options.Format = value == "json" ? StatsFormat::kJson : StatsFormat::kText;
        } else {  // --players
            std::vector<int32_t> players;
            size_t start = 0;
            for (;;) {
                const size_t comma = value.find(',', start);
                const std::string_view item = value.substr(start, comma - start);
                int32_t kind = 0;
                if (!ParseWhole<int32_t>(item, 0, 5, kind) || players.size() == kMaxPlayers) {
                    ok = false;
                    break;
                }
                players.push_back(kind);
                if (comma == value.npos) {
                    break;
                }
                start = comma + 1;
            }
            options.Players = std::move(players);
        }
        if (!ok) {
            return bad();
        }
    }

    // The automatic game has no roll limit, and the analysis plays no games.
    if (options.Analyse) {
        for (const std::string_view option : {"--games", "--players", "--seed", "--threads"}) {
            if (given.contains(option)) {
                return fail(std::string(option) + " does not apply to --analyse");
            }
        }
        if (options.Start > kMostAnalysedPoints) {
            return fail("--start: with --analyse, expected " +
                        RangeText<int32_t>(0, kMostAnalysedPoints) + ", got " +
                        Quoted(std::to_string(options.Start)));
        }
        // Two seats solve every pair of points: the square grows fast.
        if (options.Seats == 2 && options.Start > kMostAnalysedSeatPoints) {
            return fail("--start: with --analyse --seats 2, expected " +
                        RangeText<int32_t>(0, kMostAnalysedSeatPoints) + ", got " +
                        Quoted(std::to_string(options.Start)));
        }
        if (options.Table && options.Seats != 2) {
            return fail("--table applies only to --analyse --seats 2");
        }
    } else if (given.contains("--rolls")) {
        return fail("--rolls applies only to --analyse (the automatic game has no roll limit)");
    } else if (given.contains("--seats") || given.contains("--table")) {
        return fail(std::string(given.contains("--seats") ? "--seats" : "--table") +
                    " applies only to --analyse");
    }
    return result;
}

std::string StatsUsage() {
    std::string usage = R"(Usage: vandrel-stats [options]

Plays automatic games of Vandrel between computer strategies and prints their statistics.
With --analyse, solves the game at the play panel instead, for one player or two seats.

Options:
  --games N        number of games to play (0 to 2147483647, default 10)
  --players K,...  strategy kind of slot 0, 1, 2, ... (1 to 64 kinds, each 0 to 5;
                   default 0,1,2,3,4,5)
)";
    for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
        usage += "                     " + std::to_string(kind) + " ";
        usage += kStrategyNames[static_cast<std::size_t>(kind)];
        usage += '\n';
    }
    usage += R"(  --dice D         number of dice in play (1 to 6, default 6)
  --rolls R        rolls per turn, with --analyse only (1 to 10, default 6)
  --limit L        pip sum that costs nothing (1 to 36, default 30)
  --start P        points at the start of a game (0 to 1000000, with --analyse 0 to 1000;
                   default 30)
  --seed S         seed of the random generator (default: from the clock);
                   the same seed and options give the same output
  --threads N      threads that play the games (1 to 256, default: one per core);
                   the output does not depend on it
  --format F       text (the table of numbers of the statistics window) or json
  --analyse        instead of playing games: the expected finished turns of one player
                   with best play and following "Vorschlag", and the mean loss per turn
                   of both at the start points (json adds the loss distributions)
  --seats S        with --analyse: 1 (one player, default) or 2: the win chance of the
                   first seat to move when both play best, and of best play against
                   "Vorschlag" (the computer's play) either way round; --start 0 to 100
  --table          with --analyse --seats 2: also the win chance of the seat to move at
                   every pair of points from 0 to the start points
  --help           show this help

Real numbers are printed with a decimal point. Bad options exit with status 2.
)";
    return usage;
}

}  // namespace vandrel
