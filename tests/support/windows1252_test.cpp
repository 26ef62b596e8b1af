/*
 * Pins down the conversion between QString and Windows-1252 in both directions. The expected bytes
 * are mostly hex escapes, which shows where the encoding departs from Latin-1, as with € at 0x80.
 * Characters without a byte become question marks and can be listed by a separate function, while
 * all 256 byte values must survive a round trip.
 */
#include "support/windows1252.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;

TEST(Windows1252Test, GermanLettersAndEuroTakeTheirSingleBytes) {
    // The literal is split after \xDF because a hex escape takes in all hex digits that follow,
    // and "e" is one.
    EXPECT_EQ(EncodeWindows1252(u"Jürgen Größe"), QByteArray("J\xFCrgen Gr\xF6\xDF"
                                                             "e"));
    EXPECT_EQ(EncodeWindows1252(u"ÄÖÜäöüß"), QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"));
    EXPECT_EQ(EncodeWindows1252(u"5 €"), QByteArray("5 \x80"));
    EXPECT_EQ(EncodeWindows1252(u"„Otto“ – …"), QByteArray("\x84Otto\x93 \x96 \x85"));
}

TEST(Windows1252Test, CharactersItCannotHoldBecomeOneQuestionMarkEach) {
    EXPECT_EQ(EncodeWindows1252(u"Łukasz"), QByteArray("?ukasz"));
    EXPECT_EQ(EncodeWindows1252(u"日本"), QByteArray("??"));
    // This character takes two QChars in a QString but must give one question mark, not two.
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("a\xF0\x9F\x8E\xB2z")), QByteArray("a?z"));
    // U+0080 is not the Euro sign's byte: that byte means "€" here.
    EXPECT_EQ(EncodeWindows1252(QString(QChar(0x80))), QByteArray("?"));
    // Half of a surrogate pair on its own is no character, yet it still yields a question mark.
    EXPECT_EQ(EncodeWindows1252(QString(QChar(0xD800))), QByteArray("?"));
}

// Exactly the characters the encoding turns into "?", each once: a "?" of the text itself is kept.
TEST(Windows1252Test, TheCharactersItCannotHoldAreNamedOnceEachInOrder) {
    // In "Łukasz Łódź" the Ł is named once although it occurs twice, and ó is left out because it
    // has a byte.
    const std::pair<QString, QString> cases[] = {
        {u"Jürgen Größe 5 € „Otto“"_s, QString()},
        {u"Łukasz Łódź"_s, u"Łź"_s},
        {u"Wer? 日本日"_s, u"日本"_s},
        {QString::fromUtf8("a\xF0\x9F\x8E\xB2z\xF0\x9F\x8E\xB2"),
         QString::fromUtf8("\xF0\x9F\x8E\xB2")},
        {QString(QChar(0x80)) + QChar(0xD800), QString(QChar(0x80)) + QChar(0xD800)},
    };
    for (const auto& [text, lost] : cases) {
        EXPECT_EQ(CharactersWindows1252CannotHold(text), lost) << text.toStdString();
    }
}

TEST(Windows1252Test, EveryByteSurvivesDecodingAndEncoding) {
    QByteArray all;
    // Includes the five byte values to which Windows-1252 assigns no character: they too must
    // decode to something that encodes back to the same byte.
    for (int byte = 0; byte < 256; ++byte) {
        all.append(static_cast<char>(byte));
    }
    const QString decoded = DecodeWindows1252(all);
    EXPECT_EQ(decoded.size(), 256);
    EXPECT_EQ(EncodeWindows1252(decoded), all);
    EXPECT_EQ(decoded[0x80], QChar(0x20AC));
    EXPECT_EQ(decoded[0x9F], QChar(0x0178));
    EXPECT_EQ(decoded[0xE4], QChar(u'ä'));
}

TEST(Windows1252Test, LinesEndWithCarriageReturnAndLineFeed) {
    EXPECT_EQ(EncodeWindows1252Lines({u"Grüße"_s, QString(), u"x"_s}),
              QByteArray("Gr\xFC\xDF"
                         "e\r\n\r\nx\r\n"));
    // No lines give no bytes, whereas the null string above still gives an empty line.
    EXPECT_EQ(EncodeWindows1252Lines({}), QByteArray());
}

}  // namespace
}  // namespace vandrel
