/*
 * Checks the packed-word dice operations and the keep table by exhaustion rather than by samples.
 * A shared generator yields all 46656 throws with one face per byte, and two of the tests pair
 * each throw with all 64 subsets of the dice, die number d being bit d of a mask. Expected values
 * come from plain loops or from ChooseDiceToSetAside, so the packed code is never compared with
 * itself. A separate test covers face values that no die can show.
 */
#include "engine/packed_dice.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <vector>

#include "engine/keep_decision.h"
#include "engine/keep_table.h"

namespace vandrel {
namespace {

// Every arrangement of six faces 1..6 in die order, as a packed word.
std::vector<uint64_t> EveryThrowOfSixDice() {
    std::vector<uint64_t> throws;
    throws.reserve(46656);
    // The base-6 digits of the number are the faces less one, lowest digit first. Number 8 has the
    // digits 2, 1, 0, 0, 0, 0, so die 0 shows 3, die 1 shows 2 and the rest show 1:
    // 0x010101010203.
    for (uint32_t number = 0; number < 46656; ++number) {
        uint64_t faces = 0;
        uint32_t digits = number;
        for (int die = 0; die < 6; ++die) {
            faces |= uint64_t{digits % 6 + 1} << (8 * die);
            digits /= 6;
        }
        throws.push_back(faces);
    }
    return throws;
}

int32_t FaceAt(uint64_t faces, int die) {
    return static_cast<int32_t>((faces >> (8 * die)) & 0xFF);
}

// The word operations against plain loops over the dice, for every throw and every subset of dice.
TEST(PackedDice, WordOperationsAgreeWithALoopOverTheDice) {
    for (const uint64_t faces : EveryThrowOfSixDice()) {
        for (uint32_t dice = 0; dice < 64; ++dice) {
            int32_t sum = 0;
            uint32_t firstHighest = 0;
            int32_t highest = 0;
            std::array<uint32_t, 8> showing{};
            std::array<uint32_t, 8> above{};
            for (int die = 0; die < 6; ++die) {
                const uint32_t bit = 1u << die;
                if ((dice & bit) == 0) {
                    continue;
                }
                const int32_t face = FaceAt(faces, die);
                sum += face;
                // Strictly greater, so among equal highest faces the lowest die stays. An empty
                // subset leaves both the sum and the mask at 0.
                if (face > highest) {
                    highest = face;
                    firstHighest = bit;
                }
                showing[static_cast<size_t>(face)] |= bit;
                // A die showing 3 enters above[0], above[1] and above[2]. Entries 6 and 7 stay
                // empty, as do showing[0] and showing[7], which lets the check below run past both
                // ends of the real faces.
                for (int32_t below = 0; below < face; ++below) {
                    above[static_cast<size_t>(below)] |= bit;
                }
            }
            // Fatal assertions stop at the first mismatch; otherwise one broken operation could
            // report millions of failures.
            ASSERT_EQ(lanes::FaceSum(faces, dice), sum) << std::hex << faces << " " << dice;
            ASSERT_EQ(lanes::FirstHighest(faces, dice), firstHighest) << std::hex << faces;
            ASSERT_EQ(lanes::DiceOf(lanes::HighBitsOf(dice)), dice);
            ASSERT_EQ(lanes::CountOf(dice), std::popcount(dice));
            for (int32_t face = 0; face <= 7; ++face) {
                ASSERT_EQ(lanes::ShowingFace(faces, face, dice), showing[static_cast<size_t>(face)])
                    << std::hex << faces << " " << dice << " face " << face;
                ASSERT_EQ(lanes::ShowingMoreThan(faces, face, dice),
                          above[static_cast<size_t>(face)])
                    << std::hex << faces << " " << dice << " above " << face;
            }
        }
    }
}

TEST(PackedDice, FacesNoDieCanShowMatchNothing) {
    const uint64_t sixes = lanes::kLowBits * 6;
    // 0x106 and 0x10006 both end in the byte 6, so a comparison that cut the face down to a byte
    // would wrongly match these sixes.
    for (const int32_t face : {-1, 7, 30, 0x106, 0x10006}) {
        EXPECT_EQ(lanes::ShowingFace(sixes, face, 0x3F), 0u) << face;
    }
    EXPECT_EQ(lanes::ShowingFace(sixes, 6, 0x3F), 0x3Fu);
}

// The table must give exactly the decision it was made from, for every cup of every throw:
// otherwise a seeded run of the automatic game would change.
TEST(KeepTable, GivesTheSharedDecisionForEveryCup) {
    for (const uint64_t faces : EveryThrowOfSixDice()) {
        for (uint32_t inCup = 0; inCup < 64; ++inCup) {
            std::vector<int32_t> cupFaces;
            std::vector<uint32_t> cupDice;
            for (int die = 0; die < 6; ++die) {
                if ((inCup >> die & 1u) != 0) {
                    cupFaces.push_back(FaceAt(faces, die));
                    cupDice.push_back(1u << die);
                }
            }
            // Bit i of the choice means the i-th die in the cup, not die i, so it has to be mapped
            // back. With dice 3 and 5 in the cup, a choice of 0b10 becomes 1 << 5.
            const uint32_t chosen = ChooseDiceToSetAside(cupFaces);
            uint32_t expected = 0;
            for (size_t i = 0; i < cupDice.size(); ++i) {
                expected |= (chosen >> i & 1u) != 0 ? cupDice[i] : 0;
            }
            PackedDice packed;
            packed.Faces = faces;
            packed.InCup = inCup;
            packed.InPlay = 0x3F;
            ASSERT_EQ(LookUpDiceToSetAside(packed), expected) << std::hex << faces << " " << inCup;
        }
    }
}

}  // namespace
}  // namespace vandrel
