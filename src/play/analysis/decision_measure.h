#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/rule_settings.h"
#include "play/analysis/decision_grade.h"
#include "play/score_book.h"
#include "play/solver/best_response_solution.h"
#include "play/solver/one_player_solution.h"
#include "play/solver/opponent.h"
#include "play/solver/turn_rules.h"
#include "play/solver/turn_tables.h"
#include "play/solver/two_seat_solution.h"

namespace vandrel {

// What the values of a mode mean: expected finished turns with one player, the chance to win
// with two seats.
enum class ValueUnit : uint8_t {
    Turns,
    WinChance,
};

// Where a decision counts as best or as a large mistake in each unit: half a shown digit, and a
// quarter of a turn or two points of win chance.
GradeScale ScaleOf(ValueUnit unit);

// Which solution values a seat's decisions: alone, the expected turns of best play; between two
// people, the win chance with both seats playing best; against the computer, whose play is a
// fixed play (the move suggestion, or a strategy kind), the win chance of best play against that
// play; against a computer playing best, both seats playing best again.
enum class DecisionMeasure : uint8_t {
    OnePlayer,
    BothBest,
    AgainstComputer,
};

DecisionMeasure MeasureOf(const RuleSettings& rules, int32_t seat,
                          const Opponent& opponent = Opponent::Suggestion());
ValueUnit UnitOf(DecisionMeasure measure);

// The seat's points at the start of its turn: the last total of its column, the start points
// while its column holds none.
int32_t PointsAtTurnStart(const ScoreBook& book, const RuleSettings& rules, int32_t seat);

// The solutions that value decisions, as far as they have been solved, kept to be asked again.
class DecisionValues {
public:
    // `opponent`: the computer opponent's fixed play that the measure AgainstComputer answers.
    explicit DecisionValues(const Opponent& opponent = Opponent::Suggestion())
        : opponent_(opponent) {}

    // The values of a turn of the seat to move with `own` points against `other` (alone: its own
    // again). Nothing when the rules cannot be solved or valued (OnePlayerSolution::ValuesHold),
    // when a seat is below zero (the game is decided whatever the seat does), or when no kept
    // solution covers the points yet.
    std::optional<TurnTables> Tables(DecisionMeasure measure, const TurnRules& rules, int32_t own,
                                     int32_t other) const;

    // Whether a kept solution covers the points, so that Tables needs no solving.
    bool Covers(DecisionMeasure measure, const TurnRules& rules, int32_t own, int32_t other) const;

    // Solves what Tables needs up to `mostPoints` through the process's solver cache, on the
    // calling thread: for two seats up to a second. Nothing for rules that cannot be solved.
    void Solve(DecisionMeasure measure, const TurnRules& rules, int32_t mostPoints);

    // Keeps a solution solved elsewhere (in the background).
    void Keep(std::shared_ptr<const TwoSeatSolution> solution);
    void Keep(std::shared_ptr<const BestResponseSolution> solution);

    // The kept solutions, null where none is kept yet.
    const std::shared_ptr<const OnePlayerSolution>& OnePlayer() const { return onePlayer_; }
    const std::shared_ptr<const TwoSeatSolution>& BothBest() const { return bothBest_; }
    const std::shared_ptr<const BestResponseSolution>& AgainstComputer() const {
        return againstComputer_;
    }

private:
    Opponent opponent_;
    std::shared_ptr<const OnePlayerSolution> onePlayer_;
    std::shared_ptr<const TwoSeatSolution> bothBest_;
    std::shared_ptr<const BestResponseSolution> againstComputer_;
};

}  // namespace vandrel
