#pragma once

#include <QString>
#include <cstdint>

namespace vandrel {

// The number of games typed into the number field: a whole decimal number that fits into a signed
// 32-bit integer, blanks around it allowed; anything else counts as -1.
int32_t ReadGameCount(const QString& text);

}  // namespace vandrel
