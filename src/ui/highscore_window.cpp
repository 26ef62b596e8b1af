/*
 * Shows the highscore table in two labels and takes new results into it. InsertScore drops a score
 * that does not qualify, gets a name through the askName_ callback, stores the entry and then
 * either refreshes the labels or runs the window modally. FormShow copies the table into the
 * labels, and showEvent calls it so that the window opens with current rows. UseNameEntry must
 * have supplied the callback before a qualifying score arrives.
 */
#include "ui/highscore_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>

#include "ui/game_context.h"
#include "ui/window_font.h"

namespace vandrel {

namespace {

QLabel* MakeListLabel(const char* name, QRect geometry, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    // A label does not paint its Window colour by default; without this the dark red set below
    // would not appear.
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QColor(128, 0, 0));
    colours.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(colours);
    QFont font(QStringLiteral("Papyrus"));
    font.setStyleHint(QFont::Fantasy);
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Ends each entry with a line break, so a label starts every place on a new line; an empty list
// gives an empty text.
QString ListText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

HighscoreWindow::HighscoreWindow(GameContext& context, const QString& dataFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      context_(context),
      table_(dataFolder) {
    setObjectName(QStringLiteral("THighForm"));
    setWindowTitle(QStringLiteral("Highscore"));
    setFont(WindowFont());
    setFixedSize(283, 300);
    move(585, 192);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::ToolTipBase));
    setPalette(background);

    LblNr = MakeListLabel("LblNr", {8, 8, 84, 282}, Qt::AlignRight, this);
    LblName = MakeListLabel("LblName", {92, 8, 180, 282}, Qt::AlignLeft, this);
}

bool HighscoreWindow::QualifiesForList(int32_t score) const {
    return table_.QualifiesForList(score);
}

bool HighscoreWindow::InsertScore(int32_t score) {
    // Tested before the callback, so nobody is asked for a name that would not be entered.
    if (!QualifiesForList(score)) {
        return false;
    }
    // The callback gets the amount without its sign, while the table gets the score unchanged:
    // -120 is asked about as 120 and stored as -120.
    const HighscoreName entry = askName_(std::abs(score), Tag == 0);
    table_.InsertScore(score, entry.name, entry.remark);
    if (Tag == 1) {
        // No window opens on this path, so the labels are refilled directly; in the other branch
        // showEvent does it.
        FormShow();
    } else {
        context_.runModal(*this);
    }
    return true;
}

// Empties the table only; the labels keep their text until FormShow runs again.
void HighscoreWindow::LoeschenClick() {
    table_.Clear();
}

void HighscoreWindow::FormShow() {
    const QStringList points = table_.PointsColumn();
    const QStringList names = table_.NamesColumn();
    LblNr->setText(ListText(points));
    LblName->setText(ListText(names));
    // The two columns side by side read as one list, place by place.
    QStringList places;
    for (qsizetype i = 0; i < points.size() && i < names.size(); ++i) {
        // The number fills %1 first, then name and points go in together in one pass, so a name
        // that itself contains "%3" stays as typed. Index 0 is read out as "Platz 1".
        places.append(QStringLiteral("Platz %1: %2, %3 Punkte.")
                          .arg(i + 1)
                          .arg(names[i].trimmed(), points[i]));
    }
    LblNr->setAccessibleName(places.join(QLatin1Char(' ')));
    LblName->setAccessibleName(QStringLiteral("Namen der Bestenliste"));
}

void HighscoreWindow::showEvent(QShowEvent* event) {
    // Filled before the base class handles the event, so the rows are current at every opening.
    FormShow();
    QDialog::showEvent(event);
}

// The window has no button for Return to press, so the closing keys are handled here and the rest
// go to QDialog.
void HighscoreWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            close();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace vandrel
