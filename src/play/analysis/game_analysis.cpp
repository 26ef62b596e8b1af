#include "play/analysis/game_analysis.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "play/record/game_replay.h"
#include "play/solver/turn_rules.h"
#include "play/write_down.h"

namespace vandrel {

namespace {

// The walk through a record: the game replayed so far, the values of its seats and what the
// analysis found. Every value is in the perspective of a seat: alone the expected finished turns
// counting the current one, with two seats the chance to win.
class GameWalk {
public:
    GameWalk(const GameRecord& record, const Opponent& opponent)
        : record_(record), opponent_(opponent), game_(StartReplay(record)), values_(opponent) {}

    GameAnalysis Run();

private:
    const RuleSettings& Rules() const { return game_.Rules; }
    TurnRules SolverRules() const { return TurnRulesOf(game_.Rules); }
    const SeatTurn& Turn(int32_t seat) const { return game_.Turns[static_cast<size_t>(seat)]; }
    int32_t Own(int32_t seat) const { return PointsAtTurnStart(game_.Book, Rules(), seat); }
    int32_t Other(int32_t seat) const { return Own(NextSeat(seat, Rules())); }
    // The computer opponent: its play is what the values of two seats expect, it has none of its
    // own between its rolls.
    bool IsComputerOpponent(int32_t seat) const {
        return SeatsInPlay(Rules()) == 2 &&
               SeatDriver::Of(ReadMode(Rules()), seat).Who() == SeatDriver::Kind::Computer;
    }

    // The values of the seat's turn, solved when needed as the grade line solves them.
    std::optional<TurnTables> TablesOf(int32_t seat);
    // The seat's value when the game is decided whatever the seat does: below zero.
    std::optional<double> DecidedValue(int32_t seat) const;
    // The value of the seat to move before the first roll of its current phase.
    std::optional<double> PhaseStartValue(int32_t seat);
    // The value of the seat to move at the start of its turn, also for the computer opponent.
    std::optional<double> TurnStartValue(int32_t seat);
    // The value of the position just rolled, with best play from here.
    std::optional<double> RolledValue(int32_t seat);
    // Grades the decision about to be carried out at the seat (nothing set aside: writing down).
    std::optional<DecisionGrade> Decide(size_t event, int32_t seat, uint32_t setAside);

    void Begin(int32_t seat);
    void SetNow(int32_t seat, double value);
    void AddLuck(const AnalysedLuck& luck);
    void AddPoint(size_t events);
    // Points of the same turn share its width on the turn axis, in the order they came.
    void SpreadPointsOverTheirTurns();
    void Finish();
    void Restart();
    // Plays the event; false, with the reason kept, when it does not fit the game.
    bool Apply(size_t event, const RecordEvent& e);

    void OnRoll(size_t event, const RecordEvent& roll);
    void OnWriteDown(size_t event, const RecordEvent& writeDown);

    const GameRecord& record_;
    Opponent opponent_;
    ReplayedGame game_;
    DecisionValues values_;
    GameAnalysis result_;
    bool started_ = false;
    bool stopped_ = false;  // the game ended, or the seating changed
    bool replayFailed_ = false;
    std::vector<double> now_;
    // Each seat's costs and luck summed so far: in long double, so that a game of billions of
    // expected turns still adds up to its result.
    std::vector<long double> costs_;
    std::vector<long double> lucks_;
    // The computer opponent's turn in progress: its value at the turn's start and its last roll.
    std::optional<double> computerTurnStart_;
    std::array<int32_t, kMaxDice> computerFaces_{};
    uint32_t computerKept_ = 0;
};

std::optional<TurnTables> GameWalk::TablesOf(int32_t seat) {
    const DecisionMeasure measure = MeasureOf(Rules(), seat, opponent_);
    const TurnRules rules = SolverRules();
    const int32_t own = Own(seat);
    const int32_t other = Other(seat);
    if (!values_.Covers(measure, rules, own, other)) {
        values_.Solve(measure, rules, std::max({own, other, Rules().StartPoints}));
    }
    return values_.Tables(measure, rules, own, other);
}

std::optional<double> GameWalk::DecidedValue(int32_t seat) const {
    if (Own(seat) < 0) {
        return 0.0;
    }
    if (SeatsInPlay(Rules()) == 2 && Other(seat) < 0) {
        return 1.0;
    }
    return std::nullopt;
}

std::optional<double> GameWalk::PhaseStartValue(int32_t seat) {
    if (const std::optional<double> decided = DecidedValue(seat)) {
        return decided;
    }
    const std::optional<TurnTables> tables = TablesOf(seat);
    if (!tables) {
        return std::nullopt;
    }
    const SeatTurn& turn = Turn(seat);
    if (turn.Phase != TurnPhase::tpCollecting) {
        return tables->Start(SolverRules());
    }
    // Collecting more than a die can show takes nothing, whatever falls.
    const int32_t n = turn.CollectNumber;
    return n >= 1 && n <= 6 ? tables->Collecting[static_cast<size_t>(n)][0][0] : tables->Unchanged;
}

std::optional<double> GameWalk::TurnStartValue(int32_t seat) {
    if (!IsComputerOpponent(seat)) {
        if (const std::optional<double> decided = DecidedValue(seat)) {
            return decided;
        }
        const std::optional<TurnTables> tables = TablesOf(seat);
        return tables ? std::optional<double>(tables->Start(SolverRules())) : std::nullopt;
    }
    const TurnRules rules = SolverRules();
    const int32_t own = Own(seat);
    const int32_t other = Other(seat);
    // The person's measure: best response to a fixed play, or both seats playing best.
    const DecisionMeasure measure = MeasureOf(Rules(), NextSeat(seat, Rules()), opponent_);
    if (!values_.Covers(measure, rules, other, own)) {
        values_.Solve(measure, rules, std::max({own, other, Rules().StartPoints}));
    }
    if (!values_.Covers(measure, rules, other, own)) {
        return std::nullopt;
    }
    return measure == DecisionMeasure::BothBest
               ? values_.BothBest()->WinChance(own, other)
               : values_.AgainstComputer()->OpponentWinChance(own, other);
}

std::optional<double> GameWalk::RolledValue(int32_t seat) {
    if (const std::optional<double> decided = DecidedValue(seat)) {
        return decided;
    }
    const std::optional<TurnTables> tables = TablesOf(seat);
    if (!tables) {
        return std::nullopt;
    }
    const std::vector<ChoiceValue> choices =
        ValueChoices(SolverRules(), *tables, PositionOf(Turn(seat), Rules()));
    if (choices.empty()) {
        return std::nullopt;
    }
    return BestChoice(choices).Value;
}

std::optional<DecisionGrade> GameWalk::Decide(size_t event, int32_t seat, uint32_t setAside) {
    const TurnPosition position = PositionOf(Turn(seat), Rules());
    if (position.RollCount == 0 || DecidedValue(seat)) {
        return std::nullopt;
    }
    const std::optional<TurnTables> tables = TablesOf(seat);
    if (!tables) {
        return std::nullopt;
    }
    const DecisionMeasure measure = MeasureOf(Rules(), seat, opponent_);
    const std::vector<ChoiceValue> choices = ValueChoices(SolverRules(), *tables, position);
    const std::optional<DecisionGrade> grade =
        GradeDecision(choices, setAside, ScaleOf(UnitOf(measure)));
    if (!grade) {
        return std::nullopt;
    }
    const bool byComputer = SeatDriver::Of(ReadMode(Rules()), seat).ComputerMoves();
    result_.decisions.push_back(
        {event, seat, Turn(seat).TurnCount + 1, byComputer, measure, position, *grade});
    if (static_cast<size_t>(seat) < result_.seats.size()) {
        SeatSummary& summary = result_.seats[static_cast<size_t>(seat)];
        ++summary.decisions;
        summary.smallMistakes += grade->verdict == Verdict::SmallMistake ? 1 : 0;
        summary.largeMistakes += grade->verdict == Verdict::LargeMistake ? 1 : 0;
        costs_[static_cast<size_t>(seat)] += grade->cost;
        summary.cost = static_cast<double>(costs_[static_cast<size_t>(seat)]);
    }
    return grade;
}

void GameWalk::SetNow(int32_t seat, double value) {
    if (now_.size() == 2) {
        now_[static_cast<size_t>(seat)] = value;
        now_[static_cast<size_t>(1 - seat)] = 1.0 - value;
    } else if (!now_.empty()) {
        now_[0] = value;
    }
}

void GameWalk::Begin(int32_t seat) {
    started_ = true;
    result_.rules = Rules();
    result_.mode = ReadMode(Rules());
    result_.unit = UnitOf(MeasureOf(Rules(), 0, opponent_));
    const int32_t seats = SeatsInPlay(Rules());
    now_.assign(static_cast<size_t>(seats), 0.0);
    costs_.assign(static_cast<size_t>(seats), 0.0L);
    lucks_.assign(static_cast<size_t>(seats), 0.0L);
    result_.seats.assign(static_cast<size_t>(seats), SeatSummary{});
    for (int32_t s = 0; s < seats; ++s) {
        SeatSummary& summary = result_.seats[static_cast<size_t>(s)];
        const auto index = static_cast<size_t>(s);
        summary.name = index < game_.Names.size() ? game_.Names[index] : std::string();
        summary.computer = SeatDriver::Of(result_.mode, s).ComputerMoves();
        summary.unit = result_.unit;
        summary.turns = Turn(s).TurnCount;
    }
    const std::optional<double> start = TurnStartValue(seat);
    if (!start) {
        const auto alone = values_.OnePlayer();
        result_.error = alone && !alone->ValuesHold(Own(seat))
                            ? "Mit diesen Regeln ist ein Verlust so selten, dass sich die "
                              "erwarteten Züge nicht "
                              "einmal auf einen ganzen Zug genau berechnen lassen."
                            : "Mit diesen Regeln lässt sich das Spiel nicht bewerten.";
        stopped_ = true;
        return;
    }
    SetNow(seat, *start);
    for (int32_t s = 0; s < seats; ++s) {
        SeatSummary& summary = result_.seats[static_cast<size_t>(s)];
        // Alone the value counts turns still to come; the game counts those already played too.
        summary.start = now_[static_cast<size_t>(s)] + (seats == 1 ? summary.turns : 0);
    }
}

void GameWalk::AddLuck(const AnalysedLuck& luck) {
    result_.luck.push_back(luck);
    result_.luck.back().luck = luck.after - luck.before;
    const auto seat = static_cast<size_t>(luck.seat);
    if (seat < result_.seats.size()) {
        lucks_[seat] += static_cast<long double>(luck.after) - luck.before;
        result_.seats[seat].luck = static_cast<double>(lucks_[seat]);
    }
}

void GameWalk::AddPoint(size_t events) {
    int32_t finished = 0;
    for (size_t seat = 0; seat < result_.seats.size() && seat < game_.Turns.size(); ++seat) {
        finished += game_.Turns[seat].TurnCount;
    }
    const auto seats = static_cast<double>(std::max<size_t>(result_.seats.size(), 1));
    result_.series.push_back({events, now_, finished / seats});
}

void GameWalk::OnRoll(size_t event, const RecordEvent& roll) {
    const int32_t seat = roll.Seat;
    const SeatTurn& turn = Turn(seat);
    const bool turnStart = turn.Phase == TurnPhase::tpBeforeRoll;
    const int32_t turnNumber = turn.TurnCount + 1;
    // What the roll leaves lying: the dice set aside; a phase's first roll gathers them all.
    uint32_t kept = 0;
    for (int n = 1; n <= DiceInPlay(Rules()); ++n) {
        kept |= turn.RollCount > 0 && turn.Die(n).IsSetAside() ? 1u << (n - 1) : 0u;
    }
    const int32_t collecting = turn.Phase == TurnPhase::tpCollecting ? turn.CollectNumber : 0;
    std::optional<double> before;
    if (IsComputerOpponent(seat)) {
        if (turnStart || !computerTurnStart_) {
            computerTurnStart_ = TurnStartValue(seat);
        }
    } else if (PositionOf(turn, Rules()).RollCount == 0) {
        before = PhaseStartValue(seat);
    } else if (const std::optional<DecisionGrade> grade =
                   Decide(event, seat, OpenChoice(turn, Rules()))) {
        before = grade->chosen.Value;
    } else {
        before = DecidedValue(seat);
    }
    if (!Apply(event, roll)) {
        return;
    }
    if (IsComputerOpponent(seat)) {
        computerFaces_ = roll.Faces;
        computerKept_ = kept;
    } else if (const std::optional<double> after = RolledValue(seat); after && before) {
        if (!DecidedValue(seat)) {
            AddLuck(
                {event, seat, turnNumber, false, roll.Faces, kept, collecting, *before, *after});
        }
        SetNow(seat, *after);
    }
    AddPoint(event + 1);
}

void GameWalk::OnWriteDown(size_t event, const RecordEvent& writeDown) {
    const int32_t seat = writeDown.Seat;
    const int32_t turnsBefore = Turn(seat).TurnCount;
    std::optional<double> chosen;
    if (!IsComputerOpponent(seat)) {
        if (const std::optional<DecisionGrade> grade = Decide(event, seat, 0)) {
            chosen = grade->chosen.Value;
        }
    }
    if (!Apply(event, writeDown)) {
        return;
    }
    const SeatTurn& turn = Turn(seat);
    const size_t seatIndex = static_cast<size_t>(seat);
    if (seatIndex < result_.seats.size()) {
        result_.seats[seatIndex].turns = turn.TurnCount;
    }
    if (turn.TurnCount == turnsBefore) {
        // Summing went on to collecting in the same turn.
        if (!IsComputerOpponent(seat)) {
            if (const std::optional<double> value = chosen ? chosen : PhaseStartValue(seat)) {
                SetNow(seat, *value);
            }
        }
        AddPoint(event + 1);
        return;
    }
    const int32_t next = NextSeat(seat, Rules());
    std::optional<double> after = turn.GameOver ? std::optional<double>(0.0) : std::nullopt;
    if (!after) {
        const std::optional<double> nextStart = TurnStartValue(next);
        after = nextStart && next != seat ? 1.0 - *nextStart : nextStart;
    }
    if (IsComputerOpponent(seat) && computerTurnStart_ && after) {
        AddLuck({event, seat, turnsBefore + 1, true, computerFaces_, computerKept_, 0,
                 *computerTurnStart_, *after});
    }
    computerTurnStart_.reset();
    if (after) {
        SetNow(seat, *after);
    }
    AddPoint(event + 1);
    if (turn.GameOver) {
        result_.finished = true;
        result_.winner = now_.size() == 2 ? next : -1;
        stopped_ = true;
    }
}

bool GameWalk::Apply(size_t event, const RecordEvent& e) {
    const std::string refused = vandrel::Apply(game_, e).error;
    if (refused.empty()) {
        return true;
    }
    result_.error = "Der Spielverlauf passt nicht zum Spiel (Ereignis " +
                    std::to_string(event + 1) + "): " + refused;
    replayFailed_ = true;
    stopped_ = true;
    return false;
}

void GameWalk::SpreadPointsOverTheirTurns() {
    std::vector<ValuePoint>& series = result_.series;
    const double width = 1.0 / static_cast<double>(std::max<size_t>(result_.seats.size(), 1));
    for (size_t first = 0; first < series.size();) {
        size_t end = first + 1;
        while (end < series.size() && series[end].turn == series[first].turn) {
            ++end;
        }
        const double count = static_cast<double>(end - first);
        for (size_t n = first; n < end; ++n) {
            series[n].turn += width * static_cast<double>(n - first) / count;
        }
        first = end;
    }
}

void GameWalk::Finish() {
    SpreadPointsOverTheirTurns();
    const bool alone = result_.seats.size() == 1;
    for (size_t s = 0; s < result_.seats.size() && s < now_.size(); ++s) {
        SeatSummary& summary = result_.seats[s];
        summary.end = now_[s] + (alone ? summary.turns : 0);
    }
}

void GameWalk::Restart() {
    result_ = GameAnalysis{};
    started_ = false;
    stopped_ = false;
    computerTurnStart_.reset();
}

GameAnalysis GameWalk::Run() {
    const std::span<const RecordEvent> events(record_.Events);
    for (size_t event = 0; event < events.size() && !replayFailed_; ++event) {
        const RecordEvent& e = events[event];
        if (e.Kind == RecordEventKind::NewGame && started_) {
            // The record goes on with another game: its analysis is that of the last one.
            Restart();
        }
        if (e.Kind == RecordEventKind::NewRules && started_ && !stopped_) {
            result_.rulesChanged = result_.rulesChanged || e.Rules != Rules();
            // Another seating is another kind of game: the analysis ends where it changed.
            stopped_ = ReadMode(e.Rules) != ReadMode(Rules());
        }
        // A move of a seat that does not play is the replay's to refuse.
        const bool inPlay = e.Seat >= 0 && e.Seat < SeatsInPlay(Rules()) &&
                            static_cast<size_t>(e.Seat) < game_.Turns.size();
        if (inPlay && e.Kind == RecordEventKind::Roll && !started_) {
            Begin(e.Seat);
            AddPoint(event);
        }
        if (inPlay && !stopped_ && e.Kind == RecordEventKind::Roll) {
            OnRoll(event, e);
        } else if (inPlay && !stopped_ && e.Kind == RecordEventKind::WriteDown) {
            OnWriteDown(event, e);
        } else {
            Apply(event, e);
        }
    }
    if (!started_ && !replayFailed_) {
        // Not a die rolled yet: the game stands at its start.
        Begin(std::clamp(game_.SeatToMove, 0, SeatsInPlay(Rules()) - 1));
        AddPoint(record_.Events.size());
    }
    Finish();
    return std::move(result_);
}

}  // namespace

GameAnalysis AnalyseGame(const GameRecord& record, const Opponent& opponent) {
    return GameWalk(record, opponent).Run();
}

}  // namespace vandrel
