#pragma once

#include <QColor>
#include <optional>

namespace vandrel {

// Asks the user for a colour. The window shows a real colour dialog; tests answer from a script.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;

    // Starts at the given colour; nothing when the user cancels.
    virtual std::optional<QColor> ChooseColour(const QColor& initial) = 0;

protected:
    ColourChooser() = default;
    ColourChooser(const ColourChooser&) = default;
    ColourChooser& operator=(const ColourChooser&) = default;
};

}  // namespace vandrel
