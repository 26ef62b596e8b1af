#pragma once

#include <QPointer>

#include "ui/statistics/colour_chooser.h"

class QColorDialog;
class QWidget;

namespace vandrel {

// The colour dialog of the statistics window (ColorDialog1), run modally.
class ColourDialogChooser final : public ColourChooser {
public:
    explicit ColourDialogChooser(QWidget* owner);

    std::optional<QColor> ChooseColour(const QColor& initial) override;

private:
    QPointer<QColorDialog> dialog_;
};

}  // namespace vandrel
