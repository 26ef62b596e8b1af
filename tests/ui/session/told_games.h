#pragma once

// What the kept_game_player prints, read back: the records it started with and those after each of
// its finished actions, and how a kept game relates to them.
#include <QByteArray>
#include <QProcess>
#include <algorithm>
#include <optional>
#include <vector>

#include "play/record/game_record.h"

namespace vandrel::testing {

// The most events one finished action of a person appends: a suggestion puts back and sets aside
// every die, a write-down that ends the game.
inline constexpr std::size_t kMostEventsOfAnAction = 2 * kMaxDice + 2;

struct Told {
    QByteArray what;  // "start" or "done"
    GameRecord record;
};

// The complete lines the player printed so far.
inline std::vector<Told> ReadTold(QProcess& player, QByteArray& pending) {
    pending += player.readAllStandardOutput();
    std::vector<Told> told;
    qsizetype end = 0;
    while ((end = pending.indexOf('\n')) >= 0) {
        const QByteArray line = pending.left(end);
        pending.remove(0, end + 1);
        const qsizetype space = line.indexOf(' ');
        const QByteArray text = QByteArray::fromBase64(line.mid(space + 1));
        GameRecordReading reading = ReadGameRecord(text.toStdString());
        if (!reading.record) {
            qFatal("the player told a record that does not read: %s", reading.error.c_str());
        }
        told.push_back({line.left(space), std::move(*reading.record)});
    }
    return told;
}

inline bool SameGame(const GameRecord& left, const GameRecord& right) {
    return left.Rules == right.Rules && left.Names == right.Names && left.Seats == right.Seats &&
           left.Events == right.Events && left.Finished == right.Finished;
}

// The later record is the earlier one and the events of one more action.
inline bool OneActionFurther(const GameRecord& earlier, const GameRecord& later) {
    const std::vector<RecordEvent>& before = earlier.Events;
    const std::vector<RecordEvent>& after = later.Events;
    return earlier.Rules == later.Rules && earlier.Names == later.Names &&
           earlier.Seats == later.Seats && after.size() > before.size() &&
           after.size() - before.size() <= kMostEventsOfAnAction &&
           std::equal(before.begin(), before.end(), after.begin());
}

inline bool NothingRolled(const GameRecord& record) {
    return std::none_of(record.Events.begin(), record.Events.end(), [](const RecordEvent& event) {
        return event.Kind == RecordEventKind::Roll;
    });
}

// The game as it was kept, or one finished action further (killed after the save, before it
// told the action). A game that ended is not taken up: a new one begins.
inline bool KeptAsOfLastAction(const GameRecord& lastTold,
                               const std::optional<GameRecord>& lastFinished,
                               const GameRecord& shown) {
    if (SameGame(lastTold, shown) || OneActionFurther(lastTold, shown)) {
        return true;
    }
    if (!NothingRolled(shown)) {
        return false;
    }
    // The game had ended, or ended with the action not told yet: then it is the last finished
    // game.
    return lastTold.Finished ||
           (lastFinished && lastFinished->Finished && OneActionFurther(lastTold, *lastFinished));
}

}  // namespace vandrel::testing
