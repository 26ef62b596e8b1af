// The score book: each seat's column of running totals, the seats whose columns are in play, and
// what a view of the book is told.
#include "play/score_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vandrel {
namespace {

std::vector<int32_t> ColumnOf(const ScoreBook& book, int32_t seat) {
    const std::span<const int32_t> column = book.Column(seat);
    return {column.begin(), column.end()};
}

TEST(ScoreBook, EveryEntryAppendsTheRunningTotal) {
    ScoreBook book;
    book.StartColumn(0, 30);
    EXPECT_EQ(book.SeatTotal(0), 30) << "the start points until the first entry";
    EXPECT_EQ(book.AddToScore(0, -4), 26);
    EXPECT_EQ(book.AddToScore(0, 0), 26) << "an entry of 0 repeats the total in a row of its own";
    EXPECT_EQ(book.AddToScore(0, -30), -4);
    EXPECT_EQ(ColumnOf(book, 0), (std::vector<int32_t>{30, 26, 26, -4}));
    EXPECT_EQ(book.SeatTotal(0), -4);
    // The other seat's column is its own.
    book.StartColumn(1, 12);
    EXPECT_EQ(book.AddToScore(1, 5), 17);
    EXPECT_EQ(ColumnOf(book, 1), (std::vector<int32_t>{12, 17}));
    EXPECT_EQ(ColumnOf(book, 0), (std::vector<int32_t>{30, 26, 26, -4}));
}

TEST(ScoreBook, AColumnWithoutStartPointsCountsFromZero) {
    ScoreBook book;
    EXPECT_TRUE(book.Column(1).empty());
    EXPECT_EQ(book.SeatTotal(1), 0);
    EXPECT_EQ(book.AddToScore(1, -9), -9);
    EXPECT_EQ(ColumnOf(book, 1), std::vector<int32_t>{-9});
    EXPECT_TRUE(book.Column(0).empty()) << "a lower seat's column is not started by it";
}

TEST(ScoreBook, ANewGameStartsTheColumnAfresh) {
    ScoreBook book;
    book.StartColumn(0, 30);
    book.AddToScore(0, -40);
    book.StartColumn(0, 25);
    EXPECT_EQ(ColumnOf(book, 0), std::vector<int32_t>{25});
    EXPECT_EQ(book.SeatTotal(0), 25);
}

TEST(ScoreBook, OnlySeatsWithAColumnInPlayGetRows) {
    ScoreBook book;
    EXPECT_EQ(book.SeatsWithColumn(), 2) << "as the sheet is designed";
    book.StartColumn(0, 30);
    book.StartColumn(1, 30);
    book.AddToScore(1, -2);

    book.SetSeatsWithColumn(1);
    for (const int32_t seat : {-1, 1, 2}) {
        SCOPED_TRACE(seat);
        EXPECT_FALSE(book.HasColumn(seat));
        EXPECT_EQ(book.AddToScore(seat, -5), 0) << "nothing written, 0 returned";
    }
    EXPECT_TRUE(book.HasColumn(0));
    EXPECT_EQ(book.AddToScore(0, -1), 29);
    // The hidden column keeps its rows and its total, and goes on from them when shown again.
    EXPECT_EQ(ColumnOf(book, 1), (std::vector<int32_t>{30, 28}));
    EXPECT_EQ(book.SeatTotal(1), 28);
    // A new game reaches a hidden column too.
    book.StartColumn(1, 20);
    book.SetSeatsWithColumn(2);
    EXPECT_EQ(book.AddToScore(1, -3), 17);
    EXPECT_EQ(ColumnOf(book, 1), (std::vector<int32_t>{20, 17}));

    book.SetSeatsWithColumn(-4);
    EXPECT_EQ(book.SeatsWithColumn(), 0);
    EXPECT_EQ(book.AddToScore(0, -1), 0);
}

TEST(ScoreBook, AWatcherLearnsEveryChangeInOrder) {
    class Recorder : public ScoreBookObserver {
    public:
        std::vector<std::string> heard;

    private:
        void SeatsWithColumnChanged() override { heard.push_back("seats"); }
        void ColumnStarted(int32_t seat) override {
            heard.push_back("start " + std::to_string(seat));
        }
        void TotalAppended(int32_t seat) override {
            heard.push_back("row " + std::to_string(seat));
        }
    };
    Recorder recorder;
    ScoreBook book;
    book.Watch(&recorder);
    book.StartColumn(1, 30);
    book.AddToScore(1, -2);
    book.AddToScore(0, 0);
    book.SetSeatsWithColumn(2);  // no change: nothing to tell
    book.SetSeatsWithColumn(1);
    book.AddToScore(1, -2);  // no column in play: no row
    book.StartColumn(-1, 30);
    book.Watch(nullptr);
    book.AddToScore(0, -1);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"start 1", "row 1", "row 0", "seats"}));
}

}  // namespace
}  // namespace vandrel
