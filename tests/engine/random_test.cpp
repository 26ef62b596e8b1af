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

}  // namespace
}  // namespace vandrel
