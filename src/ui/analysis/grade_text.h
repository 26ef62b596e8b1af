#pragma once

#include <QString>
#include <cstdint>

#include "play/analysis/decision_grade.h"
#include "play/analysis/decision_measure.h"

// The grade line's texts at the panel, in the words the analysis uses everywhere.
namespace vandrel {

// What the values count, as the line above the cost names it: "Erwartete Spieldauer" (the turns
// a game lasts on average) with one player, "Gewinnchance" with two seats.
QString MeasureText(ValueUnit unit);
// A cost as the panel shows it below its measure: "−0,37 Züge", "−2,1 Prozentpunkte".
QString CostText(double cost, ValueUnit unit);
// The measure and the cost in one line: "Gewinnchance −2,1 Prozentpunkte".
QString GradeLineText(double cost, ValueUnit unit);

QString VerdictWord(Verdict verdict);

// The best choice in words: the faces of the dice to set aside, or writing down.
QString ChoiceText(const TurnPosition& position, const ChoiceValue& choice);

// The question before a large mistake: what the decision costs, in words a player who never
// heard of expected values reads, what would be better, and whether to think again.
QString WarningText(double cost, ValueUnit unit, const QString& bestChoice);

// The report after a one-player game: turns lasted, turns expected with best play from the
// start, and how the difference splits into decisions and luck.
QString GameReportText(int32_t turns, double expectedTurns, double lostToDecisions);

}  // namespace vandrel
