#include "ui/analysis/grade_text.h"

#include <QLocale>
#include <cmath>
#include <cstddef>

namespace vandrel {

namespace {

const QChar kMinus(0x2212);

// With the typographic minus; zero and what rounds to it without a sign.
QString Signed(double value, int digits) {
    const QString magnitude = DecimalText(std::abs(value), digits);
    const bool showsZero = DecimalText(0.0, digits) == magnitude;
    return value < 0.0 && !showsZero ? kMinus + magnitude : magnitude;
}

}  // namespace

QString DecimalText(double value, int digits) {
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german.toString(value, 'f', digits);
}

QString MeasureText(ValueUnit unit) {
    return unit == ValueUnit::Turns ? QStringLiteral("Erwartete Spieldauer")
                                    : QStringLiteral("Gewinnchance");
}

QString CostText(double cost, ValueUnit unit) {
    // The chance is a share of 100: what it loses are percentage points, not per cent of itself.
    if (unit == ValueUnit::Turns) {
        return Signed(-cost, 2) + QStringLiteral(" Züge");
    }
    return Signed(-100.0 * cost, 1) + QStringLiteral(" Prozentpunkte");
}

QString ChangeText(double change, ValueUnit unit) {
    const bool turns = unit == ValueUnit::Turns;
    const int digits = turns ? 2 : 1;
    const double shown = turns ? change : 100.0 * change;
    const QString text = Signed(shown, digits);
    const QString sign =
        shown > 0.0 && text != DecimalText(0.0, digits) ? QStringLiteral("+") : QString();
    return sign + text + (turns ? QStringLiteral(" Züge") : QStringLiteral(" Prozentpunkte"));
}

QString GradeLineText(double cost, ValueUnit unit) {
    return MeasureText(unit) + QLatin1Char(' ') + CostText(cost, unit);
}

QString TurnsText(double turns) {
    return Signed(turns, 2);
}

QString VerdictWord(Verdict verdict) {
    switch (verdict) {
        case Verdict::Best:
            return QStringLiteral("Bester Zug");
        case Verdict::SmallMistake:
            return QStringLiteral("Kleiner Fehler");
        case Verdict::LargeMistake:
            break;
    }
    return QStringLiteral("Großer Fehler");
}

QString ChoiceText(const TurnPosition& position, const ChoiceValue& choice) {
    return QString::fromStdString(ChoiceWords(position, choice));
}

QString WarningText(double cost, ValueUnit unit, const QString& bestChoice) {
    const QString loss =
        unit == ValueUnit::Turns
            ? QStringLiteral("Dieser Zug verkürzt Dein Spiel im Schnitt um %1 Züge.")
                  .arg(DecimalText(cost, 2))
            : QStringLiteral("Dieser Zug senkt Deine Gewinnchance um %1 Prozentpunkte.")
                  .arg(DecimalText(100.0 * cost, 1));
    return QStringLiteral("Großer Fehler:\n") + loss + QStringLiteral("\nBesser: ") + bestChoice +
           QStringLiteral(".\n\nNochmal überlegen?");
}

QString GameReportText(int32_t turns, double expectedTurns, double lostToDecisions) {
    const double luck = turns - (expectedTurns - lostToDecisions);
    return QStringLiteral(
               "Spielbericht\n\n"
               "Züge gespielt: %1\n"
               "Erwartet bei bestem Spiel: %2\n"
               "Durch Entscheidungen verloren: %3\n"
               "Glück der Würfel: %4")
        .arg(turns)
        .arg(TurnsText(expectedTurns), TurnsText(-lostToDecisions), TurnsText(luck));
}

}  // namespace vandrel
