#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vandrel {

// A choice after a roll, as far as the rest of the turn cares: how many dice of the cup are set
// aside and how many pips they show. Which dice of equal faces are taken changes nothing.
struct KeepOption {
    int32_t Count = 0;
    int32_t Pips = 0;
};

// One roll of the cup up to the order of the dice: how many dice show each face.
struct CupOutcome {
    double Probability = 0.0;
    int32_t Pips = 0;
    std::array<int32_t, 7> FaceCounts{};  // [f]: dice showing f, f = 1..6
    KeepOption Suggestion;                // what the move suggestion sets aside
    uint32_t FirstKeep = 0;               // this roll's keep options in CupOutcomes::Keeps()
    uint32_t KeepCount = 0;
    // Bit i: option i of CupOutcomes::OptionsOf(this cup size) is one of this roll's keeps.
    std::array<uint64_t, 2> Allows{};

    bool AllowsOption(size_t i) const { return (Allows[i >> 6] >> (i & 63) & 1u) != 0; }
};

// The most different things a full cup of six can keep: 1 to 5 dice, each count with every pip
// sum it can show.
inline constexpr size_t kMostKeepOptions = 80;

// Every roll of 1..6 dice with its probability and the different things a player can set aside
// from it while leaving at least one die in the cup; built once, shared by every solve.
class CupOutcomes {
public:
    static const CupOutcomes& Get();

    std::span<const CupOutcome> Of(int32_t cupSize) const;
    std::span<const KeepOption> KeepsOf(const CupOutcome& outcome) const {
        return std::span(keeps_).subspan(outcome.FirstKeep, outcome.KeepCount);
    }
    // Everything any roll of a cup of this size could keep, ordered by count, then pips.
    std::span<const KeepOption> OptionsOf(int32_t cupSize) const;

private:
    CupOutcomes();

    std::array<std::vector<CupOutcome>, 7> bySize_;
    std::vector<KeepOption> keeps_;  // per roll ordered by count, then pips
    std::array<std::vector<KeepOption>, 7> optionsBySize_;
};

// The binomial odds that m of n dice show one given face: [n][m].
const std::array<std::array<double, 7>, 7>& OneFaceOdds();

}  // namespace vandrel
