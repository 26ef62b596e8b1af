/*
 * Shows the highscore list as two labels side by side, points and names, and offers new results to
 * it. The entries live in table_, which is reloaded before a score is tested and before the rows
 * are shown, because other running games can change the list. FormShow keeps the rows it shows in
 * pointsRows_ and nameRows_, and the tool tips later look up the full text of a cut row there.
 * InsertScore gets the name through askName_, so UseNameEntry has to be called before a score
 * qualifies.
 */
#include "ui/dialogs/highscore_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <cstdlib>

#include "support/game_fonts.h"
#include "ui/services/game_context.h"
#include "ui/widgets/dialog_frame.h"
#include "ui/widgets/move_onto_screen.h"

namespace vandrel {

namespace {

// Rows start at the top edge and never wrap, so that row n stands n line spacings down; RowAt
// relies on both.
QLabel* MakeListLabel(const char* name, QRect geometry, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    // Names come from the player and from a file: shown as the characters they are, never as
    // markup, and one row per place (a row that does not fit is cut, not wrapped).
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    // A label normally lets its parent's background through; only with this does the Window colour
    // set below get painted.
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QColor(128, 0, 0));
    colours.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(colours);
    label->setFont(HighscoreFont());
    return label;
}

// The row of the label under a point of it, or -1.
int RowAt(const QLabel& label, QPoint position) {
    // Points above the first row need their own test, as integer division rounds towards zero and
    // would make them row 0. With a line spacing of 14, a point 30 below the top is in row 2. The
    // result can lie past the last row; CutRowText checks for that.
    const int top = label.contentsRect().top();
    if (position.y() < top) {
        return -1;
    }
    return (position.y() - top) / QFontMetrics(label.font()).lineSpacing();
}

}  // namespace

HighscoreWindow::HighscoreWindow(GameContext& context, const QString& dataFolder, QWidget* parent)
    : QDialog(parent, DialogFrame()), context_(context), table_(dataFolder, context.messages) {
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
    // Tool tip events go to the label under the mouse, not to the window, so the window has to
    // watch both labels.
    LblNr->installEventFilter(this);
    LblName->installEventFilter(this);
}

bool HighscoreWindow::QualifiesForList(int32_t score) const {
    return table_.QualifiesForList(score);
}

bool HighscoreWindow::InsertScore(int32_t score, HighscoreOffer offer) {
    // Other games may have saved results (or cleared the list) meanwhile.
    table_.Reload();
    // A score that does not qualify ends here, before anybody is asked for a name.
    if (!QualifiesForList(score)) {
        return false;
    }
    const bool fromDemo = offer == HighscoreOffer::FromDemo;
    // The prompt gets the score without its sign, the table gets it as it came: -42 is asked about
    // as 42 and inserted as -42.
    const HighscoreName entry = askName_(std::abs(score), !fromDemo);
    table_.InsertScore(score, entry.name, entry.remark);
    // After a demo game only the rows are refreshed, as a modal window would hold up the demo
    // until somebody closed it. For a person the window opens, and showEvent fills the rows.
    if (fromDemo) {
        FormShow();
    } else {
        context_.runModal(*this);
    }
    return true;
}

// Only the table changes here; the labels follow at the next FormShow.
void HighscoreWindow::LoeschenClick() {
    table_.Clear();
}

void HighscoreWindow::FormShow() {
    // Another game may have saved results since the list was last shown.
    table_.Reload();
    pointsRows_ = table_.PointsColumn();
    nameRows_ = table_.NamesColumn();
    ShowRows(*LblNr, pointsRows_);
    ShowRows(*LblName, nameRows_);
    // The two columns side by side read as one list, place by place.
    QStringList places;
    for (qsizetype i = 0; i < pointsRows_.size() && i < nameRows_.size(); ++i) {
        // Name and points go in with one call, which replaces both markers in a single pass; in
        // separate calls a name containing "%3" would have the points put into it.
        places.append(QStringLiteral("Platz %1: %2, %3 Punkte.")
                          .arg(i + 1)
                          .arg(nameRows_[i].trimmed(), pointsRows_[i]));
    }
    // The points label carries the whole list for screen readers, the names label just a title, so
    // that nothing is read twice.
    LblNr->setAccessibleName(places.join(QLatin1Char(' ')));
    LblName->setAccessibleName(QStringLiteral("Namen der Bestenliste"));
}

void HighscoreWindow::ShowRows(QLabel& label, const QStringList& rows) {
    const QFontMetrics metrics(label.font());
    const int width = label.contentsRect().width();
    QString text;
    for (const QString& row : rows) {
        // Each row is shortened on its own and ends with a line break, which keeps the label's
        // lines in step with the indexes of the stored rows.
        text += metrics.elidedText(row, Qt::ElideRight, width) + QLatin1Char('\n');
    }
    label.setText(text);
}

QString HighscoreWindow::CutRowText(const QLabel& label, int place) const {
    const QStringList& rows = &label == LblNr ? pointsRows_ : nameRows_;
    // RowAt gives -1 above the rows and a number past the end below them; both yield an empty
    // text, as does a row that fits.
    if (place < 0 || place >= rows.size()) {
        return {};
    }
    const QString& row = rows[place];
    const bool cut =
        QFontMetrics(label.font()).horizontalAdvance(row) > label.contentsRect().width();
    return cut ? row.trimmed() : QString();
}

bool HighscoreWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && (watched == LblNr || watched == LblName)) {
        const auto& label = static_cast<const QLabel&>(*watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString whole = CutRowText(label, RowAt(label, help->pos()));
        if (whole.isEmpty()) {
            // Takes away the tip of a cut row when the mouse has moved on to one that fits or to
            // empty space.
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), whole, LblName);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HighscoreWindow::showEvent(QShowEvent* event) {
    FormShow();
    if (!event->spontaneous()) {
        // The constructor's fixed position may lie outside a small screen. Only the program's own
        // showing corrects it, not a return from the minimised state.
        MoveOntoScreen(*this);
    }
    QDialog::showEvent(event);
}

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
