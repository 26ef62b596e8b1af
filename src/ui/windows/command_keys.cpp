#include "ui/windows/command_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vandrel {

namespace {

// Before Qt hands a key to a shortcut, it asks the focused control whether it wants the key
// itself. For a key of one of the commands, the control is not asked: the command comes first.
// Where no command takes the key (a modal dialog blocks them), the control still gets it as a
// key press.
class CommandKeysFirst final : public QObject {
public:
    explicit CommandKeysFirst(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            IsCommandKey(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool IsCommandKey(const QKeyEvent& key) const {
        const QKeySequence pressed(key.keyCombination());
        for (const QAction* action : window_.actions()) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                return true;
            }
        }
        return false;
    }

    QWidget& window_;
};

}  // namespace

void MakeCommandKeysGameWide(QWidget& window) {
    for (QAction* action : window.actions()) {
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    QCoreApplication::instance()->installEventFilter(new CommandKeysFirst(window));
}

}  // namespace vandrel
