#include "play/record/dice_changes.h"

namespace vandrel {

std::vector<RecordEvent> DiceChangeEvents(const SeatTurn& before, const SeatTurn& after,
                                          const RuleSettings& rules, int32_t seat) {
    std::vector<RecordEvent> events;
    const auto movedBetween = [&](RecordEventKind kind, DiePlace from, DiePlace to) {
        for (int die = 1; die <= DiceInPlay(rules); ++die) {
            if (before.Die(die).Place == from && after.Die(die).Place == to) {
                events.push_back(DieEvent(kind, seat, die));
            }
        }
    };
    // A die can only go back before another takes its place on the table in the same phase, so
    // the put-backs come first.
    movedBetween(RecordEventKind::PutBack, DiePlace::Table, DiePlace::Cup);
    movedBetween(RecordEventKind::TakeOut, DiePlace::Cup, DiePlace::Table);
    return events;
}

}  // namespace vandrel
