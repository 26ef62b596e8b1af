#pragma once

#include <QString>

class QAction;
class QWidget;

namespace vandrel {

// A hint is stored as one text: the short tooltip, "|", the longer status bar text. A hint
// without "|" serves as both.
struct HintParts {
    QString tooltip;
    QString statusText;
};

HintParts SplitHint(const QString& hint);

// Gives the action or widget its tooltip and status bar text from one hint.
void ApplyHint(QAction& action, const QString& hint);
void ApplyHint(QWidget& widget, const QString& hint);

}  // namespace vandrel
