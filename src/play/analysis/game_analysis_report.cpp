/*
 * Turns one GameAnalysis into the two exports, German text for a reader and one JSON object for a
 * program, without changing it. The text runs from a head through a block per seat to the graded
 * decisions and the rated rolls. Words and signed values come from the helpers in analysis_words,
 * while the JSON keys and its mode and verdict words are fixed here in English. The small Json
 * functions return complete values, already escaped or quoted where needed, so that
 * GameAnalysisJson only has to join them with keys and commas.
 */
#include "play/analysis/game_analysis_report.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "play/analysis/analysis_words.h"

namespace vandrel {

namespace {

// The precision handed to FixedNumber for values, costs and luck alike, so that the JSON's
// fractional numbers share one form.
constexpr int kJsonDigits = 6;

// The mode word of the JSON, independent of the German ModeName. Demo leaves the switch and is
// served by the last return. Without a default label, a compiler that checks switches can point at
// a mode added later.
std::string ModeKey(GameMode mode) {
    switch (mode) {
        case GameMode::OnePlayer:
            return "one-player";
        case GameMode::TwoPlayers:
            return "two-players";
        case GameMode::AgainstComputer:
            return "against-computer";
        case GameMode::Demo:
            break;
    }
    return "demo";
}

// JsonDecision and ModeKey's caller put these words between quotes without JsonText, so they must
// stay free of quotes and backslashes.
std::string VerdictKey(Verdict verdict) {
    switch (verdict) {
        case Verdict::Best:
            return "best";
        case Verdict::SmallMistake:
            return "small-mistake";
        case Verdict::LargeMistake:
            break;
    }
    return "large-mistake";
}

// The lines before the summary. The notes on changed rules and on an error appear only when they
// apply, while the JSON writes both keys each time.
std::string TextHead(const GameAnalysis& analysis) {
    std::string text = "Spielanalyse\n\n";
    text += "Modus: " + ModeName(analysis.mode) + "\n";
    text += "Regeln: " + RulesWords(analysis.rules) + "\n";
    // Only the turns measure gets its unit named here; any other unit adds nothing to the
    // measure's own words.
    text += "Maß: " + MeasureWords(analysis.unit) +
            (analysis.unit == ValueUnit::Turns ? " in Zügen" : "") + "\n";
    text += "Stand: " + StandingWords(analysis) + "\n";
    if (analysis.rulesChanged) {
        text += RulesChangedWords() + "\n";
    }
    if (!analysis.error.empty()) {
        text += "Fehler: " + PrintableWords(analysis.error) + "\n";
    }
    return text;
}

// `seat` must be an index into analysis.seats, as the loop in GameAnalysisText supplies it; it
// also picks the title.
std::string TextSeat(const GameAnalysis& analysis, size_t seat) {
    const SeatSummary& summary = analysis.seats[seat];
    // The seat's own unit decides both the wording of its values and which expectation lines
    // follow below.
    const ValueUnit unit = summary.unit;
    std::string text = "\n" + SeatTitleWords(analysis, static_cast<int32_t>(seat)) + "\n";
    // Both conditions count: a computer seat beside a second seat is not graded, but a computer
    // playing alone has one seat in the list and gets the four grading lines like a person.
    if (summary.computer && analysis.seats.size() == 2) {
        // The values of two seats take the computer's play as it is: nothing to grade.
        text += "  Entscheidungen: nicht bewertet, der Computer spielt den Vorschlag\n";
    } else {
        text += "  Entscheidungen bewertet: " + std::to_string(summary.decisions) + "\n";
        text += "  Kleine Fehler: " + std::to_string(summary.smallMistakes) + "\n";
        text += "  Große Fehler: " + std::to_string(summary.largeMistakes) + "\n";
        text += "  Durch Entscheidungen verloren: " + CostWords(summary.cost, unit) + "\n";
    }
    text += "  Glück der Würfel: " + ChangeWords(summary.luck, unit) + "\n";
    text += "  Züge gespielt: " + std::to_string(summary.turns) + "\n";
    // What luck and decisions add up to.
    text +=
        std::string(analysis.finished ? "  Ergebnis" : "  Stand") +
        " gegenüber der Erwartung am Anfang: " + ChangeWords(summary.end - summary.start, unit) +
        "\n";
    // In turns, start and end are expected numbers of turns; otherwise they are win chances. A
    // finished game measured in turns skips the "jetzt" line, since its end is already in the
    // result line above.
    if (unit == ValueUnit::Turns) {
        text += "  Erwartet bei bestem Spiel: " + ValueWords(summary.start, unit) + " Züge\n";
        if (!analysis.finished) {
            text +=
                "  Erwartet jetzt, gespielte Züge mitgezählt: " + ValueWords(summary.end, unit) +
                " Züge\n";
        }
    } else {
        text += "  Gewinnchance am Anfang: " + ValueWords(summary.start, unit) + "\n";
        // After the end of the game the chance is turned into a word: 1.0 gives "gewonnen", 0.0
        // gives "verloren". While the game runs, the chance itself is written.
        text += std::string(analysis.finished ? "  Ergebnis: " : "  Gewinnchance jetzt: ") +
                (analysis.finished ? (summary.end > 0.5 ? "gewonnen" : "verloren")
                                   : ValueWords(summary.end, unit)) +
                "\n";
    }
    return text;
}

// "Zug 3, Anna" and the number the seat collected, if it did.
std::string TextMoment(const GameAnalysis& analysis, int32_t turn, int32_t seat,
                       int32_t collecting) {
    // A collecting number of 0 or less means that the seat was not collecting, and its words are
    // left out together with their comma.
    return "Zug " + std::to_string(turn) + ", " + SeatWords(analysis, seat) +
           (collecting > 0 ? ", " + CollectingWords(collecting) : std::string()) + ": ";
}

// One decision takes three lines, or four when a better choice has to be named. Both choices are
// worded against the same position, the dice as they lay before the choice.
std::string TextDecision(const GameAnalysis& analysis, const AnalysedDecision& decision) {
    const DecisionGrade& grade = decision.grade;
    const TurnPosition& position = decision.position;
    std::string text = TextMoment(analysis, decision.turn, decision.seat,
                                  position.Collecting ? position.CollectNumber : 0) +
                       DiceWords(position.Faces, position.Locked) + "\n";
    text += "  Gewählt: " + ChoiceWords(position, grade.chosen) + "\n";
    if (grade.verdict != Verdict::Best) {
        text += "  Besser: " + ChoiceWords(position, grade.best) + "\n";
    }
    // The cost is in the unit of this decision's own measure, which is why it is not taken from
    // analysis.unit as TextLuck does.
    text += "  " + VerdictWords(grade.verdict) + ", " +
            CostWords(grade.cost, UnitOf(decision.measure)) + "\n";
    return text;
}

// A single roll is introduced by "Wurf"; an entry that covers a whole turn goes without it and
// leaves the wording to LuckDiceWords.
std::string TextLuck(const GameAnalysis& analysis, const AnalysedLuck& luck) {
    return TextMoment(analysis, luck.turn, luck.seat, luck.collecting) +
           (luck.wholeTurn ? "" : "Wurf ") + LuckDiceWords(luck) + ", " +
           ChangeWords(luck.luck, analysis.unit) + "\n";
}

// JSON pieces: strings escaped, numbers fixed.
std::string JsonText(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        // Plain char may be signed. Without the cast, the bytes of an "ü" would be negative, count
        // as control characters below 0x20 and index kHex out of its range.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xf];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string JsonNumber(double value) {
    return FixedNumber(value, kJsonDigits);
}

std::string JsonBool(bool value) {
    return value ? "true" : "false";
}

// All six places are written in die order, whatever number of dice the rules use, so a reader can
// rely on the position.
std::string JsonFaces(const std::array<int32_t, 6>& faces) {
    std::string json = "[";
    for (size_t die = 0; die < faces.size(); ++die) {
        json += die > 0 ? "," : "";
        json += std::to_string(faces[die]);
    }
    return json + "]";
}

// The dice of a set, by their numbers 1..6.
std::string JsonDice(uint32_t dice) {
    std::string json = "[";
    for (int32_t die = 1; die <= 6; ++die) {
        // Bit die - 1 stands for the die: the set 37 (binary 100101) has bits 0, 2 and 5 and gives
        // [1,3,6].
        if ((dice >> (die - 1) & 1u) != 0) {
            // A length above 1 means that a number already follows the bracket. The die's number
            // cannot serve as the test, because die 1 may be missing from the set.
            json += json.size() > 1 ? "," : "";
            json += std::to_string(die);
        }
    }
    return json + "]";
}

// The position is needed only for the words, which are the same German ones the text export uses;
// setAside carries the choice for programs.
std::string JsonChoice(const TurnPosition& position, const ChoiceValue& choice) {
    return "{\"setAside\":" + JsonDice(choice.SetAside) +
           ",\"words\":" + JsonText(ChoiceWords(position, choice)) +
           ",\"value\":" + JsonNumber(choice.Value) + "}";
}

// The seat number comes from the place in the list, which JsonArray hands over as the index.
std::string JsonSeat(const SeatSummary& summary, size_t seat) {
    return "{\"seat\":" + std::to_string(seat) + ",\"name\":" + JsonText(summary.name) +
           ",\"computer\":" + JsonBool(summary.computer) +
           ",\"decisions\":" + std::to_string(summary.decisions) +
           ",\"smallMistakes\":" + std::to_string(summary.smallMistakes) +
           ",\"largeMistakes\":" + std::to_string(summary.largeMistakes) +
           ",\"cost\":" + JsonNumber(summary.cost) + ",\"luck\":" + JsonNumber(summary.luck) +
           ",\"turns\":" + std::to_string(summary.turns) +
           ",\"start\":" + JsonNumber(summary.start) + ",\"end\":" + JsonNumber(summary.end) + "}";
}

// "collecting" is 0 outside the collecting phase, so a CollectNumber without meaning there does
// not reach the reader.
std::string JsonDecision(const AnalysedDecision& decision) {
    const TurnPosition& position = decision.position;
    const DecisionGrade& grade = decision.grade;
    return "{\"event\":" + std::to_string(decision.event) +
           ",\"seat\":" + std::to_string(decision.seat) +
           ",\"turn\":" + std::to_string(decision.turn) +
           ",\"byComputer\":" + JsonBool(decision.byComputer) +
           ",\"collecting\":" + std::to_string(position.Collecting ? position.CollectNumber : 0) +
           ",\"rolls\":" + std::to_string(position.RollCount) +
           ",\"faces\":" + JsonFaces(position.Faces) + ",\"locked\":" + JsonDice(position.Locked) +
           ",\"chosen\":" + JsonChoice(position, grade.chosen) +
           ",\"best\":" + JsonChoice(position, grade.best) + ",\"cost\":" + JsonNumber(grade.cost) +
           ",\"verdict\":\"" + VerdictKey(grade.verdict) + "\"}";
}

std::string JsonLuck(const AnalysedLuck& luck) {
    return "{\"event\":" + std::to_string(luck.event) + ",\"seat\":" + std::to_string(luck.seat) +
           ",\"turn\":" + std::to_string(luck.turn) + ",\"wholeTurn\":" + JsonBool(luck.wholeTurn) +
           ",\"faces\":" + JsonFaces(luck.faces) + ",\"kept\":" + JsonDice(luck.kept) +
           ",\"collecting\":" + std::to_string(luck.collecting) +
           ",\"before\":" + JsonNumber(luck.before) + ",\"after\":" + JsonNumber(luck.after) +
           ",\"luck\":" + JsonNumber(luck.luck) + "}";
}

// One point of the value series: the event count it belongs to and its values in order, an empty
// list giving [].
std::string JsonPoint(const ValuePoint& point) {
    std::string json = "{\"events\":" + std::to_string(point.events) + ",\"values\":[";
    for (size_t i = 0; i < point.values.size(); ++i) {
        json += i > 0 ? "," : "";
        json += JsonNumber(point.values[i]);
    }
    return json + "]}";
}

// A JSON array, one element a line.
template <typename Items, typename Write>
std::string JsonArray(const Items& items, Write write) {
    std::string json = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        // Elements stand four spaces in and the closing bracket two, to match the keys in
        // GameAnalysisJson. An empty list stays on one line as [].
        json += i > 0 ? ",\n    " : "\n    ";
        json += write(items[i], i);
    }
    return json + (items.empty() ? "]" : "\n  ]");
}

}  // namespace

// The three sections keep their headings even when they have nothing to show; decisions and luck
// then get a sentence saying so.
std::string GameAnalysisText(const GameAnalysis& analysis) {
    std::string text = TextHead(analysis);
    text += "\nZusammenfassung\n";
    for (size_t seat = 0; seat < analysis.seats.size(); ++seat) {
        text += TextSeat(analysis, seat);
    }
    text += "\nEntscheidungen\n";
    for (const AnalysedDecision& decision : analysis.decisions) {
        text += TextDecision(analysis, decision);
    }
    if (analysis.decisions.empty()) {
        text += "Keine bewerteten Entscheidungen.\n";
    }
    text += "\nGlück der Würfel\n";
    for (const AnalysedLuck& luck : analysis.luck) {
        text += TextLuck(analysis, luck);
    }
    if (analysis.luck.empty()) {
        text += "Keine bewerteten Würfe.\n";
    }
    return text;
}

// Each top-level key is written in each export, with [], null or an empty string where there is
// nothing, so a reader need not test for missing keys. The key order is fixed by the code, which
// keeps the output comparable.
std::string GameAnalysisJson(const GameAnalysis& analysis) {
    const RuleSettings& rules = analysis.rules;
    std::string json = "{\n";
    json += "  \"mode\": \"" + ModeKey(analysis.mode) + "\",\n";
    json += "  \"rules\": {\"dice\":" + std::to_string(rules.DiceCount) +
            ",\"rolls\":" + std::to_string(rules.MaxRolls) +
            ",\"limit\":" + std::to_string(rules.Limit) +
            ",\"startPoints\":" + std::to_string(rules.StartPoints) + "},\n";
    // The std::string is needed because the operands would otherwise be two character pointers,
    // which cannot be added.
    json += std::string("  \"unit\": \"") +
            (analysis.unit == ValueUnit::Turns ? "turns" : "win-chance") + "\",\n";
    json += "  \"finished\": " + JsonBool(analysis.finished) + ",\n";
    // A negative winner means that there is none and becomes null; seat 0 is a real winner.
    json += "  \"winner\": " +
            (analysis.winner >= 0 ? std::to_string(analysis.winner) : std::string("null")) + ",\n";
    json += "  \"rulesChanged\": " + JsonBool(analysis.rulesChanged) + ",\n";
    json += "  \"error\": " + JsonText(analysis.error) + ",\n";
    json +=
        "  \"seats\": " +
        JsonArray(analysis.seats, [](const SeatSummary& s, size_t i) { return JsonSeat(s, i); }) +
        ",\n";
    json += "  \"decisions\": " +
            JsonArray(analysis.decisions,
                      [](const AnalysedDecision& d, size_t) { return JsonDecision(d); }) +
            ",\n";
    json += "  \"luck\": " +
            JsonArray(analysis.luck, [](const AnalysedLuck& l, size_t) { return JsonLuck(l); }) +
            ",\n";
    // The last entry takes no comma, since JSON allows none before the closing brace. A key added
    // after it has to move the comma.
    json += "  \"series\": " +
            JsonArray(analysis.series, [](const ValuePoint& p, size_t) { return JsonPoint(p); }) +
            "\n";
    return json + "}\n";
}

}  // namespace vandrel
