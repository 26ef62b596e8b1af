/*
 * Presents die pictures to assistive technology as buttons with a value. Qt asks the installed
 * factory for an interface whenever it needs one for a die picture, and that interface reads the
 * face from the widget and passes a press on as a click. Names and descriptions take the other
 * way: DescribeDie stores them on the widgets when the die changes.
 */
#include "ui/panel/die_accessible.h"

#include "play/die_description.h"
#include "ui/widgets/die_image.h"

namespace vandrel {

namespace {

QAccessibleInterface* DieFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(DieImage::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
        return new DieAccessible(static_cast<DieImage*>(object));
    }
    // Null lets Qt go on to other factories and its built-in interfaces.
    return nullptr;
}

void Describe(DieImage& image, const QString& name, const QString& description) {
    // Qt announces every setting, also of an unchanged text; a screen reader should hear only
    // news.
    if (image.accessibleName() != name) {
        image.setAccessibleName(name);
    }
    if (image.accessibleDescription() != description) {
        image.setAccessibleDescription(description);
    }
}

}  // namespace

DieAccessible::DieAccessible(DieImage* die) : QAccessibleWidget(die, QAccessible::Button) {}

DieImage* DieAccessible::Die() const {
    return static_cast<DieImage*>(widget());
}

void* DieAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The value interface is a second base class at its own address, so the cast must come
        // before the conversion to void pointer.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QStringList DieAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void DieAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        Die()->Click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QVariant DieAccessible::currentValue() const {
    return Die()->Face();
}

// The pips change by rolling, not by assistive technology.
void DieAccessible::setCurrentValue(const QVariant&) {}

QVariant DieAccessible::maximumValue() const {
    return 6;
}

QVariant DieAccessible::minimumValue() const {
    return 1;
}

QVariant DieAccessible::minimumStepSize() const {
    return 1;
}

void InstallDieAccessibility() {
    // A local static is initialized once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(DieFactory);
        return true;
    }();
    (void)installed;
}

void DescribeDie(DieImage& cupImage, DieImage& setAsideImage, int dieNumber, const PlayDie& die) {
    const QString name = QString::fromStdString(DieName(dieNumber, die));
    const QString description = QString::fromStdString(DieDescription(dieNumber, die));
    // Both pictures get the same text, so it is already right when the die moves and the other
    // picture is shown.
    Describe(cupImage, name, description);
    Describe(setAsideImage, name, description);
}

}  // namespace vandrel
