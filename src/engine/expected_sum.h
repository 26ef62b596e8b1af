#pragma once

#include <array>
#include <cstdint>

namespace vandrel {

// E(n): the best pip sum a player can expect from n dice still to be rolled when he plays only
// for the highest sum and must set aside at least one die after every roll. A property of
// six-sided dice alone; no rule setting enters it.
class ExpectedSumTable {
public:
    static constexpr int32_t kMaxDice = 6;

    // E(n) for n = 0..6. Each entry is computed on its first request (which fills every smaller
    // entry still missing) and kept.
    double ExpectedSum(int32_t n);

    // How many outcomes have been enumerated so far; lets a caller see that a lookup was free.
    int64_t OutcomesEnumerated() const { return outcomes_; }

private:
    std::array<double, kMaxDice + 1> entries_{};  // 0.0 marks "not yet computed"
    int64_t outcomes_ = 0;
};

// E(0..6) of the process-wide table. The table is filled completely on its first use, so that
// every later call is a plain lookup and threads may share it without a lock.
const std::array<double, ExpectedSumTable::kMaxDice + 1>& ExpectedSums();

// E(n) from the process-wide table.
double ExpectedSum(int32_t n);

// E(2) by its closed form: over all 36 ordered pairs the better of keeping both dice and keeping
// the higher one while rolling the other again (3.5 expected). Equals 593/72.
constexpr double ComputeExpectedSumTwoDice() {
    double total = 0.0;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            const double both = a + b;
            const double rerollLower = (a > b ? a : b) + 3.5;
            total += both > rerollLower ? both : rerollLower;
        }
    }
    return total / 36.0;
}

inline constexpr double kExpectedSumTwoDice = ComputeExpectedSumTwoDice();

inline double ExpectedSumTwoDice() {
    return kExpectedSumTwoDice;
}

}  // namespace vandrel
