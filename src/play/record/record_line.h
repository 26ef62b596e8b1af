#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vandrel {

// The pieces a line of the game record is made of: a keyword, then fields separated by blanks,
// each either `key=value` or a text in double quotes. Values never hold a blank; a text holds
// anything, with what could break the line written as an escape.

// The offset of the first byte of the text that does not begin or continue a well-formed UTF-8
// sequence (no overlong forms, no surrogates, nothing above U+10FFFF); nothing when all are.
std::optional<size_t> FirstInvalidUtf8(std::string_view text);

// The text with every byte that is no UTF-8 as U+FFFD, cut to at most `maxBytes` bytes at a
// character's boundary.
std::string CleanRecordText(std::string_view text, size_t maxBytes);

// A text in double quotes: a backslash and a quote behind a backslash, a line feed as \n, a
// carriage return as \r, a tab as \t, and every other control character (C0, DEL, C1) and the
// Unicode line and paragraph separators as \uXXXX. The text must be valid UTF-8.
std::string QuotedText(std::string_view text);

struct RecordLine {
    std::string_view keyword;
    std::vector<std::pair<std::string_view, std::string_view>> fields;  // key=value, in order
    std::vector<std::string> texts;                                     // quoted, unescaped
};

// The most pieces a line may have after its keyword; no line of a record has half as many.
inline constexpr size_t kMaxRecordLinePieces = 16;

// Splits a line (without its line break) into its pieces; the reason in German when it cannot,
// also when it has more than kMaxRecordLinePieces. The line must be valid UTF-8.
std::string SplitRecordLine(std::string_view line, RecordLine& pieces);

// A decimal integer: an optional minus sign and digits, nothing else, within [lowest, highest].
std::optional<int64_t> ParseRecordNumber(std::string_view text, int64_t lowest, int64_t highest);

}  // namespace vandrel
