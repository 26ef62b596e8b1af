#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>

#include "doubles/recording_message_service.h"
#include "support/help_file.h"
#include "support/program_paths.h"
#include "support/shell_service.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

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

// A launcher of the test's own in the place of the desktop's: a shell script that notes what it
// was asked to open and then does what the test says.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        page_ = dir_.filePath(u"seite.htm"_s);
        QFile page(page_);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }

    QString Launcher(const QString& body) {
        const QString path = dir_.filePath(u"launcher"_s);
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(
            ("#!/bin/sh\nprintf '%s' \"$1\" > '" + dir_.filePath(u"asked"_s) + "'\n" + body + "\n")
                .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QString Asked() const {
        QFile asked(dir_.filePath(u"asked"_s));
        return asked.open(QIODevice::ReadOnly) ? QString::fromUtf8(asked.readAll()) : QString();
    }

    QTemporaryDir dir_;
    QString page_;
};

// xdg-open's own exit codes: 1 a wrong call, 2 a file that is missing, 3 no program that can
// open it ("no method available"), 4 the program failed. Each is a failure with that code.
TEST_F(LauncherTest, ALauncherThatFailsGivesItsExitCode) {
    for (const int code : {1, 2, 3, 4}) {
        DesktopShell shell(Launcher(u"exit "_s + QString::number(code)), 5s);
        EXPECT_EQ(shell.Open(page_), code) << code;
        EXPECT_EQ(Asked(), page_);
        EXPECT_EQ(shell.Open(u"mailto:autor@example.org"_s), code) << code;
        EXPECT_EQ(Asked(), u"mailto:autor@example.org"_s);
    }
}

TEST_F(LauncherTest, ALauncherThatSucceedsOpens) {
    DesktopShell shell(Launcher(u"exit 0"_s), 5s);
    EXPECT_EQ(shell.Open(u"https://example.org/vandrel/"_s), kShellOpened);
    EXPECT_EQ(Asked(), u"https://example.org/vandrel/"_s);
}

TEST_F(LauncherTest, AMissingLauncherIsAFailure) {
    DesktopShell shell(dir_.filePath(u"kein-launcher"_s), 5s);
    EXPECT_FALSE(ShellSucceeded(shell.Open(page_)));
}

// A launcher still running at the time limit has started its program (some stay until the
// browser closes): that counts as opened, and it is left running.
TEST_F(LauncherTest, ALauncherStillRunningAtTheTimeLimitHasOpened) {
    const QString done = dir_.filePath(u"fertig"_s);
    DesktopShell shell(Launcher(u"sleep 1; touch '"_s + done + u"'"_s), 100ms);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(shell.Open(page_), kShellOpened);
    EXPECT_LT(clock.elapsed(), 900);
    for (int wait = 0; wait < 100 && !QFile::exists(done); ++wait) {
        QThread::msleep(50);
    }
    EXPECT_TRUE(QFile::exists(done));
}

// F1 with no program for web pages: the documented message with the launcher's code.
TEST_F(LauncherTest, TheHelpPageReportsAFailingLauncher) {
    UseProgramFilePath(dir_.filePath(u"vandrel"_s));
    DesktopShell shell(Launcher(u"exit 3"_s), 5s);
    RecordingMessageService messages;
    int ended = 0;
    ShowHelp({u"<html></html>"_s}, shell, messages, [&ended] { ++ended; });
    UseProgramFilePath({});
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              u"Fehler beim Aufruf von "_s +
                  QDir::toNativeSeparators(dir_.filePath(u"vandrel.htm"_s)) + u": 3"_s);
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace vandrel
