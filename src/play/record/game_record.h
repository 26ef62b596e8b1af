#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/rule_settings.h"
#include "play/record/replayed_game.h"
#include "play/seat_turn.h"

namespace vandrel {

// The newest version of the record's text; a reader refuses a later one.
inline constexpr int32_t kGameRecordVersion = 1;

// What a record may hold at most. A game played at the table stays far below every one of them
// (a long game of a hundred turns has some thousand events); a text beyond them is refused, so
// that no file can hold the game up or fill its memory (a record is replayed when it is read, and
// the analysis grades every decision in it).
inline constexpr size_t kMaxGameRecordBytes = size_t{8} << 20;
inline constexpr size_t kMaxGameRecordLineBytes = size_t{64} << 10;
inline constexpr size_t kMaxGameRecordEvents = 20'000;
inline constexpr size_t kMaxGameRecordSeats = 2;
// A longer name is cut to this many bytes when written, at a character's boundary.
inline constexpr size_t kMaxGameRecordNameBytes = 1024;
// Rows of a seat's score column carried into the record, start points included.
inline constexpr size_t kMaxGameRecordColumnRows = 4000;
// The largest amount of points a carried column may show, either way (what the text may spell;
// the column must also fit the game, see below).
inline constexpr int32_t kMaxGameRecordPoints = 1'000'000;
// A carried column fits the game: it begins with start points the options dialog offers (0 to
// this), and every row is the one before less what one entry can cost: nothing, a loss of at
// most 35 pips below the limit, or at most 36 pips collected by the other seat. Points never grow.
inline constexpr int32_t kMaxGameRecordStartPoints = 100;
inline constexpr int32_t kMaxGameRecordEntryCost = 36;
// A seat's count of finished turns at the record's start: room is left for a turn ended by every
// event, so that counting on never overflows.
inline constexpr int32_t kMaxGameRecordTurnCount =
    std::numeric_limits<int32_t>::max() - static_cast<int32_t>(kMaxGameRecordEvents);

// One thing that happened in a game, in the order it happened at the play panels.
enum class RecordEventKind : uint8_t {
    NewGame,     // Seat's new game: its column starts with the start points, every die in the cup
    Roll,        // Seat rolled; Faces: every die in play as it lies after the roll
    TakeOut,     // Seat set Die aside
    PutBack,     // Seat put Die back into the cup
    WriteDown,   // Seat wrote down its phase; Entry is what the sheet showed (checked on replay)
    GatherDice,  // the dice of Seat's last phase went back into the cup, locks untouched
    ResetDice,   // every die of Seat went back into the cup, unlocked
    NewRules,    // the rules, and with them the game mode, from here on: Rules
    Name,        // Seat's name from here on: Name
};

struct RecordEvent {
    RecordEventKind Kind = RecordEventKind::NewGame;
    int32_t Seat = 0;
    // The computer made this move (one of its steps), not a person at the screen.
    bool ByComputer = false;
    int32_t Die = 0;  // TakeOut, PutBack: 1..6
    std::array<int32_t, kMaxDice>
        Faces{};         // Roll: die n shows Faces[n - 1]; 0 for a die out of play
    int32_t Entry = 0;   // WriteDown
    RuleSettings Rules;  // Rules
    std::string Name;    // Name, UTF-8

    bool operator==(const RecordEvent&) const = default;
};

// The events of each kind, with the fields that kind uses.
inline RecordEvent SeatEvent(RecordEventKind kind,
                             int32_t seat) {  // NewGame, GatherDice, ResetDice
    RecordEvent event;
    event.Kind = kind;
    event.Seat = seat;
    return event;
}
inline RecordEvent DieEvent(RecordEventKind kind, int32_t seat, int32_t die) {  // TakeOut, PutBack
    RecordEvent event = SeatEvent(kind, seat);
    event.Die = die;
    return event;
}
inline RecordEvent RollEvent(int32_t seat, const std::array<int32_t, kMaxDice>& faces) {
    RecordEvent event = SeatEvent(RecordEventKind::Roll, seat);
    event.Faces = faces;
    return event;
}
// The roll that left the seat's dice showing what `rolled` shows.
inline RecordEvent RollEvent(int32_t seat, const SeatTurn& rolled, const RuleSettings& rules) {
    std::array<int32_t, kMaxDice> faces{};
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        faces[static_cast<size_t>(n - 1)] = rolled.Die(n).Value;
    }
    return RollEvent(seat, faces);
}
inline RecordEvent WriteDownEvent(int32_t seat, int32_t entry) {
    RecordEvent event = SeatEvent(RecordEventKind::WriteDown, seat);
    event.Entry = entry;
    return event;
}
inline RecordEvent RulesEvent(const RuleSettings& rules) {
    RecordEvent event = SeatEvent(RecordEventKind::NewRules, 0);
    event.Rules = rules;
    return event;
}
inline RecordEvent NameEvent(int32_t seat, std::string name) {
    RecordEvent event = SeatEvent(RecordEventKind::Name, seat);
    event.Name = std::move(name);
    return event;
}

// What a computer player was doing when the record was saved: kept for resuming the run, not part
// of the game itself.
struct ComputerRun {
    bool Running = false;
    int32_t TargetTurns = 0;  // the opponent stops when its turn count reaches this
    int32_t StepCount = 0;    // where its step machine stands (odd: a roll step)

    bool operator==(const ComputerRun&) const = default;
};

// A seat as it stood when the record began. A seat that carries an unfinished game into the
// record (the second seat rejoining the table with its old game, say) starts from here; the
// record's own games start with a NewGame event.
struct SeatStart {
    SeatTurn Turn;
    std::vector<int32_t> Column;  // its score column, start points first; empty: never started

    bool operator==(const SeatStart&) const = default;
};

// A whole game: the rules and names it started with and every event since. Replaying the events
// through the play model gives the game back exactly, without a generator.
struct GameRecord {
    RuleSettings Rules;              // the rules and the game mode at the start
    std::vector<std::string> Names;  // the seats' names at the start, UTF-8; seat 0 first
    std::vector<SeatStart> Seats;    // every seat at the start, seat 0 first; missing: untouched
    std::vector<RecordEvent> Events;

    // What the program stood at when it saved, for resuming; not needed to replay.
    std::optional<Random::State> RandomState;
    ComputerRun Opponent;  // the computer opponent (seat 1)
    ComputerRun Demo;      // the demo (seat 0)
    // A seat's game ended: the record is complete.
    bool Finished = false;

    bool operator==(const GameRecord&) const = default;
};

// The record as text: UTF-8, one line a field or event, the version on the first line.
std::string WriteGameRecord(const GameRecord& record);

// The text in its three parts, as WriteGameRecord joins them: everything before the first event
// (up to the line "events"), the line of one event, and the last line. Each ends in a line break.
std::string GameRecordHead(const GameRecord& record);
std::string GameRecordEventLine(const RecordEvent& event);
std::string_view GameRecordEnd();

struct GameRecordReading {
    std::optional<GameRecord> record;
    // The record replayed to its end while it was checked: the game it leaves.
    ReplayedGame game;
    // Why there is no record, in German, for the player (UTF-8), naming the line where it helps.
    std::string error;
};

// Reads a record and replays it once: a damaged, truncated, hostile or later-version text, or
// events the rules of the game refuse, give no record and the reason.
GameRecordReading ReadGameRecord(std::string_view text);

}  // namespace vandrel
