#pragma once

#include <QString>
#include <chrono>

namespace vandrel {

// Opens a document, a web address or a "mailto:" address with the program the desktop associates
// with it. The result is an integer code as the error messages show it: above 32 means success.
class ShellService {
public:
    virtual ~ShellService() = default;
    virtual int Open(const QString& target) = 0;

protected:
    ShellService() = default;
    ShellService(const ShellService&) = default;
    ShellService& operator=(const ShellService&) = default;
};

inline constexpr int kShellFileNotFound = 2;    // a local document that does not exist
inline constexpr int kShellNoAssociation = 31;  // no program could take the target
inline constexpr int kShellOpened = 42;

inline bool ShellSucceeded(int result) {
    return result > 32;
}

// The desktop's own launcher. Where the desktop has a launcher program that reports whether it
// could open the target (xdg-open on Linux and the BSDs), the shell waits for its exit status,
// at most `waitLimit` (ten seconds by default), the pointer busy meanwhile: a launcher still
// running then has started its program, which counts as opened; an exit status other than 0
// is the failure's code. Elsewhere, or without such a program, Qt's QDesktopServices opens the
// target (needs a QGuiApplication).
class DesktopShell final : public ShellService {
public:
    DesktopShell();
    // A launcher program of the caller's choice: a name looked up in PATH, or a full path.
    DesktopShell(QString launcher, std::chrono::milliseconds waitLimit);

    int Open(const QString& target) override;

private:
    int RunLauncher(const QString& program, const QString& argument) const;

    QString launcher_;
    std::chrono::milliseconds waitLimit_;
};

}  // namespace vandrel
