#include "play/record/game_record_text.h"

#include <algorithm>
#include <utility>

#include "play/record/game_replay.h"

namespace vandrel {

bool GameRecordText::Continues(const GameRecord& record) const {
    return started_ && record.Rules == written_.Rules && record.Names == written_.Names &&
           record.Seats == written_.Seats && record.Events.size() >= written_.Events.size() &&
           std::equal(written_.Events.begin(), written_.Events.end(), record.Events.begin());
}

void GameRecordText::Restart(const GameRecord& record, ReplayedGame startGame) {
    written_ = GameRecord{};
    written_.Rules = record.Rules;
    written_.Names = record.Names;
    written_.Seats = record.Seats;
    game_ = std::move(startGame);
    eventLines_.clear();
    started_ = true;
}

GameRecordWriting GameRecordText::ReadBack(std::string text) {
    // The checks here say no to what the reader refuses; what it took anyway is its to judge.
    started_ = false;
    GameRecordReading reading = ReadGameRecord(text);
    GameRecordWriting writing;
    if (reading.record) {
        writing.text = std::move(text);
    } else {
        writing.error = std::move(reading.error);
    }
    return writing;
}

GameRecordWriting GameRecordText::Write(const GameRecord& record) {
    const std::string head = GameRecordHead(record);
    // The head alone, with no event, reads back when the start and the program's state do: the
    // reader checks it in full, which is cheap, as it changes at every save.
    std::string headText = head + std::string(GameRecordEnd());
    GameRecordReading start = ReadGameRecord(headText);
    if (!start.record) {
        started_ = false;
        return {.text = {}, .error = std::move(start.error)};
    }
    if (!Continues(record)) {
        Restart(record, std::move(start.game));
    }
    for (size_t index = written_.Events.size(); index < record.Events.size(); ++index) {
        const RecordEvent& event = record.Events[index];
        if (index == kMaxGameRecordEvents || !Apply(game_, event).Played()) {
            return ReadBack(WriteGameRecord(record));
        }
        written_.Events.push_back(event);
        eventLines_ += GameRecordEventLine(event);
    }
    std::string text = head + eventLines_ + std::string(GameRecordEnd());
    if (text.size() > kMaxGameRecordBytes) {
        return ReadBack(std::move(text));
    }
    return {.text = std::move(text), .error = {}};
}

}  // namespace vandrel
