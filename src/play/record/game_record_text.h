#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "play/record/game_record.h"
#include "play/record/replayed_game.h"

namespace vandrel {

struct GameRecordWriting {
    std::string text;   // the whole record, when it reads back
    std::string error;  // why the reader would refuse it, as the reader says; empty when not
};

// The text of a record that is written again and again as it grows (the game in progress, saved
// after every action). A record is only written when the reader gives it back; rather than read
// the whole text again at every save, this keeps the events already written as their lines and
// the game they replay to, and checks and writes only the events that came since. A record that
// does not begin with the one written last (a new game's record) is taken as a whole.
class GameRecordText {
public:
    GameRecordWriting Write(const GameRecord& record);

private:
    // The record written last begins `record`: the same start, its events the first ones.
    bool Continues(const GameRecord& record) const;
    void Restart(const GameRecord& record, ReplayedGame startGame);
    // The reader's verdict on the whole text, for what the checks of the new events refused.
    GameRecordWriting ReadBack(std::string text);

    GameRecord written_;  // the start and the events written, without the program's state
    ReplayedGame game_;   // the game the events written leave
    std::string eventLines_;
    bool started_ = false;
};

}  // namespace vandrel
