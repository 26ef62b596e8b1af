#include "ui/analysis/grade_view.h"

#include <QLabel>
#include <QPushButton>

#include "support/game_fonts.h"
#include "ui/analysis/move_analysis.h"
#include "ui/session/game_session.h"

namespace vandrel {

namespace {

// Below "&Aufschreiben" (369 + 25) across the panel's width, down to the opponent window's
// bottom; the main window's panel is taller than its buttons.
constexpr QRect kPlace{4, 396, 140, 73};

// Dark enough for white text; the word says the same, so the colour is never needed to read it.
QColor MarkColour(Verdict verdict) {
    switch (verdict) {
        case Verdict::Best:
            return {0, 110, 0};
        case Verdict::SmallMistake:
            return {150, 90, 0};
        case Verdict::LargeMistake:
            break;
    }
    return {175, 0, 0};
}

}  // namespace

GradeView::GradeView(QWidget& panel, int32_t panelSeat, MoveAnalysis& analysis,
                     GameSession& session)
    : QWidget(&panel), seat_(panelSeat) {
    setObjectName(QStringLiteral("Zugbewertung%1").arg(panelSeat + 1));
    setGeometry(kPlace);

    // What is counted above what the decision cost of it.
    measure_ = new QLabel(this);
    measure_->setTextFormat(Qt::PlainText);
    measure_->setObjectName(QStringLiteral("LabelMessgroesse"));
    measure_->setGeometry(0, 0, kPlace.width(), 14);
    cost_ = new QLabel(this);
    cost_->setTextFormat(Qt::PlainText);
    cost_->setObjectName(QStringLiteral("LabelKosten"));
    cost_->setGeometry(0, 14, kPlace.width(), 16);
    cost_->setFont(BoldFont(cost_->font()));

    verdict_ = new QLabel(this);
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setObjectName(QStringLiteral("LabelUrteil"));
    verdict_->setGeometry(0, 31, kPlace.width(), 17);
    verdict_->setAlignment(Qt::AlignCenter);
    verdict_->setAutoFillBackground(true);

    showBest_ = new QPushButton(QStringLiteral("Bester &Zug?"), this);
    showBest_->setObjectName(QStringLiteral("ButtonBesterZug"));
    showBest_->setGeometry(0, 50, 90, 23);
    best_ = new QLabel(this);
    best_->setTextFormat(Qt::PlainText);
    best_->setObjectName(QStringLiteral("LabelBesterZug"));
    best_->setGeometry(0, 48, kPlace.width(), kPlace.height() - 48);
    best_->setWordWrap(true);
    best_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(showBest_, &QPushButton::clicked, this, [this] {
        showBest_->hide();
        best_->show();
    });

    connect(&analysis, &MoveAnalysis::graded, this, [this](int seat, const ShownGrade& grade) {
        if (seat == seat_) {
            ShowGrade(grade);
        }
    });
    connect(&analysis, &MoveAnalysis::gradePending, this, [this](int seat) {
        if (seat == seat_) {
            ShowPending();
        }
    });
    connect(&analysis, &MoveAnalysis::gradeCleared, this, [this](int seat) {
        if (seat == seat_) {
            Clear();
        }
    });
    // A grade belongs to the turn it was made in: the next turn's first roll takes it away (a
    // collecting phase goes on in the same turn and keeps it).
    connect(&session, &GameSession::rolled, this, [this, &session](int seat) {
        const SeatTurn& turn = session.Turn(seat);
        if (seat == seat_ && turn.RollCount == 1 && turn.Phase == TurnPhase::tpSumming) {
            Clear();
        }
    });
    // The game's end leaves the grade of the turn that ended it; another seat's is of an
    // earlier turn.
    connect(&session, &GameSession::gameLost, this, [this](int seat) {
        if (seat != seat_) {
            Clear();
        }
    });
    connect(&session, &GameSession::turnChanged, this, [this, &session](int seat) {
        if (seat == seat_ && session.ComputerPlays(seat)) {
            Clear();
        }
    });
    Clear();
}

void GradeView::ShowGrade(const ShownGrade& grade) {
    measure_->setText(MeasureText(grade.unit));
    cost_->setText(CostText(grade.grade.cost, grade.unit));
    verdict_->setText(VerdictWord(grade.grade.verdict));
    QPalette mark = verdict_->palette();
    mark.setColor(QPalette::Window, MarkColour(grade.grade.verdict));
    mark.setColor(QPalette::WindowText, Qt::white);
    verdict_->setPalette(mark);
    verdict_->show();
    const bool wasBest = grade.grade.verdict == Verdict::Best;
    best_->setText(QStringLiteral("Besser: ") + grade.bestChoice);
    best_->hide();
    showBest_->setVisible(!wasBest);
    show();
}

void GradeView::ShowPending() {
    measure_->clear();
    cost_->setText(QStringLiteral("Bewertung folgt …"));
    verdict_->hide();
    showBest_->hide();
    best_->hide();
    show();
}

void GradeView::Clear() {
    measure_->clear();
    cost_->clear();
    verdict_->clear();
    best_->clear();
    hide();
}

}  // namespace vandrel
