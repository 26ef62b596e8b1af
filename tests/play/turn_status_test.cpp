// The status line of the seat to move: what the rules let it do now, and in the collection phase
// whose points the collected dice cost.
#include "play/turn_status.h"

#include <gtest/gtest.h>

#include "turn_fixture.h"

namespace vandrel {
namespace {

using testing::TurnWith;

// `maxRolls` goes into the rules, so that a row can use up its rolls with a small RollCount;
// `text` is the complete status line, compared exactly.
struct StatusCase {
    const char* name;
    SeatTurn turn;
    int32_t maxRolls;
    bool computerPlays;
    const char* text;
};

TEST(TurnStatusText, SaysWhatTheSeatMayDoNow) {
    // The same dice and phase as the first row, so that GameOver alone accounts for the different
    // text. The flag is separate from the phase and wins over `computerPlays` as well.
    SeatTurn over = TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0);
    over.GameOver = true;
    // Rolling again needs a free die on the table: "1L 2L" at roll 2 offers no roll, "1L 2t" does.
    // It also needs a roll left, so 3 of 3 leaves writing down alone, as does an empty cup. The
    // collecting text is the same for person and computer, while before the first roll the
    // computer gets its own wording.
    const StatusCase cases[] = {
        {"before the first roll", TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0), 6,
         false, "Anna ist am Zug: würfeln"},
        {"rolled, nothing taken out", TurnWith("1c 2c 3c 4c 5c 6c"), 6, false,
         "Anna ist am Zug: mindestens einen Würfel herausnehmen oder aufschreiben"},
        {"only locked dice out", TurnWith("1L 2L 3c 4c 5c 6c", TurnPhase::tpSumming, 2), 6, false,
         "Anna ist am Zug: mindestens einen Würfel herausnehmen oder aufschreiben"},
        {"a die taken out since the roll", TurnWith("1L 2t 3c 4c 5c 6c", TurnPhase::tpSumming, 2),
         6, false, "Anna ist am Zug: würfeln oder aufschreiben"},
        {"rolls used up", TurnWith("1L 2t 3c 4c 5c 6c", TurnPhase::tpSumming, 3), 3, false,
         "Anna ist am Zug: aufschreiben"},
        {"every die on the table", TurnWith("1L 2t 3t 4t 5t 6t"), 6, false,
         "Anna ist am Zug: aufschreiben"},
        {"collecting names who pays", TurnWith("3c 3c 5c 4c 6c 1c", TurnPhase::tpCollecting, 0, 3),
         6, false, "Anna ist am Zug: Augenzahl 3 sammeln: jede 3 wird HAL abgezogen"},
        {"the computer's turn", TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0), 6, true,
         "Anna ist am Zug: der Computer spielt"},
        {"the computer collecting", TurnWith("3c 3c 5c 4c 6c 1c", TurnPhase::tpCollecting, 1, 3), 6,
         true, "Anna ist am Zug: Augenzahl 3 sammeln: jede 3 wird HAL abgezogen"},
        {"game over", over, 6, false, "Das Spiel von Anna ist aus. Neu: Strg+N"},
        {"the computer's game over", over, 6, true, "Das Spiel von Anna ist aus. Neu: Strg+N"},
    };
    for (const StatusCase& c : cases) {
        RuleSettings rules;
        rules.MaxRolls = c.maxRolls;
        // The first name is the seat to move, the second the one that pays for collected dice.
        EXPECT_EQ(TurnStatusText(c.turn, rules, {"Anna", "HAL"}, c.computerPlays), c.text)
            << c.name;
    }
}

TEST(TurnStatusText, LooksOnlyAtTheDiceInPlay) {
    // Die 5 lies free on the table but is out of play with four dice: nothing was taken out.
    RuleSettings rules;
    rules.DiceCount = 4;
    // If die 5 counted, the text would offer rolling, as it does in the table for a free die at
    // roll 2. Both names are equal because the summing text names no payer.
    const SeatTurn turn = TurnWith("1L 2c 3c 4c 5t 6o", TurnPhase::tpSumming, 2);
    EXPECT_EQ(TurnStatusText(turn, rules, {"Bo", "Bo"}, false),
              "Bo ist am Zug: mindestens einen Würfel herausnehmen oder aufschreiben");
}

}  // namespace
}  // namespace vandrel
