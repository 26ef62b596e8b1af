/*
 * Splits combined hints into tooltip and status text, and clears the status bar once the pointer
 * is done with a widget. EndHintsOnLeave attaches a HintEnding to the source, which watches for
 * its Leave event and for its menus closing; both paths clear the message only when no popup is
 * open.
 */
#include "ui/widgets/hint_text.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

namespace vandrel {

HintParts SplitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        return {hint, hint};
    }
    // Only the first bar splits: "a|b|c" gives "a" and "b|c".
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

namespace {

class HintEnding final : public QObject {
public:
    HintEnding(QWidget& source, QStatusBar& statusBar) : QObject(&source), statusBar_(statusBar) {
        source.installEventFilter(this);
        // The menus are collected once, here, so one added to the source later is not followed.
        for (QMenu* menu : source.findChildren<QMenu*>()) {
            // After the menu's own events, where a hovered item may still set its hint.
            connect(menu, &QMenu::aboutToHide, this,
                    [this] { QTimer::singleShot(0, this, [this] { EndUnlessOpen(); }); });
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Leave) {
            EndUnlessOpen();
        }
        // False lets the source still handle the event itself.
        return false;
    }

private:
    // While a menu is open, its items' hints stand; they end with the menu.
    void EndUnlessOpen() {
        if (QApplication::activePopupWidget() == nullptr) {
            statusBar_.clearMessage();
        }
    }

    QStatusBar& statusBar_;
};

}  // namespace

void EndHintsOnLeave(QWidget& source, QStatusBar& statusBar) {
    // The source is the parent and deletes the object along with itself; the status bar has to
    // last as long.
    new HintEnding(source, statusBar);
}

}  // namespace vandrel
