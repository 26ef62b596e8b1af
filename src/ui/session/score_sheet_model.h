#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace vandrel {

// The cells of the score sheet, kept by column and row whatever the sheet's current size: a
// column hidden by a smaller column count shows the same texts when it comes back. Row 0 and
// column 0 are the fixed header row and column; the view shows them as its headers.
class ScoreSheetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ScoreSheetModel(QObject* parent = nullptr);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    int ColumnCount() const { return columnCount_; }
    void SetColumnCount(int count);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);

    // Appends the column's new total, the total of the row above plus the value, in the column's
    // first empty row, growing the sheet by ten rows when no row is free. Nothing is written for a
    // column the sheet does not show.
    std::optional<int32_t> AppendTotal(int column, int32_t value);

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
    std::map<std::pair<int, int>, QString> cells_;  // (column, row) to a non-empty text
    int columnCount_ = 3;
    int rowCount_ = 100;
};

}  // namespace vandrel
