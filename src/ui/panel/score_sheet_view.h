#pragma once

#include <QTableView>

#include "ui/session/score_sheet_model.h"

namespace vandrel {

// The score sheet: column 0 empty, column s + 1 belongs to seat s with the seat's name in row 0,
// its start points in row 1 and one running total per entry below.
class ScoreSheet : public QTableView {
    Q_OBJECT

public:
    static constexpr int kDesignRowCount = 100;

    // Shows the session's score book.
    explicit ScoreSheet(ScoreSheetModel& model, QWidget* parent = nullptr);

    // Scrolls back to the first row and column, as for a new game.
    void ShowFirstRow();

private:
    ScoreSheetModel* model_;
};

}  // namespace vandrel
