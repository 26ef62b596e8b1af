/*
 * Builds, once, the table of everything a roll of one to six dice can show, ignoring the order of
 * the dice, and what may be kept from it. For each cup size the constructor first lists the
 * possible keep options, then walks through the rolls, storing each one's chance, pips, suggested
 * choice and distinct keeps. The keeps of all rolls share one flat vector, which a roll addresses
 * by start and length, while its bit mask refers to the option list of its size. OneFaceOdds is a
 * separate table of binomial odds.
 */
#include "cup_outcomes.h"

#include <algorithm>

#include "engine/keep_decision.h"

namespace vandrel {

namespace {

// For 0 and 1 the loop does not run and the result is 1, so faces that no die shows leave the
// division by factorials unchanged.
double Factorial(int32_t n) {
    double f = 1.0;
    for (int32_t i = 2; i <= n; ++i) {
        f *= i;
    }
    return f;
}

double Power(double base, int32_t exponent) {
    double p = 1.0;
    for (int32_t i = 0; i < exponent; ++i) {
        p *= base;
    }
    return p;
}

// The faces of a roll in ascending order; any die order gives the suggestion the same count and
// pips to set aside.
std::vector<int32_t> FacesOf(const std::array<int32_t, 7>& counts) {
    std::vector<int32_t> faces;
    for (int32_t f = 1; f <= 6; ++f) {
        faces.insert(faces.end(), static_cast<size_t>(counts[static_cast<size_t>(f)]), f);
    }
    return faces;
}

}  // namespace

CupOutcomes::CupOutcomes() {
    for (int32_t size = 1; size <= 6; ++size) {
        auto& all = optionsBySize_[static_cast<size_t>(size)];
        for (int32_t count = 1; count < size; ++count) {
            // A count of c dice has 5c + 1 possible sums. For a cup of six that makes 6 + 11 + 16
            // + 21 + 26 = 80 options, which fit the two 64-bit words of Allows.
            for (int32_t pips = count; pips <= 6 * count; ++pips) {
                all.push_back({count, pips});
            }
        }
        // Every way of spreading `size` dice over the six faces.
        std::array<int32_t, 7> counts{};
        // The walk starts with every die showing 1 and ends with every die showing 6.
        counts[1] = size;
        for (;;) {
            CupOutcome outcome;
            outcome.FaceCounts = counts;
            // The number of die orders that give this spread: two 1s and a 4 come from 3! / (2!
            // 1!) = 3 of the 216 rolls of three dice.
            double arrangements = Factorial(size);
            for (int32_t f = 1; f <= 6; ++f) {
                const int32_t n = counts[static_cast<size_t>(f)];
                arrangements /= Factorial(n);
                outcome.Pips += f * n;
            }
            outcome.Probability = arrangements / Power(6.0, size);

            const std::vector<int32_t> faces = FacesOf(counts);
            const uint32_t chosen = ChooseDiceToSetAside(faces);
            for (size_t i = 0; i < faces.size(); ++i) {
                // Bit i of the choice belongs to faces[i], so the faces must stay in the order in
                // which they were passed.
                if ((chosen >> i) & 1u) {
                    ++outcome.Suggestion.Count;
                    outcome.Suggestion.Pips += faces[i];
                }
            }

            // The sub-multisets, by how many of each face are taken; a set that takes every die
            // is no keep option (the cup would be empty, so the player can only write down).
            outcome.FirstKeep = static_cast<uint32_t>(keeps_.size());
            std::vector<KeepOption> options;
            std::array<int32_t, 7> taken{};
            for (;;) {
                // Counts up like an odometer whose digit f runs from 0 to counts[f]: full digits,
                // including those of absent faces, go back to 0 and carry. Adding one before
                // recording leaves out the empty set. Past face 6 every set has been seen.
                int32_t f = 1;
                while (f <= 6 && taken[static_cast<size_t>(f)] == counts[static_cast<size_t>(f)]) {
                    taken[static_cast<size_t>(f)] = 0;
                    ++f;
                }
                if (f > 6) {
                    break;
                }
                ++taken[static_cast<size_t>(f)];
                KeepOption option;
                for (int32_t g = 1; g <= 6; ++g) {
                    option.Count += taken[static_cast<size_t>(g)];
                    option.Pips += g * taken[static_cast<size_t>(g)];
                }
                if (option.Count < size) {
                    options.push_back(option);
                }
            }
            // Different faces can give the same option, as 1 + 4 and 2 + 3 both do. Sorting brings
            // such duplicates together, which std::unique needs to drop them.
            std::sort(options.begin(), options.end(), [](const KeepOption& a, const KeepOption& b) {
                return a.Count != b.Count ? a.Count < b.Count : a.Pips < b.Pips;
            });
            const auto same = [](const KeepOption& a, const KeepOption& b) {
                return a.Count == b.Count && a.Pips == b.Pips;
            };
            options.erase(std::unique(options.begin(), options.end(), same), options.end());
            keeps_.insert(keeps_.end(), options.begin(), options.end());
            for (const KeepOption& option : options) {
                // The search always finds a match, since the list holds every sum for each count
                // below the cup size.
                const auto index = static_cast<size_t>(
                    std::find_if(all.begin(), all.end(),
                                 [&option](const KeepOption& o) {
                                     return o.Count == option.Count && o.Pips == option.Pips;
                                 }) -
                    all.begin());
                outcome.Allows[index >> 6] |= uint64_t{1} << (index & 63);
            }
            outcome.KeepCount = static_cast<uint32_t>(options.size());
            bySize_[static_cast<size_t>(size)].push_back(outcome);

            // Next spread: move one die up a face, odometer style.
            int32_t f = 1;
            while (f < 6 && counts[static_cast<size_t>(f)] == 0) {
                ++f;
            }
            if (f == 6) {
                break;
            }
            const int32_t moved = counts[static_cast<size_t>(f)];
            counts[static_cast<size_t>(f)] = 0;
            counts[static_cast<size_t>(f + 1)] += 1;
            counts[1] += moved - 1;
        }
    }
}

const CupOutcomes& CupOutcomes::Get() {
    static const CupOutcomes outcomes;
    return outcomes;
}

// Sizes outside 0..6 are clamped. Size 0 has no entries, and size 1 has no options because keeping
// its only die would empty the cup.
std::span<const KeepOption> CupOutcomes::OptionsOf(int32_t cupSize) const {
    return optionsBySize_[static_cast<size_t>(std::clamp(cupSize, int32_t{0}, int32_t{6}))];
}

std::span<const CupOutcome> CupOutcomes::Of(int32_t cupSize) const {
    return bySize_[static_cast<size_t>(std::clamp(cupSize, int32_t{0}, int32_t{6}))];
}

const std::array<std::array<double, 7>, 7>& OneFaceOdds() {
    static const auto odds = [] {
        std::array<std::array<double, 7>, 7> table{};
        for (int32_t n = 0; n <= 6; ++n) {
            for (int32_t m = 0; m <= n; ++m) {
                // Entry [2][1] is 2 * 1/6 * 5/6 = 10/36. Entries with m above n stay 0.
                table[static_cast<size_t>(n)][static_cast<size_t>(m)] =
                    Factorial(n) / (Factorial(m) * Factorial(n - m)) * Power(1.0 / 6.0, m) *
                    Power(5.0 / 6.0, n - m);
            }
        }
        return table;
    }();
    return odds;
}

}  // namespace vandrel
