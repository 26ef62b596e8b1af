#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/random.h"
#include "engine/rule_settings.h"
#include "play/refusal.h"
#include "play/turn_phase.h"

namespace vandrel {

// Where a die of a play panel lies.
enum class DiePlace : uint8_t {
    Cup,    // rolled by the next roll
    Table,  // set aside
    Out,    // does not take part in the game
};

// One die of a seat: its pip value, its place and, on the table, whether it is locked (it was
// already set aside at the last roll and may not be put back).
struct PlayDie {
    int32_t Value = 1;
    DiePlace Place = DiePlace::Cup;
    bool Locked = false;

    bool operator==(const PlayDie&) const = default;

    bool IsInCup() const { return Place == DiePlace::Cup; }
    bool IsSetAside() const { return Place == DiePlace::Table; }
    // Set aside since the last roll: the player may still put it back.
    bool IsTakenOutSinceRoll() const { return IsSetAside() && !Locked; }
};

// A seat's game as its play panel plays it: the six dice, the phase of the turn, the rolls made in
// the phase, the number being collected, whether the game is over and the turns finished.
struct SeatTurn {
    std::array<PlayDie, kMaxDice> Dice{};
    TurnPhase Phase = TurnPhase::tpBeforeRoll;
    int32_t RollCount = 0;
    int32_t CollectNumber = 0;
    bool GameOver = false;
    int32_t TurnCount = 0;

    bool operator==(const SeatTurn&) const = default;

    // Die 1..6.
    PlayDie& Die(int dieNumber) { return Dice[static_cast<std::size_t>(dieNumber - 1)]; }
    const PlayDie& Die(int dieNumber) const {
        return Dice[static_cast<std::size_t>(dieNumber - 1)];
    }
};

// A fresh game: no turn finished, waiting for the first roll, every die in play in the cup.
void NewGame(SeatTurn& turn, const RuleSettings& rules);

// Every die in play back into the cup, unlocked.
void ResetDice(SeatTurn& turn, const RuleSettings& rules);

// Every die in play that lies on the table goes back into the cup; locks stay as they are. True
// when a die moved (the computer gathers the last turn's dice visibly before its next roll).
bool GatherDice(SeatTurn& turn, const RuleSettings& rules);

// Dice above the number of dice leave the game; dice that come back start in the cup, dice in
// play stay where they lie.
void ApplyDiceCount(SeatTurn& turn, int32_t diceCount);

// Whether a die in play was set aside since the last roll, which a roll after the first needs.
bool AnyDieTakenOutSinceRoll(const SeatTurn& turn, const RuleSettings& rules);

// One roll: locks the dice on the table and rolls those in the cup, in die order, from the
// generator. Refused when the game is over, the rolls are used up, no die was set aside since the
// last roll, or every die lies on the table; a refused roll changes nothing but may have gathered
// the dice of the last phase (the first roll of a phase starts from a full cup).
Refusal RollDice(SeatTurn& turn, const RuleSettings& rules, Random& random);

// The same roll with the faces given instead of drawn: each die in the cup shows faces[n - 1]
// (a recorded game played again).
Refusal RollDiceShowing(SeatTurn& turn, const RuleSettings& rules,
                        const std::array<int32_t, kMaxDice>& faces);

// A click on a die in the cup: it goes to the table unless the phase collects another number or
// nothing has been rolled yet.
Refusal TakeOut(SeatTurn& turn, int dieNumber);

// A click on a die on the table: it goes back into the cup unless it is locked.
Refusal PutBack(SeatTurn& turn, int dieNumber);

// The pips of every die in play, wherever it lies.
int32_t PipSum(const SeatTurn& turn, const RuleSettings& rules);

// pips times the number of dice in play that show pips, wherever they lie.
int32_t MatchingPips(const SeatTurn& turn, const RuleSettings& rules, int32_t pips);

// The turn's provisional result: nothing before the first roll, the pip sum less the limit while
// summing, minus the collected pips while collecting.
std::optional<int32_t> Preview(const SeatTurn& turn, const RuleSettings& rules);

}  // namespace vandrel
