// Games against the computer played through the play model, die by die: the computer's seat asks
// the move suggestion as the opponent window does (or plays a strategy kind, or best play), the
// other seat plays the best choice by the solver's tables. They win as often as the solver
// expects.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "engine/strategies.h"
#include "play/analysis/decision_grade.h"
#include "play/solver/best_response_solution.h"
#include "play/solver/opponent_play.h"
#include "play/solver/position_values.h"
#include "play/solver/solver_cache.h"
#include "play/suggestion.h"
#include "play/write_down.h"
#include "simulation.h"

namespace vandrel {
namespace {

// VANDREL_SIMULATED_GAMES sets how many games each case plays; the long run uses far more.
double GamesToPlay(double quick) {
    const char* games = std::getenv("VANDREL_SIMULATED_GAMES");
    return games != nullptr ? std::atof(games) : quick;
}

// What the best seat plays against: a fixed play's best response, or best play's own solution.
struct Solutions {
    Opponent opponent;
    std::shared_ptr<const BestResponseSolution> response;  // a fixed play
    std::shared_ptr<const TwoSeatSolution> both;           // best play

    TurnTables Tables(int32_t own, int32_t other) const {
        return response ? response->Tables(own, other) : both->Tables(own, other);
    }
};

class Table {
public:
    Table(const Solutions& solutions, const RuleSettings& settings, uint64_t seed)
        : solutions_(solutions),
          rules_(TurnRulesOf(settings)),
          settings_(settings),
          random_(seed) {}

    // One game; true when the best seat wins. The computer sits at `computerSeat`, and seat 0
    // moves first.
    bool BestSeatWins(int32_t computerSeat) {
        std::array<SeatTurn, 2> turns;
        ScoreBook book;
        for (int32_t seat = 0; seat < 2; ++seat) {
            book.StartColumn(seat, settings_.StartPoints);
        }
        for (SeatTurn& turn : turns) {
            NewGame(turn, settings_);
        }
        for (int32_t seat = 0;; seat = 1 - seat) {
            PlayTurn(turns[static_cast<size_t>(seat)], seat, seat == computerSeat, book);
            if (turns[static_cast<size_t>(seat)].GameOver) {
                return seat == computerSeat;
            }
        }
    }

private:
    void PlayTurn(SeatTurn& turn, int32_t seat, bool computer, ScoreBook& book) {
        // A seat pushed below zero is out at the end of this turn, whatever it does.
        const int32_t own = book.SeatTotal(seat);
        const int32_t other = book.SeatTotal(1 - seat);
        const bool decided = own < 0;
        const TurnTables* tables = computer || decided ? nullptr : &TablesAt(own, other);
        for (;;) {
            EXPECT_EQ(RollDice(turn, settings_, random_), Refusal::None);
            Proposal proposal = Proposal::Nothing;
            const TurnPosition position = PositionOf(turn, settings_);
            if (tables != nullptr) {
                proposal = PlayChoice(turn, settings_,
                                      BestChoice(ValueChoices(rules_, *tables, position)));
            } else if (solutions_.opponent == Opponent::Suggestion()) {
                proposal = Suggest(turn, settings_);
            } else {
                const uint32_t set = OpponentChoice(rules_, solutions_.opponent,
                                                    solutions_.both.get(), own, other, position);
                proposal = PlayChoice(turn, settings_, ChoiceValue{set, 0.0});
            }
            if (proposal == Proposal::WriteDown &&
                WriteDown(turn, settings_, seat, book, computer).turnEnded) {
                EndTurn(turn);
                return;
            }
        }
    }

    const TurnTables& TablesAt(int32_t own, int32_t other) {
        auto [entry, added] = tables_.try_emplace({own, other});
        if (added) {
            entry->second = solutions_.Tables(own, other);
        }
        return entry->second;
    }

    const Solutions& solutions_;
    TurnRules rules_;
    RuleSettings settings_;
    Random random_;
    std::map<std::pair<int32_t, int32_t>, TurnTables> tables_;
};

void ExpectWinsAsSolved(const TurnRules& rules, int32_t start, double quickGames, uint64_t seed,
                        const Opponent& opponent = Opponent::Suggestion()) {
    SCOPED_TRACE(testing::Message()
                 << rules.Dice << " dice, " << rules.Rolls << " rolls, limit " << rules.Limit
                 << ", start " << start << ", opponent " << OpponentName(opponent));
    RuleSettings settings;
    settings.DiceCount = rules.Dice;
    settings.MaxRolls = rules.Rolls;
    settings.Limit = rules.Limit;
    settings.StartPoints = start;
    settings.PlayerCount = 2;
    settings.ComputerPlays = 1;
    Solutions solutions{opponent, nullptr, nullptr};
    if (opponent.IsFixed()) {
        solutions.response = SolvedAgainstComputer(rules, start, opponent);
    }
    solutions.both = SolvedForTwoSeats(rules, start);
    const OpponentStrength strength = StrengthOf(rules, opponent, start);
    Table table(solutions, settings, seed);
    // The best seat moving first, then the computer moving first.
    for (const int32_t computerSeat : {1, 0}) {
        simulation::Tally wins;
        while (wins.Count < GamesToPlay(quickGames)) {
            wins.Add(table.BestSeatWins(computerSeat) ? 1.0 : 0.0);
        }
        const double expected =
            computerSeat == 1 ? strength.bestFirst : 1.0 - strength.opponentFirst;
        EXPECT_NEAR(wins.Mean(), expected, 3 * wins.StandardError())
            << wins.Count << " games, computer at seat " << computerSeat;
    }
}

TEST(ComputerOpponentSimulation, DefaultRules) {
    ExpectWinsAsSolved(TurnRules{6, 6, 30}, 30, 3000, 41);
}

// Where best play against the computer wins clearly more often than against best play.
TEST(ComputerOpponentSimulation, ThreeDiceLimitTen) {
    ExpectWinsAsSolved(TurnRules{3, 10, 10}, 8, 20000, 42);
}

// Every other opponent the computer can play, each seat moving first: a strategy kind, or best
// play against best play.
TEST(ComputerOpponentSimulation, EveryOpponentAtTheDefaultRules) {
    for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
        ExpectWinsAsSolved(TurnRules{6, 6, 30}, 30, 1500, 50 + static_cast<uint64_t>(kind),
                           Opponent::Strategy(kind));
    }
    ExpectWinsAsSolved(TurnRules{6, 6, 30}, 30, 1500, 49, Opponent::Best());
}

TEST(ComputerOpponentSimulation, EveryOpponentWhereTheLimitIsLow) {
    for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
        ExpectWinsAsSolved(TurnRules{3, 4, 10}, 8, 3000, 60 + static_cast<uint64_t>(kind),
                           Opponent::Strategy(kind));
    }
    ExpectWinsAsSolved(TurnRules{3, 4, 10}, 8, 3000, 59, Opponent::Best());
}

}  // namespace
}  // namespace vandrel
