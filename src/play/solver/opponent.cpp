/*
 * Turns an opponent into its command line name and back, so the two functions must agree on every
 * spelling.
 */
#include "play/solver/opponent.h"

#include "engine/strategies.h"

namespace vandrel {

std::string OpponentName(const Opponent& opponent) {
    switch (opponent.play) {
        case Opponent::Play::Suggestion:
            return "suggestion";
        case Opponent::Play::Strategy:
            return std::to_string(opponent.strategy);
        case Opponent::Play::Best:
            break;
    }
    return "best";
}

std::optional<Opponent> OpponentNamed(std::string_view name) {
    if (name == "suggestion") {
        return Opponent::Suggestion();
    }
    if (name == "best") {
        return Opponent::Best();
    }
    // "3" gives kind 3, while "03" gives nothing. The size is tested first, so an empty text never
    // has its first character read.
    if (name.size() == 1 && name[0] >= '0' && name[0] < '0' + kStrategyKindCount) {
        return Opponent::Strategy(name[0] - '0');
    }
    return std::nullopt;
}

}  // namespace vandrel
