#include "ui/widgets/hint_text.h"

#include <QAction>
#include <QWidget>

namespace vandrel {

HintParts SplitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        return {hint, hint};
    }
    return {hint.left(bar), hint.mid(bar + 1)};
}

void ApplyHint(QAction& action, const QString& hint) {
    const HintParts parts = SplitHint(hint);
    action.setToolTip(parts.tooltip);
    action.setStatusTip(parts.statusText);
}

void ApplyHint(QWidget& widget, const QString& hint) {
    const HintParts parts = SplitHint(hint);
    widget.setToolTip(parts.tooltip);
    widget.setStatusTip(parts.statusText);
}

}  // namespace vandrel
