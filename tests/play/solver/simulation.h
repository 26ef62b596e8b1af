#pragma once

// Whole one-player games at the play panel's rules, die by die, with the best choice looked up
// in the solver's tables or with the move suggestion.

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/random.h"
#include "panel_turn.h"
#include "play/solver/one_player_solution.h"
#include "play/solver/position_values.h"

namespace vandrel::simulation {

enum class Play { kBest, kSuggestion };

struct Tally {
    double Count = 0.0;
    double Sum = 0.0;
    double SquareSum = 0.0;

    void Add(double x) {
        Count += 1.0;
        Sum += x;
        SquareSum += x * x;
    }
    double Mean() const { return Sum / Count; }
    double StandardError() const {
        const double variance = (SquareSum - Sum * Sum / Count) / (Count - 1.0);
        return std::sqrt(variance / Count);
    }
};

class Player {
public:
    Player(const OnePlayerSolution& solution, Play play, uint64_t seed)
        : solution_(solution), rules_(solution.Rules()), play_(play), random_(seed) {}

    // One phase: roll, decide, until the decision is to write down. Returns the position then.
    TurnPosition PlayPhase(int32_t points, bool collecting, int32_t n) {
        TurnPosition position{collecting, n, 0, {}, 0};
        for (;;) {
            ++position.RollCount;
            for (int32_t die = 0; die < rules_.Dice; ++die) {
                if (!(position.Locked >> die & 1u)) {
                    position.Faces[static_cast<size_t>(die)] = random_.Face();
                }
            }
            const uint32_t set = Decide(points, position);
            if (set == 0) {
                return position;
            }
            position.Locked |= set;
        }
    }

    // One turn; returns what it costs the player.
    int32_t PlayTurn(int32_t points) {
        const TurnPosition summed = PlayPhase(points, false, 0);
        int32_t sum = 0;
        for (int32_t die = 0; die < rules_.Dice; ++die) {
            sum += summed.Faces[static_cast<size_t>(die)];
        }
        if (sum <= rules_.Limit) {
            return rules_.Limit - sum;
        }
        const int32_t n = sum - rules_.Limit;
        const TurnPosition collected = PlayPhase(points, true, n);
        int32_t count = 0;
        for (int32_t die = 0; die < rules_.Dice; ++die) {
            count += collected.Faces[static_cast<size_t>(die)] == n ? 1 : 0;
        }
        return n * count;
    }

    // Finished turns of one game, and the loss of its first turn.
    int32_t PlayGame(int32_t start, int32_t& firstLoss) {
        int32_t points = start;
        int32_t turns = 0;
        while (points >= 0) {
            const int32_t loss = PlayTurn(points);
            firstLoss = turns == 0 ? loss : firstLoss;
            points -= loss;
            ++turns;
        }
        return turns;
    }

private:
    uint32_t Decide(int32_t points, const TurnPosition& position) {
        if (play_ == Play::kSuggestion) {
            return panel::SuggestedSetAside(rules_, position.Faces, position.Locked,
                                            position.RollCount, position.Collecting,
                                            position.CollectNumber);
        }
        const auto choices = ValueChoices(rules_, solution_.Tables(points), position);
        return BestChoice(choices).SetAside;
    }

    const OnePlayerSolution& solution_;
    TurnRules rules_;
    Play play_;
    Random random_;
};

}  // namespace vandrel::simulation
