#include "support/help_page.h"

#include <gtest/gtest.h>

#include "support/windows1252.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;

qsizetype IndexOfLineContaining(const QStringList& lines, const QString& text) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(text)) {
            return i;
        }
    }
    return -1;
}

TEST(HelpPageTest, IsAnHtml4PageWithItsHeadAndColours) {
    const QStringList lines = HelpPageLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(
        u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\""_s));
    EXPECT_EQ(lines.last(), u"</html>"_s);
    const QString page = lines.join(u'\n');
    EXPECT_TRUE(page.contains(u"content=\"text/html; charset=iso-8859-1\""_s));
    // The page is about the game, Brisel; the program that wrote it is Vandrel.
    EXPECT_TRUE(page.contains(u"content=\"Hilfe zu Brisel\""_s));
    EXPECT_TRUE(page.contains(u"<title>Brisel</title>"_s));
    EXPECT_TRUE(
        page.contains(u"<body text=\"#000000\" bgcolor=\"#FFFFCC\" link=\"#0000EE\" "
                      "vlink=\"#551A8B\" alink=\"#FF0000\">"_s));
    EXPECT_TRUE(page.contains(u"<center>\n<h1>Brisel</h1>\n</center>"_s));
}

TEST(HelpPageTest, EndsWithThreeLinksAndThreeEmptyLines) {
    const QStringList lines = HelpPageLines();
    const qsizetype links = lines.indexOf(u"Links zu Brisel:"_s);
    ASSERT_GE(links, 0);
    const QStringList tail = lines.mid(links + 1);
    ASSERT_EQ(tail.size(), 9);
    // The game has no pages on the web: the rules and the perfect game are sections of this
    // page, and the publisher is named without a link.
    EXPECT_EQ(tail[0], u"<br>&nbsp;<a href=\"#regeln\">Spielregeln</a>"_s);
    EXPECT_EQ(tail[1], u"<br>&nbsp;Brisel bei Harlund"_s);
    EXPECT_EQ(tail[2], u"<br>&nbsp;<a href=\"#perfekt\">&Uuml;ber das perfekte"_s);
    EXPECT_EQ(tail[3], u"Briselspiel</a>"_s);
    EXPECT_EQ(tail.mid(4, 3), QStringList(3, u"<br>&nbsp;"_s));
    EXPECT_EQ(tail.mid(7), QStringList({u"</body>"_s, u"</html>"_s}));
    const QString page = lines.join(u'\n');
    for (const char* anchor : {"regeln", "perfekt"}) {
        EXPECT_TRUE(page.contains(u"<a name=\""_s + QLatin1String(anchor) + u"\">"_s)) << anchor;
    }
    EXPECT_FALSE(page.contains(u"example"_s));
}

TEST(HelpPageTest, ExplainsTheRulesInGerman) {
    const QStringList lines = HelpPageLines();
    EXPECT_LT(IndexOfLineContaining(lines, u"<h1>"_s), IndexOfLineContaining(lines, u"Limit"_s));
    EXPECT_GE(IndexOfLineContaining(lines, u"mindestens einen Würfel"_s), 0);
    EXPECT_GE(IndexOfLineContaining(lines, u"höchstens sechsmal"_s), 0);
    EXPECT_GE(IndexOfLineContaining(lines, u"weniger als null Punkte"_s), 0);
}

// The three analysis items of the "Extras" menu, each named as the menu names it, with what the
// grade counts and an example.
TEST(HelpPageTest, ExplainsTheAnalysisItemsWithAnExample) {
    const QString page = HelpPageLines().join(u'\n');
    for (const char* item : {"Optimaler Vorschlag", "Zugbewertung", "Vor großen Fehlern warnen"}) {
        EXPECT_TRUE(page.contains(u"<b>"_s + QString::fromUtf8(item) + u"</b>"_s)) << item;
    }
    EXPECT_TRUE(page.contains(u"erwartete Spieldauer"_s));
    EXPECT_TRUE(page.contains(u"Prozentpunkte"_s));
    EXPECT_TRUE(page.contains(u"Beispiel: Du würfelst allein 1, 1, 1, 1, 1, 2"_s));
    EXPECT_TRUE(page.contains(u"&quot;Erwartete Spieldauer &minus;"_s));
}

// Screen-reader players find what is told, how to hear it again and where the sheet is.
TEST(HelpPageTest, ExplainsPlayingWithAScreenReader) {
    const QString page = HelpPageLines().join(u'\n');
    const qsizetype section = page.indexOf(u"<h2>Mit einem Bildschirmleser</h2>"_s);
    ASSERT_GE(section, 0);
    const QString text = page.mid(section, page.indexOf(u"<h2>"_s, section + 4) - section);
    for (const char* told : {"<b>F5</b>", "Würfel 1: 5", "Nichts Neues herauszunehmen",
                             "HAL: Wurf 2, nimmt 6, 6", "Punkteliste", "Brisel Vorgaben"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(told))) << told;
    }
}

// Resuming a game and the analysis of a whole game, each under the names of its menu items and
// buttons, in characters the page's Windows-1252 can hold.
TEST(HelpPageTest, ExplainsResumingAndTheGameAnalysis) {
    const QString page = HelpPageLines().join(u'\n');
    for (const char* item : {"Spiel beim Beenden merken", "Spiel analysieren", "Entscheidungen",
                             "Würfe und Glück", "Verlauf", "Stellung"}) {
        EXPECT_TRUE(page.contains(u"<b>"_s + QString::fromUtf8(item) + u"</b>"_s)) << item;
    }
    for (const char* button : {"Öffnen", "Speichern unter", "Exportieren"}) {
        EXPECT_TRUE(page.contains(u"&quot;"_s + QString::fromUtf8(button) + u"&hellip;&quot;"_s))
            << button;
    }
    EXPECT_TRUE(page.contains(u"vandrel-stats --analyse-game"_s));
    EXPECT_TRUE(CharactersWindows1252CannotHold(page).isEmpty())
        << CharactersWindows1252CannotHold(page).toStdString();
}

// The keys as the panel takes them: A writes down, Enter presses the focused button.
TEST(HelpPageTest, NamesTheKeysOfThePanel) {
    const QStringList lines = HelpPageLines();
    EXPECT_GE(IndexOfLineContaining(lines, u"<li><b>A</b>: aufschreiben"_s), 0);
    const qsizetype enter = IndexOfLineContaining(lines, u"<li><b>Eingabetaste</b>"_s);
    ASSERT_GE(enter, 0);
    EXPECT_TRUE(lines[enter].contains(u"Schaltfläche mit dem Fokus"_s));
    EXPECT_FALSE(lines[enter].contains(u"aufschreiben"_s));
    EXPECT_GE(IndexOfLineContaining(lines, u"<b>Strg+N</b>"_s), 0);
}

TEST(HelpPageTest, EveryCharacterFitsWindows1252) {
    for (const QString& line : HelpPageLines()) {
        EXPECT_EQ(DecodeWindows1252(EncodeWindows1252(line)), line) << line.toStdString();
    }
}

}  // namespace
}  // namespace vandrel
