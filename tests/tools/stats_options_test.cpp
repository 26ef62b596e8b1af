/*
 * Checks the command line parser of vandrel-stats without running the tool: arguments go in, and
 * out come either filled options with an empty Error or one exact error line. The accepted cases
 * cover the defaults, both ways to write a value, repeated options and the three modes, which are
 * automatic games, --analyse and --analyse-game. The rejected cases compare whole messages, so a
 * new range or wording in the parser has to be repeated here.
 */
#include "stats_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vandrel {
namespace {

// The views do not own their text. Callers pass literals or named strings that live on past the
// call.
StatsParseResult Parse(std::vector<std::string_view> args) {
    return ParseStatsOptions(args);
}

TEST(StatsOptions, DefaultsWithoutArguments) {
    const StatsParseResult result = Parse({});
    ASSERT_EQ(result.Error, "");
    EXPECT_EQ(result.Options.Games, 10);
    EXPECT_EQ(result.Options.Players, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(result.Options.Dice, 6);
    EXPECT_EQ(result.Options.Limit, 30);
    EXPECT_EQ(result.Options.Start, 30);
    // Seed and Threads stay empty when not given. For the seed no number could stand for that,
    // since 0 is itself accepted.
    EXPECT_FALSE(result.Options.Seed.has_value());
    EXPECT_FALSE(result.Options.Threads.has_value());
    EXPECT_EQ(result.Options.Format, StatsFormat::kText);
    EXPECT_FALSE(result.Options.Help);
    EXPECT_FALSE(result.Options.Analyse);
    // Has a default although the option is refused without --analyse: only writing --rolls is an
    // error.
    EXPECT_EQ(result.Options.Rolls, 6);
}

TEST(StatsOptions, ReadsTheAnalysisAndItsRules) {
    // --rolls is given twice, first as 1 and then as 10, the two ends of its range, and the later
    // value wins. 1000 is the highest start that --analyse accepts for one seat.
    const StatsParseResult result = Parse(
        {"--analyse", "--rolls", "1", "--dice=2", "--limit", "9", "--start", "1000", "--rolls=10"});
    ASSERT_EQ(result.Error, "");
    EXPECT_TRUE(result.Options.Analyse);
    EXPECT_EQ(result.Options.Rolls, 10);
    EXPECT_EQ(result.Options.Dice, 2);
    EXPECT_EQ(result.Options.Limit, 9);
    EXPECT_EQ(result.Options.Start, 1000);
    // The order of --analyse and the rules does not matter.
    EXPECT_EQ(Parse({"--rolls", "3", "--format", "json", "--analyse"}).Error, "");
    // Without --seats the analysis is for one seat.
    EXPECT_EQ(result.Options.Seats, 1);
    EXPECT_FALSE(result.Options.Table);
}

TEST(StatsOptions, ReadsTheGameToAnalyse) {
    struct Case {
        std::vector<std::string_view> args;
        std::string file;
        StatsFormat format;
    };
    // In the second case the text after "=" is the file name even though it looks like an option.
    // In the third the later file replaces the earlier one, and --format between them still
    // counts.
    const std::vector<Case> cases = {
        {{"--analyse-game", "spiel.vandrel"}, "spiel.vandrel", StatsFormat::kText},
        {{"--format", "json", "--analyse-game=--dice"}, "--dice", StatsFormat::kJson},
        {{"--analyse-game", "a", "--format=text", "--analyse-game", "b"}, "b", StatsFormat::kText},
    };
    for (const Case& c : cases) {
        const StatsParseResult result = Parse(c.args);
        ASSERT_EQ(result.Error, "") << c.file;
        // Has to be an ASSERT: the next line dereferences the optional.
        ASSERT_TRUE(result.Options.GameFile.has_value());
        EXPECT_EQ(*result.Options.GameFile, c.file);
        EXPECT_EQ(result.Options.Format, c.format);
        // --analyse-game is a mode of its own and must not switch on --analyse, with which it
        // cannot be combined.
        EXPECT_FALSE(result.Options.Analyse);
    }
    EXPECT_FALSE(Parse({"--analyse"}).Options.GameFile.has_value());
}

TEST(StatsOptions, ReadsTheTwoSeatAnalysis) {
    struct Case {
        std::vector<std::string_view> args;
        int32_t seats;
        bool table;
    };
    // The second case names --seats and --table before --analyse, so whether they apply can be
    // judged only after all arguments are read. The start limit also depends on the final seat
    // count: 100 is the most for two seats, while the third case falls back to one seat and may
    // use 1000.
    const std::vector<Case> cases = {
        {{"--analyse", "--seats", "2"}, 2, false},
        {{"--seats=2", "--table", "--analyse", "--start", "100"}, 2, true},
        {{"--analyse", "--seats", "2", "--seats", "1", "--start", "1000"}, 1, false},
    };
    for (const Case& c : cases) {
        const StatsParseResult result = Parse(c.args);
        ASSERT_EQ(result.Error, "") << c.args.front();
        EXPECT_EQ(result.Options.Seats, c.seats);
        EXPECT_EQ(result.Options.Table, c.table);
    }
}

TEST(StatsOptions, ReadsEveryOptionInBothSpellings) {
    // Many values sit at an end of their range: dice 1, limit 36, start 1000000, threads 256.
    // --games is given as 0 and later as 2147483647, so both ends must parse, though only the
    // second is kept.
    const StatsParseResult result = Parse(
        {"--games", "0", "--players=5,5,0", "--dice", "1", "--limit=36", "--start", "1000000",
         "--seed", "18446744073709551615", "--format=json", "--games=2147483647", "--threads=256"});
    ASSERT_EQ(result.Error, "");
    EXPECT_EQ(result.Options.Games, 2147483647);
    // Strategy kinds may repeat and keep the order in which they were given.
    EXPECT_EQ(result.Options.Players, (std::vector<int32_t>{5, 5, 0}));
    EXPECT_EQ(result.Options.Dice, 1);
    EXPECT_EQ(result.Options.Limit, 36);
    EXPECT_EQ(result.Options.Start, 1000000);
    // This is 2^64 - 1, the largest seed. It would not fit a signed 64-bit number.
    EXPECT_EQ(result.Options.Seed, 18446744073709551615ull);
    EXPECT_EQ(result.Options.Threads, 256);
    EXPECT_EQ(result.Options.Format, StatsFormat::kJson);

    // One "0" and 63 times ",3" make 64 entries, the longest list allowed.
    const std::string sixtyFour = [] {
        std::string list = "0";
        for (int i = 1; i < 64; ++i)
            list += ",3";
        return list;
    }();
    EXPECT_EQ(Parse({"--players", sixtyFour}).Options.Players.size(), 64u);
    EXPECT_TRUE(Parse({"--help"}).Options.Help);
}

TEST(StatsOptions, RejectsBadInputNamingTheOptionAndItsRange) {
    struct Case {
        // The arguments are views, but the message owns its text because one of the expected
        // messages is put together at run time.
        std::vector<std::string_view> args;
        std::string message;
    };
    // One entry more than allowed. It has to outlive the table below, whose arguments only view
    // it.
    const std::string sixtyFive = [] {
        std::string list = "0";
        for (int i = 1; i < 65; ++i)
            list += ",1";
        return list;
    }();
    // Numbers are taken strictly: "1.5" and " 7" are refused, not rounded or trimmed. Several
    // cases lie one step outside a range, such as 2147483648 games, 257 threads or 11 rolls. The
    // limit for --start depends on the mode: 1000000 for automatic games, 1000 with --analyse and
    // 100 with two seats, so 101, 1001 and 1000001 each fail with a different range. An option
    // that does not fit the mode is refused whether it comes before or after the mode's own
    // option, as --seed and --players show.
    const Case cases[] = {
        {{"--gams", "3"}, "vandrel-stats: unknown option '--gams' (try --help)"},
        {{"games"}, "vandrel-stats: unknown option 'games' (try --help)"},
        {{"--games", "-1"},
         "vandrel-stats: --games: expected a whole number from 0 to 2147483647, got '-1'"},
        {{"--games", "2147483648"},
         "vandrel-stats: --games: expected a whole number from 0 to 2147483647, got "
         "'2147483648'"},
        {{"--games", "1.5"},
         "vandrel-stats: --games: expected a whole number from 0 to 2147483647, got '1.5'"},
        {{"--games", " 7"},
         "vandrel-stats: --games: expected a whole number from 0 to 2147483647, got ' 7'"},
        {{"--games"}, "vandrel-stats: --games needs a value: a whole number from 0 to 2147483647"},
        {{"--dice", "7"}, "vandrel-stats: --dice: expected a whole number from 1 to 6, got '7'"},
        {{"--threads", "0"},
         "vandrel-stats: --threads: expected a whole number from 1 to 256, got '0'"},
        {{"--threads=257"},
         "vandrel-stats: --threads: expected a whole number from 1 to 256, got '257'"},
        {{"--threads", "two"},
         "vandrel-stats: --threads: expected a whole number from 1 to 256, got 'two'"},
        {{"--threads"}, "vandrel-stats: --threads needs a value: a whole number from 1 to 256"},
        {{"--dice", "0"}, "vandrel-stats: --dice: expected a whole number from 1 to 6, got '0'"},
        {{"--limit=0"}, "vandrel-stats: --limit: expected a whole number from 1 to 36, got '0'"},
        {{"--start", "1000001"},
         "vandrel-stats: --start: expected a whole number from 0 to 1000000, got '1000001'"},
        {{"--seed", "-5"},
         "vandrel-stats: --seed: expected a whole number from 0 to 18446744073709551615, got "
         "'-5'"},
        {{"--format", "xml"}, "vandrel-stats: --format: expected text or json, got 'xml'"},
        {{"--players", ""},
         "vandrel-stats: --players: expected 1 to 64 strategy kinds 0 to 5, separated by commas, "
         "got ''"},
        {{"--players", "1,,2"},
         "vandrel-stats: --players: expected 1 to 64 strategy kinds 0 to 5, separated by commas, "
         "got '1,,2'"},
        {{"--players", "6"},
         "vandrel-stats: --players: expected 1 to 64 strategy kinds 0 to 5, separated by commas, "
         "got '6'"},
        {{"--players", sixtyFive},
         "vandrel-stats: --players: expected 1 to 64 strategy kinds 0 to 5, separated by commas, "
         "got '" +
             sixtyFive + "'"},
        {{"--help=yes"}, "vandrel-stats: --help takes no value"},
        {{"--analyse=1"}, "vandrel-stats: --analyse takes no value"},
        {{"--rolls", "0"}, "vandrel-stats: --rolls: expected a whole number from 1 to 10, got '0'"},
        {{"--rolls=11"}, "vandrel-stats: --rolls: expected a whole number from 1 to 10, got '11'"},
        {{"--rolls", "3"},
         "vandrel-stats: --rolls applies only to --analyse (the automatic game has no roll limit)"},
        {{"--analyse", "--start", "1001"},
         "vandrel-stats: --start: with --analyse, expected a whole number from 0 to 1000, got "
         "'1001'"},
        {{"--analyse", "--games", "5"}, "vandrel-stats: --games does not apply to --analyse"},
        {{"--seed", "5", "--analyse"}, "vandrel-stats: --seed does not apply to --analyse"},
        {{"--analyse", "--players=1"}, "vandrel-stats: --players does not apply to --analyse"},
        {{"--analyse", "--seats", "3"},
         "vandrel-stats: --seats: expected a whole number from 1 to 2, got '3'"},
        {{"--analyse", "--seats"},
         "vandrel-stats: --seats needs a value: a whole number from 1 to 2"},
        {{"--seats", "2"}, "vandrel-stats: --seats applies only to --analyse"},
        {{"--table", "--games", "3"}, "vandrel-stats: --table applies only to --analyse"},
        {{"--analyse", "--table"}, "vandrel-stats: --table applies only to --analyse --seats 2"},
        {{"--analyse", "--seats=2", "--table=yes"}, "vandrel-stats: --table takes no value"},
        {{"--analyse", "--seats", "2", "--start", "101"},
         "vandrel-stats: --start: with --analyse --seats 2, expected a whole number from 0 to 100, "
         "got '101'"},
        {{"--analyse-game"},
         "vandrel-stats: --analyse-game needs a value: the file of a game's record"},
        {{"--analyse-game="},
         "vandrel-stats: --analyse-game needs a value: the file of a game's record"},
        {{"--analyse-game", "a", "--analyse"},
         "vandrel-stats: --analyse and --analyse-game exclude each other"},
        {{"--dice", "5", "--analyse-game", "a"},
         "vandrel-stats: --dice does not apply to --analyse-game"},
        {{"--analyse-game=a", "--table"},
         "vandrel-stats: --table does not apply to --analyse-game"},
        // Control characters in the input are shown escaped: the error stays one line.
        {{"--dice", "4\n5"},
         "vandrel-stats: --dice: expected a whole number from 1 to 6, got '4\\x0a5'"},
        {{"--x\r\x7f"}, "vandrel-stats: unknown option '--x\\x0d\\x7f' (try --help)"},
    };
    for (const Case& c : cases) {
        // The message quotes the option concerned, so a failed comparison shows which case it was
        // without further output.
        EXPECT_EQ(Parse(c.args).Error, c.message);
    }
}

}  // namespace
}  // namespace vandrel
