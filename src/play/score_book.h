#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vandrel {

// Told of every change of a score book, so that a view of it can follow.
class ScoreBookObserver {
public:
    // The number of seats whose columns take rows changed.
    virtual void SeatsWithColumnChanged() = 0;
    // The seat's column was started anew.
    virtual void ColumnStarted(int32_t seat) = 0;
    // A new total stands at the end of the seat's column.
    virtual void TotalAppended(int32_t seat) = 0;

protected:
    ~ScoreBookObserver() = default;
};

// The score sheet's numbers: a column per seat that holds the seat's start points and below them
// its running total after every entry, in order and without gaps. Only the first seats have a
// column in play (as many as the game mode shows); the columns of the others are kept as they
// are, for a later mode that shows them again, and take no rows.
class ScoreBook {
public:
    // Seats 0 … count − 1 have a column in play.
    void SetSeatsWithColumn(int32_t count);
    int32_t SeatsWithColumn() const { return seatsWithColumn_; }
    bool HasColumn(int32_t seat) const { return seat >= 0 && seat < seatsWithColumn_; }

    // The seat's new game: its column holds its start points and nothing else.
    void StartColumn(int32_t seat, int32_t startPoints);

    // Appends the seat's previous total (0 in a column without start points) plus the value as
    // one new row and returns the new total; 0, with nothing written, for a seat without a
    // column in play.
    int32_t AddToScore(int32_t seat, int32_t value);

    // The last number of the seat's column: its start points until the first entry; 0 for a
    // column that holds nothing.
    int32_t SeatTotal(int32_t seat) const;

    // The seat's column from the start points down; empty for a seat that never started.
    std::span<const int32_t> Column(int32_t seat) const;

    // Tells the observer of every change from now on; nullptr for nobody.
    void Watch(ScoreBookObserver* observer) { observer_ = observer; }

private:
    std::vector<int32_t>& EditColumn(int32_t seat);

    std::vector<std::vector<int32_t>> columns_;
    // As the sheet is designed: columns for two seats.
    int32_t seatsWithColumn_ = 2;
    ScoreBookObserver* observer_ = nullptr;
};

}  // namespace vandrel
