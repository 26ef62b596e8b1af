/*
 * Calls AnswerCommandLine inside the test process and checks what it gives back: a status,
 * standard output and standard error. Answered puts the program name before the arguments, hands
 * over two temporary files as streams and reads both back into an Answer. An empty status stands
 * for starting the game, a number for an answer already given. The last test bypasses Answered,
 * because it needs an output stream that fails.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vandrel {
namespace {

// A stream in memory that the test reads back.
class CapturedStream {
public:
    CapturedStream() : file_(std::tmpfile()) {}
    ~CapturedStream() { std::fclose(file_); }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;

    std::FILE* get() const { return file_; }
    std::string Text() const {
        // The file was written through this same stream, and C requires a repositioning between
        // writing and reading; rewind does that and goes back to the first byte.
        std::rewind(file_);
        std::string text;
        // Kept as int so that EOF stays distinct from a byte of value 0xFF.
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
            text.push_back(static_cast<char>(c));
        }
        return text;
    }

private:
    std::FILE* file_;
};

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Answer Answered(std::vector<const char*> arguments) {
    // argv[0] is the program name, so the count passed on includes it.
    arguments.insert(arguments.begin(), "vandrel");
    CapturedStream out;
    CapturedStream err;
    const std::optional<int> status = AnswerCommandLine(static_cast<int>(arguments.size()),
                                                        arguments.data(), out.get(), err.get());
    return {status, out.Text(), err.Text()};
}

TEST(CommandLineTest, VersionAndHelpAreAnsweredOnStandardOutput) {
    const struct {
        std::vector<const char*> arguments;
        std::string text;
    } cases[] = {
        {{"--version"}, "vandrel 1.0\n"},
        {{"-v"}, "vandrel 1.0\n"},
        {{"--help"}, HelpText()},
        {{"-h"}, HelpText()},
        // Qt's own options may stand before them.
        {{"-platform", "offscreen", "--version"}, "vandrel 1.0\n"},
    };
    for (const auto& c : cases) {
        const Answer answer = Answered(c.arguments);
        EXPECT_EQ(answer.status, 0) << c.arguments.back();
        EXPECT_EQ(answer.out, c.text) << c.arguments.back();
        EXPECT_EQ(answer.err, "") << c.arguments.back();
    }
    EXPECT_NE(HelpText().find("--version"), std::string::npos);
    EXPECT_NE(HelpText().find("Usage: vandrel"), std::string::npos);
}

TEST(CommandLineTest, AnythingElseStartsTheGameAndWritesNothing) {
    // An option after "--", a longer word that merely begins like an option, and a word without
    // dashes must not count as a request.
    const std::vector<const char*> startingArguments[] = {
        {}, {"-platform", "offscreen"}, {"--", "--help"}, {"--versions"}, {"help"},
    };
    for (const auto& arguments : startingArguments) {
        const Answer answer = Answered(arguments);
        EXPECT_EQ(answer.status, std::nullopt) << arguments.size();
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.err, "");
    }
}

TEST(CommandLineTest, AnAnswerThatCannotBeWrittenIsToldAndFails) {
    // On Linux this device opens normally, but writing to it fails with "no space left".
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) {
        GTEST_SKIP() << "no /dev/full";
    }
    const char* arguments[] = {"vandrel", "--help"};
    CapturedStream err;
    // Short output may sit in the stdio buffer without an error, so a status of 1 depends on the
    // stream being flushed before the result is judged.
    EXPECT_EQ(AnswerCommandLine(2, arguments, full, err.get()), 1);
    std::fclose(full);
    // rfind with position 0 tests the prefix alone; the system's error text after it may vary.
    EXPECT_EQ(err.Text().rfind("vandrel: cannot write to standard output: ", 0), 0u) << err.Text();
}

}  // namespace
}  // namespace vandrel
