/*
 * Writes and reads the pieces of a record line: texts are quoted and escaped on the way out, and a
 * line is split into keyword, fields and unescaped texts on the way in. Both ways step through the
 * text one UTF-8 sequence at a time with SequenceLength and CodePoint. They also share BreaksLine:
 * what it names is escaped by QuotedText and refused raw by SplitRecordLine. No state is kept
 * between calls, but the keyword and fields of a split line are views into the caller's line,
 * which must outlive them.
 */
#include "play/record/record_line.h"

#include <algorithm>
#include <charconv>

namespace vandrel {

namespace {

// The length of the well-formed UTF-8 sequence at the offset, 0 when there is none.
size_t SequenceLength(std::string_view text, size_t at) {
    // Where char is signed, bytes from 0x80 up would compare as negative numbers without the cast.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    unsigned char lowest = 0x80;  // the second byte's range, narrowed against overlong forms
    unsigned char highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = lead == 0xE0 ? 0xA0 : 0x80;
        highest = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        // Ends here for 0x80 to 0xBF, which can only continue a sequence, for 0xC0 and 0xC1, which
        // could only begin overlong forms, and for everything above 0xF4.
        return 0;
    }
    // The length is tested first so that the reads behind it stay inside the text: a lead of E2
    // with one byte behind it leaves 2 < 3 and stops here.
    if (text.size() - at < length || byte(at + 1) < lowest || byte(at + 1) > highest) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// Expects exactly one sequence as measured by SequenceLength, since nothing is checked here and
// other sizes are read as four bytes. E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
uint32_t CodePoint(std::string_view sequence) {
    const auto byte = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(sequence[i]));
    };
    switch (sequence.size()) {
        case 1:
            return byte(0);
        case 2:
            return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3:
            return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        default:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                   (byte(3) & 0x3F);
    }
}

// The reverse of CodePoint: 0xE4 becomes 0xC0 | 3 and 0x80 | 0x24, the bytes C3 A4. Surrogates are
// not refused here, so ReadQuoted has to sort them out before it calls.
void AppendUtf8(std::string& out, uint32_t codePoint) {
    const auto put = [&](uint32_t value) { out.push_back(static_cast<char>(value)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

bool IsControl(uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Characters that some editors and viewers take for the end of a line.
bool BreaksLine(uint32_t codePoint) {
    return IsControl(codePoint) || codePoint == 0x2028 || codePoint == 0x2029;
}

constexpr uint32_t kReplacement = 0xFFFD;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    // No digit has this value, so ReadQuoted can use it for the end of the line as well.
    return -1;
}

// Reads the quoted text that starts at `at` (on its quote) into `text`; `at` ends behind the
// closing quote.
std::string ReadQuoted(std::string_view line, size_t& at, std::string& text) {
    ++at;
    while (at < line.size()) {
        const char c = line[at++];
        if (c == '"') {
            return {};
        }
        if (c != '\\') {
            // Copying byte by byte is enough: the bytes of a longer UTF-8 sequence are all 0x80 or
            // above and cannot be mistaken for a quote or a backslash.
            text.push_back(c);
            continue;
        }
        // A backslash at the very end has nothing to escape; the text then counts as one without
        // its closing quote.
        if (at == line.size()) {
            break;
        }
        const char escape = line[at++];
        switch (escape) {
            case '\\':
            case '"':
                text.push_back(escape);
                break;
            case 'n':
                text.push_back('\n');
                break;
            case 'r':
                text.push_back('\r');
                break;
            case 't':
                text.push_back('\t');
                break;
            case 'u': {
                uint32_t codePoint = 0;
                for (int i = 0; i < 4; ++i) {
                    // The bound is tested for each digit, so a line that ends within the escape
                    // gets the same message as a wrong digit.
                    const int digit = at < line.size() ? HexDigit(line[at]) : -1;
                    if (digit < 0) {
                        return "Auf \\u folgen nicht vier Hexadezimalziffern.";
                    }
                    codePoint = codePoint * 16 + static_cast<uint32_t>(digit);
                    ++at;
                }
                // A surrogate has no well-formed UTF-8, so letting it through would put invalid
                // text into the result. Pairs are not joined: characters above 0xFFFF stand in the
                // line unescaped.
                if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
                    return "\\u nennt eine halbe UTF-16-Folge, kein Zeichen.";
                }
                AppendUtf8(text, codePoint);
                break;
            }
            default:
                return "Im Text steht ein unbekanntes Zeichen hinter \\.";
        }
    }
    return "Dem Text in Anführungszeichen fehlt das schließende Anführungszeichen.";
}

}  // namespace

std::optional<size_t> FirstInvalidUtf8(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = SequenceLength(text, at);
        if (length == 0) {
            // This is where the broken sequence starts, not the byte that breaks it: for 61 E2 28
            // the result is 1.
            return at;
        }
        at += length;
    }
    return std::nullopt;
}

// Each character is appended first and taken back if it went over the limit. With maxBytes 4,
// characters of 1, 2 and 2 bytes reach 5, and the text is cut back to 3 bytes.
std::string CleanRecordText(std::string_view text, size_t maxBytes) {
    std::string clean;
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = SequenceLength(text, at);
        const size_t before = clean.size();
        if (length == 0) {
            AppendUtf8(clean, kReplacement);
            // Moves on by a single byte, so a good character right behind a broken one is kept;
            // one broken sequence can leave several replacements of three bytes each.
            ++at;
        } else {
            clean.append(text.substr(at, length));
            at += length;
        }
        if (clean.size() > maxBytes) {
            clean.resize(before);
            break;
        }
    }
    return clean;
}

std::string QuotedText(std::string_view text) {
    std::string quoted = "\"";
    size_t at = 0;
    while (at < text.size()) {
        // At least 1, because a length of 0 would keep the loop on the same byte for ever.
        const size_t length = std::max<size_t>(SequenceLength(text, at), 1);
        const uint32_t codePoint = CodePoint(text.substr(at, length));
        at += length;
        switch (codePoint) {
            case '\\':
                quoted += "\\\\";
                // Goes on with the while loop, past the code below the switch, which would
                // otherwise append the character a second time.
                continue;
            case '"':
                quoted += "\\\"";
                continue;
            case '\n':
                quoted += "\\n";
                continue;
            case '\r':
                quoted += "\\r";
                continue;
            case '\t':
                quoted += "\\t";
                continue;
            default:
                break;
        }
        if (BreaksLine(codePoint)) {
            constexpr char kHex[] = "0123456789ABCDEF";
            quoted += "\\u";
            // Four digits are enough, as the highest code point BreaksLine names is 0x2029. For
            // 0x2028 the shifts 12, 8, 4 and 0 pick out 2, 0, 2 and 8.
            for (int shift = 12; shift >= 0; shift -= 4) {
                quoted.push_back(kHex[(codePoint >> shift) & 0xF]);
            }
        } else {
            AppendUtf8(quoted, codePoint);
        }
    }
    quoted += '"';
    return quoted;
}

std::string SplitRecordLine(std::string_view line, RecordLine& pieces) {
    // Nothing of an earlier line stays behind. After an error the pieces hold what was read before
    // it, so they count only when the returned text is empty.
    pieces = RecordLine{};
    // The whole line is checked before any piece is taken. As tabs are refused here too, the blank
    // is the only separator the loop below has to know.
    for (size_t at = 0; at < line.size();) {
        const size_t length = SequenceLength(line, at);
        if (length == 0) {
            return "Die Zeile ist kein gültiges UTF-8.";
        }
        if (BreaksLine(CodePoint(line.substr(at, length)))) {
            return "Die Zeile enthält ein Steuerzeichen.";
        }
        at += length;
    }
    size_t at = 0;
    bool first = true;
    while (true) {
        while (at < line.size() && line[at] == ' ') {
            ++at;
        }
        // Blanks at the end are accepted, and a line that is empty or all blanks succeeds with an
        // empty keyword.
        if (at == line.size()) {
            return {};
        }
        // Tested before the next piece is read, so the sixteenth still fits and the seventeenth is
        // refused. The keyword is in neither list and does not count.
        if (pieces.fields.size() + pieces.texts.size() == kMaxRecordLinePieces) {
            return "Die Zeile hat mehr als " + std::to_string(kMaxRecordLinePieces) + " Angaben.";
        }
        if (line[at] == '"') {
            if (first) {
                return "Die Zeile beginnt nicht mit einem Schlüsselwort.";
            }
            std::string text;
            if (std::string error = ReadQuoted(line, at, text); !error.empty()) {
                return error;
            }
            // Two texts written without a blank between them would otherwise pass as separate
            // pieces.
            if (at < line.size() && line[at] != ' ') {
                return "Hinter dem schließenden Anführungszeichen fehlt ein Leerzeichen.";
            }
            pieces.texts.push_back(std::move(text));
            continue;
        }
        // Without another blank find returns npos, which min turns into the end of the line.
        const size_t end = std::min(line.find(' ', at), line.size());
        const std::string_view token = line.substr(at, end - at);
        at = end;
        if (first) {
            pieces.keyword = token;
            first = false;
            continue;
        }
        // Only the first equals sign divides: a=b=c has the key a and the value b=c. An empty
        // value is allowed, an empty key is not, and repeated keys are all kept.
        const size_t equals = token.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return "Eine Angabe hat nicht die Form Name=Wert.";
        }
        pieces.fields.emplace_back(token.substr(0, equals), token.substr(equals + 1));
    }
}

std::optional<int64_t> ParseRecordNumber(std::string_view text, int64_t lowest, int64_t highest) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so 12x yields 12 with stop before
    // the end and is refused here. A number too large for int64_t comes back as an error.
    if (text.empty() || error != std::errc{} || stop != end || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace vandrel
