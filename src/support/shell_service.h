#pragma once

#include <QString>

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

// The desktop's own launcher (QDesktopServices); needs a QGuiApplication.
class DesktopShell final : public ShellService {
public:
    int Open(const QString& target) override;
};

}  // namespace vandrel
