/*
 * Builds the two German texts for a die, its name for a screen reader and the hint at what its key
 * or a click does. Both work from the die's current place and lock alone and give an empty string
 * for a die out of play.
 */
#include "play/die_description.h"

#include <array>

namespace vandrel {

namespace {

std::string PipsInWords(int32_t pips) {
    static const std::array<const char*, 6> words = {"ein Auge",   "zwei Augen", "drei Augen",
                                                     "vier Augen", "fünf Augen", "sechs Augen"};
    // A count outside 1 to 6 is written in digits, which also keeps the index below within the
    // table.
    if (pips < 1 || pips > 6) {
        return std::to_string(pips) + " Augen";
    }
    return words[static_cast<std::size_t>(pips - 1)];
}

std::string PlaceInWords(const PlayDie& die) {
    if (die.IsInCup()) {
        return "im Becher";
    }
    return die.Locked ? "liegt fest" : "herausgenommen";
}

}  // namespace

std::string DieName(int dieNumber, const PlayDie& die) {
    if (die.Place == DiePlace::Out) {
        return {};
    }
    return "Würfel " + std::to_string(dieNumber) + ": " + PipsInWords(die.Value) + ", " +
           PlaceInWords(die);
}

std::string DieDescription(int dieNumber, const PlayDie& die) {
    const std::string key = "Taste " + std::to_string(dieNumber);
    switch (die.Place) {
        case DiePlace::Cup:
            return key + " oder Klick: herausnehmen";
        case DiePlace::Table:
            // A locked die on the table has no action to offer, so its text leaves out the key.
            return die.Locked ? std::string("bleibt bis zum Aufschreiben liegen")
                              : key + " oder Klick: zurück in den Becher";
        case DiePlace::Out:
            break;
    }
    return {};
}

}  // namespace vandrel
