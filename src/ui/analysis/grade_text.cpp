/*
 * Turns grades, choices and game reports into the German texts shown at the panel and in messages.
 * The number and choice wording comes from the shared analysis words, converted to QString here,
 * and the longer functions build their sentences around those pieces. Nothing here keeps state.
 */
#include "ui/analysis/grade_text.h"

#include "play/analysis/analysis_words.h"

namespace vandrel {

namespace {

QString Words(const std::string& words) {
    return QString::fromStdString(words);
}

QString Turns(double turns) {
    return Words(SignedWords(turns, 2));
}

}  // namespace

QString MeasureText(ValueUnit unit) {
    return Words(MeasureWords(unit));
}

QString CostText(double cost, ValueUnit unit) {
    return Words(CostWords(cost, unit));
}

QString GradeLineText(double cost, ValueUnit unit) {
    return MeasureText(unit) + QLatin1Char(' ') + CostText(cost, unit);
}

QString VerdictWord(Verdict verdict) {
    return Words(VerdictWords(verdict));
}

QString ChoiceText(const TurnPosition& position, const ChoiceValue& choice) {
    return Words(ChoiceWords(position, choice));
}

// A chance cost arrives as a fraction and is scaled to percentage points: 0.021 reads as 2.1. Turn
// costs are used as they come.
QString WarningText(double cost, ValueUnit unit, const QString& bestChoice) {
    const QString loss =
        unit == ValueUnit::Turns
            ? QStringLiteral("Dieser Zug verkürzt Dein Spiel im Schnitt um %1 Züge.")
                  .arg(Words(DecimalWords(cost, 2)))
            : QStringLiteral("Dieser Zug senkt Deine Gewinnchance um %1 Prozentpunkte.")
                  .arg(Words(DecimalWords(100.0 * cost, 1)));
    return QStringLiteral("Großer Fehler:\n") + loss + QStringLiteral("\nBesser: ") + bestChoice +
           QStringLiteral(".\n\nNochmal überlegen?");
}

QString GameReportText(int32_t turns, double expectedTurns, double lostToDecisions) {
    // What decisions and best play do not explain counts as luck. With 30 turns played, 32.5
    // expected and 1.5 lost, luck is 30 - (32.5 - 1.5) = -1.
    const double luck = turns - (expectedTurns - lostToDecisions);
    return QStringLiteral(
               "Spielbericht\n\n"
               "Züge gespielt: %1\n"
               "Erwartet bei bestem Spiel: %2\n"
               "Durch Entscheidungen verloren: %3\n"
               "Glück der Würfel: %4")
        .arg(turns)
        .arg(Turns(expectedTurns), Turns(-lostToDecisions), Turns(luck));
}

}  // namespace vandrel
