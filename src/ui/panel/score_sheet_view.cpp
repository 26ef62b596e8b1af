#include "ui/panel/score_sheet_view.h"

#include <QHeaderView>
#include <QScrollBar>

#include "support/game_fonts.h"

namespace vandrel {

namespace {

constexpr int kColumnWidth = 76;
constexpr int kRowHeight = 18;

}  // namespace

ScoreSheet::ScoreSheet(ScoreSheetModel& model, QWidget* parent)
    : QTableView(parent), model_(&model) {
    setModel(model_);
    const QFont font = TahomaFont(11, true);
    setFont(font);
    horizontalHeader()->setFont(font);
    verticalHeader()->setFont(font);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // The sheet takes the focus, so that the keyboard reaches it: the arrow keys go from cell to
    // cell and a screen reader reads each; Tab leaves it.
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    setAccessibleName(QStringLiteral("Punkteliste"));
    setShowGrid(true);
    setWordWrap(false);

    // Column widths may be dragged; the fixed column 0 is as wide as every other column.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setFixedWidth(kColumnWidth);
    verticalHeader()->setHighlightSections(false);
    // The sheet follows the game: the newest total is always in sight, a new game starts at the
    // top.
    connect(model_, &ScoreSheetModel::totalAppended, this, [this](int column, int row) {
        scrollTo(model_->index(row - 1, column - 1), QAbstractItemView::EnsureVisible);
    });
    connect(model_, &ScoreSheetModel::newGameStarted, this, &ScoreSheet::ShowFirstRow);
}

void ScoreSheet::ShowFirstRow() {
    scrollToTop();
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

}  // namespace vandrel
