/*
 * Turns the command line of vandrel-stats into a StatsOptions and builds the help text.
 * ParseStatsOptions walks the arguments once: plain switches and the file of a recorded game are
 * handled in the loop itself, and the other options are looked up in a table whose entry checks
 * and stores the value. Which options may be combined is decided after the loop, from the set of
 * names seen, because the option that selects the mode can stand after those it restricts. The
 * first problem ends the parse with one line in Error, so a caller must look at Error before it
 * uses Options.
 */
#include "stats_options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <set>

#include "analyse_command.h"
#include "two_seat_analysis.h"

#include "engine/block_run.h"
#include "engine/strategies.h"

namespace vandrel {

namespace {

// The same limit is spelled out in the accepts text of --players and in the help, so change all
// three together.
constexpr int32_t kMaxPlayers = 64;

// A whole number in [low, high], written in plain decimal digits and nothing else.
template <typename Int>
bool ParseWhole(std::string_view text, Int low, Int high, Int& value) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    Int parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars reports an overflow as an error and stops at the first character that does not
    // belong to the number. Comparing `end` rejects such a tail: for "12x" it points at the x.
    // `value` is written only after these tests, so a refused text leaves it as it was.
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}

// Serves the option table and the mode-dependent checks on --start, so that their errors read
// alike: RangeText(1, 6) gives "a whole number from 1 to 6".
template <typename Int>
std::string RangeText(Int low, Int high) {
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

// The text in quotes, control characters written as \xNN so that the error stays on one line.
std::string Quoted(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "'";
    for (const char c : text) {
        // Plain char may be signed. Without the cast a UTF-8 byte from 0x80 up could compare as
        // below 0x20 and then give a negative index into kHex. With it such bytes pass through
        // unchanged, and a newline, 0x0a, becomes \x0a.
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

// An option that takes a value: its name, what it accepts (for the error texts) and how it
// stores a value in the options; false for a value it does not accept.
struct ValueOption {
    // A view, not a copy: the text must outlive the table, as the string literals in ValueOptions
    // do.
    std::string_view name;
    // Placed after "needs a value: " or "expected " in a message, so it has to be a phrase that
    // fits both.
    std::string accepts;
    std::function<bool(std::string_view value, StatsOptions& options)> store;
};

// An option that takes a whole number from low to high into a field of the options.
template <typename Int, typename Field>
ValueOption WholeOption(std::string_view name, Int low, Int high, Field StatsOptions::*field) {
    return {name, RangeText(low, high),
            [low, high, field](std::string_view value, StatsOptions& options) {
                Int parsed{};
                if (!ParseWhole(value, low, high, parsed)) {
                    return false;
                }
                // Field may be the number itself or a std::optional of it. Assigning to an
                // optional fills it, which is how a given --seed or --threads differs from one
                // left out, even when the value is 0.
                options.*field = parsed;
                return true;
            }};
}

// 1 to 64 strategy kinds, separated by commas.
bool StorePlayers(std::string_view value, StatsOptions& options) {
    std::vector<int32_t> players;
    size_t start = 0;
    for (;;) {
        const size_t comma = value.find(',', start);
        // Without a further comma, `comma` is npos and the huge count is cut to the rest of the
        // text. After a trailing comma, `start` equals the size and the item is empty, so "0,1,"
        // is refused, as is an empty value.
        const std::string_view item = value.substr(start, comma - start);
        int32_t kind = 0;
        // The size is tested before the push, so the 64th kind is still taken and the 65th refuses
        // the whole list.
        if (!ParseWhole<int32_t>(item, 0, 5, kind) || players.size() == kMaxPlayers) {
            return false;
        }
        players.push_back(kind);
        if (comma == value.npos) {
            break;
        }
        start = comma + 1;
    }
    // The list replaces the default instead of extending it, and only once every item has been
    // accepted. The position is the slot and repeats are allowed: "3,3" gives two slots of kind 3.
    options.Players = std::move(players);
    return true;
}

bool StoreFormat(std::string_view value, StatsOptions& options) {
    if (value != "text" && value != "json") {
        return false;
    }
    options.Format = value == "json" ? StatsFormat::kJson : StatsFormat::kText;
    return true;
}

bool StoreOpponent(std::string_view value, StatsOptions& options) {
    // An unknown name leaves the field empty, which elsewhere means that no opponent was chosen.
    // Only the false returned here tells the two apart, so the caller must turn it into an error.
    options.ComputerOpponent = OpponentNamed(value);
    return options.ComputerOpponent.has_value();
}

// Every option that takes a value.
const std::vector<ValueOption>& ValueOptions() {
    constexpr int32_t kMostGames = std::numeric_limits<int32_t>::max();
    // Built on the first call and shared by later ones. A new entry is refused with --analyse-game
    // until it is listed there, but accepted with --analyse and in normal play unless the checks
    // at the end of ParseStatsOptions name it.
    static const std::vector<ValueOption> options = {
        WholeOption<int32_t>("--games", 0, kMostGames, &StatsOptions::Games),
        {"--players", "1 to 64 strategy kinds 0 to 5, separated by commas", StorePlayers},
        WholeOption<int32_t>("--dice", 1, 6, &StatsOptions::Dice),
        WholeOption<int32_t>("--rolls", 1, 10, &StatsOptions::Rolls),
        WholeOption<int32_t>("--limit", 1, 36, &StatsOptions::Limit),
        WholeOption<int32_t>("--start", 0, 1000000, &StatsOptions::Start),
        WholeOption<uint64_t>("--seed", 0, std::numeric_limits<uint64_t>::max(),
                              &StatsOptions::Seed),
        WholeOption<int32_t>("--threads", 1, kMaxThreads, &StatsOptions::Threads),
        WholeOption<int32_t>("--seats", 1, 2, &StatsOptions::Seats),
        {"--format", "text or json", StoreFormat},
        {"--opponent", "suggestion, a strategy kind 0 to 5, or best", StoreOpponent},
    };
    return options;
}

}  // namespace

StatsParseResult ParseStatsOptions(std::span<const std::string_view> args) {
    StatsParseResult result;
    StatsOptions& options = result.Options;
    // Returns a copy of the result, in which the options stored before the failure remain.
    auto fail = [&](std::string message) {
        result.Error = "vandrel-stats: " + std::move(message);
        return result;
    };

    // Names of the value options and --table, without any "=value". --analyse and --analyse-game
    // are left out: they have fields of their own, and the --analyse-game check would otherwise
    // refuse its own name.
    std::set<std::string_view> given;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // Only the first "=" splits, so "--analyse-game=a=b" names the file "a=b". A short option
        // is not split: "-h=1" stays whole and ends as an unknown option.
        if (const size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }

        if (name == "--help" || name == "-h") {
            if (inlineValue) {
                return fail("--help takes no value");
            }
            // Parsing goes on after --help, so a bad option or combination elsewhere on the line
            // still gives an error instead of the help.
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

        if (name == "--analyse-game") {
            if (inlineValue) {
                options.GameFile = std::string(*inlineValue);
            } else if (i + 1 < args.size()) {
                options.GameFile = std::string(args[++i]);
            } else {
                return fail("--analyse-game needs a value: the file of a game's record");
            }
            // Catches both "--analyse-game=" and a separate empty argument. After a successful
            // parse a set GameFile therefore holds at least one character.
            if (options.GameFile->empty()) {
                return fail("--analyse-game needs a value: the file of a game's record");
            }
            continue;
        }

        const std::vector<ValueOption>& valueOptions = ValueOptions();
        // The whole name must match, so abbreviations are unknown options. A stray word such as
        // "json" without --format ends here too.
        const auto option =
            std::find_if(valueOptions.begin(), valueOptions.end(),
                         [name](const ValueOption& candidate) { return candidate.name == name; });
        if (option == valueOptions.end()) {
            return fail("unknown option " + Quoted(name) + " (try --help)");
        }
        given.insert(name);

        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is the value, whatever it looks like, and the increment keeps the
            // loop from reading it as an option. "--seed --table" thus complains about the value
            // '--table'.
            value = args[++i];
        } else {
            return fail(std::string(name) + " needs a value: " + option->accepts);
        }
        // Each value is checked as it comes: "--dice 3 --dice 4" ends with 4, but "--dice 9 --dice
        // 4" fails at the 9.
        if (!option->store(value, options)) {
            return fail(std::string(name) + ": expected " + option->accepts + ", got " +
                        Quoted(value));
        }
    }

    // A recorded game brings its own rules and plays nothing.
    if (options.GameFile) {
        if (options.Analyse) {
            return fail("--analyse and --analyse-game exclude each other");
        }
        // The set is sorted, so of several unsuitable options the alphabetically first is
        // reported, not the first on the command line.
        for (const std::string_view option : given) {
            if (option != "--format" && option != "--opponent") {
                return fail(std::string(option) + " does not apply to --analyse-game");
            }
        }
        return result;
    }
    // The automatic game has no roll limit, and the analysis plays no games.
    if (options.Analyse) {
        for (const std::string_view option : {"--games", "--players", "--seed", "--threads"}) {
            if (given.contains(option)) {
                return fail(std::string(option) + " does not apply to --analyse");
            }
        }
        // The table admits --start up to 1000000 for played games. The tighter bound can be
        // applied only now, since --analyse may follow --start.
        if (options.Start > kMostAnalysedPoints) {
            return fail("--start: with --analyse, expected " +
                        RangeText<int32_t>(0, kMostAnalysedPoints) + ", got " +
                        Quoted(std::to_string(options.Start)));
        }
        // Two seats solve every pair of points: the square grows fast.
        if (options.Seats == 2 && options.Start > kMostAnalysedSeatPoints) {
            // With 100 points each seat ranges over 0 to 100, which makes 101 * 101 = 10201 pairs;
            // 1000 points would make 1002001.
            return fail("--start: with --analyse --seats 2, expected " +
                        RangeText<int32_t>(0, kMostAnalysedSeatPoints) + ", got " +
                        Quoted(std::to_string(options.Start)));
        }
        if (options.Table && options.Seats != 2) {
            return fail("--table applies only to --analyse --seats 2");
        }
        if (given.contains("--opponent") && options.Seats != 2) {
            return fail("--opponent applies only to --analyse --seats 2 and --analyse-game");
        }
    } else if (given.contains("--opponent")) {
        return fail("--opponent applies only to --analyse --seats 2 and --analyse-game");
    } else if (given.contains("--rolls")) {
        return fail("--rolls applies only to --analyse (the automatic game has no roll limit)");
    } else if (given.contains("--seats") || given.contains("--table")) {
        // Being given is what counts, not the value: "--seats 1" is refused here although 1 is the
        // default.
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
    // The list follows the engine's strategy table, whereas StorePlayers and the accepts texts
    // write out the bound 5. A new kind needs those changed as well.
    for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
        usage += "                     " + std::to_string(kind) + " ";
        usage += kStrategyNames[static_cast<std::size_t>(kind)];
        usage += '\n';
    }
    // Ranges and defaults are literal text here. A changed bound in ValueOptions or default in
    // StatsOptions has to be repeated by hand.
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
  --opponent K     with --analyse --seats 2: also the win chance of best play against
                   the computer opponent K, and of K against best play, each moving
                   first; K is suggestion ("Vorschlag", the default), a strategy kind 0
                   to 5, or best (best play). With --analyse-game: the computer
                   opponent's play in the recorded game (the record does not say it;
                   default suggestion)
  --analyse-game FILE
                   instead of playing games: the analysis of the game recorded in FILE
                   (the game's own record, as the game keeps it): every decision of a
                   person with its cost against the best choice, the luck of every roll and
                   a summary per seat, in German; --format json for the same as JSON.
                   Only --format and --opponent apply
  --help           show this help

Real numbers are printed with a decimal point, except in the German text of
--analyse-game, which writes them as the game does (a decimal comma). Bad options exit
with status 2; rules that cannot be valued, or a record that cannot be read or analysed,
with status 1.
)";
    return usage;
}

}  // namespace vandrel
