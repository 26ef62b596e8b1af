/*
 * Keeps each seat's running totals and tells the observer, if there is one, after a change is
 * complete, so that it can already read the new numbers. The count of columns in play and the
 * stored columns are independent: lowering the count deletes nothing.
 */
#include "play/score_book.h"

#include <algorithm>

namespace vandrel {

void ScoreBook::SetSeatsWithColumn(int32_t count) {
    count = std::max(count, 0);
    if (count == seatsWithColumn_) {
        return;
    }
    seatsWithColumn_ = count;
    if (observer_ != nullptr) {
        observer_->SeatsWithColumnChanged();
    }
}

std::vector<int32_t>& ScoreBook::EditColumn(int32_t seat) {
    const auto index = static_cast<std::size_t>(seat);
    // Seats skipped over get empty columns: seat 3 in an empty book makes four.
    if (index >= columns_.size()) {
        columns_.resize(index + 1);
    }
    return columns_[index];
}

void ScoreBook::StartColumn(int32_t seat, int32_t startPoints) {
    if (seat < 0) {
        return;
    }
    std::vector<int32_t>& column = EditColumn(seat);
    column.assign(1, startPoints);
    if (observer_ != nullptr) {
        observer_->ColumnStarted(seat);
    }
}

int32_t ScoreBook::AddToScore(int32_t seat, int32_t value) {
    if (!HasColumn(seat)) {
        return 0;
    }
    const int32_t total = SeatTotal(seat) + value;
    EditColumn(seat).push_back(total);
    if (observer_ != nullptr) {
        observer_->TotalAppended(seat);
    }
    return total;
}

int32_t ScoreBook::SeatTotal(int32_t seat) const {
    const std::span<const int32_t> column = Column(seat);
    return column.empty() ? 0 : column.back();
}

std::span<const int32_t> ScoreBook::Column(int32_t seat) const {
    const auto index = static_cast<std::size_t>(seat);
    if (seat < 0 || index >= columns_.size()) {
        return {};
    }
    // The view holds only until this seat's column is next written, which may move its numbers.
    return columns_[index];
}

}  // namespace vandrel
