#pragma once

#include <QString>
#include <QStringList>

#include "support/shell_service.h"

namespace vandrel {

// Stands in for the desktop's launcher: records what was opened and answers with a fixed code.
class RecordingShell final : public ShellService {
public:
    int result = kShellOpened;

    const QStringList& OpenedTargets() const { return opened_; }

    int Open(const QString& target) override {
        opened_.append(target);
        return result;
    }

private:
    QStringList opened_;
};

}  // namespace vandrel
