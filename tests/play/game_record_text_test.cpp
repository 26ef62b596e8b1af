// The text of a record saved again and again as it grows: at every save it is the text of the
// whole record, and what the reader would refuse is refused with the reader's own reason, also
// when the events written before are no longer checked.
#include "play/record/game_record_text.h"

#include <gtest/gtest.h>

#include <string>

#include "recorded_games.h"

namespace vandrel {
namespace {

using testing::FirstEvents;

GameRecord PlayedRecord(uint64_t seed) {
    return testing::PlayRecordedGame({}, {.mode = GameMode::AgainstComputer, .seed = seed}).record;
}

TEST(GameRecordText, EverySaveOfAGrowingRecordIsTheWholeRecordsText) {
    const GameRecord game = PlayedRecord(3);
    const GameRecord other = PlayedRecord(4);
    ASSERT_GT(game.Events.size(), 40u);
    GameRecord restarted = other;
    restarted.Seats = {SeatStart{}, SeatStart{.Turn = {}, .Column = {30, 24}}};
    restarted.Events.resize(5);
    GameRecord renamed = FirstEvents(game, 30);
    renamed.Names[0] = "Bea";
    GameRecord changedEvent = FirstEvents(game, 31);
    changedEvent.Events[3].ByComputer = !changedEvent.Events[3].ByComputer;
    // The saves in order: growing by one event, by many, by none with the program's state changed,
    // and records that do not go on from the last (a new game's, an earlier state's, another
    // start, an event changed).
    const struct {
        const char* what;
        GameRecord record;
    } saves[] = {
        {"the first events", FirstEvents(game, 2)},
        {"one more", FirstEvents(game, 3)},
        {"many more", FirstEvents(game, 29)},
        {"none more, the generator on",
         [&] {
             GameRecord record = FirstEvents(game, 29);
             record.RandomState = Random(99).GetState();
             record.Opponent = {.Running = true, .TargetTurns = 4, .StepCount = 3};
             return record;
         }()},
        {"an event changed", changedEvent},
        {"another name at the start", renamed},
        {"fewer events", FirstEvents(game, 10)},
        {"another game", FirstEvents(other, 12)},
        {"a start with a carried column", restarted},
        {"the whole game", game},
    };
    GameRecordText text;
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        const GameRecordWriting writing = text.Write(save.record);
        EXPECT_EQ(writing.error, "");
        EXPECT_EQ(writing.text, WriteGameRecord(save.record));
    }
}

TEST(GameRecordText, WhatTheReaderRefusesIsRefusedWithItsReason) {
    const GameRecord game = PlayedRecord(5);
    ASSERT_GT(game.Events.size(), 20u);
    GameRecord tooMany = game;
    while (tooMany.Events.size() <= kMaxGameRecordEvents) {
        tooMany.Events.push_back(NameEvent(0, "Anna"));
    }
    const struct {
        const char* what;
        GameRecord record;
    } refused[] = {
        {"an event the game refuses",
         [&] {
             GameRecord record = FirstEvents(game, 20);
             record.Events.push_back(WriteDownEvent(0, 99));
             return record;
         }()},
        {"more events than a record holds", tooMany},
        {"a start the game cannot reach",
         [&] {
             GameRecord record = FirstEvents(game, 20);
             record.Rules.DiceCount = 9;
             return record;
         }()},
        {"a generator that gives only zeros",
         [&] {
             GameRecord record = FirstEvents(game, 20);
             record.RandomState = Random::State{};
             return record;
         }()},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        GameRecordText text;
        // The events before were written and are not checked again.
        ASSERT_EQ(text.Write(FirstEvents(game, 10)).error, "");
        const GameRecordReading reading = ReadGameRecord(WriteGameRecord(c.record));
        ASSERT_FALSE(reading.record);
        const GameRecordWriting writing = text.Write(c.record);
        EXPECT_EQ(writing.error, reading.error);
        EXPECT_EQ(writing.text, "");
        // What was refused is not held: the record that reads goes on being written.
        EXPECT_EQ(text.Write(FirstEvents(game, 15)).text, WriteGameRecord(FirstEvents(game, 15)));
    }
}

}  // namespace
}  // namespace vandrel
