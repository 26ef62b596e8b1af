#include "ui/session/score_sheet_model.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace vandrel {

ScoreSheetModel::ScoreSheetModel(QObject* parent) : QAbstractTableModel(parent) {}

QString ScoreSheetModel::Cell(int column, int row) const {
    const auto cell = cells_.find({column, row});
    return cell == cells_.end() ? QString() : cell->second;
}

void ScoreSheetModel::SetCell(int column, int row, const QString& text) {
    if (text.isEmpty()) {
        cells_.erase({column, row});
    } else {
        cells_[{column, row}] = text;
    }
    if (column >= columnCount_ || row >= rowCount_) {
        return;
    }
    if (row == 0 && column > 0) {
        emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    } else if (column == 0 && row > 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (row > 0) {
        const QModelIndex changed = index(row - 1, column - 1);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
}

void ScoreSheetModel::SetColumnCount(int count) {
    count = std::max(count, 1);
    if (count > columnCount_) {
        beginInsertColumns({}, columnCount_ - 1, count - 2);
        columnCount_ = count;
        endInsertColumns();
    } else if (count < columnCount_) {
        beginRemoveColumns({}, count - 1, columnCount_ - 2);
        columnCount_ = count;
        endRemoveColumns();
    }
}

void ScoreSheetModel::SetRowCount(int count) {
    count = std::max(count, 1);
    if (count > rowCount_) {
        beginInsertRows({}, rowCount_ - 1, count - 2);
        rowCount_ = count;
        endInsertRows();
    } else if (count < rowCount_) {
        beginRemoveRows({}, count - 1, rowCount_ - 2);
        rowCount_ = count;
        endRemoveRows();
    }
}

int ScoreSheetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_ - 1;
}

int ScoreSheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_ - 1;
}

QVariant ScoreSheetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::AccessibleTextRole) {
        // A screen reader moving from cell to cell hears whose column and which row it is in.
        const QString column = headerData(index.column(), Qt::Horizontal, role).toString();
        const QString row = headerData(index.row(), Qt::Vertical, role).toString();
        const QString text = Cell(index.column() + 1, index.row() + 1);
        return text.isEmpty() ? column + QStringLiteral(", ") + row
                              : column + QStringLiteral(", ") + row + QStringLiteral(", ") + text;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return Cell(index.column() + 1, index.row() + 1);
}

QVariant ScoreSheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::AccessibleTextRole) {
            // The fixed column shows nothing; a screen reader still names every row.
            return section == 0 ? QStringLiteral("Startpunkte")
                                : QStringLiteral("Eintrag %1").arg(section);
        }
        return role == Qt::DisplayRole ? QVariant(Cell(0, section + 1)) : QVariant();
    }
    // A column whose name cell is empty (a seat nobody named yet) shows its seat greyed, as a
    // placeholder, so that the player still sees whose column it is; the cell itself stays empty.
    const QString name = Cell(section + 1, 0);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return name.isEmpty() ? QStringLiteral("Spieler %1").arg(section + 1) : name;
        case Qt::ForegroundRole:
            return name.isEmpty()
                       ? QVariant(
                             QBrush(QGuiApplication::palette().color(QPalette::PlaceholderText)))
                       : QVariant();
        default:
            return {};
    }
}

Qt::ItemFlags ScoreSheetModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

std::optional<int32_t> ScoreSheetModel::AppendTotal(int column, int32_t value) {
    if (column < 1 || column >= ColumnCount()) {
        return std::nullopt;
    }
    int row = 1;
    while (row < RowCount() && !Cell(column, row).isEmpty()) {
        ++row;
    }
    if (row >= RowCount()) {
        SetRowCount(row + 10);
    }
    bool isNumber = false;
    const int32_t previous = Cell(column, row - 1).toInt(&isNumber);
    const int32_t total = (isNumber ? previous : 0) + value;
    SetCell(column, row, QString::number(total));
    emit totalAppended(column, row);
    return total;
}

}  // namespace vandrel
