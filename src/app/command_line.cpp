/*
 * Answers a request for the version or the help before the game sets up its windows. ReadRequest
 * reduces the arguments to one Request. AnswerCommandLine then either returns nothing, which lets
 * main go on to the game, or writes the chosen text and returns the exit status main ends with.
 */
#include "app/command_line.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "support/program_version.h"

namespace vandrel {

namespace {

enum class Request { StartGame, Version, Help };

Request ReadRequest(int argc, const char* const* argv) {
    // Starts behind the program name. The first match decides, so "--version --help" gives the
    // version, and unknown arguments are passed over.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Past "--" everything is an operand, never an option.
        if (argument == "--") {
            break;
        }
        if (argument == "--help" || argument == "-h") {
            return Request::Help;
        }
        if (argument == "--version" || argument == "-v") {
            return Request::Version;
        }
    }
    return Request::StartGame;
}

}  // namespace

std::string VersionText() {
    return std::string("vandrel ") + kProgramVersion + "\n";
}

std::string HelpText() {
    return "Usage: vandrel [--version | --help]\n"
           "\n"
           "Vandrel, a dice game with a German user interface: stay close to 30 and make the\n"
           "next player pay for every pip above it. Without options the game starts.\n"
           "\n"
           "  --version, -v  print the version and exit\n"
           "  --help, -h     print this help and exit\n"
           "\n"
           "The player names, the highscore list and the help page live in\n"
           "$XDG_DATA_HOME/Harlund/vandrel (~/.local/share/Harlund/vandrel).\n"
           "See also: man vandrel, vandrel-stats --help.\n";
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err) {
    const Request request = ReadRequest(argc, argv);
    if (request == Request::StartGame) {
        return std::nullopt;
    }
    const std::string text = request == Request::Version ? VersionText() : HelpText();
    // A failing write need not set errno; zeroing it keeps an older error from being told as the
    // cause.
    errno = 0;
    // fwrite may only fill the buffer, so a full disk can first show in fflush.
    const bool written =
        std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    if (written) {
        return 0;
    }
    // Taken at once, since fprintf may change errno.
    const int error = errno;
    std::fprintf(err, "vandrel: cannot write to standard output: %s\n",
                 error != 0 ? std::strerror(error) : "write error");
    return 1;
}

}  // namespace vandrel
