#pragma once

#include <QString>

class QAction;
class QStatusBar;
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

// A hint that the pointer called up over `source` (a menu bar, a toolbar) ends when the pointer
// leaves it and when one of its menus closes, so that what the status bar shows beneath hints
// comes back. Qt shows such hints but leaves some of them standing.
void EndHintsOnLeave(QWidget& source, QStatusBar& statusBar);

}  // namespace vandrel
