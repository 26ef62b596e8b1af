#include "ui/widgets/selection_after_focus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace vandrel {

namespace {

bool SelectsOnFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

class SelectionAfterFocus : public QObject {
public:
    explicit SelectionAfterFocus(QLineEdit& edit) : QObject(&edit), edit_(edit) {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &edit_ || event->type() != QEvent::FocusIn) {
            return false;
        }
        const auto* focusIn = static_cast<const QFocusEvent*>(event);
        if (!SelectsOnFocus(focusIn->reason())) {
            return false;
        }
        // The field takes the focus as for any other reason, which leaves its text as it is;
        // the selection follows once the focus has been announced.
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&edit_, &plain);
        QTimer::singleShot(0, &edit_, [edit = QPointer<QLineEdit>(&edit_)] {
            if (edit != nullptr && edit->hasFocus() && !edit->hasSelectedText() &&
                edit->inputMask().isEmpty()) {
                edit->selectAll();
            }
        });
        return true;
    }

private:
    QLineEdit& edit_;
};

}  // namespace

void SelectTextAfterFocus(QLineEdit& edit) {
    new SelectionAfterFocus(edit);
}

}  // namespace vandrel
