/*
 * Covers the reading and changing of INI text held as a list of lines, without touching a file.
 * SplitIniLines makes the list, FindIniValue looks a key up in it, and SetIniValue edits it in
 * place. Both tables of cases use the key Spieler1 in the section Namen, so a case differs just in
 * the text around it.
 */
#include "support/ini_text.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;

TEST(IniTextTest, SplitsAtEveryKindOfLineEnd) {
    // CR LF counts as one line end, and the one closing the text adds no empty line.
    EXPECT_EQ(SplitIniLines(u"[Namen]\r\nA=1\nB=2\rC=3\r\n"_s),
              QStringList({u"[Namen]"_s, u"A=1"_s, u"B=2"_s, u"C=3"_s}));
    EXPECT_EQ(SplitIniLines(u"A=1"_s), QStringList({u"A=1"_s}));
    EXPECT_TRUE(SplitIniLines(QString()).isEmpty());
}

// An expected nullopt means the key was not found, which differs from a key that is present with
// an empty value.
struct ReadCase {
    const char* name;
    const char* text;
    std::optional<QString> expected;
};

TEST(IniTextTest, FindsTheFirstKeyOfTheFirstMatchingSection) {
    const ReadCase cases[] = {
        {"plain", "[Namen]\nSpieler1=Otto\n", u"Otto"_s},
        {"blanks around names and value", "  [ Namen ]  \n  Spieler1  =  Otto Maier  \n",
         u"Otto Maier"_s},
        {"case of section and key", "[NAMEN]\nspieler1=Otto\n", u"Otto"_s},
        {"duplicate key: the first counts", "[Namen]\nSpieler1=Erst\nSpieler1=Zweit\n", u"Erst"_s},
        {"empty value", "[Namen]\nSpieler1=\n", u""_s},
        {"equals sign in the value", "[Namen]\nSpieler1=a=b\n", u"a=b"_s},
        {"key in another section", "[Andere]\nSpieler1=Otto\n[Namen]\nSpieler2=Eva\n",
         std::nullopt},
        {"key before any section", "Spieler1=Otto\n[Namen]\n", std::nullopt},
        {"no section", "Spieler1=Otto\n", std::nullopt},
        {"similar key", "[Namen]\nSpieler10=Otto\n", std::nullopt},
        {"empty file", "", std::nullopt},
    };
    for (const auto& c : cases) {
        // Names match whole and without regard to case, so SPIELER1 would do but Spieler10 does
        // not. The value starts behind the first equals sign, which keeps "a=b" intact.
        EXPECT_EQ(FindIniValue(SplitIniLines(QString::fromUtf8(c.text)), u"Namen"_s, u"Spieler1"_s),
                  c.expected)
            << c.name;
    }
}

struct WriteCase {
    const char* name;
    const char* before;
    const char* value;
    const char* after;  // lines joined with "\n"
};

// A replaced line is written anew without its old blanks: " Spieler1 = A " becomes
// "Spieler1=Otto". A missing section is appended at the end, with its key below it.
TEST(IniTextTest, WritingChangesOnlyTheOneKeyLine) {
    const WriteCase cases[] = {
        {"empty file gets the section", "", "Otto", "[Namen]\nSpieler1=Otto"},
        {"existing key is replaced", "[Namen]\nSpieler1=Alt\nSpieler2=Eva", "Otto",
         "[Namen]\nSpieler1=Otto\nSpieler2=Eva"},
        {"only the first duplicate is replaced", "[Namen]\n Spieler1 = A \nSpieler1=B", "Otto",
         "[Namen]\nSpieler1=Otto\nSpieler1=B"},
        {"missing key joins its section before the blank lines",
         "[Namen]\nSpieler2=Eva\n\n[Andere]\nx=1", "Otto",
         "[Namen]\nSpieler2=Eva\nSpieler1=Otto\n\n[Andere]\nx=1"},
        {"other sections and comments stay", "; Kommentar\n[Andere]\nSpieler1=fremd", "Otto",
         "; Kommentar\n[Andere]\nSpieler1=fremd\n[Namen]\nSpieler1=Otto"},
        {"line breaks in the value are removed", "[Namen]", "Otto\r\n[Boese]\nSpieler2=x",
         "[Namen]\nSpieler1=Otto[Boese]Spieler2=x"},
    };
    for (const auto& c : cases) {
        QStringList lines = SplitIniLines(QString::fromUtf8(c.before));
        SetIniValue(lines, u"Namen"_s, u"Spieler1"_s, QString::fromUtf8(c.value));
        EXPECT_EQ(lines.join(u'\n'), QString::fromUtf8(c.after)) << c.name;
    }
}

TEST(IniTextTest, AWrittenValueReadsBackAsOneLine) {
    QStringList lines;
    // With its line breaks kept, this value would add a second section and a second Spieler1. They
    // are removed, so the list holds two lines: the section and the key.
    SetIniValue(lines, u"Namen"_s, u"Spieler1"_s, u"Otto\n[Namen]\nSpieler1=Eva"_s);
    EXPECT_EQ(FindIniValue(lines, u"Namen"_s, u"Spieler1"_s), u"Otto[Namen]Spieler1=Eva"_s);
    EXPECT_EQ(lines.size(), 2);
}

}  // namespace
}  // namespace vandrel
