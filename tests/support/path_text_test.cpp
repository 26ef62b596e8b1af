/*
 * Runs tables of literal paths through the path helpers: joining a folder and a name, splitting a
 * program path into folder and base name, and deriving the names of the config file and the help
 * page from it. The tests compare text alone; they create no file, and the paths need not exist.
 */
#include "support/path_text.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;

struct TwoInOneOut {
    const char* first;
    const char* second;
    const char* expected;
};

TEST(PathTextTest, JoinPathPutsExactlyOneSeparatorBetween) {
    // An empty folder still gets the separator, so "" and "x.ini" give "/x.ini", a path at the
    // root and not a relative one.
    const TwoInOneOut cases[] = {
        {"", "x.ini", "/x.ini"},
        {"/data/", "x.ini", "/data/x.ini"},
        {"/data", "x.ini", "/data/x.ini"},
        {"/", "Harlund", "/Harlund"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinPath(QString::fromUtf8(c.first), QString::fromUtf8(c.second)),
                  QString::fromUtf8(c.expected))
            << c.first << " + " << c.second;
    }
}

TEST(PathTextTest, ProgramBaseNameDropsFolderAndLastExtension) {
    // Only the last dot counts: "my.game.exe" loses ".exe" and keeps "my.game".
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/vandrel/vandrel", "vandrel"},
        {"C:/Spiele/game.exe", "game"},
        {"/opt/my.game.exe", "my.game"},
        {"vandrel", "vandrel"},
    };
    for (const auto& [path, base] : cases) {
        EXPECT_EQ(ProgramBaseName(QString::fromUtf8(path)), QString::fromUtf8(base)) << path;
    }
}

TEST(PathTextTest, FolderWithSeparatorEndsWithOneSeparator) {
    EXPECT_EQ(FolderWithSeparator(u"/opt/vandrel/vandrel"_s), u"/opt/vandrel/"_s);
    // For a program directly in the root, the one separator is the whole folder.
    EXPECT_EQ(FolderWithSeparator(u"/vandrel"_s), u"/"_s);
}

TEST(PathTextTest, ConfigFileNameFollowsTheProgramFileName) {
    // The first two rows and the last pin the limit: "a.ex" with four characters gives the fixed
    // name, "abcde" with five keeps its own.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "config.ini"},     // short names would lose everything to "ini"
        {"a.ex", "config.ini"},    // four characters at most
        {"abcd.exe", "abcd.ini"},  // a three-letter extension is replaced
        {"game.EXE", "game.ini"},
        {"/opt/bin/vandrel", "vandrel.ini"},  // no three-letter extension: ".ini" behind
        {"vandrel.x", "vandrel.ini"},
        {"abcde", "abcde.ini"},
    };
    for (const auto& [program, config] : cases) {
        EXPECT_EQ(ConfigFileName(QString::fromUtf8(program)), QString::fromUtf8(config)) << program;
    }
}

TEST(PathTextTest, HelpFileNameIsTheBaseNameWithHtm) {
    EXPECT_EQ(HelpFileName(u"/opt/vandrel/vandrel"_s), u"vandrel.htm"_s);
    EXPECT_EQ(HelpFileName(u"C:/Spiele/game.exe"_s), u"game.htm"_s);
}

}  // namespace
}  // namespace vandrel
