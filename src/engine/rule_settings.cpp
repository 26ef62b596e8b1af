#include "rule_settings.h"

namespace vandrel {

RuleSettings Rules;

}  // namespace vandrel
