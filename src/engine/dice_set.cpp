/*
 * Converts dice between one record per die and a packed form of bit masks and face bytes, and
 * offers the dice operations on the records. An operation packs the set, calls the overload of the
 * same name for PackedDice, and unpacks the result if the dice may have changed. DiceInPlay
 * decides how many dice take part.
 */
#include "dice_set.h"

#include "engine/packed_dice.h"

namespace vandrel {

// Each operation on the records runs the one on the packed form, so that both forms follow the
// same rules by construction.

PackedDice Pack(const TDiceSet& set, const RuleSettings& rules) {
    PackedDice dice;
    const int32_t count = DiceInPlay(rules);
    for (int32_t i = 0; i < count; ++i) {
        const TDie& die = set.Dice[static_cast<size_t>(i)];
        const uint32_t bit = 1u << i;
        // Die i has byte i: faces 3 and 5 give 0x0503. The cast comes before the shift because the
        // fifth and sixth die lie beyond 32 bits.
        dice.Faces |= static_cast<uint64_t>(die.Pips & 0xFF) << (8 * i);
        dice.InCup |= die.InCup ? bit : 0;
        dice.Locked |= die.Locked ? bit : 0;
        dice.InPlay |= bit;
    }
    return dice;
}

void Unpack(const PackedDice& dice, TDiceSet& set) {
    // Clearing the lowest set bit steps through the dice in play, 0b110 to 0b100 to 0. Dice out of
    // play keep their old record.
    for (uint32_t play = dice.InPlay; play != 0; play &= play - 1) {
        const int i = std::countr_zero(play);
        TDie& die = set.Dice[static_cast<size_t>(i)];
        die.Pips = static_cast<int32_t>((dice.Faces >> (8 * i)) & 0xFF);
        die.InCup = (dice.InCup >> i & 1u) != 0;
        die.Locked = (dice.Locked >> i & 1u) != 0;
    }
}

void ResetAll(TDiceSet& set, const RuleSettings& rules) {
    PackedDice dice = Pack(set, rules);
    ResetAll(dice);
    // The packed dice are a local copy; without this step the set would stay unchanged.
    Unpack(dice, set);
}

int32_t CountInCup(const TDiceSet& set, const RuleSettings& rules) {
    return CountInCup(Pack(set, rules));
}

void RollCup(TDiceSet& set, const RuleSettings& rules, Random& rng) {
    PackedDice dice = Pack(set, rules);
    RollCup(dice, rng);
    Unpack(dice, set);
}

bool TakeOutMatching(TDiceSet& set, int32_t face, const RuleSettings& rules) {
    PackedDice dice = Pack(set, rules);
    const bool any = TakeOutMatching(dice, face);
    Unpack(dice, set);
    return any;
}

int32_t SumOfPip(const TDiceSet& set, int32_t face, const RuleSettings& rules) {
    // Only reads, so nothing is unpacked; the argument type selects the packed overload, not this
    // function again.
    return SumOfPip(Pack(set, rules), face);
}

void SumAndExcess(const TDiceSet& set, const RuleSettings& rules, int32_t& sum, int32_t& excess) {
    SumAndExcess(Pack(set, rules), rules.Limit, sum, excess);
}

}  // namespace vandrel
