#include "ui/panel/panel_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "ui/panel/play_panel.h"

namespace vandrel {

namespace {

// Typing in a text field keeps its keys; a read-only field has nothing to type into.
bool IsTextField(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return !edit->isReadOnly();
    }
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

bool IsWithin(const QWidget* widget, const QWidget& panel) {
    return widget != nullptr && (widget == &panel || panel.isAncestorOf(widget));
}

}  // namespace

PanelKeys::PanelKeys(PlayPanel& panel) : QObject(&panel), panel_(panel), editName_(panel.EditName) {
    panel.installEventFilter(this);
    for (QWidget* child : panel.findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    // Tab follows what the panel shows from top to bottom: the name, the cup, the roll button,
    // the table, the suggestion, the result field (read only, but a screen reader reads it there)
    // and the write-down.
    QWidget* previous = panel.EditName;
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (DieImage* die : panel.ImageBecher) {
        chain(die);
    }
    chain(panel.ButtonWuerfeln);
    for (DieImage* die : panel.ImageGewuerfelt) {
        chain(die);
    }
    chain(panel.ButtonBerechne);
    chain(panel.EditAuswertung);
    chain(panel.ButtonAuswertung);
}

bool PanelKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn) {
        return FocusMoved(watched, *static_cast<QFocusEvent*>(event));
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    // A key the focus widget leaves alone travels up to the panel and passes this filter again;
    // the decision rests on where the key started, so it is the same on every step of the way.
    QWidget* origin = QApplication::focusWidget();
    if (!IsWithin(origin, panel_)) {
        origin = qobject_cast<QWidget*>(watched);
    }
    if (!IsWithin(origin, panel_) || IsTextField(origin)) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        // A button that had the focus must not click on the release of a Space the panel took.
        return key->key() == Qt::Key_Space;
    }
    return KeyPressed(key->key());
}

bool PanelKeys::FocusMoved(QObject* watched, const QFocusEvent& event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (event.type() == QEvent::FocusOut) {
        // Qt moves the focus on by itself when the control that had it is disabled or hidden.
        focusPassedOn_ = widget != nullptr && (!widget->isEnabled() || widget->isHidden());
        nameHeldFocusWhenLeft_ =
            watched == editName_ && event.reason() == Qt::ActiveWindowFocusReason;
        return false;
    }
    if (watched != editName_) {
        focusPassedOn_ = false;
        nameHeldFocusWhenLeft_ = false;
        return false;
    }
    // The name field takes the focus when the player puts it there: a click, Tab, its mnemonic,
    // the return from its own context menu, or the return to a window left while typing in it.
    // Not by a window's activation, nor by Qt passing the focus on along the tab chain.
    const Qt::FocusReason reason = event.reason();
    const bool passedOn =
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && focusPassedOn_;
    const bool activated = reason == Qt::ActiveWindowFocusReason && !nameHeldFocusWhenLeft_;
    focusPassedOn_ = false;
    nameHeldFocusWhenLeft_ = false;
    if (!passedOn && !activated) {
        return false;
    }
    panel_.TakeFocus();
    return true;
}

bool PanelKeys::KeyPressed(int key) {
    // A seat the computer opponent plays takes no person's moves: keys pick none of its dice,
    // ask for no suggestion and write nothing down; Space and Enter press its "&Start" while it
    // may be pressed.
    const bool personsMoves = panel_.Driver().TakesPersonsMoves();
    if (key >= Qt::Key_1 && key <= Qt::Key_6) {
        if (personsMoves) {
            PickDie(key - Qt::Key_0);
        }
        return true;
    }
    switch (key) {
        case Qt::Key_Space:
            if (panel_.ButtonWuerfeln->isEnabled()) {
                panel_.ButtonWuerfeln->click();
            }
            return true;
        case Qt::Key_V:
            if (personsMoves && panel_.ButtonBerechne->isEnabled()) {
                panel_.ButtonBerechne->click();
            }
            return true;
        case Qt::Key_A:
            if (personsMoves && panel_.ButtonAuswertung->isEnabled()) {
                panel_.ButtonAuswertung->click();
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused button takes Enter itself: the panel hands the focus to the button most
            // likely wanted next ("V&orschlag" after a roll, "&Würfeln" after a suggestion).
            // Elsewhere in the panel Enter presses the roll button, the panel's default.
            if (qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr) {
                return false;
            }
            if (panel_.ButtonWuerfeln->isEnabled()) {
                panel_.ButtonWuerfeln->click();
            }
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            MoveDieFocus(-1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            MoveDieFocus(+1);
            return true;
        default:
            return false;
    }
}

void PanelKeys::PickDie(int dieNumber) {
    const PlayDie& die = panel_.Die(dieNumber);
    if (die.Place == DiePlace::Out) {
        return;
    }
    if (die.IsInCup()) {
        panel_.CupDieClick(dieNumber);
    } else {
        panel_.SetAsideDieClick(dieNumber);
    }
    // The focus frame shows where the die lies now.
    const auto index = static_cast<std::size_t>(dieNumber - 1);
    DieImage* shown =
        panel_.Die(dieNumber).IsInCup() ? panel_.ImageBecher[index] : panel_.ImageGewuerfelt[index];
    shown->setFocus(Qt::TabFocusReason);
}

void PanelKeys::MoveDieFocus(int step) {
    const std::vector<DieImage*> dice = DiceInFocusOrder();
    if (dice.empty()) {
        return;
    }
    const auto current = std::find(dice.begin(), dice.end(), QApplication::focusWidget());
    const auto count = static_cast<int>(dice.size());
    int next = step > 0 ? 0 : count - 1;
    if (current != dice.end()) {
        next = (static_cast<int>(current - dice.begin()) + step + count) % count;
    }
    dice[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
}

std::vector<DieImage*> PanelKeys::DiceInFocusOrder() const {
    std::vector<DieImage*> dice;
    for (const auto& place : {panel_.ImageBecher, panel_.ImageGewuerfelt}) {
        for (DieImage* die : place) {
            if (!die->isHidden()) {
                dice.push_back(die);
            }
        }
    }
    return dice;
}

}  // namespace vandrel
