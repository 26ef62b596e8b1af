#pragma once

#include <QAccessibleWidget>

#include "play/seat_turn.h"

namespace vandrel {

class DieImage;

// A die picture as assistive technology sees it: a button named after the die ("Würfel 3: fünf
// Augen, im Becher"), whose value is its pips and whose press action is a click.
class DieAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit DieAccessible(DieImage* die);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    DieImage* Die() const;
};

// Makes Qt build a DieAccessible for every die picture; safe to call more than once.
void InstallDieAccessibility();

// Names and describes both pictures of die dieNumber after its value or place changed; assistive
// technology hears of the change.
void DescribeDie(DieImage& cupImage, DieImage& setAsideImage, int dieNumber, const PlayDie& die);

}  // namespace vandrel
