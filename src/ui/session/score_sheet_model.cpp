#include "ui/session/score_sheet_model.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

#include "ui/widgets/colour_contrast.h"

namespace vandrel {

namespace {

// The greyed name of a seat no one has named: the header's text colour towards the header's
// own, yet 3:1 from it. Not the palette's placeholder colour, which a desktop may leave at Qt's
// half-transparent black (KDE does) and which is meant for fields, not for headers.
QColor PlaceholderColour(const QPalette& palette) {
    const QColor text = palette.color(QPalette::ButtonText);
    const QColor header = palette.color(QPalette::Button);
    const bool dark = header.lightness() < 128;
    const auto mix = [](int from, int to) { return from + (to - from) * 35 / 100; };
    const QColor greyed(mix(text.red(), header.red()), mix(text.green(), header.green()),
                        mix(text.blue(), header.blue()));
    // The header is painted with a gradient a shade either side of the button colour.
    return StandingOut(greyed, dark ? header.lighter(130) : header.darker(110));
}

}  // namespace

ScoreSheetModel::ScoreSheetModel(const ScoreBook& book, QObject* parent)
    : QAbstractTableModel(parent), book_(book), columnCount_(book.SeatsWithColumn() + 1) {}

QString ScoreSheetModel::Cell(int column, int row) const {
    if (column < 1 || row < 0) {
        return {};
    }
    const int32_t seat = column - 1;
    if (row == 0) {
        const auto name = names_.find(seat);
        return name == names_.end() ? QString() : name->second;
    }
    const std::span<const int32_t> numbers = book_.Column(seat);
    const auto index = static_cast<std::size_t>(row - 1);
    return index < numbers.size() ? QString::number(numbers[index]) : QString();
}

void ScoreSheetModel::SetSeatName(int32_t seat, const QString& name) {
    if (name.isEmpty()) {
        names_.erase(seat);
    } else {
        names_[seat] = name;
    }
    if (seat >= 0 && seat + 1 < columnCount_) {
        emit headerDataChanged(Qt::Horizontal, seat, seat);
    }
}

void ScoreSheetModel::Reload() {
    beginResetModel();
    columnCount_ = std::max(book_.SeatsWithColumn() + 1, 1);
    for (int32_t seat = 0; seat + 1 < columnCount_; ++seat) {
        const int rows = static_cast<int>(book_.Column(seat).size());
        if (rows >= rowCount_) {
            rowCount_ = rows + 10;
        }
    }
    endResetModel();
}

void ScoreSheetModel::SeatsWithColumnChanged() {
    SetColumnCount(book_.SeatsWithColumn() + 1);
}

void ScoreSheetModel::ColumnStarted(int32_t seat) {
    if (seat + 1 < columnCount_ && rowCount_ > 1) {
        emit dataChanged(index(0, seat), index(rowCount_ - 2, seat), {Qt::DisplayRole});
    }
}

void ScoreSheetModel::TotalAppended(int32_t seat) {
    const int column = seat + 1;
    if (column >= columnCount_) {
        return;
    }
    const int row = static_cast<int>(book_.Column(seat).size());
    if (row >= rowCount_) {
        SetRowCount(row + 10);
    }
    const QModelIndex changed = index(row - 1, column - 1);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
    emit totalAppended(column, row);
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
            return name.isEmpty() ? QVariant(QBrush(PlaceholderColour(QGuiApplication::palette())))
                                  : QVariant();
        default:
            return {};
    }
}

Qt::ItemFlags ScoreSheetModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace vandrel
