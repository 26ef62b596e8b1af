#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/shell_service.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;

// Only the failures that are decided before the desktop is asked: a test must never start a
// browser or a mail program.
TEST(DesktopShellTest, TargetsNothingCouldOpenFailWithTheirCodes) {
    QTemporaryDir dir;
    DesktopShell shell;
    EXPECT_EQ(shell.Open(dir.filePath(u"fehlt.htm"_s)), kShellFileNotFound);
    EXPECT_EQ(shell.Open(u"www.example.org ohne Schema"_s), kShellNoAssociation);
    EXPECT_EQ(shell.Open(QString()), kShellNoAssociation);
    EXPECT_FALSE(ShellSucceeded(kShellFileNotFound));
    EXPECT_FALSE(ShellSucceeded(kShellNoAssociation));
    EXPECT_TRUE(ShellSucceeded(kShellOpened));
}

}  // namespace
}  // namespace vandrel
