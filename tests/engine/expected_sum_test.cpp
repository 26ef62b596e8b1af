/*
 * Compares the expected sums for 0 to 6 dice with exact fractions, a closed form for two dice and
 * bounds on what one more die adds. A table works out entries on demand and looks them up
 * afterwards, which its count of enumerated outcomes makes visible. The free function must agree
 * with the same fractions.
 */
#include "engine/expected_sum.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

// The exact fractions of E(0..6).
constexpr double kExact[] = {
    0.0,
    7.0 / 2.0,
    593.0 / 72.0,
    13049.0 / 972.0,
    989065.0 / 52488.0,
    1108166095.0 / 45349632.0,
    332273594663.0 / 11019960576.0,
};

TEST(ExpectedSum, MatchesTheExactFractionsToTwelveDigits) {
    ExpectedSumTable table;
    for (int32_t n = 0; n <= 6; ++n) {
        // The tolerance scales with the value, so for n = 0 it is zero and the result must be
        // exactly 0.
        EXPECT_NEAR(table.ExpectedSum(n), kExact[n], kExact[n] * 1e-12) << "n = " << n;
        EXPECT_NEAR(ExpectedSum(n), kExact[n], kExact[n] * 1e-12) << "n = " << n;
    }
}

TEST(ExpectedSum, FillsSmallerEntriesOnceAndThenLooksUp) {
    ExpectedSumTable table;
    table.ExpectedSum(5);
    // 6 + 36 + 216 + 1296 + 7776 outcomes: every entry up to 5 enumerated exactly once.
    EXPECT_EQ(table.OutcomesEnumerated(), 6 + 36 + 216 + 1296 + 7776);
    EXPECT_NEAR(table.ExpectedSum(3), 13.424897119, 1e-9);
    EXPECT_EQ(table.OutcomesEnumerated(), 6 + 36 + 216 + 1296 + 7776);
    EXPECT_EQ(table.ExpectedSum(0), 0.0);
}

TEST(ExpectedSum, TwoDiceClosedFormAgreesWithTheTable) {
    EXPECT_NEAR(ExpectedSumTwoDice(), ExpectedSum(2), ExpectedSum(2) * 1e-12);
    EXPECT_NEAR(ExpectedSumTwoDice(), 593.0 / 72.0, 1e-12);
}

TEST(ExpectedSum, EachDieAddsBetweenThreeAndAHalfAndSix) {
    for (int32_t n = 1; n <= 6; ++n) {
        const double gain = ExpectedSum(n) - ExpectedSum(n - 1);
        // The first die adds exactly 3.5, hence the inclusive bound; the sixth adds about 30.152 -
        // 24.436 = 5.716.
        EXPECT_GE(gain, 3.5) << n;
        EXPECT_LT(gain, 6.0) << n;
    }
    EXPECT_GT(ExpectedSum(6), 30.0);
}

}  // namespace
}  // namespace vandrel
