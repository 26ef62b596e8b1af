/*
 * Converts between Qt's UTF-16 text and Windows-1252 in both directions. One table serves both:
 * decoding indexes it with the byte, while encoding searches it for the character and turns the
 * index back into a byte, so the two directions cannot disagree. The list of characters that would
 * be lost asks the same encoder, and text that starts with a byte-order mark goes to Qt's decoder
 * instead of the table.
 */
#include "support/windows1252.h"

#include <QStringDecoder>
#include <array>

namespace vandrel {

namespace {

// The characters of the bytes 0x80 to 0x9F; the unassigned bytes keep their own code.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char kReplacement = '?';

// Below 0x80 and from 0xA0 to 0xFF the code is the byte. Anything else is searched for in the
// table: U+20AC at index 0 gives 0x80, U+0178 at index 31 gives 0x9F. A lone surrogate matches
// nothing and becomes the replacement.
char EncodeCharacter(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == unit) {
            return static_cast<char>(0x80 + i);
        }
    }
    return kReplacement;
}

}  // namespace

QByteArray EncodeWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;  // one character, one replacement
            bytes.append(kReplacement);
            continue;
        }
        bytes.append(EncodeCharacter(unit.unicode()));
    }
    return bytes;
}

// A "?" from the encoder means a loss, unless the text itself holds "?" there, which encodes to
// the same byte. A surrogate pair counts as lost without asking.
QString CharactersWindows1252CannotHold(QStringView text) {
    QString lost;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QStringView character = text.sliced(i, pair ? 2 : 1);
        if (pair) {
            ++i;
        } else if (EncodeCharacter(character[0].unicode()) != kReplacement ||
                   character[0] == QLatin1Char(kReplacement)) {
            continue;
        }
        if (!lost.contains(character)) {
            lost += character;
        }
    }
    return lost;
}

QByteArray EncodeWindows1252Lines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += EncodeWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x80 && code < 0xA0) {
            text.append(QChar(kHighControlRange[code - 0x80u]));
        } else {
            text.append(QChar(static_cast<char16_t>(code)));
        }
    }
    return text;
}

QString DecodeStoredText(QByteArrayView bytes) {
    struct Mark {
        QByteArrayView bytes;
        QStringDecoder::Encoding encoding;
    };
    static const std::array<Mark, 3> kMarks = {{
        {QByteArrayView("\xEF\xBB\xBF"), QStringDecoder::Utf8},
        {QByteArrayView("\xFF\xFE"), QStringDecoder::Utf16LE},
        {QByteArrayView("\xFE\xFF"), QStringDecoder::Utf16BE},
    }};
    for (const Mark& mark : kMarks) {
        if (bytes.startsWith(mark.bytes)) {
            // Stateless, because the whole text comes in one call: a sequence cut off at its end
            // counts as an error and is not kept for a next call.
            QStringDecoder decoder(mark.encoding, QStringDecoder::Flag::Stateless);
            return decoder.decode(bytes.sliced(mark.bytes.size()));
        }
    }
    return DecodeWindows1252(bytes);
}

}  // namespace vandrel
