#pragma once

#include <QString>

namespace vandrel {

// A stored text as the game shows it: every control character (line breaks, tabs, the control
// codes a damaged file may hold) becomes a blank, so a name always stays on its one line.
QString PrintableText(QString text);

}  // namespace vandrel
