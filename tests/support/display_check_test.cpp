/*
 * Checks the texts that tell the player that no screen can be reached. The functions under test
 * get their environment through a callback, so each case supplies its own variables and the
 * desktop the tests run on has no influence. The first test walks a table of environments and
 * expects a text only where neither a display nor a Wayland socket is found; the second checks
 * that the text stays short and on one line whatever DISPLAY holds.
 */
#include "support/display_check.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <vector>

#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;

TEST(DisplayCheck, OnlyNeitherAnX11DisplayNorAWaylandSocketIsAMissingScreen) {
    QTemporaryDir runtime;
    QTemporaryDir empty;
    ASSERT_TRUE(runtime.isValid() && empty.isValid());
    // Empty regular files are enough as sockets here, since the check passes them without a
    // connection.
    testing::WriteBytes(runtime.filePath(u"wayland-0"_s), {});
    testing::WriteBytes(runtime.filePath(u"wayland-7"_s), {});

    struct Case {
        const char* what;
        std::map<QString, QString> environment;
        bool missing;
    };
    // A name in WAYLAND_DISPLAY replaces the default: wayland-3 counts as missing although
    // wayland-0 is in the same folder. A full path needs no runtime folder, a bare name does.
    const std::vector<Case> cases = {
        {"nothing set", {}, true},
        {"an X11 display", {{u"DISPLAY"_s, u":0"_s}}, false},
        {"the platform chosen by hand", {{u"QT_QPA_PLATFORM"_s, u"offscreen"_s}}, false},
        {"the default Wayland socket", {{u"XDG_RUNTIME_DIR"_s, runtime.path()}}, false},
        {"a runtime folder without a socket", {{u"XDG_RUNTIME_DIR"_s, empty.path()}}, true},
        {"a named Wayland socket",
         {{u"XDG_RUNTIME_DIR"_s, runtime.path()}, {u"WAYLAND_DISPLAY"_s, u"wayland-7"_s}},
         false},
        {"a named socket that is not there",
         {{u"XDG_RUNTIME_DIR"_s, runtime.path()}, {u"WAYLAND_DISPLAY"_s, u"wayland-3"_s}},
         true},
        {"a socket named by its path",
         {{u"WAYLAND_DISPLAY"_s, runtime.filePath(u"wayland-7"_s)}},
         false},
        {"a socket name without a runtime folder", {{u"WAYLAND_DISPLAY"_s, u"wayland-0"_s}}, true},
        {"an empty display", {{u"DISPLAY"_s, QString()}}, true},
    };
    for (const Case& c : cases) {
        const std::optional<QString> text = MissingDisplayText([&c](const char* name) {
            const auto found = c.environment.find(QString::fromLatin1(name));
            // An unset variable and an empty one both arrive as an empty string, so an empty
            // DISPLAY is treated like none.
            return found == c.environment.end() ? QString() : found->second;
        });
        EXPECT_EQ(text.has_value(), c.missing) << c.what;
        if (text) {
            EXPECT_TRUE(text->startsWith(u"vandrel: kein Bildschirm"_s)) << text->toStdString();
            EXPECT_FALSE(text->contains(u'\n'));
        }
    }
}

// The line for a DISPLAY nobody serves names it, on one short line whatever it holds.
TEST(DisplayCheck, AnUnreachableDisplayIsNamedOnOneShortLine) {
    const auto with = [](QString display) {
        return UnreachableDisplayText([display](const char* name) {
            return QString::fromLatin1(name) == u"DISPLAY"_s ? display : QString();
        });
    };
    EXPECT_TRUE(with(u":99"_s).startsWith(u"vandrel: kein Bildschirm: DISPLAY \u201E:99\u201C"_s));
    // This value has 505 characters with a line break and a tab among them. The whole text must
    // still stay below 250, so the value has to be cut as well as cleaned.
    const QString hostile = with(u"a\nb\tc"_s + QString(500, u'x'));
    EXPECT_FALSE(hostile.contains(u'\n'));
    EXPECT_FALSE(hostile.contains(u'\t'));
    EXPECT_LT(hostile.size(), 250);
    EXPECT_TRUE(with({}).startsWith(u"vandrel: kein Bildschirm:"_s));
}

}  // namespace
}  // namespace vandrel
