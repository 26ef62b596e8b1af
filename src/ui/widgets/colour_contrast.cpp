#include "ui/widgets/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

namespace {

constexpr double kMarkerContrast = 3.0;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

// The colour mixed with white (or black) by the share, 0 to 1.
QColor Mixed(const QColor& colour, const QColor& with, double share) {
    const auto mix = [share](float from, float to) {
        return static_cast<float>(from + (to - from) * share);
    };
    return QColor::fromRgbF(mix(colour.redF(), with.redF()), mix(colour.greenF(), with.greenF()),
                            mix(colour.blueF(), with.blueF()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor StandingOut(const QColor& colour, const QColor& background) {
    if (ContrastRatio(colour, background) >= kMarkerContrast) {
        return colour;
    }
    // Towards white where white stands out more from the background, else towards black.
    const QColor end = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background)
                           ? QColor(Qt::white)
                           : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const QColor mixed = Mixed(colour, end, step / 20.0);
        if (ContrastRatio(mixed, background) >= kMarkerContrast) {
            return mixed;
        }
    }
    return end;
}

QColor StandingOutFromAll(QColor colour, std::initializer_list<QColor> backgrounds) {
    // Each step only moves the colour further from the dark (or light) backgrounds, so what stood
    // out from one still does after the next.
    for (const QColor& background : backgrounds) {
        colour = StandingOut(colour, background);
    }
    return colour;
}

}  // namespace vandrel
