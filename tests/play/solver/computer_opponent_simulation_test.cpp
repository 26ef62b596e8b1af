// Games against the computer played through the play model, die by die: the computer's seat asks
// the move suggestion as the opponent window does, the other seat plays the best choice by the
// solver's tables. They win as often as the solver expects.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <utility>

#include "play/analysis/decision_grade.h"
#include "play/solver/best_response_solution.h"
#include "play/solver/position_values.h"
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

class Table {
public:
    Table(const BestResponseSolution& solution, const RuleSettings& settings, uint64_t seed)
        : solution_(solution), settings_(settings), random_(seed) {}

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
        const bool decided = book.SeatTotal(seat) < 0;
        const TurnTables* tables = computer || decided
                                       ? nullptr
                                       : &TablesAt(book.SeatTotal(seat), book.SeatTotal(1 - seat));
        for (;;) {
            EXPECT_EQ(RollDice(turn, settings_, random_), Refusal::None);
            Proposal proposal = Proposal::Nothing;
            if (tables == nullptr) {
                proposal = Suggest(turn, settings_);
            } else {
                const auto choices =
                    ValueChoices(solution_.Rules(), *tables, PositionOf(turn, settings_));
                proposal = PlayChoice(turn, settings_, BestChoice(choices));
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
            entry->second = solution_.Tables(own, other);
        }
        return entry->second;
    }

    const BestResponseSolution& solution_;
    RuleSettings settings_;
    Random random_;
    std::map<std::pair<int32_t, int32_t>, TurnTables> tables_;
};

void ExpectWinsAsSolved(const TurnRules& rules, int32_t start, double quickGames, uint64_t seed) {
    SCOPED_TRACE(testing::Message() << rules.Dice << " dice, " << rules.Rolls << " rolls, limit "
                                    << rules.Limit << ", start " << start);
    RuleSettings settings;
    settings.DiceCount = rules.Dice;
    settings.MaxRolls = rules.Rolls;
    settings.Limit = rules.Limit;
    settings.StartPoints = start;
    settings.PlayerCount = 2;
    settings.ComputerPlays = 1;
    const BestResponseSolution solution(rules, start);
    Table table(solution, settings, seed);
    // The best seat moving first, then the computer moving first.
    for (const int32_t computerSeat : {1, 0}) {
        simulation::Tally wins;
        while (wins.Count < GamesToPlay(quickGames)) {
            wins.Add(table.BestSeatWins(computerSeat) ? 1.0 : 0.0);
        }
        const double expected = computerSeat == 1
                                    ? solution.WinChance(start, start)
                                    : 1.0 - solution.SuggestionWinChance(start, start);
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

}  // namespace
}  // namespace vandrel
