/*
 * Works out expected dice sums by recursion over the number of dice: for n dice it runs through
 * each of the 6^n rolls, finds the best number k of highest dice to keep, and averages the
 * results. What is kept is added to the expectation of the n - k dice left, which comes from the
 * stored entries or is computed on the way. The process-wide table runs this once for each count
 * inside a static initialiser, and the free function reads from it.
 */
#include "expected_sum.h"

#include <algorithm>

namespace vandrel {

namespace {

// Insertion sort of the first n faces: at most six of them.
void SortHighestFirst(std::array<int32_t, ExpectedSumTable::kMaxDice>& faces, int32_t n) {
    for (int32_t i = 1; i < n; ++i) {
        const int32_t face = faces[static_cast<size_t>(i)];
        int32_t j = i;
        for (; j > 0 && faces[static_cast<size_t>(j - 1)] < face; --j) {
            faces[static_cast<size_t>(j)] = faces[static_cast<size_t>(j - 1)];
        }
        faces[static_cast<size_t>(j)] = face;
    }
}

}  // namespace

double ExpectedSumTable::ExpectedSum(int32_t n) {
    n = std::clamp(n, int32_t{0}, kMaxDice);
    if (entries_[static_cast<size_t>(n)] != 0.0) {
        return entries_[static_cast<size_t>(n)];
    }
    // E(0) equals the marker for a missing entry, so the lookup above never finds it; returning
    // here keeps it from counting an outcome.
    if (n == 0) {
        return 0.0;
    }

    // Odometer over all 6^n outcomes, face 0 turning fastest.
    std::array<int32_t, kMaxDice> faces{};
    std::fill_n(faces.begin(), n, 1);
    double total = 0.0;
    for (;;) {
        std::array<int32_t, kMaxDice> sorted = faces;
        SortHighestFirst(sorted, n);
        int32_t running = 0;
        double best = 0.0;
        // Starting at k = 1 forces one die aside and lets the recursion end. A roll of 5 and 2
        // gives 5 + 3.5 = 8.5 for k = 1 and 7 for k = 2, so 8.5 counts.
        for (int32_t k = 1; k <= n; ++k) {
            running += sorted[static_cast<size_t>(k - 1)];
            const double candidate = ExpectedSum(n - k) + running;
            if (candidate > best) {
                best = candidate;
            }
        }
        total += best;
        ++outcomes_;

        int32_t digit = 0;
        while (digit < n && faces[static_cast<size_t>(digit)] == 6) {
            faces[static_cast<size_t>(digit)] = 1;
            ++digit;
        }
        // The carry ran past the last die, so the roll just counted was all sixes, the final one.
        if (digit == n) {
            break;
        }
        ++faces[static_cast<size_t>(digit)];
    }
    for (int32_t i = 0; i < n; ++i) {
        total /= 6.0;
    }
    entries_[static_cast<size_t>(n)] = total;
    return total;
}

const std::array<double, ExpectedSumTable::kMaxDice + 1>& ExpectedSums() {
    static const std::array<double, ExpectedSumTable::kMaxDice + 1> table = [] {
        ExpectedSumTable fresh;
        std::array<double, ExpectedSumTable::kMaxDice + 1> all{};
        for (int32_t i = 0; i <= ExpectedSumTable::kMaxDice; ++i) {
            all[static_cast<size_t>(i)] = fresh.ExpectedSum(i);
        }
        return all;
    }();
    return table;
}

double ExpectedSum(int32_t n) {
    return ExpectedSums()[static_cast<size_t>(
        std::clamp(n, int32_t{0}, ExpectedSumTable::kMaxDice))];
}

}  // namespace vandrel
