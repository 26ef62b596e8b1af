#pragma once

#include <QColor>

namespace vandrel {

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself where it stands out from the background by 3:1 (WCAG's least contrast for
// markers), otherwise the same hue made lighter on a dark background or darker on a light one
// until it does.
QColor StandingOut(const QColor& colour, const QColor& background);

}  // namespace vandrel
