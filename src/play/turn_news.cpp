/*
 * Builds the German one-line messages about a turn: the dice rolled or set aside, the entry
 * written down, the standing and the end of the game. The functions only read their arguments and
 * return a string, and WithSeatName can put a name in front of it. Messages about dice go through
 * them in number order; those about dice set aside compare the turn before and after the move.
 */
#include "play/turn_news.h"

namespace vandrel {

namespace {

// The die's number first: the digit keys pick dice by number, and after dice were set aside the
// faces still in the cup are no longer dice 1, 2, 3 ...
void AppendFace(std::string& text, bool& first, int dieNumber, int32_t value) {
    text += first ? " " : ", ";
    text += "Würfel " + std::to_string(dieNumber) + ": " + std::to_string(value);
    first = false;
}

}  // namespace

// Dice 2 and 5 in the cup showing 3 and 6 read "Gewürfelt: Würfel 2: 3, Würfel 5: 6". The
// provisional result follows only if Preview has one and the caller wants it.
std::string RollNews(const SeatTurn& turn, const RuleSettings& rules, bool withResult) {
    std::string text = "Gewürfelt:";
    bool first = true;
    for (int n = 1; n <= kMaxDice; ++n) {
        if (turn.Die(n).IsInCup()) {
            AppendFace(text, first, n, turn.Die(n).Value);
        }
    }
    const std::optional<int32_t> preview = Preview(turn, rules);
    if (preview && withResult) {
        text += "; vorläufig " + std::to_string(*preview);
    }
    return text;
}

std::string SetAsideNews(const SeatTurn& before, const SeatTurn& after) {
    std::string text = "Herausgenommen:";
    bool first = true;
    for (int n = 1; n <= kMaxDice; ++n) {
        // Requiring the die to have been in the cup before keeps dice set aside earlier from being
        // told again.
        if (before.Die(n).IsInCup() && after.Die(n).IsSetAside()) {
            AppendFace(text, first, n, after.Die(n).Value);
        }
    }
    // If `first` is still true no die moved, and the bare heading is dropped for an empty string.
    return first ? std::string() : text;
}

std::string NothingNewSetAsideNews() {
    return "Nichts Neues herauszunehmen";
}

// Gives faces without die numbers, unlike SetAsideNews: a 5 and a 6 taken after roll 2 read "Wurf
// 2, nimmt 5, 6".
std::string ComputerTakeOutNews(const SeatTurn& before, const SeatTurn& after) {
    std::string faces;
    for (int n = 1; n <= kMaxDice; ++n) {
        if (before.Die(n).IsInCup() && after.Die(n).IsSetAside()) {
            faces += (faces.empty() ? "" : ", ") + std::to_string(after.Die(n).Value);
        }
    }
    return faces.empty() ? std::string()
                         : "Wurf " + std::to_string(after.RollCount) + ", nimmt " + faces;
}

std::string LastRollNews(const SeatTurn& turn) {
    std::string text = "Letzter Wurf:";
    const char* separator = " ";
    for (int n = 1; n <= kMaxDice; ++n) {
        // Dice taken out since the roll were part of it, so they are listed along with those still
        // in the cup.
        if (turn.Die(n).IsInCup() || turn.Die(n).IsTakenOutSinceRoll()) {
            text += separator + std::to_string(turn.Die(n).Value);
            separator = ", ";
        }
    }
    return text;
}

std::string WriteDownNews(int32_t entry, const SeatTurn& turn,
                          const std::vector<SeatPoints>& seats) {
    std::string text = "Aufgeschrieben: " + std::to_string(entry);
    // Summing above the limit writes the excess and goes on collecting; the collection's own
    // write-down (never positive) ends the turn, told with the points, though the phase still
    // reads collecting until the turn is closed.
    if (turn.Phase == TurnPhase::tpCollecting && entry > 0) {
        // An entry of 3 with CollectNumber 3 reads "Aufgeschrieben: 3; Augenzahl 3 sammeln". An
        // entry of 0 while collecting goes on to the points below instead.
        return text + "; Augenzahl " + std::to_string(turn.CollectNumber) + " sammeln";
    }
    // The semicolon sets the entry apart from the first seat and commas part the rest; without
    // seats the text ends after the entry.
    const char* separator = "; ";
    for (const SeatPoints& seat : seats) {
        text += separator + seat.name + " " + std::to_string(seat.points) + " Punkte";
        separator = ", ";
    }
    return text;
}

std::string StandingNews(const std::vector<SeatPoints>& seats, const std::string& toMove) {
    std::string text = "Stand:";
    const char* separator = " ";
    for (const SeatPoints& seat : seats) {
        text += separator + seat.name + " " + std::to_string(seat.points) + " Punkte";
        separator = ", ";
    }
    return text + "; " + toMove + " ist am Zug";
}

std::string GameOverNews(const std::string& name, int32_t turns) {
    // Only exactly one turn takes the singular; 0 reads "0 Runden".
    return "Das Spiel von " + name + " ist aus nach " + std::to_string(turns) +
           (turns == 1 ? " Runde" : " Runden") + ". Neu: Strg+N";
}

std::string WithSeatName(const std::string& name, const std::string& news) {
    return name + ": " + news;
}

}  // namespace vandrel
