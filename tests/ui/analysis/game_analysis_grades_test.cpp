// The analysis of a whole game grades every decision exactly as the grade line graded it during
// play: games played through the session with the grading on, recorded move by move, analysed.
#include <QObject>
#include <QTest>
#include <algorithm>
#include <vector>

#include "doubles/recording_message_service.h"
#include "engine/random.h"
#include "engine/rule_settings.h"
#include "play/analysis/analysis_words.h"
#include "play/analysis/game_analysis.h"
#include "play/game_mode.h"
#include "play/record/game_record.h"
#include "ui/analysis/move_analysis.h"
#include "ui/session/game_session.h"

using namespace vandrel;

// The data table below has a GameMode column, which Qt stores and fetches through its meta-type
// system. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(vandrel::GameMode)

namespace {

// One grade as MoveAnalysis signalled it during play, with the seat it was for. The test pairs
// grades with analysed decisions by index, so the order of arrival matters.
struct Shown {
    int32_t seat = 0;
    ShownGrade grade;
};

// Plays a game through the session as people and the computer play it at the panels — rolls,
// the move suggestion's dice, now and then a write-down at once — and keeps every move as the
// record's event.
class RecordedSession {
public:
    // The mode is written into rules_ before the record copies them, so the analysis later values
    // the game under the rules it was played by.
    RecordedSession(GameMode mode, uint64_t seed)
        : random_(seed), session_(rules_, random_, messages_) {
        WriteMode(rules_, mode);
        session_.AddSeat();
        session_.AddSeat();
        record_.Rules = rules_;
        record_.Names = {"Anna", mode == GameMode::AgainstComputer ? "Computer" : "Bert"};
        // WriteDown has no result that names the entry, so the signal's entry is kept here for
        // PlayTurn to read right after the call.
        QObject::connect(&session_, &GameSession::entryWritten,
                         [this](int, int entry, bool) { lastEntry_ = entry; });
    }

    GameSession& Session() { return session_; }
    const GameRecord& Record() const { return record_; }

    // Plays until a seat's game is over or `mostTurns` turns of seat 0 are played.
    void Play(int32_t mostTurns) {
        // The constructor adds two seats whatever the mode; a one-player game leaves the second
        // one unused.
        const int32_t seats = rules_.PlayerCount >= 2 ? 2 : 1;
        for (int32_t seat = 0; seat < seats; ++seat) {
            session_.NewGame(seat);
            Add(SeatEvent(RecordEventKind::NewGame, seat));
        }
        int32_t seat = 0;
        // The limit is checked after a turn, so at least one is played, and once seat 0 reaches it
        // the other seat gets no further turn.
        while (!PlayTurn(seat) && session_.Turn(0).TurnCount < mostTurns) {
            seat = NextSeat(seat, rules_);
        }
    }

private:
    void Add(RecordEvent event) {
        event.ByComputer = session_.ComputerPlays(event.Seat);
        record_.Events.push_back(std::move(event));
    }

    // The dice moves between two states of the seat's dice, put back first.
    void AddDiceMoves(int32_t seat, const SeatTurn& before) {
        // `before` must be a copy taken ahead of the change, since the other side of the
        // comparison is the session's present state. If die 2 went back into the cup while die 5
        // came out, the events are PutBack 2, then TakeOut 5; a die that stayed where it was gives
        // none.
        const SeatTurn& after = session_.Turn(seat);
        for (int n = 1; n <= DiceInPlay(rules_); ++n) {
            if (before.Die(n).IsSetAside() && after.Die(n).IsInCup()) {
                Add(DieEvent(RecordEventKind::PutBack, seat, n));
            }
        }
        for (int n = 1; n <= DiceInPlay(rules_); ++n) {
            if (before.Die(n).IsInCup() && after.Die(n).IsSetAside()) {
                Add(DieEvent(RecordEventKind::TakeOut, seat, n));
            }
        }
    }

    // Rolls and records the faces. Returns false, with nothing recorded, when neither the roll
    // count nor the phase changed.
    bool Roll(int32_t seat) {
        const int32_t rolls = session_.Turn(seat).RollCount;
        const TurnPhase phase = session_.Turn(seat).Phase;
        session_.Roll(seat);
        const SeatTurn& turn = session_.Turn(seat);
        if (turn.RollCount == rolls && turn.Phase == phase) {
            return false;  // refused
        }
        RecordEvent roll = RollEvent(seat, {});
        // Every die in play is noted, set aside or not, die n at index n - 1.
        for (int n = 1; n <= DiceInPlay(rules_); ++n) {
            roll.Faces[static_cast<size_t>(n - 1)] = turn.Die(n).Value;
        }
        Add(roll);
        return true;
    }

    // True when a seat's game ended.
    bool PlayTurn(int32_t seat) {
        // The computer gathers its dice before its first roll; the event is kept only when that
        // changed the turn.
        if (session_.ComputerPlays(seat)) {
            const SeatTurn before = session_.Turn(seat);
            session_.GatherDice(seat);
            if (!(before == session_.Turn(seat))) {
                Add(SeatEvent(RecordEventKind::GatherDice, seat));
            }
        }
        for (;;) {
            // A refused roll leaves only the write-down.
            bool writeDown = !Roll(seat);
            // The order of the conditions matters: only accepted rolls of people are counted.
            // Their 3rd, 6th, 9th and so on are written down at once, without asking for a
            // suggestion, which gives the game decisions that can cost something.
            if (!writeDown && !session_.ComputerPlays(seat) && ++decisions_ % 3 == 0) {
                writeDown = true;
            } else if (!writeDown) {
                // Suggest may move the seat's dice itself; comparing with this copy turns those
                // moves into events.
                const SeatTurn before = session_.Turn(seat);
                const Proposal proposal = session_.Suggest(seat);
                AddDiceMoves(seat, before);
                const SeatTurn& turn = session_.Turn(seat);
                const bool cupEmpty =
                    std::none_of(turn.Dice.begin(), turn.Dice.end(),
                                 [](const PlayDie& die) { return die.IsInCup(); });
                // Even when the proposal is to roll again, an empty cup or a used-up number of
                // rolls forces the write-down.
                writeDown = proposal != Proposal::RollAgain || cupEmpty ||
                            turn.RollCount >= rules_.MaxRolls;
            }
            if (!writeDown) {
                continue;
            }
            // A write-down need not end the turn. Only a changed TurnCount does; otherwise the
            // loop rolls again for the same seat.
            const int32_t turns = session_.Turn(seat).TurnCount;
            session_.WriteDown(seat);
            Add(WriteDownEvent(seat, lastEntry_));
            if (session_.Turn(seat).TurnCount != turns) {
                return session_.Turn(seat).GameOver;
            }
        }
    }

    // Members are initialised in the order declared, so the three that session_ is constructed
    // from must stay above it.
    RuleSettings rules_;
    Random random_;
    RecordingMessageService messages_;
    GameSession session_;
    GameRecord record_;
    // Accepted rolls of people, counted across turns and for both seats together.
    int32_t decisions_ = 0;
    int32_t lastEntry_ = 0;  // what the sheet showed at the last write-down
};

}  // namespace

class GameAnalysisGradesTest : public QObject {
    Q_OBJECT

private slots:
    void everyDecisionCostsWhatTheGradeLineShowed_data() {
        QTest::addColumn<GameMode>("mode");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("one player") << GameMode::OnePlayer << quint64{3};
        QTest::newRow("one player, another game") << GameMode::OnePlayer << quint64{11};
        QTest::newRow("two players") << GameMode::TwoPlayers << quint64{5};
        QTest::newRow("against the computer") << GameMode::AgainstComputer << quint64{9};
    }

    void everyDecisionCostsWhatTheGradeLineShowed() {
        QFETCH(GameMode, mode);
        QFETCH(quint64, seed);
        RecordedSession played(mode, seed);
        MoveAnalysis grading(played.Session());
        played.Session().UseAdvisor(&grading);
        // Filled by the signal, which is connected before grading starts so that no grade is
        // missed.
        std::vector<Shown> shown;
        connect(&grading, &MoveAnalysis::graded, this, [&shown](int seat, const ShownGrade& grade) {
            shown.push_back({seat, grade});
        });
        grading.SetGrading(true);
        played.Play(40);

        // The analysis gets nothing but the record, so an event left out or out of order in
        // RecordedSession would show up as a difference below.
        const GameAnalysis analysis = AnalyseGame(played.Record());
        QVERIFY2(analysis.error.empty(), analysis.error.c_str());
        // Two seats are graded when the background solving is done.
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), analysis.decisions.size(), 60000);
        // Keeps the comparison from passing on a game with hardly any decisions.
        QVERIFY(shown.size() > 5);
        bool anyCost = false;
        for (size_t i = 0; i < shown.size(); ++i) {
            const AnalysedDecision& decision = analysis.decisions[i];
            const DecisionGrade& grade = shown[i].grade.grade;
            QCOMPARE(decision.seat, shown[i].seat);
            QCOMPARE(UnitOf(decision.measure), shown[i].grade.unit);
            QCOMPARE(decision.grade.chosen.SetAside, grade.chosen.SetAside);
            QCOMPARE(decision.grade.best.SetAside, grade.best.SetAside);
            // Not nearly: the very same number.
            QVERIFY2(decision.grade.cost == grade.cost, qPrintable(QString::number(i)));
            QCOMPARE(decision.grade.verdict, grade.verdict);
            QCOMPARE(QString::fromStdString(ChoiceWords(decision.position, decision.grade.best)),
                     shown[i].grade.bestChoice);
            anyCost = anyCost || grade.cost > 0.0;
        }
        // If every cost were zero, the equal costs above would prove little.
        QVERIFY(anyCost);
        // The totals per seat must agree too, not just the single decisions.
        for (size_t seat = 0; seat < analysis.seats.size(); ++seat) {
            QCOMPARE(analysis.seats[seat].cost,
                     grading.LostToDecisions(static_cast<int32_t>(seat)));
        }
    }
};

QTEST_MAIN(GameAnalysisGradesTest)
#include "game_analysis_grades_test.moc"
