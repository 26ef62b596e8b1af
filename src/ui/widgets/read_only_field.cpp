/*
 * Gives a read-only line edit its own accessible interface, which reports the text as a single
 * attribute run. Building a field registers a factory with Qt, which calls it when an interface
 * for the field is wanted. The interface keeps no copy of the text, caret or selection but asks
 * the live field for them. Offsets start at 0, and an end offset lies one past the last character.
 */
#include "ui/widgets/read_only_field.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace vandrel {

namespace {

QAccessibleInterface* ReadOnlyFieldFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ReadOnlyField::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new ReadOnlyFieldAccessible(static_cast<ReadOnlyField*>(object));
    }
    // Null passes the object on, so Qt can try another factory or a base class's name.
    return nullptr;
}

}  // namespace

ReadOnlyField::ReadOnlyField(QWidget* parent) : QLineEdit(parent) {
    InstallReadOnlyFieldAccessibility();
    setReadOnly(true);
}

ReadOnlyFieldAccessible::ReadOnlyFieldAccessible(ReadOnlyField* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* ReadOnlyFieldAccessible::Field() const {
    return static_cast<QLineEdit*>(widget());
}

void* ReadOnlyFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The text interface is the second base class, so the cast shifts the pointer to that
        // part; a bare this, turned into void*, would point at the wrong one.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReadOnlyFieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    return state;
}

QString ReadOnlyFieldAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        return Field()->text();
    }
    return QAccessibleWidget::text(type);
}

void ReadOnlyFieldAccessible::selection(int selectionIndex, int* startOffset,
                                        int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, index 0; otherwise both offsets stay 0.
    if (selectionIndex == 0 && Field()->hasSelectedText()) {
        *startOffset = Field()->selectionStart();
        *endOffset = Field()->selectionEnd();
    }
}

int ReadOnlyFieldAccessible::selectionCount() const {
    return Field()->hasSelectedText() ? 1 : 0;
}

void ReadOnlyFieldAccessible::addSelection(int startOffset, int endOffset) {
    // With room for one selection only, adding replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyFieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Field()->deselect();
    }
}

void ReadOnlyFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // The field takes a length, not an end: 2 to 5 becomes start 2, length 3.
        Field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int ReadOnlyFieldAccessible::cursorPosition() const {
    return Field()->cursorPosition();
}

void ReadOnlyFieldAccessible::setCursorPosition(int position) {
    Field()->setCursorPosition(position);
}

QString ReadOnlyFieldAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) {
        return QString();
    }
    return Field()->text().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyFieldAccessible::characterCount() const {
    return static_cast<int>(Field()->text().size());
}

QRect ReadOnlyFieldAccessible::characterRect(int offset) const {
    // Where the field draws its text: inside the frame's contents, left-aligned, as the style
    // lays it out; the field is never scrolled, being wider than any result it shows.
    const QLineEdit* field = Field();
    QStyleOptionFrame option;
    option.initFrom(field);
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    const QFontMetrics metrics(field->font());
    const QString text = field->text();
    // With "-17", offset 1 starts after the advance of "-" and is as wide as "1"; offset 3, or 9
    // clamped to 3, gives a rectangle of no width behind the last character.
    const int clamped = std::clamp(offset, 0, static_cast<int>(text.size()));
    const int left = metrics.horizontalAdvance(text.left(clamped));
    const int width = clamped < text.size() ? metrics.horizontalAdvance(text.at(clamped)) : 0;
    const QRect local(contents.left() + left, contents.top(), width, contents.height());
    return QRect(field->mapToGlobal(local.topLeft()), local.size());
}

int ReadOnlyFieldAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Field()->mapFromGlobal(point);
    // The point comes in screen coordinates; -1 means it lies outside the field.
    return Field()->rect().contains(local) ? Field()->cursorPositionAt(local) : -1;
}

// The whole text is always in view.
void ReadOnlyFieldAccessible::scrollToSubstring(int, int) {}

QString ReadOnlyFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run over the whole text, with the widget's defaults for its attributes.
    const int count = characterCount();
    // The offset just past the end still counts: for "-17", 0 to 3 give the run 0 to 3, while 4
    // gives -1 for both ends.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

void InstallReadOnlyFieldAccessibility() {
    // The initialiser runs on the first call only, though each field's constructor calls this.
    static const bool installed = [] {
        QAccessible::installFactory(ReadOnlyFieldFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace vandrel
