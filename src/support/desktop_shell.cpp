#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "support/shell_service.h"

namespace vandrel {

namespace {

// How long the game waits for the launcher's answer. xdg-open hands the target to the desktop
// and ends within a fraction of a second, but where it finds no desktop it tries a long list of
// browsers, which takes seconds on a busy machine; where it starts the browser itself and stays
// with it, the browser is up by then.
constexpr std::chrono::milliseconds kLauncherWaitLimit{10000};

// Qt's QDesktopServices only says whether it could start xdg-open, not whether xdg-open found a
// program for the target, so there the game asks xdg-open itself.
QString DesktopLauncher() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return QStringLiteral("xdg-open");
#else
    return {};
#endif
}

}  // namespace

DesktopShell::DesktopShell() : DesktopShell(DesktopLauncher(), kLauncherWaitLimit) {}

DesktopShell::DesktopShell(QString launcher, std::chrono::milliseconds waitLimit)
    : launcher_(std::move(launcher)), waitLimit_(waitLimit) {}

int DesktopShell::Open(const QString& target) {
    // A drive letter would read as a URL scheme on Windows, so local paths are told apart first.
    QUrl url;
    if (QDir::isAbsolutePath(target)) {
        if (!QFileInfo::exists(target)) {
            return kShellFileNotFound;
        }
        url = QUrl::fromLocalFile(target);
    } else {
        url = QUrl(target, QUrl::TolerantMode);
    }
    if (!url.isValid() || url.scheme().isEmpty()) {
        return kShellNoAssociation;
    }
    const QString program = QDir::isAbsolutePath(launcher_) || launcher_.isEmpty()
                                ? launcher_
                                : QStandardPaths::findExecutable(launcher_);
    if (program.isEmpty()) {
        return QDesktopServices::openUrl(url) ? kShellOpened : kShellNoAssociation;
    }
    return RunLauncher(program, url.isLocalFile() ? url.toLocalFile() : url.toString());
}

int DesktopShell::RunLauncher(const QString& program, const QString& argument) const {
    auto launcher = std::make_unique<QProcess>();
    launcher->setProgram(program);
    launcher->setArguments({argument});
    launcher->setStandardInputFile(QProcess::nullDevice());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    launcher->start();
    if (!launcher->waitForStarted()) {
        return kShellNoAssociation;
    }
    // The windows go on painting and the computer's timer ticking meanwhile; what the player
    // types waits until the answer is there.
    QEventLoop waiting;
    QObject::connect(launcher.get(), &QProcess::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(waitLimit_, &waiting, &QEventLoop::quit);
    if (launcher->state() != QProcess::NotRunning) {
        // A program without windows has no pointer to show busy.
        const bool withWindows = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (withWindows) {
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        }
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
        if (withWindows) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    if (launcher->state() != QProcess::NotRunning) {
        // Still running: it has started its program and may stay with it. Ending the process
        // object would end the launcher, so it is left to delete itself once it has finished.
        QProcess* running = launcher.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        return kShellOpened;
    }
    if (launcher->exitStatus() != QProcess::NormalExit) {
        return kShellNoAssociation;
    }
    const int code = launcher->exitCode();
    if (code == 0) {
        return kShellOpened;
    }
    // xdg-open's codes are small; any other code still reads as a failure.
    return code <= 32 ? code : kShellNoAssociation;
}

}  // namespace vandrel
