// Runs the vandrel-stats program itself: its output, exit status and determinism.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct ToolRun {
    std::string out;
    std::string err;
    int status;
};

ToolRun RunStats(const std::string& arguments) {
    // One file per process: ctest runs the tests of this file side by side.
    const std::string errFile =
        ::testing::TempDir() + "vandrel-stats-" + std::to_string(getpid()) + ".err";
    const std::string command = std::string(VANDREL_STATS_PATH) + " " + arguments + " 2>" + errFile;
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), read);
    }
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

size_t Lines(const std::string& text) {
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

TEST(VandrelStats, TextIsTheEighteenLineReportAndRepeatsWithTheSeed) {
    const ToolRun first = RunStats("--games 20 --seed 99");
    const ToolRun second = RunStats("--games 20 --seed 99");
    const ToolRun other = RunStats("--games 20 --seed 100");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(Lines(first.out), 18u);
    EXPECT_EQ(first.out.rfind("Spieler   6  7  8", 0), 0u);
    EXPECT_NE(first.out.find("\nAnzahl Spiele insgesamt: 20\n"), std::string::npos);
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, other.out);
}

TEST(VandrelStats, JsonCarriesTheRunAndEverySlot) {
    const ToolRun run = RunStats(
        "--games 7 --players 5,0 --dice 4 --limit 20 --start 10 --seed 3 "
        "--format json");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& json = run.out;
    EXPECT_EQ(json.rfind("{\"games\": 7, \"seed\": 3, \"rules\": {\"dice\": 4, \"limit\": 20, "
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
    EXPECT_LT(text.out.find(" 22.46", bestLine), suggestedLine);
    EXPECT_NE(text.out.find(" 10.72", suggestedLine), std::string::npos);

    const ToolRun json = RunStats("--analyse --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    const double best = NumberAfter(json.out, "expected_turns_optimal");
    const double suggested = NumberAfter(json.out, "expected_turns_suggestion");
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
        for (size_t colon = json.out.find("\": ", open + key.size() + 4); colon < close;
             colon = json.out.find("\": ", colon + 1)) {
            total += std::stod(json.out.substr(colon + 3));
        }
        EXPECT_NEAR(total, 1.0, 1e-12) << key;
    }
}

TEST(VandrelStats, AnalyseTakesTheRulesItIsGiven) {
    const ToolRun few = RunStats("--analyse --dice 2 --rolls 1 --limit 9 --start 0 --format json");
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

TEST(VandrelStats, BadInputPrintsOneLineOnStandardErrorAndExitsWithTwo) {
    for (const char* arguments : {"--dice 7", "--players ''", "--frobnicate", "--games abc",
                                  "--analyse --start 1001", "--rolls 3"}) {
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

}  // namespace
