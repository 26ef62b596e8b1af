/*
 * Formats solved win chances of the two-seat game as text or as JSON; nothing is solved here. A
 * caller first asks TwoSeatAnalysisRefusal whether every chance can be shown, and only without a
 * refusal calls TwoSeatAnalysisText or TwoSeatAnalysisJson with the same solutions. Both printers
 * read the chances at equal start points, then add the chosen opponent and the table of all pairs
 * when asked.
 */
#include "two_seat_analysis.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/strategies.h"
#include "stats_json.h"

namespace vandrel {

namespace {

// Four decimals, right-aligned in `width` characters.
std::string Decimals(double value, size_t width = 0) {
    // Sized for chances, which take six characters, such as 0.5000. A huge double in fixed
    // notation could need more than 64, so do not pass one. Unlike printf, to_chars ignores the
    // locale and writes a decimal point.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 4);
    std::string text(buffer.data(), result.ptr);
    // The comparison comes first because the subtraction is unsigned and would wrap for a text
    // longer than `width`. Width 7 turns "0.5000" into " 0.5000"; width 0 adds nothing.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// Gives, for example, "6 dice, 6 rolls, limit 30" or "1 die, 1 roll, limit 30".
std::string RulesText(const TurnRules& rules) {
    const auto count = [](int32_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    return count(rules.Dice, "die", "dice") + ", " + count(rules.Rolls, "roll", "rolls") +
           ", limit " + std::to_string(rules.Limit);
}

bool IsChance(double value) {
    return value >= 0.0 && value <= 1.0;  // false for NaN too
}

// The opponent as the text names it.
std::string OpponentWords(const Opponent& opponent) {
    switch (opponent.play) {
        case Opponent::Play::Suggestion:
            return "\"Vorschlag\"";
        case Opponent::Play::Strategy:
            // `strategy` is read only for this kind of opponent and must be a valid index into
            // kStrategyNames.
            return "strategy " + std::to_string(opponent.strategy) + " \"" +
                   std::string(kStrategyNames[static_cast<size_t>(opponent.strategy)]) + "\"";
        case Opponent::Play::Best:
            break;
    }
    return "best play";
}

}  // namespace

std::optional<std::string> TwoSeatAnalysisRefusal(const TwoSeatSolution& both,
                                                  const BestResponseSolution& computer,
                                                  int32_t start,
                                                  const std::optional<ChosenOpponent>& chosen) {
    // These two numbers exist only for the start points, so they are tested once, outside the loop
    // over the pairs.
    if (chosen &&
        !(IsChance(chosen->strength.bestFirst) && IsChance(chosen->strength.opponentFirst))) {
        return "--analyse --seats 2: with these rules the win chance against " +
               OpponentName(chosen->opponent) + " cannot be computed in double precision";
    }
    // Covers the whole square even when no table is wanted. For start 100 that is 10201 pairs with
    // three chances each, and the first bad pair, row by row, is the one reported.
    for (int32_t own = 0; own <= start; ++own) {
        for (int32_t other = 0; other <= start; ++other) {
            for (const double chance : {both.WinChance(own, other), computer.WinChance(own, other),
                                        computer.OpponentWinChance(own, other)}) {
                if (!IsChance(chance)) {
                    return "--analyse --seats 2: with these rules the win chance at " +
                           std::to_string(own) + " points against " + std::to_string(other) +
                           " cannot be computed in double precision";
                }
            }
        }
    }
    return std::nullopt;
}

std::string TwoSeatAnalysisText(const TwoSeatSolution& both, const BestResponseSolution& computer,
                                int32_t start, bool table,
                                const std::optional<ChosenOpponent>& chosen) {
    const auto line = [](std::string label, double value) {
        // Pads the label to 62 characters so that the values line up. The size plus one keeps a
        // longer label from being cut and still leaves a space: 50 characters grow to 62, 70 to
        // 71.
        label.resize(std::max<size_t>(label.size() + 1, 62), ' ');
        return label + Decimals(value) + "\n";
    };
    // The heading takes the rules from `both` alone, so `computer` must have been solved for the
    // same ones.
    std::string out =
        "Two seats, " + RulesText(both.Rules()) + ", " + std::to_string(start) +
        (start == 1 ? " point" : " points") + " each at the start\n" +
        line("Win chance of the first seat, both playing best:", both.WinChance(start, start)) +
        line("Win chance of best play against \"Vorschlag\", moving first:",
             computer.WinChance(start, start)) +
        line("Win chance of \"Vorschlag\" against best play, moving first:",
             computer.OpponentWinChance(start, start));
    // These lines come in addition to those about "Vorschlag", even if the chosen opponent is the
    // suggestion itself.
    if (chosen) {
        const std::string name = OpponentWords(chosen->opponent);
        out += line("Win chance of best play against " + name + ", moving first:",
                    chosen->strength.bestFirst) +
               line("Win chance of " + name + " against best play, moving first:",
                    chosen->strength.opponentFirst);
    }
    if (table) {
        out +=
            "\nWin chance of the seat to move, both playing best, with the points of the row "
            "against those of the column:\n";
        // Six characters for a chance and one space between columns. The column heads are padded
        // to the same width and must fit in it.
        constexpr size_t kWidth = 7;
        // Blank corner above the row heads, which are padded to the same five characters.
        out += std::string(5, ' ');
        for (int32_t other = 0; other <= start; ++other) {
            const std::string head = std::to_string(other);
            out += std::string(kWidth - head.size(), ' ') + head;
        }
        out += "\n";
        for (int32_t own = 0; own <= start; ++own) {
            const std::string head = std::to_string(own);
            out += std::string(5 - std::min<size_t>(head.size(), 5), ' ') + head;
            for (int32_t other = 0; other <= start; ++other) {
                // The row holds the points of the seat to move. Swapping the arguments would
                // transpose the table against its heading.
                out += Decimals(both.WinChance(own, other), kWidth);
            }
            out += "\n";
        }
    }
    return out;
}

std::string TwoSeatAnalysisJson(const TwoSeatSolution& both, const BestResponseSolution& computer,
                                int32_t start, bool table,
                                const std::optional<ChosenOpponent>& chosen) {
    const TurnRules& rules = both.Rules();
    std::string out =
        "{\"rules\": {\"dice\": " + std::to_string(rules.Dice) +
        ", \"rolls\": " + std::to_string(rules.Rolls) +
        ", \"limit\": " + std::to_string(rules.Limit) + ", \"start\": " + std::to_string(start) +
        "}, \"seats\": 2, \"win_chance_first_seat\": " + JsonNumber(both.WinChance(start, start)) +
        ", \"win_chance_best_vs_suggestion\": " + JsonNumber(computer.WinChance(start, start)) +
        ", \"win_chance_suggestion_vs_best\": " +
        JsonNumber(computer.OpponentWinChance(start, start));
    if (chosen) {
        // The name goes between the quotes without escaping, so it must contain no quote or
        // backslash. OpponentWords would not do here, since it puts quotes around some names.
        out += ", \"opponent\": \"" + OpponentName(chosen->opponent) +
               "\", \"win_chance_best_vs_opponent\": " + JsonNumber(chosen->strength.bestFirst) +
               ", \"win_chance_opponent_vs_best\": " + JsonNumber(chosen->strength.opponentFirst);
    }
    if (table) {
        // [a][b]: the seat to move with a points against b.
        out += ", \"win_chance\": [";
        for (int32_t own = 0; own <= start; ++own) {
            // The separator is written before each row but the first, so no comma trails: start 1
            // gives [[a, b], [c, d]], with a and b for the mover at 0 points.
            out += own == 0 ? "[" : ", [";
            for (int32_t other = 0; other <= start; ++other) {
                if (other > 0) {
                    out += ", ";
                }
                out += JsonNumber(both.WinChance(own, other));
            }
            out += "]";
        }
        out += "]";
    }
    return out + "}\n";
}

}  // namespace vandrel
