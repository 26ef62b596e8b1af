#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "play/analysis/decision_grade.h"
#include "play/analysis/decision_measure.h"
#include "play/solver/best_response_solution.h"
#include "play/solver/two_seat_solution.h"
#include "ui/analysis/grade_text.h"
#include "ui/session/move_advisor.h"

namespace vandrel {

class GameSession;

// A graded decision of a person's seat, as the panel shows it.
struct ShownGrade {
    DecisionGrade grade;
    ValueUnit unit = ValueUnit::Turns;
    QString bestChoice;  // the best choice in words
};

// The exact analysis at the play panels: "Vorschlag" playing the best choice, the grading of a
// person's decisions against the best one with an optional warning before a large mistake, and
// the report after a one-player game. The one-player values are solved on the window thread
// (well under a second, once per rule setting); the two-seat values take longer and are solved
// in the background: decisions made meanwhile are graded when they are ready. Against the
// computer, whose play is the move suggestion, the values are those of best play against that
// play; between two people, of both seats playing best.
class MoveAnalysis : public QObject, public MoveAdvisor {
    Q_OBJECT

public:
    explicit MoveAnalysis(GameSession& session, QObject* parent = nullptr);
    // Waits for a background solving still running.
    ~MoveAnalysis() override;

    void SetOptimalSuggestion(bool on) { optimalSuggestion_ = on; }
    void SetGrading(bool on);
    void SetTutor(bool on) { tutor_ = on; }

    std::optional<Proposal> Propose(int32_t seat, SeatTurn& dice) override;
    bool ApproveDecision(int32_t seat, Decision decision) override;

    // What the seat's graded decisions cost in its current game.
    double LostToDecisions(int32_t seat) const;

signals:
    void graded(int seat, const vandrel::ShownGrade& grade);
    // The seat's decision waits for the background solving.
    void gradePending(int seat);
    // Nothing to show at the seat (a new game, grading switched off).
    void gradeCleared(int seat);

private:
    struct Decided {
        int32_t seat = 0;
        TurnPosition position;
        uint32_t setAside = 0;
        int32_t own = 0;
        int32_t other = 0;
        DecisionMeasure measure = DecisionMeasure::OnePlayer;
        uint32_t sitting = 0;
    };

    // Solved values for two seats: one of the two kinds, as the background solving found them.
    struct TwoSeatValues {
        std::shared_ptr<const TwoSeatSolution> bothBest;
        std::shared_ptr<const BestResponseSolution> againstComputer;
    };

    bool TwoSeats() const;
    // Counts the seat's new games and the computer's taking it over (the demo): a decision
    // still waiting for its values from an earlier sitting is no longer the seat's to see.
    uint32_t Sitting(int32_t seat) const;
    void NextSitting(int32_t seat);
    // The seat's points at the start of its turn (the last total in its column), and the other
    // seat's.
    int32_t Points(int32_t seat) const;
    // The values of the seat's turn now; nothing while the two-seat values are being solved or
    // when the position has no value (a seat already below zero).
    std::optional<TurnTables> TablesFor(DecisionMeasure measure, int32_t own, int32_t other);
    std::optional<DecisionGrade> Grade(const Decided& decided, const TurnTables& tables) const;
    void Show(const Decided& decided, const DecisionGrade& grade);
    void StartTwoSeatSolving(DecisionMeasure measure);
    void TakeTwoSeatSolution();
    void ReportGame(int32_t seat, int32_t turns);

    GameSession& session_;
    bool optimalSuggestion_ = false;
    bool grading_ = false;
    bool tutor_ = false;
    DecisionValues values_;
    QFutureWatcher<TwoSeatValues> solving_;
    // Started, and its values not yet taken: decisions made meanwhile wait for them.
    bool solvingUntaken_ = false;
    std::vector<Decided> waiting_;
    std::vector<double> lost_;
    std::vector<uint32_t> sittings_;
};

}  // namespace vandrel
