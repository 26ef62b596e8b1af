// Writing a phase down: the rows each seat's column gets, the entry shown, whether collecting
// follows, the turn count and the end of a seat's game.
#include "play/write_down.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "turn_fixture.h"

namespace vandrel {
namespace {

using testing::DiceOf;
using testing::TurnWith;

// A score book whose columns start at the given totals, with columns in play for the first
// `columns` seats, that notes every row written as "seat:new total", in order.
class RecordedBook : public ScoreBookObserver {
public:
    // The opening totals and the column count are set before the observer is attached, so `rows`
    // holds just what the code under test writes and can be compared with a row's list directly.
    RecordedBook(const std::map<int32_t, int32_t>& totals, int32_t columns) {
        for (const auto& [seat, total] : totals) {
            book.StartColumn(seat, total);
        }
        book.SetSeatsWithColumn(columns);
        book.Watch(this);
    }
    // The book has been given this object's address; a copy would sit at another address and have
    // its own `rows`.
    RecordedBook(const RecordedBook&) = delete;
    RecordedBook& operator=(const RecordedBook&) = delete;

    ScoreBook book;
    std::vector<std::string> rows;

private:
    // Both hooks stay empty because the tests compare appended totals and nothing else.
    void SeatsWithColumnChanged() override {}
    void ColumnStarted(int32_t) override {}
    // Reads the total back from the book, so it relies on being told after the new row is in
    // place. It notes the resulting total, not the change: an entry of -4 on 30 is noted as
    // "0:26".
    void TotalAppended(int32_t seat) override {
        rows.push_back(std::to_string(seat) + ":" + std::to_string(book.SeatTotal(seat)));
    }
};

// `totals` and `columns` describe the book before the call, the fields from `rows` on what must
// hold afterwards. `playerCount` and `columns` are separate on purpose: the first goes into the
// rules, the second into the book, and the rows let them differ.
struct WriteDownCase {
    const char* name;
    SeatTurn turn;
    int32_t seat;
    int32_t limit;
    int32_t playerCount;
    std::map<int32_t, int32_t> totals;
    int32_t columns;
    std::vector<std::string> rows;
    int32_t entry;
    bool turnEnded;
    bool gameOver;
    TurnPhase phase;
};

TEST(WriteDown, ScoresEachPhaseIntoTheRightColumns) {
    // Summing compares all six dice with the limit, wherever they lie: 6+6+5+4+3+2 is 26, so the
    // entry is 26-30 = -4, seat 0 falls to 26 and seat 1 repeats its 30. With 33 the entry is +3,
    // seat 0 repeats its total and seat 1 gets no row yet, because collecting follows. Collecting
    // counts matching dice in the cup too: three threes cost 9. With two players the next seat
    // pays, with one player the seat itself, even when the book has three columns. A game ends
    // below zero, not at zero.
    const WriteDownCase cases[] = {
        {"at the limit: unchanged rows for both seats",
         TurnWith("6t 6t 5c 5c 4t 4c"),
         0,
         30,
         2,
         {{0, 30}, {1, 30}},
         2,
         {"0:30", "1:30"},
         0,
         true,
         false,
         TurnPhase::tpSumming},
        {"below the limit costs the difference",
         TurnWith("6c 6c 5c 4c 3c 2c"),
         0,
         30,
         2,
         {{0, 30}, {1, 30}},
         2,
         {"0:26", "1:30"},
         -4,
         true,
         false,
         TurnPhase::tpSumming},
        {"above the limit goes on to collect",
         TurnWith("6c 6c 6c 6c 6c 3c"),
         0,
         30,
         2,
         {{0, 30}, {1, 30}},
         2,
         {"0:30"},
         3,
         false,
         false,
         TurnPhase::tpCollecting},
        {"one over the limit goes on to collect ones",
         TurnWith("6c 6c 6c 6c 6c 1c"),
         0,
         30,
         2,
         {{0, 30}, {1, 30}},
         2,
         {"0:30"},
         1,
         false,
         false,
         TurnPhase::tpCollecting},
        {"summing down to exactly zero leaves the game on",
         TurnWith("6c 5c 5c 4c 3c 3c"),
         0,
         30,
         2,
         {{0, 4}, {1, 30}},
         2,
         {"0:0", "1:30"},
         -4,
         true,
         false,
         TurnPhase::tpSumming},
        {"summing down to minus one ends the game",
         TurnWith("6c 5c 5c 4c 3c 3c"),
         0,
         30,
         2,
         {{0, 3}, {1, 30}},
         2,
         {"0:-1", "1:30"},
         -4,
         true,
         true,
         TurnPhase::tpSumming},
        {"collecting takes from the next seat",
         TurnWith("3t 3t 3c 1c 2c 5c", TurnPhase::tpCollecting, 2, 3),
         0,
         30,
         2,
         {{0, 30}, {1, 30}},
         2,
         {"1:21"},
         -9,
         true,
         false,
         TurnPhase::tpCollecting},
        {"seat 1 collects from seat 0",
         TurnWith("2t 2t 1c 1c 1c 1c", TurnPhase::tpCollecting, 1, 2),
         1,
         30,
         2,
         {{0, 30}, {1, 30}},
         2,
         {"0:26"},
         -4,
         true,
         false,
         TurnPhase::tpCollecting},
        {"alone, a seat pays what it collects",
         TurnWith("4t 4c 1c 1c 1c 1c", TurnPhase::tpCollecting, 1, 4),
         0,
         30,
         1,
         {{0, 30}},
         3,
         {"0:22"},
         -8,
         true,
         false,
         TurnPhase::tpCollecting},
        {"collecting from itself down to exactly zero leaves the game on",
         TurnWith("3t 3t 3c 1c 2c 5c", TurnPhase::tpCollecting, 2, 3),
         0,
         30,
         1,
         {{0, 9}},
         2,
         {"0:0"},
         -9,
         true,
         false,
         TurnPhase::tpCollecting},
        {"collecting from itself down to minus one ends the game",
         TurnWith("3t 3t 3c 1c 2c 5c", TurnPhase::tpCollecting, 2, 3),
         0,
         30,
         1,
         {{0, 8}},
         2,
         {"0:-1"},
         -9,
         true,
         true,
         TurnPhase::tpCollecting},
        {"a seat at exactly zero stays in after collecting from the next",
         TurnWith("3t 3t 3c 1c 2c 5c", TurnPhase::tpCollecting, 2, 3),
         0,
         30,
         2,
         {{0, 0}, {1, 30}},
         2,
         {"1:21"},
         -9,
         true,
         false,
         TurnPhase::tpCollecting},
        {"a number above six collects nothing",
         TurnWith("6c 6c 6c 6c 6c 6c", TurnPhase::tpCollecting, 1, 31),
         0,
         5,
         1,
         {{0, 30}},
         2,
         {"0:30"},
         0,
         true,
         false,
         TurnPhase::tpCollecting},
        {"falling below zero ends the game",
         TurnWith("1c 1c 1c 1c 1c 1c"),
         0,
         30,
         2,
         {{0, 2}, {1, 30}},
         2,
         {"0:-22", "1:30"},
         -24,
         true,
         true,
         TurnPhase::tpSumming},
        {"a seat pushed below zero loses after its own collection",
         TurnWith("5c 1c 1c 1c 1c 1c", TurnPhase::tpCollecting, 1, 5),
         0,
         30,
         2,
         {{0, -3}, {1, 30}},
         2,
         {"1:25"},
         -5,
         true,
         true,
         TurnPhase::tpCollecting},
        {"the next seat without a column gets no row",
         TurnWith("6c 6c 5c 4c 3c 2c"),
         0,
         30,
         2,
         {{0, 30}},
         1,
         {"0:26"},
         -4,
         true,
         false,
         TurnPhase::tpSumming},
        {"before the first roll nothing is written",
         TurnWith("6c 6c 5c 4c 3c 2c", TurnPhase::tpBeforeRoll, 0),
         0,
         30,
         2,
         {{0, 30}},
         2,
         {},
         0,
         false,
         false,
         TurnPhase::tpBeforeRoll},
    };
    // Each row gets its own book and its own copy of the turn, since WriteDown changes both and a
    // leftover total would spoil the rows after it.
    for (const WriteDownCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleSettings rules;
        rules.Limit = c.limit;
        rules.PlayerCount = c.playerCount;
        RecordedBook recorded(c.totals, c.columns);
        SeatTurn turn = c.turn;
        // The last argument says whether a computer plays; here it is a person throughout.
        const WriteDownResult result = WriteDown(turn, rules, c.seat, recorded.book, false);
        EXPECT_EQ(recorded.rows, c.rows);
        EXPECT_EQ(result.entry, c.entry);
        EXPECT_EQ(result.turnEnded, c.turnEnded);
        // The flag follows the total of the seat that moved. The seat at -3 is out after
        // collecting although the new row went to seat 1, and the seat at 0 stays in.
        EXPECT_EQ(turn.GameOver, c.gameOver);
        EXPECT_EQ(turn.Phase, c.phase);
        // The phase alone is not enough here, because it still reads tpCollecting after a
        // collection has been written down. Only when the turn goes on was the number set by this
        // very call; six sixes against a limit of 5, for instance, start with 31 to collect and
        // end with an entry of 0.
        if (c.phase == TurnPhase::tpCollecting && !c.turnEnded) {
            EXPECT_EQ(turn.CollectNumber, c.entry) << "the excess is the number to collect";
        }
        // A turn from the fixture starts with a count of 0. Summing that leads on to collecting
        // must leave it there, otherwise one turn would count twice.
        EXPECT_EQ(turn.TurnCount, c.turnEnded ? 1 : 0);
        // A refused write-down leaves the turn as it was: no row, no entry, the phase unchanged,
        // and the caller gets a reason it can show as text.
        if (c.phase == TurnPhase::tpBeforeRoll) {
            EXPECT_EQ(result.refusal, Refusal::WriteDownBeforeRoll);
            EXPECT_EQ(RefusalText(result.refusal), "Bitte würfeln!");
            EXPECT_EQ(turn.RollCount, 0);
        } else {
            EXPECT_EQ(result.refusal, Refusal::None);
            EXPECT_EQ(turn.RollCount, 0) << "the next phase starts without rolls";
        }
    }
}

TEST(WriteDown, APersonsDiceGoBackAComputersStayLying) {
    for (const bool computer : {false, true}) {
        SCOPED_TRACE(computer ? "computer" : "person");
        RuleSettings rules;
        ScoreBook book;
        book.StartColumn(0, 30);
        SeatTurn turn = TurnWith("6L 6L 5t 4c 3c 2c");
        WriteDown(turn, rules, 0, book, computer);
        // For a person the locks go as well as the places: a die with a remaining lock would read
        // "C", not "c". The computer's dice keep both, so what it set aside can still be seen
        // after its write-down.
        EXPECT_EQ(DiceOf(turn), computer ? "6L 6L 5t 4c 3c 2c" : "6c 6c 5c 4c 3c 2c");
        // WriteDown leaves the phase at tpSumming when a turn ends by summing; it takes this
        // separate call to bring the turn back to tpBeforeRoll.
        EndTurn(turn);
        EXPECT_EQ(turn.Phase, TurnPhase::tpBeforeRoll);
    }
}

TEST(WriteDown, CollectingUsesTheNumberFoundBySumming) {
    RuleSettings rules;
    rules.PlayerCount = 2;
    RecordedBook recorded({{0, 30}, {1, 30}}, 2);
    // The dice add up to 34, which is 4 over the limit of 30, so fours are to be collected.
    SeatTurn turn = TurnWith("6c 6c 6c 6c 6c 4c", TurnPhase::tpSumming, 3);
    // Stops the test here if the turn has already ended, because the second half needs the
    // collecting phase to be open.
    ASSERT_FALSE(WriteDown(turn, rules, 0, recorded.book, false).turnEnded);
    EXPECT_EQ(turn.CollectNumber, 4);
    // Imitates the first collecting roll by hand, as the write-down has put RollCount back to 0.
    // Only the dice are taken from the fixture: assigning the whole turn would reset the phase to
    // summing and lose the number to collect.
    turn.RollCount = 1;
    turn.Dice = TurnWith("4t 4c 4c 1c 2c 3c").Dice;
    const WriteDownResult collected = WriteDown(turn, rules, 0, recorded.book, false);
    EXPECT_TRUE(collected.turnEnded);
    // The first row is seat 0's unchanged total from summing. The second is the collection: three
    // fours are 12, and 30-12 leaves seat 1 with 18.
    EXPECT_EQ(recorded.rows, (std::vector<std::string>{"0:30", "1:18"}));
    EXPECT_EQ(turn.TurnCount, 1) << "summing and collecting are one turn";
}

}  // namespace
}  // namespace vandrel
