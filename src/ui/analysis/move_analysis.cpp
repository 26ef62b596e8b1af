/*
 * Grades players' decisions against the best choice, proposes that choice, and reports on a
 * finished one-player game. ApproveDecision captures the position before the move and asks
 * TablesFor for values: one-player tables are solved on the spot, two-seat tables on a worker
 * thread. Decisions made before those are ready queue in waiting_ until TakeTwoSeatSolution grades
 * them. Show adds each graded cost to the seat's total in lost_, which ReportGame reads at the
 * end. A sitting number per seat lets the queue drop decisions that belong to an earlier game or
 * player.
 */
#include "ui/analysis/move_analysis.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <exception>

#include "play/game_mode.h"
#include "play/score_book.h"
#include "play/solver/position_values.h"
#include "play/solver/solver_cache.h"
#include "play/write_down.h"
#include "support/message_service.h"
#include "ui/session/game_session.h"
#include "ui/session/score_sheet_model.h"

namespace vandrel {

namespace {}  // namespace

MoveAnalysis::MoveAnalysis(GameSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    connect(&solving_, &QFutureWatcher<TwoSeatValues>::finished, this,
            &MoveAnalysis::TakeTwoSeatSolution);
    // The total restarts at zero, and the new sitting number makes decisions still queued from the
    // previous game stale.
    connect(&session_, &GameSession::newGameStarted, this, [this](int seat) {
        lost_.resize(std::max(lost_.size(), static_cast<std::size_t>(seat) + 1));
        lost_[static_cast<std::size_t>(seat)] = 0.0;
        NextSitting(seat);
        emit gradeCleared(seat);
    });
    connect(&session_, &GameSession::turnChanged, this, [this](int seat) {
        if (session_.ComputerPlays(seat)) {
            NextSitting(seat);
        }
    });
    connect(&session_, &GameSession::gameLost, this, &MoveAnalysis::ReportGame);
}

// Blocks until a running solve has ended, so that none outlives this object.
MoveAnalysis::~MoveAnalysis() {
    solving_.waitForFinished();
}

void MoveAnalysis::SetGrading(bool on) {
    grading_ = on;
    if (!on) {
        // A solve already running is not stopped; its values are still kept when it finishes, with
        // no decision left to grade.
        waiting_.clear();
        for (int32_t seat = 0; seat < session_.SeatCount(); ++seat) {
            emit gradeCleared(seat);
        }
    } else if (TwoSeats()) {
        // Ready, most likely, before the first decision, which the first seat makes.
        StartTwoSeatSolving(MeasureOf(session_.Settings(), 0));
    }
}

double MoveAnalysis::LostToDecisions(int32_t seat) const {
    const auto index = static_cast<std::size_t>(seat);
    return index < lost_.size() ? lost_[index] : 0.0;
}

uint32_t MoveAnalysis::Sitting(int32_t seat) const {
    const auto index = static_cast<std::size_t>(seat);
    return index < sittings_.size() ? sittings_[index] : 0u;
}

// A queued decision carries the number current when it was made. One queued in sitting 1 is
// dropped if the seat has reached 2 by the time the values arrive.
void MoveAnalysis::NextSitting(int32_t seat) {
    const auto index = static_cast<std::size_t>(seat);
    sittings_.resize(std::max(sittings_.size(), index + 1));
    ++sittings_[index];
}

bool MoveAnalysis::TwoSeats() const {
    return SeatsInPlay(session_.Settings()) == 2;
}

int32_t MoveAnalysis::Points(int32_t seat) const {
    return PointsAtTurnStart(session_.Book(), session_.Settings(), seat);
}

// An empty result with two seats may mean that a solve has just been started or is still running;
// callers tell this from solvingUntaken_. One-player values are solved before returning, so the
// caller waits for them.
std::optional<TurnTables> MoveAnalysis::TablesFor(DecisionMeasure measure, int32_t own,
                                                  int32_t other) {
    const RuleSettings& settings = session_.Settings();
    const TurnRules rules = TurnRulesOf(settings);
    if (measure == DecisionMeasure::OnePlayer && !values_.Covers(measure, rules, own, other)) {
        values_.Solve(measure, rules, std::max({own, other, settings.StartPoints}));
    }
    std::optional<TurnTables> tables = values_.Tables(measure, rules, own, other);
    // Below zero, or rules that cannot be solved, leave nothing to solve for.
    if (!tables && measure != DecisionMeasure::OnePlayer && AreSolvable(rules) && own >= 0 &&
        other >= 0) {
        StartTwoSeatSolving(measure);
    }
    return tables;
}

void MoveAnalysis::StartTwoSeatSolving(DecisionMeasure measure) {
    // Stays set from the start of a solve until its result is taken, not merely until the worker
    // ends. A second setFuture in between would replace the future whose result is still awaited.
    if (solvingUntaken_) {
        return;
    }
    const RuleSettings& settings = session_.Settings();
    const TurnRules rules = TurnRulesOf(settings);
    if (!AreSolvable(rules)) {
        return;
    }
    // The values must reach the highest score in play: with a start of 30 and seats at 42 and 17,
    // the solve goes up to 42.
    int32_t most = settings.StartPoints;
    for (int32_t seat = 0; seat < std::min(session_.SeatCount(), 2); ++seat) {
        most = std::max(most, Points(seat));
    }
    const bool againstComputer = measure == DecisionMeasure::AgainstComputer;
    solvingUntaken_ = true;
    // Rules and limits are captured by value, so the worker never reads the session while the game
    // goes on.
    solving_.setFuture(QtConcurrent::run([rules, most, againstComputer] {
        return againstComputer ? TwoSeatValues{nullptr, SolvedAgainstComputer(rules, most)}
                               : TwoSeatValues{SolvedForTwoSeats(rules, most), nullptr};
    }));
}

void MoveAnalysis::TakeTwoSeatSolution() {
    // Cleared before the queue is graded, because TablesFor may start another solve below and set
    // it again; the loop relies on that to requeue a decision.
    solvingUntaken_ = false;
    try {
        // result() rethrows what the worker threw, which is why it stands inside the try block.
        TwoSeatValues solved = solving_.result();
        if (solved.bothBest) {
            values_.Keep(std::move(solved.bothBest));
        }
        if (solved.againstComputer) {
            values_.Keep(std::move(solved.againstComputer));
        }
    } catch (const std::exception&) {
        // Without values nothing waiting can be graded.
        for (const Decided& decided : waiting_) {
            emit gradeCleared(decided.seat);
        }
        waiting_.clear();
        return;
    }
    // The queue is moved out first, since the loop may push decisions back into waiting_ while it
    // iterates.
    std::vector<Decided> waiting;
    waiting.swap(waiting_);
    for (const Decided& decided : waiting) {
        if (decided.sitting != Sitting(decided.seat)) {
            emit gradeCleared(decided.seat);
            continue;
        }
        const std::optional<TurnTables> tables =
            TablesFor(decided.measure, decided.own, decided.other);
        const std::optional<DecisionGrade> grade = tables ? Grade(decided, *tables) : std::nullopt;
        if (grade) {
            Show(decided, *grade);
        } else if (solvingUntaken_) {
            // The rules or the opponent changed meanwhile: solved again.
            waiting_.push_back(decided);
        } else {
            emit gradeCleared(decided.seat);
        }
    }
}

// Values the choices open in the position and compares the one made, given by its setAside, with
// the best. An empty result means there was nothing to decide.
std::optional<DecisionGrade> MoveAnalysis::Grade(const Decided& decided,
                                                 const TurnTables& tables) const {
    const std::vector<ChoiceValue> choices =
        ValueChoices(TurnRulesOf(session_.Settings()), tables, decided.position);
    return GradeDecision(choices, decided.setAside, ScaleOf(UnitOf(decided.measure)));
}

// Adds to the seat's total as well as announcing the grade, so it must run just once per decision.
void MoveAnalysis::Show(const Decided& decided, const DecisionGrade& grade) {
    lost_.resize(std::max(lost_.size(), static_cast<std::size_t>(decided.seat) + 1));
    lost_[static_cast<std::size_t>(decided.seat)] += grade.cost;
    emit graded(decided.seat, ShownGrade{grade, UnitOf(decided.measure),
                                         ChoiceText(decided.position, grade.best)});
}

// Plays the best choice on the dice passed in, while the position valued is the session's own
// turn. Without a result the caller has to find its proposal elsewhere.
std::optional<Proposal> MoveAnalysis::Propose(int32_t seat, SeatTurn& dice) {
    if (!optimalSuggestion_) {
        return std::nullopt;
    }
    const RuleSettings& settings = session_.Settings();
    const std::optional<TurnTables> tables =
        TablesFor(MeasureOf(settings, seat), Points(seat), Points(NextSeat(seat, settings)));
    if (!tables) {
        // The two-seat values are still being solved: the move suggestion stands in.
        return std::nullopt;
    }
    const std::vector<ChoiceValue> choices =
        ValueChoices(TurnRulesOf(settings), *tables, PositionOf(session_.Turn(seat), settings));
    if (choices.empty()) {
        return std::nullopt;
    }
    return PlayChoice(dice, settings, BestChoice(choices));
}

// Called before the move is carried out. Returns false only if the tutor's question about a large
// mistake sends the player back; a decision that cannot be graded yet is let through.
bool MoveAnalysis::ApproveDecision(int32_t seat, Decision decision) {
    if (!grading_ && !tutor_) {
        return true;
    }
    const RuleSettings& settings = session_.Settings();
    const SeatTurn& turn = session_.Turn(seat);
    // A snapshot, because grading may happen after the game has moved on. A setAside of 0 stands
    // for writing down.
    Decided decided{seat,
                    PositionOf(turn, settings),
                    decision == Decision::RollAgain ? OpenChoice(turn, settings) : 0u,
                    Points(seat),
                    Points(NextSeat(seat, settings)),
                    MeasureOf(settings, seat),
                    Sitting(seat)};
    if (decision == Decision::RollAgain && decided.setAside == 0) {
        return true;  // the roll is refused: nothing decided
    }
    const std::optional<TurnTables> tables = TablesFor(decided.measure, decided.own, decided.other);
    if (!tables) {
        // Graded when the values are ready, if it is a decision at all.
        if (grading_ && solvingUntaken_ && Grade(decided, TurnTables{})) {
            waiting_.push_back(decided);
            emit gradePending(seat);
        }
        return true;
    }
    const std::optional<DecisionGrade> grade = Grade(decided, *tables);
    if (!grade) {
        return true;
    }
    // Asked before Show, so a withdrawn decision adds nothing to the total.
    if (tutor_ && grade->verdict == Verdict::LargeMistake &&
        session_.Messages().AskBetween(WarningText(grade->cost, UnitOf(decided.measure),
                                                   ChoiceText(decided.position, grade->best)),
                                       QStringLiteral("Zurück"), QStringLiteral("Trotzdem"))) {
        return false;
    }
    if (grading_) {
        Show(decided, *grade);
    }
    return true;
}

// Reports only with grading on and a person alone in the game. The expected turns are those from
// the starting points, to match a total collected since the game began.
void MoveAnalysis::ReportGame(int seat, int turns) {
    const RuleSettings& settings = session_.Settings();
    if (!grading_ || TwoSeats() || session_.ComputerPlays(seat)) {
        return;
    }
    const TurnRules rules = TurnRulesOf(settings);
    if (!AreSolvable(rules)) {
        return;
    }
    const auto solution = SolvedForOnePlayer(rules, settings.StartPoints);
    session_.Messages().ShowInformation(GameReportText(
        turns, solution->ExpectedTurns(settings.StartPoints), LostToDecisions(seat)));
}

}  // namespace vandrel
