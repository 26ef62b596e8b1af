#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace vandrel {

// The game takes no options of its own: it starts as it always does, whatever else the command
// line holds (Qt reads its own options, such as -platform). Only "--version" and "--help" (also
// "-v" and "-h") are answered on standard output instead of starting the game, so that they work
// without a display.

// The text of "vandrel --version": one line with the name and the version.
std::string VersionText();

// The text of "vandrel --help".
std::string HelpText();

// When the arguments ask for the version or the help, writes the answer to out and returns the
// exit status: 0, or 1 when the text could not be written (told on err). Otherwise returns
// nothing and writes nothing: the game starts.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err);

}  // namespace vandrel
