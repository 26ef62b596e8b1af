#pragma once

#include <QColor>
#include <initializer_list>

namespace vandrel {

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself where it stands out from the background by 3:1 (WCAG's least contrast for
// markers), otherwise the same hue made lighter on a dark background or darker on a light one
// until it does.
QColor StandingOut(const QColor& colour, const QColor& background);

// The colour made to stand out 3:1 from each of the backgrounds, all dark or all light: a marker
// whose edge borders on more than one colour (the window round a check box, the field inside it).
QColor StandingOutFromAll(QColor colour, std::initializer_list<QColor> backgrounds);

}  // namespace vandrel
