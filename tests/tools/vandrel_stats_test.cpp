// Runs the vandrel-stats program itself: its output, exit status and determinism.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "play/analysis/game_analysis.h"
#include "play/analysis/game_analysis_report.h"
#include "play/record/game_record.h"
#include "recorded_games.h"
#include "small_game.h"

namespace {

// What one run of the tool left behind. Both runners below fill it, and the tests compare its
// parts, so a failure to start or a death by signal has to show up in these fields too.
struct ToolRun {
    std::string out;
    std::string err;
    // The exit status, 0 to 255, or -1 when the process did not exit by itself or no pipe could be
    // made. No test expects -1, so such a run fails its status check.
    int status;
};

// Runs the tool through popen's shell, so the arguments are shell text: a test can pass '' for an
// empty argument or append ">/dev/full" to redirect the output. Standard output is read from the
// pipe, standard error from a file afterwards, so the tool cannot stall on a second pipe that
// nobody is emptying.
ToolRun RunStats(const std::string& arguments) {
    // One file per process: ctest runs the tests of this file side by side.
    const std::string errFile =
        ::testing::TempDir() + "vandrel-stats-" + std::to_string(getpid()) + ".err";
    // The blank before "2>" matters: right behind "--seed 99" the shell could take the digits as
    // part of the redirection. Coming last, it leaves a redirection of standard output inside the
    // arguments in force.
    const std::string command = std::string(VANDREL_STATS_PATH) + " " + arguments + " 2>" + errFile;
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    size_t read = 0;
    // Reads until end of file before pclose: closing earlier would make the tool write into a
    // closed pipe, which is a case with a runner of its own.
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), read);
    }
    // pclose waits for the shell to end, so the error file is complete when it is read below.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (FILE* err = fopen(errFile.c_str(), "r")) {
        while ((read = fread(buffer.data(), 1, buffer.size(), err)) > 0) {
            run.err.append(buffer.data(), read);
        }
        fclose(err);
    }
    std::remove(errFile.c_str());
    return run;
}

// Runs the tool with its standard output on a pipe whose reading end is already closed, as in
// "vandrel-stats | true" when true has gone: every write meets a closed pipe. SIGPIPE is set to
// its default in the child, as a shell leaves it, whatever the test runner ignores.
ToolRun RunStatsIntoClosedPipe(const std::vector<std::string>& arguments) {
    // The prefix differs from the one in RunStats, so the two runners do not share an error file
    // within one process.
    const std::string errFile =
        ::testing::TempDir() + "vandrel-stats-pipe-" + std::to_string(getpid()) + ".err";
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        return {.out = {}, .err = "no pipe", .status = -1};
    }
    // Closed before the fork, so the child does not inherit a reading end. Were one still open
    // anywhere, short output would fit into the pipe's buffer and the writes would succeed.
    close(ends[0]);
    // Forked directly and not through a shell, so that the status collected below is the tool's
    // own and a death by signal can be told from an exit.
    const pid_t child = fork();
    if (child == 0) {
        // An ignored signal stays ignored across execv, so a runner that ignores SIGPIPE would
        // hide the very death this function looks for.
        std::signal(SIGPIPE, SIG_DFL);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(ends[1], STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // By convention the first entry is the program itself. The pointers borrow the strings of
        // the arguments, which outlive the execv call; the casts are there because execv takes
        // pointers to non-const char.
        std::vector<char*> argv{const_cast<char*>(VANDREL_STATS_PATH)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        // execv finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        execv(VANDREL_STATS_PATH, argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and buffered output the
        // child copied from the test process; 127 is what a shell reports for a command it cannot
        // run.
        _exit(127);
    }
    // The parent's own copy of the writing end. Left open, it would leak one descriptor per run.
    close(ends[1]);
    int raw = 0;
    // Waiting comes before reading the error file, which is complete only once the child is gone.
    waitpid(child, &raw, 0);
    ToolRun run{.out = {}, .err = {}, .status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    if (WIFSIGNALED(raw)) {
        // Put in front of whatever the tool wrote to standard error, which is appended below, so a
        // failed check prints the signal as well.
        run.err = "killed by signal " + std::to_string(WTERMSIG(raw));
    }
    if (FILE* err = fopen(errFile.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while ((read = fread(buffer.data(), 1, buffer.size(), err)) > 0) {
            run.err.append(buffer.data(), read);
        }
        fclose(err);
    }
    std::remove(errFile.c_str());
    return run;
}

// Counts line ends, not lines begun: "" gives 0, "a\n" gives 1 and "a\nb" also gives 1. A check
// for one line therefore also demands that the message ends with a newline.
size_t Lines(const std::string& text) {
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

// Two runs with one seed must match byte for byte, and a third with another seed must differ;
// without the third, a tool that ignored --seed would pass.
TEST(VandrelStats, TextIsTheEighteenLineReportAndRepeatsWithTheSeed) {
    const ToolRun first = RunStats("--games 20 --seed 99");
    const ToolRun second = RunStats("--games 20 --seed 99");
    const ToolRun other = RunStats("--games 20 --seed 100");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(Lines(first.out), 18u);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The other tests use the same idiom.
    EXPECT_EQ(first.out.rfind("Spieler   6  7  8", 0), 0u);
    EXPECT_NE(first.out.find("\nAnzahl Spiele insgesamt: 20\n"), std::string::npos);
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, other.out);
}

// Two players in --players make slots 0 and 1. The long prefix pins the order of the fields and
// the echo of the given options, and the search for slot 2 makes sure that no seat is added.
TEST(VandrelStats, JsonCarriesTheRunAndEverySlot) {
    const ToolRun run = RunStats(
        "--games 7 --players 5,0 --dice 4 --limit 20 --start 10 --seed 3 --threads 2 "
        "--format json");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& json = run.out;
    EXPECT_EQ(json.rfind("{\"games\": 7, \"cut_off_games\": 0, \"seed\": 3, \"threads\": 2, "
                         "\"block_games\": 4096, \"rules\": {\"dice\": 4, \"limit\": 20, "
                         "\"start\": 10}, \"slots\": [{\"slot\": 0, \"strategy\": 5, ",
                         0),
              0u)
        << json;
    EXPECT_NE(json.find("{\"slot\": 1, \"strategy\": 0, "), std::string::npos);
    EXPECT_NE(json.find("\"games\": 7, \"sum_histogram\": [0, 0, 0, 0, "), std::string::npos);
    EXPECT_EQ(json.find("\"slot\": 2"), std::string::npos);
    EXPECT_EQ(json.back(), '\n');
}

// A JSON number after "key": in the output.
double NumberAfter(const std::string& json, const std::string& key) {
    // Returns -1 for a key that is absent, a value no chance or turn count can have. The number
    // starts key.size() + 4 characters on, past two quotes, a colon and a blank. The closing quote
    // is part of the search, so "win_chance" does not match "win_chance_first_seat".
    const size_t at = json.find("\"" + key + "\": ");
    return at == std::string::npos ? -1.0 : std::stod(json.substr(at + key.size() + 4));
}

TEST(VandrelStats, AnalyseDefaultRulesBestPlayLastsMoreThanTwiceAsLong) {
    const ToolRun text = RunStats("--analyse");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(Lines(text.out), 5u) << text.out;
    const size_t bestLine = text.out.find("Expected finished turns, best play:");
    const size_t suggestedLine = text.out.find("Expected finished turns, following \"Vorschlag\":");
    ASSERT_NE(bestLine, std::string::npos) << text.out;
    ASSERT_NE(suggestedLine, std::string::npos) << text.out;
    EXPECT_NE(text.out.find(" 22.46", bestLine), std::string::npos);
    // The search above starts at the best-play line but may run past it; this check ties the hit
    // to that line. The figures also show the claim in the test's name: 22.46 is more than 2 *
    // 10.72 = 21.44.
    EXPECT_LT(text.out.find(" 22.46", bestLine), suggestedLine);
    EXPECT_NE(text.out.find(" 10.72", suggestedLine), std::string::npos);

    const ToolRun json = RunStats("--analyse --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    const double best = NumberAfter(json.out, "expected_turns_optimal");
    const double suggested = NumberAfter(json.out, "expected_turns_suggestion");
    // Checked on the JSON numbers and not on the rounded text. A missing optimal value reads as -1
    // and a missing suggestion would make the bound -2, which is why the text figures are checked
    // as well.
    EXPECT_GT(best, 2 * suggested);
    EXPECT_GT(NumberAfter(json.out, "mean_loss_suggestion"),
              NumberAfter(json.out, "mean_loss_optimal"));
    EXPECT_EQ(
        json.out.rfind("{\"rules\": {\"dice\": 6, \"rolls\": 6, \"limit\": 30, \"start\": 30}", 0),
        0u);
    // Every loss the distribution lists is a probability, and they add up to one.
    for (const std::string key : {"loss_distribution_optimal", "loss_distribution_suggestion"}) {
        const size_t open = json.out.find("\"" + key + "\": {");
        ASSERT_NE(open, std::string::npos) << key;
        const size_t close = json.out.find('}', open);
        double total = 0.0;
        // Starts at the opening brace, key.size() + 4 characters after the match, so the colon
        // behind the distribution's own name is not counted. The loop ends at the first closing
        // brace; npos, being larger than any position, ends it too.
        for (size_t colon = json.out.find("\": ", open + key.size() + 4); colon < close;
             colon = json.out.find("\": ", colon + 1)) {
            total += std::stod(json.out.substr(colon + 3));
        }
        EXPECT_NEAR(total, 1.0, 1e-12) << key;
    }
}

// Two seats: the first seat's chance when both play best, best play against the computer's
// suggestion either way round, and on request the whole table, whose corner is the first.
TEST(VandrelStats, AnalyseTwoSeats) {
    const ToolRun json = RunStats("--analyse --seats 2 --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\"rules\": {\"dice\": 6, \"rolls\": 6, \"limit\": 30, "
                             "\"start\": 30}, \"seats\": 2, ",
                             0),
              0u)
        << json.out;
    const double first = NumberAfter(json.out, "win_chance_first_seat");
    // Half a unit of the fifth decimal: values from 0.510115 to 0.510125 pass.
    EXPECT_NEAR(first, 0.51012, 0.000005);
    const double bestFirst = NumberAfter(json.out, "win_chance_best_vs_suggestion");
    const double suggestionFirst = NumberAfter(json.out, "win_chance_suggestion_vs_best");
    // Both chances belong to the seat that moves first. Facing the suggestion instead of best play
    // must raise its chance, and playing the suggestion itself must lower it.
    EXPECT_GT(bestFirst, first);
    EXPECT_LT(suggestionFirst, first);
    // The whole table is printed on request only; without --table the key must be absent.
    EXPECT_EQ(json.out.find("\"win_chance\": "), std::string::npos);

    const ToolRun text = RunStats("--analyse --seats 2");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(Lines(text.out), 4u) << text.out;
    EXPECT_EQ(
        text.out.rfind("Two seats, 6 dice, 6 rolls, limit 30, 30 points each at the start\n", 0),
        0u)
        << text.out;
    EXPECT_NE(text.out.find("both playing best:              0.5101\n"), std::string::npos)
        << text.out;

    const ToolRun table = RunStats(
        "--analyse --seats 2 --dice 3 --limit 10 --start 8 --table "
        "--format json");
    ASSERT_EQ(table.status, 0) << table.err;
    const size_t open = table.out.find("\"win_chance\": [[");
    ASSERT_NE(open, std::string::npos) << table.out;
    // Nine rows of nine; the last entry of the last row is the first seat's chance at 8 and 8.
    size_t rows = 0;
    // Offset 15 is the second of the two brackets, the one that opens the first row, so the outer
    // bracket is not counted. Start 8 gives the point values 0 to 8 and thus nine rows.
    for (size_t at = table.out.find('[', open + 15); at != std::string::npos;
         at = table.out.find('[', at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 9u);
    // Relies on the table being the last thing in the output: the number after the final comma is
    // then its last cell, and stod stops at the bracket behind it.
    const size_t lastComma = table.out.rfind(", ");
    EXPECT_EQ(std::stod(table.out.substr(lastComma + 2)),
              NumberAfter(table.out, "win_chance_first_seat"));
    EXPECT_GT(NumberAfter(table.out, "win_chance_best_vs_suggestion"),
              NumberAfter(table.out, "win_chance_first_seat") + 0.02);

    const ToolRun textTable = RunStats("--analyse --seats 2 --start 3 --table");
    ASSERT_EQ(textTable.status, 0) << textTable.err;
    // The four lines of the text without --table, as checked above, plus what the table adds.
    EXPECT_EQ(Lines(textTable.out), 4u + 2u + 5u) << textTable.out;
}

// Each computer opponent against best play, either way round: best play against best play is the
// first seat's chance both ways; the suggestion repeats the fields printed without --opponent; a
// strategy kind wins less against best play than best play does.
TEST(VandrelStats, AnalyseTwoSeatsAgainstAChosenOpponent) {
    // The run without --opponent is the yardstick: its values are compared exactly with the ones
    // below, so the option must not change how the same matchup is calculated or printed.
    const ToolRun plain = RunStats("--analyse --seats 2 --format json");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out.find("opponent"), std::string::npos) << plain.out;
    const double first = NumberAfter(plain.out, "win_chance_first_seat");

    const ToolRun best = RunStats("--analyse --seats 2 --format json --opponent best");
    ASSERT_EQ(best.status, 0) << best.err;
    EXPECT_NE(best.out.find("\"opponent\": \"best\""), std::string::npos) << best.out;
    EXPECT_EQ(NumberAfter(best.out, "win_chance_best_vs_opponent"), first);
    EXPECT_EQ(NumberAfter(best.out, "win_chance_opponent_vs_best"), first);

    // Written with "=" here and with a blank in the other runs, so both spellings of the option
    // are covered.
    const ToolRun suggestion = RunStats("--analyse --seats 2 --format json --opponent=suggestion");
    ASSERT_EQ(suggestion.status, 0) << suggestion.err;
    EXPECT_EQ(NumberAfter(suggestion.out, "win_chance_best_vs_opponent"),
              NumberAfter(plain.out, "win_chance_best_vs_suggestion"));
    EXPECT_EQ(NumberAfter(suggestion.out, "win_chance_opponent_vs_best"),
              NumberAfter(plain.out, "win_chance_suggestion_vs_best"));

    for (const char* kind : {"0", "3", "4", "5"}) {
        const ToolRun strategy =
            RunStats(std::string("--analyse --seats 2 --format json --opponent ") + kind);
        ASSERT_EQ(strategy.status, 0) << strategy.err;
        EXPECT_GT(NumberAfter(strategy.out, "win_chance_best_vs_opponent"), first) << kind;
        EXPECT_LT(NumberAfter(strategy.out, "win_chance_opponent_vs_best"), first) << kind;
    }
    const ToolRun text = RunStats("--analyse --seats 2 --opponent 5");
    ASSERT_EQ(text.status, 0) << text.err;
    // Two lines more than the four of the same command without --opponent.
    EXPECT_EQ(Lines(text.out), 6u) << text.out;
    EXPECT_NE(text.out.find("against strategy 5 \"Erwartungswertmaximierer\", moving first:"),
              std::string::npos)
        << text.out;

    // In turn: a strategy number that is not accepted, a missing value, --opponent without --seats
    // 2, and --opponent without --analyse. All are usage errors, hence status 2.
    for (const char* wrong : {"--analyse --seats 2 --opponent 6", "--analyse --seats 2 --opponent",
                              "--analyse --opponent best", "--opponent best"}) {
        const ToolRun refused = RunStats(wrong);
        EXPECT_EQ(refused.status, 2) << wrong;
        EXPECT_EQ(Lines(refused.err), 1u) << wrong << ": " << refused.err;
    }
}

// Rules the options dialog offers, where the win chances once came out as 1.5550 and -0.5550
// (limit 1, 100 points), 1.0492 (limit 2) and 1.000009 (limit 1, 60 points), and the table held
// cells just outside [0, 1]: every chance printed is a probability.
TEST(VandrelStats, AnalyseTwoSeatsPrintsProbabilitiesAtEveryRuleOffered) {
    for (const std::string rules : {"--limit 1 --start 100", "--limit 2 --start 100",
                                    "--limit 1 --start 60", "--dice 1 --rolls 1 --limit 1"}) {
        // The checks below print only a key or a number; the trace adds which rules were being
        // tried.
        SCOPED_TRACE(rules);
        const ToolRun run = RunStats("--analyse --seats 2 --table --format json " + rules);
        ASSERT_EQ(run.status, 0) << run.err;
        size_t numbers = 0;
        for (const std::string key : {"win_chance_first_seat", "win_chance_best_vs_suggestion",
                                      "win_chance_suggestion_vs_best"}) {
            const double chance = NumberAfter(run.out, key);
            // Also catches a missing key, which NumberAfter turns into -1.
            EXPECT_GE(chance, 0.0) << key;
            EXPECT_LE(chance, 1.0) << key;
        }
        const size_t open = run.out.find("\"win_chance\": [[");
        ASSERT_NE(open, std::string::npos) << run.out;
        // From the outer bracket on, brackets, commas and braces become blanks, so "[[0.5, 1], [0,
        // 0.5]]}" turns into plain numbers that a stream can read one after another.
        std::string cells = run.out.substr(open + 14);
        for (char& c : cells) {
            c = c == '[' || c == ']' || c == ',' || c == '}' ? ' ' : c;
        }
        std::istringstream in(cells);
        for (double chance = 0.0; in >> chance; ++numbers) {
            ASSERT_GE(chance, 0.0);
            ASSERT_LE(chance, 1.0);
        }
        // The reading loop would also end at once if it met no number at all; this makes sure that
        // cells were really checked.
        EXPECT_GT(numbers, 1u);
        const ToolRun text = RunStats("--analyse --seats 2 " + rules);
        ASSERT_EQ(text.status, 0) << text.err;
        // The text holds no minus sign of its own, so one can come only from a negative value.
        // Chances above one are caught by the JSON checks.
        EXPECT_EQ(text.out.find('-'), std::string::npos) << text.out;
    }
}

TEST(VandrelStats, AnalyseTakesTheRulesItIsGiven) {
    const ToolRun few = RunStats("--analyse --dice 2 --rolls 1 --limit 9 --start 0 --format json");
    // Differs from the first run in the rolls and in the start points; both leave more turns to
    // play, so the expected length must grow.
    const ToolRun more =
        RunStats("--analyse --dice 2 --rolls 2 --limit 9 --start 10 --format json");
    ASSERT_EQ(few.status, 0) << few.err;
    ASSERT_EQ(more.status, 0) << more.err;
    EXPECT_EQ(
        few.out.rfind("{\"rules\": {\"dice\": 2, \"rolls\": 1, \"limit\": 9, \"start\": 0}", 0),
        0u);
    // With one roll there is nothing to decide: both plays are the same game.
    EXPECT_NEAR(NumberAfter(few.out, "expected_turns_optimal"),
                NumberAfter(few.out, "expected_turns_suggestion"), 1e-12);
    EXPECT_GT(NumberAfter(more.out, "expected_turns_optimal"),
              NumberAfter(few.out, "expected_turns_optimal"));
}

TEST(VandrelStats, TheOutputDependsOnTheSeedAloneNotOnTheThreads) {
    // Three blocks of games, one of them short.
    const ToolRun one = RunStats("--games 9000 --seed 12 --threads 1");
    ASSERT_EQ(one.status, 0) << one.err;
    for (const char* threads : {"2", "7"}) {
        const ToolRun many = RunStats(std::string("--games 9000 --seed 12 --threads ") + threads);
        ASSERT_EQ(many.status, 0) << many.err;
        EXPECT_EQ(many.out, one.out) << threads << " threads";
    }
    // Without --threads the tool should use one thread per core. The JSON is asked because it
    // names the count; hardware_concurrency may return 0 when it does not know, hence the lower
    // bound of 1 below.
    const ToolRun allCores = RunStats("--games 9000 --seed 12 --format json");
    EXPECT_NE(allCores.out.find("\"threads\": " +
                                std::to_string(std::max(1u, std::thread::hardware_concurrency()))),
              std::string::npos)
        << allCores.out.substr(0, 120);
}

TEST(VandrelStats, GamesCutOffAtTheCapOfPassesAreReported) {
    // With limit 5 hardly anybody loses a point: nearly every game runs into the cap.
    const ToolRun text = RunStats("--games 30 --limit 5 --seed 4");
    ASSERT_EQ(text.status, 0) << text.err;
    // The usual 18 lines and one more for the games cut off.
    EXPECT_EQ(Lines(text.out), 19u);
    const size_t line = text.out.find("\nDavon nach 500 Runden abgebrochen: ");
    ASSERT_NE(line, std::string::npos) << text.out;
    // 36 is the length of the label including its leading newline, so stoi starts at the count
    // itself.
    const int cutOff = std::stoi(text.out.substr(line + 36));
    EXPECT_GE(cutOff, 25);
    EXPECT_LE(cutOff, 30);

    const ToolRun json = RunStats("--games 30 --limit 5 --seed 4 --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    // The same seed must give the same count in both formats. The comma closes the number, so 3
    // would not match 30.
    EXPECT_NE(json.out.find("\"cut_off_games\": " + std::to_string(cutOff) + ","),
              std::string::npos)
        << json.out;
}

TEST(VandrelStats, ARunFromTheClockNamesItsSeedSoThatItCanBeRepeated) {
    const ToolRun clock = RunStats("--games 3");
    ASSERT_EQ(clock.status, 0) << clock.err;
    // The 18 lines of the report and the one that names the seed, which a run with --seed does not
    // print.
    EXPECT_EQ(Lines(clock.out), 19u);
    const size_t line = clock.out.rfind("\nStartwert: ");
    ASSERT_NE(line, std::string::npos) << clock.out;
    const std::string seed =
        clock.out.substr(line + 12, clock.out.find(' ', line + 12) - line - 12);
    EXPECT_NE(clock.out.find("(--seed " + seed + " wiederholt diesen Lauf)\n", line),
              std::string::npos)
        << clock.out;

    const ToolRun again = RunStats("--games 3 --seed " + seed);
    ASSERT_EQ(again.status, 0) << again.err;
    // The text is cut just behind the newline that ends the report, so what remains must equal the
    // repeated run byte for byte.
    EXPECT_EQ(again.out, clock.out.substr(0, line + 1)) << "the same run, without the seed line";
}

TEST(VandrelStats, LostOutputIsAFailureWithOneLineOnStandardError) {
    // Each write to /dev/full fails as if the disk were full. Output this short may sit in a
    // buffer until it is flushed, so the failure can surface only at the very end of a run.
    for (const char* arguments :
         {"--games 3 --seed 1", "--games 3 --seed 1 --format json", "--games 3", "--help"}) {
        const ToolRun run = RunStats(std::string(arguments) + " >/dev/full");
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(Lines(run.err), 1u) << arguments << ": " << run.err;
        EXPECT_EQ(run.err.rfind("vandrel-stats: cannot write the output: ", 0), 0u) << run.err;
    }
}

// The number behind a label of the --analyse text.
double AnalysedValue(const std::string& text, const std::string& label) {
    // strtod skips the blanks that align the column. A missing label gives -1 in each run, and
    // equal values then fail the check for growth.
    const size_t at = text.find(label);
    return at == std::string::npos ? -1.0 : std::strtod(text.c_str() + at + label.size(), nullptr);
}

// A turn costs at most 36 points, so a start 1000 points higher lasts at least 27 turns longer.
// The reported cases printed one value for every start with status 0. Now each run either
// prints values that grow with the start points or refuses in one line with status 1.
TEST(VandrelStats, AnalyseValuesGrowWithTheStartOrTheRunRefuses) {
    for (const char* rules : {"--dice 6 --limit 1", "--dice 6 --limit 2", "--dice 6 --limit 3",
                              "--dice 6 --limit 30", "--dice 2 --limit 12"}) {
        std::vector<std::pair<double, double>> values;  // best play, suggestion
        int refused = 0;
        for (const char* start : {"0", "30", "1000"}) {
            const ToolRun run = RunStats(std::string("--analyse ") + rules + " --start " + start);
            // Status 1 means that the rules are valid but no reliable value can be given. It must
            // come without any output, so that a refused run cannot be mistaken for an answer.
            if (run.status == 1) {
                ++refused;
                EXPECT_EQ(run.out, "") << rules;
                EXPECT_EQ(Lines(run.err), 1u) << rules << ": " << run.err;
                EXPECT_EQ(run.err.rfind("vandrel-stats: --analyse: ", 0), 0u) << run.err;
                continue;
            }
            ASSERT_EQ(run.status, 0) << rules << " --start " << start << ": " << run.err;
            values.emplace_back(AnalysedValue(run.out, "turns, best play:"),
                                AnalysedValue(run.out, "following \"Vorschlag\":"));
        }
        // Only with all three starts answered do the indices stand for 0, 30 and 1000; after a
        // refusal the later values would have moved up.
        if (values.size() == 3) {
            // From 0 to 30 any growth will do, gap 0. From 0 to 1000 the gap is 27, since 1000 /
            // 36 is about 27.8.
            for (const auto& [low, high, gap] :
                 {std::tuple{values[0], values[1], 0.0}, std::tuple{values[0], values[2], 27.0}}) {
                EXPECT_GT(high.first, low.first + gap) << rules << ": best play";
                EXPECT_GT(high.second, low.second + gap) << rules << ": suggestion";
            }
        }
        // The refusals above are tolerated, so without this a tool that refused everything would
        // pass.
        if (std::string(rules) == "--dice 6 --limit 30") {
            EXPECT_EQ(refused, 0) << "the default rules are always answered";
        }
    }
}

// Six dice at every limit the options offer, where a loss is rare and a game lasts thousands to
// billions of turns: answered, each figure with the decimals it holds (four where the default
// rules have them); refused only where not even the whole turns are certain.
TEST(VandrelStats, AnalyseAnswersEveryLimitOfferedWithItsSignificantDecimals) {
    // The decimals expected in the text for best play at each limit; limit 5 keeps only one.
    const struct {
        const char* limit;
        size_t bestDecimals;
    } cases[] = {{"5", 1}, {"9", 4}, {"10", 4}, {"12", 4}, {"15", 4}, {"16", 4}, {"30", 4}};
    for (const auto& [limit, bestDecimals] : cases) {
        const ToolRun run = RunStats(std::string("--analyse --limit ") + limit);
        ASSERT_EQ(run.status, 0) << limit << ": " << run.err;
        const std::string label = "Expected finished turns, best play:";
        const size_t at = run.out.find(label);
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::string value = run.out.substr(
            run.out.find_first_not_of(' ', at + label.size()),
            run.out.find('\n', at) - run.out.find_first_not_of(' ', at + label.size()));
        // Counts the digits behind the point: "22.4612" has 7 characters with the point at index
        // 2, so 7 - 2 - 1 = 4.
        EXPECT_EQ(value.size() - value.find('.') - 1, bestDecimals) << limit << ": " << value;

        const ToolRun json = RunStats(std::string("--analyse --format json --limit ") + limit);
        ASSERT_EQ(json.status, 0) << json.err;
        // Half a unit of the last printed decimal, 0.00005 for four decimals and 0.05 for one. The
        // text must be the rounded JSON value, and the reported error must stay below the same
        // bound, or the last digit would promise too much.
        EXPECT_NEAR(NumberAfter(json.out, "expected_turns_optimal"), std::stod(value),
                    0.5 * std::pow(10.0, -static_cast<double>(bestDecimals)))
            << limit;
        EXPECT_LT(NumberAfter(json.out, "expected_turns_optimal_error"),
                  0.5 * std::pow(10.0, -static_cast<double>(bestDecimals)))
            << limit;
    }
    const ToolRun refused = RunStats("--analyse --limit 1");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(Lines(refused.err), 1u) << refused.err;
}

TEST(VandrelStats, AClosedPipeIsAFailureWithOneLineNotADeathBySignal) {
    // Lists of words and not one string, because this runner passes them to execv without a shell
    // to split them.
    const std::vector<std::vector<std::string>> runs = {{"--analyse"},
                                                        {"--analyse", "--format", "json"},
                                                        {"--games", "3", "--seed", "1"},
                                                        {"--help"}};
    for (const std::vector<std::string>& arguments : runs) {
        const ToolRun run = RunStatsIntoClosedPipe(arguments);
        // A tool killed by SIGPIPE would give -1 here, and the message would name the signal.
        EXPECT_EQ(run.status, 1) << arguments[0] << ": " << run.err;
        EXPECT_EQ(Lines(run.err), 1u) << arguments[0] << ": " << run.err;
        EXPECT_EQ(run.err.rfind("vandrel-stats: cannot write the output: ", 0), 0u) << run.err;
    }
}

TEST(VandrelStats, BadInputPrintsOneLineOnStandardErrorAndExitsWithTwo) {
    // Some of these lie just past a border: 1001 where a start of 1000 is accepted, and 101 with
    // two seats where 100 is. --rolls and --seats are valid options but are refused without
    // --analyse.
    for (const char* arguments :
         {"--dice 7", "--players ''", "--frobnicate", "--games abc", "--analyse --start 1001",
          "--rolls 3", "--analyse --seats 2 --start 101", "--seats 2"}) {
        const ToolRun run = RunStats(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(Lines(run.err), 1u) << arguments;
        EXPECT_EQ(run.err.rfind("vandrel-stats: ", 0), 0u) << run.err;
    }
    const ToolRun help = RunStats("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--players"), std::string::npos);
}

// A file of the test's own in the temporary folder, removed at the end.
class TempFile {
public:
    // Chooses the path and clears a leftover but creates nothing. symlink, mkfifo and mkdir need
    // the name to be free, and a test can leave the file missing on purpose. Two objects with the
    // same name in one process would share one path.
    explicit TempFile(const std::string& name)
        : path_(::testing::TempDir() + "vandrel-analyse-" + std::to_string(getpid()) + "-" + name) {
        std::remove(path_.c_str());
    }
    ~TempFile() {
        // rmdir succeeds only for an empty folder; for a file, link or FIFO it fails and remove
        // takes over. Removing a link leaves its target alone.
        if (rmdir(path_.c_str()) != 0) {
            std::remove(path_.c_str());
        }
    }
    const std::string& path() const { return path_; }
    // Creates the file or replaces its content, and returns false if any step failed.
    bool Write(const std::string& text) const {
        FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr) {
            return false;
        }
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // fclose stands first so that the file is closed even after a short write. It also counts
        // towards the result, because buffered bytes may fail to reach the disk only then.
        return std::fclose(file) == 0 && written;
    }

private:
    std::string path_;
};

// A game against the computer with three dice, limit 10 and 8 points.
vandrel::GameRecord SmallDuel() {
    using namespace vandrel;
    RuleSettings small;
    small.DiceCount = 3;
    small.Limit = 10;
    small.StartPoints = 8;
    return vandrel::testing::PlayRecordedGame(
               small, {.mode = GameMode::AgainstComputer, .seed = 5, .writeDownEvery = 2})
        .record;
}

// The expected bytes come from calling the analysis and its report functions directly on the same
// record, so the tool may neither add to them nor lose anything on the way through the file.
TEST(VandrelStats, AnalyseGameGivesTheBytesOfTheWindowsExport) {
    using namespace vandrel;
    const std::vector<GameRecord> records = {
        vandrel::testing::SmallGame(),
        vandrel::testing::PlayRecordedGame(
            RuleSettings{}, {.mode = GameMode::OnePlayer, .seed = 2, .writeDownEvery = 3})
            .record,
        SmallDuel(),
    };
    // One path serves all the records: each Write replaces the record before it.
    const TempFile file("game.vandrel");
    for (const GameRecord& record : records) {
        ASSERT_TRUE(file.Write(WriteGameRecord(record)));
        const GameAnalysis analysis = AnalyseGame(record);
        ASSERT_TRUE(analysis.error.empty()) << analysis.error;
        const ToolRun text = RunStats("--analyse-game " + file.path());
        EXPECT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.err, "");
        EXPECT_EQ(text.out, GameAnalysisText(analysis));
        // The options come in the other order and with "=", so both ways of giving the file are
        // covered.
        const ToolRun json = RunStats("--format json --analyse-game=" + file.path());
        EXPECT_EQ(json.status, 0) << json.err;
        EXPECT_EQ(json.out, GameAnalysisJson(analysis));
    }
}

// The record does not say how the computer played: --opponent says it, and the game is valued
// against that play.
TEST(VandrelStats, AnalyseGameAgainstAChosenOpponent) {
    using namespace vandrel;
    const GameRecord record = SmallDuel();
    const TempFile file("opponent.vandrel");
    ASSERT_TRUE(file.Write(WriteGameRecord(record)));
    for (const Opponent opponent : {Opponent::Best(), Opponent::Strategy(2)}) {
        const GameAnalysis analysis = AnalyseGame(record, opponent);
        ASSERT_TRUE(analysis.error.empty()) << analysis.error;
        // Makes sure that the opponent matters for this record; otherwise a tool that ignored
        // --opponent would pass the comparison below.
        EXPECT_NE(GameAnalysisJson(analysis), GameAnalysisJson(AnalyseGame(record)));
        const ToolRun json = RunStats("--format json --analyse-game " + file.path() +
                                      " --opponent " + OpponentName(opponent));
        EXPECT_EQ(json.status, 0) << json.err;
        EXPECT_EQ(json.out, GameAnalysisJson(analysis));
    }
}

TEST(VandrelStats, AnalyseGameRefusesWhatIsNoRecordWithOneLine) {
    const TempFile record("record.vandrel");
    ASSERT_TRUE(record.Write(vandrel::WriteGameRecord(vandrel::testing::SmallGame())));
    const TempFile link("link.vandrel");
    // The link points to a record that is accepted under its own name, so the refusal can only be
    // about the link.
    ASSERT_EQ(symlink(record.path().c_str(), link.path().c_str()), 0);
    const TempFile fifo("fifo.vandrel");
    ASSERT_EQ(mkfifo(fifo.path().c_str(), 0600), 0);
    const TempFile folder("folder.vandrel");
    ASSERT_EQ(mkdir(folder.path().c_str(), 0700), 0);
    const TempFile garbage("garbage.vandrel");
    ASSERT_TRUE(garbage.Write("Das ist kein Spiel.\n"));
    const TempFile empty("empty.vandrel");
    ASSERT_TRUE(empty.Write(""));
    const TempFile missing("missing.vandrel");
    // Hand-edited: the write-down's entry no longer fits the dice.
    std::string edited = vandrel::WriteGameRecord(vandrel::testing::SmallGame());
    // Changes the first "-4" to "-5" and nothing else: the length stays the same and the rest of
    // the record is as it was written.
    const size_t entry = edited.find("-4");
    ASSERT_NE(entry, std::string::npos) << edited;
    edited.replace(entry, 2, "-5");
    const TempFile wrong("wrong.vandrel");
    ASSERT_TRUE(wrong.Write(edited));
    // Limit 1, which the options do not offer: not even the whole expected turns are certain, as
    // --analyse says for the same rules.
    vandrel::RuleSettings rare;
    rare.Limit = 1;
    const TempFile rareLoss("rare-loss.vandrel");
    ASSERT_TRUE(rareLoss.Write(vandrel::WriteGameRecord(
        vandrel::testing::PlayRecordedGame(rare, {.seed = 3, .mostTurns = 5}).record)));

    // Pointers, because a copied TempFile would delete the path when the copy is destroyed.
    for (const TempFile* file :
         {&link, &fifo, &folder, &garbage, &empty, &missing, &wrong, &rareLoss}) {
        // A FIFO nobody writes to must not hold the tool up: it is never opened.
        const ToolRun run = RunStats("--analyse-game " + file->path());
        // Status 1 and not 2: the command line itself is in order, it is the file that cannot be
        // analysed.
        EXPECT_EQ(run.status, 1) << file->path() << ": " << run.err;
        EXPECT_EQ(run.out, "") << file->path();
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_EQ(run.err.rfind("vandrel-stats: ", 0), 0u) << run.err;
    }
    // The counterpart to the refusals: the untouched record is accepted, so the command does not
    // simply fail for any file.
    EXPECT_EQ(RunStats("--analyse-game " + record.path()).status, 0);
}

}  // namespace
