#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>

namespace vandrel {
namespace {

TEST(Random, SameSeedSameFacesOtherSeedOtherFaces) {
    Random a(42);
    Random b(42);
    Random c(43);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const int32_t face = a.Face();
        EXPECT_EQ(face, b.Face());
        differences += face != c.Face() ? 1 : 0;
    }
    EXPECT_GT(differences, 700);  // about 5/6 of 1000
}

TEST(Random, FacesAreOneToSixAndUniform) {
    Random rng(7);
    std::array<int64_t, 8> counts{};
    constexpr int64_t kDraws = 600000;
    for (int64_t i = 0; i < kDraws; ++i) {
        const int32_t face = rng.Face();
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        ++counts[static_cast<size_t>(face)];
    }
    // Chi-square with 5 degrees of freedom; 20.5 is the 0.1 % quantile.
    double chiSquare = 0.0;
    for (int face = 1; face <= 6; ++face) {
        const double expected = kDraws / 6.0;
        const double diff = static_cast<double>(counts[static_cast<size_t>(face)]) - expected;
        chiSquare += diff * diff / expected;
    }
    EXPECT_LT(chiSquare, 20.5);
}

TEST(Random, BelowCoversItsRange) {
    Random rng(1);
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        const uint32_t value = rng.Below(3);
        ASSERT_LT(value, 3u);
        ++seen[value];
    }
    for (int count : seen) {
        EXPECT_GT(count, 50);
    }
    EXPECT_EQ(rng.Below(1), 0u);
}

// The offset draw is Below's draw moved up by the bound, with the same steps of the generator.
TEST(Random, OffsetDrawIsBelowsDrawPlusTheBound) {
    for (const uint32_t bound : {1u, 6u, 7776u, 46656u, 1431655765u, 2147483647u}) {
        Random whole(5);
        Random offset(5);
        for (int i = 0; i < 2000; ++i) {
            const uint32_t number = whole.Below(bound);
            ASSERT_EQ(offset.BoundPlusBelow(bound), bound + number) << bound << " draw " << i;
            ASSERT_TRUE(offset == whole) << bound << " draw " << i;
        }
    }
}

// The split draw is Below's draw in two digits: the same numbers, the same steps of the generator,
// also where Below rejects often (a bound near 2^32 * 2/3 rejects about every third draw).
TEST(Random, SplitDrawIsBelowsDrawInTwoDigits) {
    struct Case {
        uint32_t Outer;
        uint32_t Inner;
    };
    for (const Case c : {Case{216, 216}, Case{6, 7776}, Case{1, 6}, Case{6, 1}, Case{1, 1},
                         Case{65536, 43691}, Case{2, 1431655765}}) {
        Random whole(11);
        Random split(11);
        int rejected = 0;
        for (int i = 0; i < 2000; ++i) {
            Random before = whole;
            const uint32_t number = whole.Below(c.Outer * c.Inner);
            before.Next();
            rejected += before == whole ? 0 : 1;
            const Random::Digits digits = split.BelowSplit(c.Outer, c.Inner);
            ASSERT_LT(digits.Low, c.Inner);
            ASSERT_EQ(digits.High * c.Inner + digits.Low, number) << c.Outer << " x " << c.Inner;
            ASSERT_TRUE(split == whole) << c.Outer << " x " << c.Inner << " draw " << i;
        }
        if (c.Outer == 2) {
            EXPECT_GT(rejected, 400);  // the rejecting path was taken
        }
    }
}

}  // namespace
}  // namespace vandrel
