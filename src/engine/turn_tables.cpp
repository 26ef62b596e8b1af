#include "turn_tables.h"

#include <algorithm>
#include <vector>

#include "engine/packed_dice.h"
#include "engine/strategies.h"

namespace vandrel {

namespace turn_tables {

namespace {

// Faces counted per multiset: three bits per face, face 1 lowest.
constexpr int32_t kCountBits = 3;

int32_t CountOfFace(uint32_t faceCounts, int32_t face) {
    return static_cast<int32_t>(faceCounts >> (kCountBits * (face - 1)) & 7u);
}

int32_t Size(uint32_t faceCounts) {
    int32_t size = 0;
    for (int32_t face = 1; face <= 6; ++face) {
        size += CountOfFace(faceCounts, face);
    }
    return size;
}

// Every multiset of n faces, from face `face` on, appended to `all`.
void AddMultisets(int32_t n, int32_t face, uint32_t counts, std::vector<uint32_t>& all) {
    if (face == 6) {
        all.push_back(counts | static_cast<uint32_t>(n) << (kCountBits * 5));
        return;
    }
    for (int32_t here = n; here >= 0; --here) {
        AddMultisets(n - here, face + 1,
                     counts | static_cast<uint32_t>(here) << (kCountBits * (face - 1)), all);
    }
}

// The faces of the roll of n dice numbered `number`, counted.
uint32_t CountsOfRoll(int32_t n, uint32_t number) {
    uint32_t counts = 0;
    for (int32_t die = 0; die < n; ++die) {
        counts += 1u << (kCountBits * (number % 6));
        number /= 6;
    }
    return counts;
}

// The cup of a multiset as packed dice, faces rising with the die number, nothing set aside.
PackedDice CupOf(uint32_t faceCounts) {
    PackedDice dice;
    int32_t die = 0;
    for (int32_t face = 1; face <= 6; ++face) {
        for (int32_t i = 0; i < CountOfFace(faceCounts, face); ++i) {
            dice.Faces |= static_cast<uint64_t>(face) << (8 * die);
            dice.InPlay |= 1u << die;
            ++die;
        }
    }
    dice.InCup = dice.InPlay;
    return dice;
}

// What the strategy sets aside from the cup when the pips set aside so far minus the limit are
// `margin`: played on the cup alone against the limit -margin, which compares the same sums.
Choice WorkOutChoice(uint32_t faceCounts, int32_t kind, int32_t margin) {
    PackedDice dice = CupOf(faceCounts);
    const int32_t inCup = lanes::CountOf(dice.InPlay);
    const int32_t cupPips = PipSum(dice);
    ApplyStrategy(dice, kind, -margin);
    const uint32_t setAside = dice.InPlay & ~dice.InCup;
    const int32_t count = lanes::CountOf(setAside);
    if (count == 0 || count == inCup) {
        return {cupPips, 0};
    }
    return {lanes::FaceSum(dice.Faces, setAside), inCup - count};
}

// Kinds 0, 3 and 5 look only at the cup; kinds 1, 2 and 4 also at the sum against the limit.
constexpr std::array<bool, 6> kByMargin = {false, true, true, false, true, false};

size_t KindIndex(int32_t kind) {
    return static_cast<size_t>(kind >= 0 && kind < 6 ? kind : 0);
}

void Fill(Tables& tables) {
    std::vector<uint32_t> multisets;
    for (int32_t n = 0; n <= kMaxCup; ++n) {
        AddMultisets(n, 1, 0, multisets);
    }
    std::vector<int32_t> numbers(size_t{1} << (kCountBits * 6), -1);  // by packed counts
    for (size_t m = 0; m < multisets.size(); ++m) {
        numbers[multisets[m]] = static_cast<int32_t>(m);
    }

    for (int32_t n = 0; n < kMaxCup; ++n) {
        const uint32_t rolls = kRollsOf[static_cast<size_t>(n)];
        for (uint32_t number = 0; number < rolls; ++number) {
            tables.MultisetOfRoll[rolls + number] =
                static_cast<uint16_t>(numbers[CountsOfRoll(n, number)]);
        }
    }
    // The multisets of three faces come after the 1 + 6 + 21 of fewer faces.
    constexpr int32_t kFirstOfThree = 28;
    const auto halfOf = [&](uint32_t number) {
        return numbers[CountsOfRoll(kHalfCup, number)] - kFirstOfThree;
    };
    for (uint32_t number = 0; number < kRollsOf[kHalfCup]; ++number) {
        tables.HalfHigh[number] = static_cast<uint16_t>(halfOf(number) * kHalfMultisets);
        tables.HalfLow[number] = static_cast<uint16_t>(halfOf(number));
    }
    for (uint32_t high = 0; high < kRollsOf[kHalfCup]; ++high) {
        for (uint32_t low = 0; low < kRollsOf[kHalfCup]; ++low) {
            const uint32_t counts = CountsOfRoll(kHalfCup, high) + CountsOfRoll(kHalfCup, low);
            tables.MultisetOfHalves[tables.HalfHigh[high] + tables.HalfLow[low]] =
                static_cast<uint16_t>(numbers[counts]);
        }
    }

    for (int32_t face = 1; face <= 6; ++face) {
        for (int32_t m = 0; m < kMultisets; ++m) {
            const uint32_t counts = multisets[static_cast<size_t>(m)];
            const int32_t matching = CountOfFace(counts, face);
            const uint32_t others = kRollsOf[static_cast<size_t>(Size(counts) - matching)];
            tables.Matches[static_cast<size_t>((face - 1) * kMultisets + m)] =
                matching == 0 ? 0
                              : static_cast<uint16_t>(others | static_cast<uint32_t>(matching)
                                                                   << kMatchShift);
        }
    }

    for (int32_t i = 0; i < kMarginLookups; ++i) {
        const int32_t margin = std::clamp(i - kMarginLookupOffset, kLowestMargin, kHighestMargin);
        tables.RowOfMargin[static_cast<size_t>(i)] = (margin - kLowestMargin) * kMultisets;
    }

    int32_t row = 0;
    for (size_t kind = 0; kind < kByMargin.size(); ++kind) {
        tables.FirstChoice[kind] = row * kMultisets;
        tables.MarginStep[kind] = kByMargin[kind] ? kMultisets : 0;
        const int32_t rows = kByMargin[kind] ? kMargins : 1;
        for (int32_t r = 0; r < rows; ++r, ++row) {
            for (int32_t m = 0; m < kMultisets; ++m) {
                const Choice choice = WorkOutChoice(multisets[static_cast<size_t>(m)],
                                                    static_cast<int32_t>(kind), kLowestMargin + r);
                tables.Choices[static_cast<size_t>(row * kMultisets + m)] = {
                    static_cast<uint16_t>(kRollsOf[static_cast<size_t>(choice.DiceLeft)]),
                    static_cast<uint16_t>(choice.Add)};
            }
        }
    }
}

}  // namespace

const Tables& Get() {
    // Static storage starts zeroed; the guarded initialisation of `filled` fills the tables
    // exactly once, and every thread that gets past it sees them filled.
    static Tables tables;
    [[maybe_unused]] static const bool filled = (Fill(tables), true);
    return tables;
}

namespace {

uint16_t MultisetOfSix(const Tables& tables, uint32_t high, uint32_t low) {
    return tables.MultisetOfHalves[tables.HalfHigh[high] + tables.HalfLow[low]];
}

// The multiset of a roll of all the dice in play (a turn's or a pass's first), `bound` = 6^dice.
// Inlined by force: called out of line, the generator's state would leave the registers of the
// turn's loop.
[[gnu::always_inline]] inline uint16_t RollAll(const Tables& tables, uint32_t bound, Random& rng) {
    if (bound == kRollsOf[kMaxCup]) {
        const auto [high, low] = rng.BelowSplit(kRollsOf[kHalfCup], kRollsOf[kHalfCup]);
        return MultisetOfSix(tables, high, low);
    }
    return tables.MultisetOfRoll[rng.BoundPlusBelow(bound)];
}

}  // namespace

Choice ChoiceFor(int32_t kind, int64_t margin, int32_t n, uint32_t number) {
    const Tables& tables = Get();
    const size_t k = KindIndex(kind);
    const auto row = std::clamp<int64_t>(margin, kLowestMargin, kHighestMargin) - kLowestMargin;
    const uint32_t half = kRollsOf[kHalfCup];
    const uint16_t multiset =
        n == kMaxCup ? MultisetOfSix(tables, number / half, number % half)
                     : tables.MultisetOfRoll[kRollsOf[static_cast<size_t>(n)] + number];
    const auto index = tables.FirstChoice[k] + tables.MarginStep[k] * row + multiset;
    const ChoiceEntry entry = tables.Choices[static_cast<size_t>(index)];
    int32_t left = 0;
    while (kRollsOf[static_cast<size_t>(left)] < entry.Rolls) {
        ++left;
    }
    return {entry.Add, left};
}

}  // namespace turn_tables

int32_t PlayTurnSum(int32_t kind, int32_t limit, int32_t dice, Random& rng) {
    using namespace turn_tables;
    uint32_t bound = kRollsOf[static_cast<size_t>(std::clamp(dice, 0, kMaxCup))];
    if (bound == 1) {
        return 0;
    }
    const Tables& tables = Get();
    const size_t k = KindIndex(kind);
    const ChoiceEntry* const rows = tables.Choices.data() + tables.FirstChoice[k];
    const int32_t step = tables.MarginStep[k];
    // A copy keeps the generator's state in registers for the turn.
    Random local = rng;
    int32_t sum = 0;
    // Each roll: one draw, one multiply, the multiset, the choice, and from it 6^(dice left). Only
    // the first roll can have every die in the cup.
    const auto take = [&](const ChoiceEntry* row, uint16_t multiset) {
        const ChoiceEntry choice = row[multiset];
        sum += choice.Add;
        bound = choice.Rolls;
    };
    const auto roll = [&](const ChoiceEntry* row) {
        take(row, tables.MultisetOfRoll[local.BoundPlusBelow(bound)]);
    };
    if (step == 0) {
        take(rows, RollAll(tables, bound, local));
        while (bound != 1) {
            roll(rows);
        }
    } else {
        // The row goes by the margin sum - limit. Limits far outside the game's own are clamped
        // first: they give the same rows and keep the margin inside the lookup.
        const int32_t* const rowOf = tables.RowOfMargin.data() + kMarginLookupOffset -
                                     std::clamp(limit, -kLimitClamp, kLimitClamp);
        const auto rowNow = [&] { return rows + rowOf[sum]; };
        take(rowNow(), RollAll(tables, bound, local));
        while (bound != 1) {
            roll(rowNow());
        }
    }
    rng = local;
    return sum;
}

int32_t CollectedDice(int32_t face, int32_t dice, Random& rng) {
    using namespace turn_tables;
    dice = std::clamp(dice, 0, kMaxCup);
    if (face < 1 || face > 6 || dice == 0) {
        return 0;
    }
    const Tables& tables = Get();
    const uint16_t* const matches = tables.Matches.data() + (face - 1) * kMultisets;
    const uint32_t allDice = kRollsOf[static_cast<size_t>(dice)];
    constexpr uint32_t kBoundMask = (1u << kMatchShift) - 1;
    Random local = rng;
    int32_t total = 0;
    // A pass ends at a roll without the face (bound 0), which ends the collection, or when every
    // die is set aside (bound 1), which starts another pass.
    uint32_t bound = 1;
    while (bound == 1) {
        uint32_t entry = matches[RollAll(tables, allDice, local)];
        total += static_cast<int32_t>(entry >> kMatchShift);
        bound = entry & kBoundMask;
        while (bound > 1) {
            entry = matches[tables.MultisetOfRoll[local.BoundPlusBelow(bound)]];
            total += static_cast<int32_t>(entry >> kMatchShift);
            bound = entry & kBoundMask;
        }
    }
    rng = local;
    return total;
}

}  // namespace vandrel
