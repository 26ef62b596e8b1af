/*
 * Builds German phrases from the numbers, dice and seats of an analysed game. Values take one
 * path: Shown scales them to their unit, FixedNumber rounds them to text, DecimalWords swaps in
 * the comma and SignedWords puts a sign in front before the unit is appended. Dice, rolls and
 * seats have small builders of their own, from which the longer phrases are put together. The
 * functions keep no state between calls, so they can be called in whatever order suits.
 */
#include "play/analysis/analysis_words.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <vector>

namespace vandrel {

namespace {

constexpr std::string_view kMinus = "\u2212";

std::string UnitWords(ValueUnit unit) {
    return unit == ValueUnit::Turns ? " Züge" : " Prozentpunkte";
}

// Turns are shown with two decimals, a chance as per cent with one.
int DigitsOf(ValueUnit unit) {
    return unit == ValueUnit::Turns ? 2 : 1;
}

double Shown(double value, ValueUnit unit) {
    return unit == ValueUnit::Turns ? value : 100.0 * value;
}

}  // namespace

// NaN and the infinities give a bare "0" without decimals, and so does a number too long for the
// buffer, such as 1e80, for which to_chars reports an error.
std::string FixedNumber(double value, int digits) {
    if (!std::isfinite(value)) {
        return "0";
    }
    char buffer[64];
    // Unlike printf, to_chars ignores the locale, so the separator is a point everywhere. It
    // writes no terminating zero, hence the string is built from the range up to `end`.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string DecimalWords(double value, int digits) {
    std::string words = FixedNumber(value, digits);
    // The fixed format has no thousands separators, so the one point that can occur is the decimal
    // point.
    for (char& c : words) {
        c = c == '.' ? ',' : c;
    }
    return words;
}

std::string SignedWords(double value, int digits, bool plus) {
    std::string magnitude = DecimalWords(std::abs(value), digits);
    // The sign is decided on the rounded text, not on the value: -0.004 with two digits becomes
    // "0,00", which holds nothing but zeros and the comma and returns unsigned. The "0" for a
    // value that is not finite leaves here too.
    if (magnitude.find_first_not_of("0,") == std::string::npos) {
        return magnitude;
    }
    if (value < 0.0) {
        return std::string(kMinus) + magnitude;
    }
    return plus ? "+" + magnitude : magnitude;
}

std::string MeasureWords(ValueUnit unit) {
    return unit == ValueUnit::Turns ? "Erwartete Spieldauer" : "Gewinnchance";
}

// A cost is a loss counted upwards from zero, so it is negated to show as a minus: 0.021 of a
// chance becomes "−2,1 Prozentpunkte".
std::string CostWords(double cost, ValueUnit unit) {
    return SignedWords(-Shown(cost, unit), DigitsOf(unit)) + UnitWords(unit);
}

std::string ChangeWords(double change, ValueUnit unit) {
    return SignedWords(Shown(change, unit), DigitsOf(unit), true) + UnitWords(unit);
}

std::string ValueWords(double value, ValueUnit unit) {
    const std::string number = DecimalWords(Shown(value, unit), DigitsOf(unit));
    return unit == ValueUnit::Turns ? number : number + " %";
}

std::string VerdictWords(Verdict verdict) {
    switch (verdict) {
        case Verdict::Best:
            return "Bester Zug";
        case Verdict::SmallMistake:
            return "Kleiner Fehler";
        // Leaves the switch for the shared return below, so a value outside the enumerators also
        // gets words.
        case Verdict::LargeMistake:
            break;
    }
    return "Großer Fehler";
}

// Bit d of SetAside stands for Faces[d]. With faces 3, 6, 6 and mask 0b111 the result is "6, 6 und
// 3 rausnehmen, würfeln"; an empty mask means that the turn is written down.
std::string ChoiceWords(const TurnPosition& position, const ChoiceValue& choice) {
    if (choice.SetAside == 0) {
        return "Aufschreiben";
    }
    // Highest face first: each face in turn, so that no sort is needed for at most six dice.
    std::vector<int32_t> shown;
    for (int32_t face = 6; face >= 1; --face) {
        for (std::size_t die = 0; die < position.Faces.size(); ++die) {
            if ((choice.SetAside >> die & 1u) != 0 && position.Faces[die] == face) {
                shown.push_back(face);
            }
        }
    }
    std::string words;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i > 0) {
            words += i + 1 == shown.size() ? " und " : ", ";
        }
        words += std::to_string(shown[i]);
    }
    return words + " rausnehmen, würfeln";
}

std::string DiceWords(const std::array<int32_t, kMaxDice>& faces, uint32_t locked) {
    std::string words;
    for (std::size_t die = 0; die < faces.size(); ++die) {
        // A place without a valid face is skipped, but `locked` is still tested by the die's own
        // index, so the brackets stay with the right die.
        if (faces[die] < 1 || faces[die] > 6) {
            continue;
        }
        // Tests the text and not the index, as the first dice may have been skipped.
        words += words.empty() ? "" : " ";
        const std::string pips = std::to_string(faces[die]);
        words += (locked >> die & 1u) != 0 ? "[" + pips + "]" : pips;
    }
    return words;
}

std::string LuckDiceWords(const AnalysedLuck& luck) {
    return luck.wholeTurn ? "ganzer Zug des Computers" : DiceWords(luck.faces, luck.kept);
}

std::string RollWords(const TurnPosition& position) {
    const std::string roll = std::to_string(position.RollCount);
    return position.Collecting ? roll + ", " + CollectingWords(position.CollectNumber) : roll;
}

std::string CollectingWords(int32_t number) {
    return "sammelt " + std::to_string(number);
}

// Works on UTF-8 bytes. A control character of two or three bytes becomes a single blank, and
// every other byte is copied as it stands, so umlauts survive.
std::string PrintableWords(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = [&text, i](std::size_t ahead) {
            // Past the end this gives 0, which matches none of the continuation bytes tested
            // below, so a sequence cut off at the end is copied without reading beyond the text.
            return i + ahead < text.size() ? static_cast<unsigned char>(text[i + ahead]) : 0;
        };
        if (byte < 0x20 || byte == 0x7f) {
            shown += ' ';
        } else if (byte == 0xc2 && next(1) >= 0x80 && next(1) <= 0x9f) {
            // The second row of control characters, U+0080 to U+009F.
            shown += ' ';
            // Skips the second byte; the loop's own step moves past the first.
            ++i;
        } else if (byte == 0xe2 && next(1) == 0x80 && (next(2) == 0xa8 || next(2) == 0xa9)) {
            // The line and paragraph separators, U+2028 and U+2029.
            shown += ' ';
            i += 2;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

// Seats count from 0 but are shown from 1. A seat outside the list gets the numbered name as well,
// since the range is checked before the list is read.
std::string SeatWords(const GameAnalysis& analysis, int32_t seat) {
    const auto index = static_cast<std::size_t>(seat);
    if (seat >= 0 && index < analysis.seats.size() && !analysis.seats[index].name.empty()) {
        return PrintableWords(analysis.seats[index].name);
    }
    return "Spieler " + std::to_string(seat + 1);
}

std::string SeatTitleWords(const GameAnalysis& analysis, int32_t seat) {
    const auto index = static_cast<std::size_t>(seat);
    const bool computer =
        seat >= 0 && index < analysis.seats.size() && analysis.seats[index].computer;
    return SeatWords(analysis, seat) + (computer ? " (Computer)" : "");
}

std::string RulesWords(const RuleSettings& rules) {
    return "Limit " + std::to_string(rules.Limit) + ", " + std::to_string(rules.StartPoints) +
           (rules.StartPoints == 1 ? " Startpunkt, " : " Startpunkte, ") +
           std::to_string(rules.MaxRolls) + (rules.MaxRolls == 1 ? " Wurf, " : " Würfe, ") +
           std::to_string(rules.DiceCount) + " Würfel";
}

std::string StandingWords(const GameAnalysis& analysis) {
    if (!analysis.finished) {
        return "noch nicht beendet";
    }
    // A negative winner means that a finished game has no winner to name.
    return analysis.winner >= 0
               ? "beendet, " + SeatWords(analysis, analysis.winner) + " hat gewonnen"
               : std::string("beendet");
}

std::string RulesChangedWords() {
    return "Die Regeln wurden während des Spiels geändert: ab da gelten die Werte der neuen "
           "Regeln.";
}

}  // namespace vandrel
