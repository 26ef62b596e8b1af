#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <map>

#include "play/score_book.h"

namespace vandrel {

// The score book as the sheet shows it: the numbers of the book as texts and the seats' names in
// the header row. Row 0 and column 0 are the fixed header row and column, which the view shows as
// its headers; column s + 1 shows seat s, from its start points in row 1 down. The sheet shows the
// book's columns in play and grows by ten rows when a column reaches its last row.
class ScoreSheetModel : public QAbstractTableModel, public ScoreBookObserver {
    Q_OBJECT

public:
    // Shows the book, which outlives the model and tells it of every change.
    explicit ScoreSheetModel(const ScoreBook& book, QObject* parent = nullptr);

    // The text of a cell, whether or not the sheet shows it now.
    QString Cell(int column, int row) const;
    // The name in the seat's header cell; an empty name shows a placeholder.
    void SetSeatName(int32_t seat, const QString& name);

    int ColumnCount() const { return columnCount_; }
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);

    // The book was replaced as a whole: every cell is shown anew, the rows grown to hold it.
    void Reload();
    // Announces a new game's sheet, so that a view shows its first row again.
    void AnnounceNewGame() { emit newGameStarted(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A total was appended at this cell (column and row as in Cell).
    void totalAppended(int column, int row);
    void newGameStarted();

private:
    void SeatsWithColumnChanged() override;
    void ColumnStarted(int32_t seat) override;
    void TotalAppended(int32_t seat) override;
    void SetColumnCount(int count);

    const ScoreBook& book_;
    std::map<int32_t, QString> names_;  // seat to a non-empty name
    int columnCount_;
    int rowCount_ = 100;
};

}  // namespace vandrel
