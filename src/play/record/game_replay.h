#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rule_settings.h"
#include "play/record/game_record.h"
#include "play/score_book.h"
#include "play/seat_turn.h"

namespace vandrel {

// A game as far as a record has been replayed: what the play panels and the score sheet show.
struct ReplayedGame {
    RuleSettings Rules;
    std::vector<std::string> Names;
    std::vector<SeatTurn> Turns;  // one per seat of the record's names, at least two
    ScoreBook Book;
    int32_t SeatToMove = 0;  // as the session counts it
};

// The game before its first event: the record's rules and names, every seat's panel untouched and
// the book empty.
ReplayedGame StartReplay(const GameRecord& record);

// Plays one event as the session played it. An event that does not fit the game (a move the rules
// refuse, faces on dice that did not roll, a different entry, a seat that does not exist) gives
// the reason in German and leaves the game unchanged; an empty text means it was played.
std::string ApplyEvent(ReplayedGame& game, const RecordEvent& event);

struct ReplayResult {
    ReplayedGame game;
    size_t played = 0;  // events played; less than asked for when one did not fit
    std::string error;  // why event `played` did not fit; empty when all were played
};

// The game after the record's first `eventCount` events (all by default).
ReplayResult ReplayGame(const GameRecord& record, size_t eventCount = SIZE_MAX);

}  // namespace vandrel
