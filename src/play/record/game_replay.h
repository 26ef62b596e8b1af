#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "play/record/game_record.h"
#include "play/record/replayed_game.h"
#include "play/refusal.h"

namespace vandrel {

// The game before the record's first event: the record's rules and names, every seat's panel as
// the record began (at least two seats) and the book with their columns.
ReplayedGame StartReplay(const GameRecord& record);

// What an event did to the game.
struct AppliedEvent {
    // Why the event does not fit the game, in German; empty when it was played.
    std::string error;
    // The rule of the game that refused it, if one did: what a player at the table is told.
    Refusal refusal = Refusal::None;
    // A write-down: the entry, and whether it ended the seat's turn.
    int32_t entry = 0;
    bool turnEnded = false;

    bool Played() const { return error.empty(); }
};

// Told by Apply when a write-down has been scored: its entry stands in the book and a finished
// turn is counted, while the seat's phase is still the one played, so that what happens at the
// end of a turn (the highscore offer) still sees it. The turn ends when this returns.
class EntryObserver {
public:
    virtual void EntryScored(int32_t seat, const AppliedEvent& applied) = 0;

protected:
    ~EntryObserver() = default;
};

// Plays one event on the game. A person's move, the computer's, a record's replay and the resume
// of a kept game all go through here, so the rules of a turn (what a move may do, when a turn
// ends, whose turn it is next) are decided here only. An event that does not fit the game (a move
// the rules refuse, faces on dice that did not roll, a different entry, a seat that does not
// exist) changes nothing and says why.
AppliedEvent Apply(ReplayedGame& game, const RecordEvent& event, EntryObserver* observer = nullptr);

struct ReplayResult {
    ReplayedGame game;
    size_t played = 0;  // events played; less than asked for when one did not fit
    std::string error;  // why event `played` did not fit; empty when all were played
    // The error is the record's start (its rules or a seat's state), not an event.
    bool startRefused = false;
};

// The game after the record's first `eventCount` events (all by default).
ReplayResult ReplayGame(const GameRecord& record, size_t eventCount = SIZE_MAX);

}  // namespace vandrel
