#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/rule_settings.h"
#include "play/analysis/decision_grade.h"
#include "play/analysis/decision_measure.h"
#include "play/analysis/game_analysis.h"

// The German words of an analysis, once for every place that shows one: the window, the grade
// line at the panel and the exported report. All UTF-8, and the same whatever the locale, so that
// the export gives the same bytes on every machine. A mode is named by `ModeName`.
namespace vandrel {

// A number with this many decimals and a decimal point, for files that programs read: "1.08".
std::string FixedNumber(double value, int digits);
// A number with this many decimals and a decimal comma: "1,08".
std::string DecimalWords(double value, int digits);
// With the typographic minus ("−0,18"), and "+" too when asked; what rounds to zero has no sign.
std::string SignedWords(double value, int digits, bool plus = false);

// What the values count, as the grade line names it above a cost: "Erwartete Spieldauer" (the
// turns a game lasts on average) with one player, "Gewinnchance" with two seats.
std::string MeasureWords(ValueUnit unit);
// A cost as the grade line shows it below its measure: "−0,37 Züge", "−2,1 Prozentpunkte". The
// chance is a share of 100: what it loses are percentage points, not per cent of itself.
std::string CostWords(double cost, ValueUnit unit);
// A change of value with its sign, as a roll's luck: "+0,52 Züge", "−3,1 Prozentpunkte".
std::string ChangeWords(double change, ValueUnit unit);
// A value itself: turns with two decimals ("1,08"), a chance in per cent ("14,3 %").
std::string ValueWords(double value, ValueUnit unit);

std::string VerdictWords(Verdict verdict);
// The choice in words, as the grade line names the best choice: the faces of the dice to set
// aside, highest first, "… rausnehmen, würfeln", or "Aufschreiben".
std::string ChoiceWords(const TurnPosition& position, const ChoiceValue& choice);

// The dice in play, die 1 first; those set aside before the roll in brackets: "5 [3]".
std::string DiceWords(const std::array<int32_t, kMaxDice>& faces, uint32_t locked);
// The dice of a roll whose luck was valued; the computer opponent's turn counts as a whole.
std::string LuckDiceWords(const AnalysedLuck& luck);
// The roll of the phase: "2", or "2, sammelt 4" while collecting.
std::string RollWords(const TurnPosition& position);
// The number being collected: "sammelt 4".
std::string CollectingWords(int32_t number);

// A name from a record as the analysis shows it: control characters (line breaks, terminal
// commands a hostile file could carry) become blanks, so that it stays on its one line.
std::string PrintableWords(std::string_view text);
// The seat's name, or "Spieler 2" for a seat without one.
std::string SeatWords(const GameAnalysis& analysis, int32_t seat);
// The name in the summary, "(Computer)" added for the computer: "HAL (Computer)".
std::string SeatTitleWords(const GameAnalysis& analysis, int32_t seat);

// "Limit 30, 30 Startpunkte, 6 Würfe, 6 Würfel".
std::string RulesWords(const RuleSettings& rules);
// "beendet, Anna hat gewonnen", "beendet" alone, or "noch nicht beendet".
std::string StandingWords(const GameAnalysis& analysis);
// Why values after a change of the rules are not those of the start.
std::string RulesChangedWords();

}  // namespace vandrel
