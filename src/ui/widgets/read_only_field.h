#pragma once

#include <QAccessibleWidget>
#include <QLineEdit>

namespace vandrel {

// A line edit that shows a value and takes no typing, read whole by a screen reader. Qt 6.4
// reports the text attributes of a line edit as runs of no length at each offset; Orca reads a
// field run by run up to the end of the last run and so says "-1" for "-17".
class ReadOnlyField : public QLineEdit {
    Q_OBJECT

public:
    explicit ReadOnlyField(QWidget* parent);
};

// A ReadOnlyField as assistive technology sees it: read-only text whose attributes are one run
// over the whole text, with the caret and selection of the field.
class ReadOnlyFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyFieldAccessible(ReadOnlyField* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLineEdit* Field() const;
};

// Makes Qt build a ReadOnlyFieldAccessible for every ReadOnlyField; safe to call more than once.
void InstallReadOnlyFieldAccessibility();

}  // namespace vandrel
