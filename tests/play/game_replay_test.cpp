/*
 * Plays whole games from a seed, replays their event records and checks that the replay reaches
 * the state the moves themselves left. PlayRecordedGame supplies a record together with that
 * state; StartReplay sets up a game from a record, Apply advances it by one event, and ReplayGame
 * runs the events until the end, a given count or the first event that does not fit.
 * ExpectSameGame is the shared yardstick for turns, score columns and the seat to move. The later
 * tests build small records by hand to pin down what a write-down does, what its observer sees and
 * how a refused move is reported.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "play/record/game_replay.h"
#include "recorded_games.h"

namespace vandrel {
namespace {

using testing::FirstEvents;
using testing::PlayRecordedGame;
using testing::RecordedPlay;

// Fields not named here keep their defaults; GamePlayer writes the game mode into the rules before
// play starts.
RuleSettings RulesWith(int32_t dice, int32_t limit, int32_t start, int32_t rolls) {
    RuleSettings rules;
    rules.DiceCount = dice;
    rules.Limit = limit;
    rules.StartPoints = start;
    rules.MaxRolls = rolls;
    return rules;
}

// An ASSERT in here leaves only this helper, so the calling test goes on after a failure. The size
// check has to come first because the loop indexes both games by the seats of `played`.
void ExpectSameGame(const ReplayedGame& replayed, const ReplayedGame& played) {
    ASSERT_EQ(replayed.Turns.size(), played.Turns.size());
    for (size_t seat = 0; seat < played.Turns.size(); ++seat) {
        EXPECT_EQ(replayed.Turns[seat], played.Turns[seat]) << "seat " << seat;
        const auto seatNumber = static_cast<int32_t>(seat);
        const auto replayedColumn = replayed.Book.Column(seatNumber);
        const auto playedColumn = played.Book.Column(seatNumber);
        // With both end iterators given, std::equal is also false for columns of different length,
        // so a missing or extra row fails as well as a wrong total.
        EXPECT_TRUE(std::equal(replayedColumn.begin(), replayedColumn.end(), playedColumn.begin(),
                               playedColumn.end()))
            << "column of seat " << seat;
    }
    EXPECT_EQ(replayed.Book.SeatsWithColumn(), played.Book.SeatsWithColumn());
    EXPECT_EQ(replayed.SeatToMove, played.SeatToMove);
}

// One game to play and replay; `name` shows up in the trace of a failure.
struct PlayedCase {
    const char* name;
    RuleSettings rules;
    RecordedPlay play;
};

// The rule sets move the point where collecting starts. With one die and limit 5 only a 6 goes
// above the limit, by 1; with six dice and limit 36 the highest sum, 6 * 6, just reaches it, so
// that game never collects. writeDownEvery = 3 writes down at decisions 3, 6, 9 and so on, counted
// across both persons' seats.
const PlayedCase kPlayedGames[] = {
    {"one player", {}, {.mode = GameMode::OnePlayer, .seed = 7, .writeDownEvery = 5}},
    {"two players", {}, {.mode = GameMode::TwoPlayers, .seed = 8, .writeDownEvery = 3}},
    {"against the computer",
     {},
     {.mode = GameMode::AgainstComputer, .seed = 9, .writeDownEvery = 4}},
    {"demo", {}, {.mode = GameMode::Demo, .seed = 10}},
    {"three dice, limit 12",
     RulesWith(3, 12, 20, 3),
     {.mode = GameMode::AgainstComputer, .seed = 11}},
    {"one die, two rolls", RulesWith(1, 5, 10, 2), {.mode = GameMode::TwoPlayers, .seed = 12}},
    {"ten rolls, limit 36", RulesWith(6, 36, 100, 10), {.mode = GameMode::OnePlayer, .seed = 13}},
};

TEST(GameReplay, ReplayingARecordedGameGivesTheSameGameAtItsEnd) {
    for (const PlayedCase& played : kPlayedGames) {
        SCOPED_TRACE(played.name);
        const testing::RecordedGame game = PlayRecordedGame(played.rules, played.play);
        // Guards against a game so short that replaying it would prove little.
        ASSERT_GT(game.record.Events.size(), 10u);
        const ReplayResult replay = ReplayGame(game.record);
        EXPECT_EQ(replay.error, "");
        // The count shows that the replay took in the whole record and did not stop early without
        // an error.
        EXPECT_EQ(replay.played, game.record.Events.size());
        ExpectSameGame(replay.game, game.game);
    }
}

// Applies the record one event at a time, so a failure names the event at which the replay first
// goes astray.
TEST(GameReplay, EveryPrefixReplaysAndEachEventChangesOnlyItsSeat) {
    const testing::RecordedGame game =
        PlayRecordedGame({}, {.mode = GameMode::AgainstComputer, .seed = 21, .writeDownEvery = 2});
    ReplayedGame stepwise = StartReplay(game.record);
    for (size_t count = 0; count < game.record.Events.size(); ++count) {
        const RecordEvent& event = game.record.Events[count];
        // A copy, not a reference, so it still holds the other seat's turn once Apply has run. `1
        // - Seat` turns 0 into 1 and 1 into 0, which needs a game of two seats. Score columns are
        // compared only after the loop.
        const SeatTurn other = stepwise.Turns[static_cast<size_t>(1 - event.Seat)];
        ASSERT_EQ(Apply(stepwise, event).error, "") << "event " << count;
        EXPECT_EQ(stepwise.Turns[static_cast<size_t>(1 - event.Seat)], other) << "event " << count;
    }
    ExpectSameGame(stepwise, game.game);
    // The second argument limits how many events are replayed; here it equals the length of the
    // shortened record.
    const ReplayResult half = ReplayGame(FirstEvents(game.record, 17), 17);
    EXPECT_EQ(half.played, 17u);
}

// A record whose event `index` was changed so that it no longer fits the game.
struct DamageCase {
    const char* name;
    // May keep state between calls. std::find_if takes it by value, so a search works on its own
    // copy and leaves the one in the table as it was.
    std::function<bool(const RecordEvent&)> finds;  // the first event of this kind is damaged
    std::function<void(RecordEvent&)> damage;
};

bool IsKind(const RecordEvent& event, RecordEventKind kind) {
    return event.Kind == kind;
}

TEST(GameReplay, AnEventThatDoesNotFitStopsTheReplayAndChangesNothing) {
    const testing::RecordedGame game =
        PlayRecordedGame({}, {.mode = GameMode::TwoPlayers, .seed = 31});
    // A roll right after a die was set aside: that die is kept and must show its old face.
    const auto rollAfterTakingOut = [last = RecordEventKind::NewGame](
                                        const RecordEvent& event) mutable {
        // `last` is updated for every event, so the answer must be worked out first. TakeOut, Roll
        // matches at the Roll; WriteDown, Roll does not. The events have to be visited in order
        // from the front.
        const bool found = IsKind(event, RecordEventKind::Roll) && last == RecordEventKind::TakeOut;
        last = event.Kind;
        return found;
    };
    const DamageCase cases[] = {
        {"a face of 7", [](auto& e) { return IsKind(e, RecordEventKind::Roll); },
         [](RecordEvent& e) { e.Faces[2] = 7; }},
        {"a face on a die out of play", [](auto& e) { return IsKind(e, RecordEventKind::Roll); },
         [](RecordEvent& e) { e.Faces[5] = 0; }},
        {"a kept die that shows another face", rollAfterTakingOut,
         [](RecordEvent& e) {
             // Turns 1 into 2 and 6 into 1: every face changes yet stays within 1 to 6, so the
             // event fails over the kept die and not over an impossible face.
             for (int32_t& face : e.Faces) {
                 face = face % 6 + 1;
             }
         }},
        {"a die in the cup put back", [](auto& e) { return IsKind(e, RecordEventKind::TakeOut); },
         [](RecordEvent& e) { e.Kind = RecordEventKind::PutBack; }},
        {"die 9", [](auto& e) { return IsKind(e, RecordEventKind::TakeOut); },
         [](RecordEvent& e) { e.Die = 9; }},
        {"another entry", [](auto& e) { return IsKind(e, RecordEventKind::WriteDown); },
         [](RecordEvent& e) { e.Entry += 1; }},
        {"seat 3", [](auto& e) { return IsKind(e, RecordEventKind::Roll); },
         [](RecordEvent& e) { e.Seat = 2; }},
        {"a negative seat", [](auto& e) { return IsKind(e, RecordEventKind::WriteDown); },
         [](RecordEvent& e) { e.Seat = -1; }},
        {"a write-down before the first roll",
         [](auto& e) { return IsKind(e, RecordEventKind::Roll); },
         [](RecordEvent& e) { e = WriteDownEvent(e.Seat, 0); }},
        {"seven dice", [](auto& e) { return IsKind(e, RecordEventKind::Roll); },
         [](RecordEvent& e) {
             // The whole event is replaced, so a change of rules stands where the roll was.
             RuleSettings rules;
             rules.DiceCount = 7;
             e = RulesEvent(rules);
         }},
        {"three seats", [](auto& e) { return IsKind(e, RecordEventKind::Roll); },
         [](RecordEvent& e) {
             RuleSettings rules;
             rules.PlayerCount = 3;
             e = RulesEvent(rules);
         }},
    };
    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.name);
        // A fresh copy for each case, so that one damage does not carry over into the next.
        GameRecord record = game.record;
        const auto found = std::find_if(record.Events.begin(), record.Events.end(), damage.finds);
        // Must hold before `found` is dereferenced below: the seeded game has to contain an event
        // of the kind searched for.
        ASSERT_NE(found, record.Events.end());
        const auto index = static_cast<size_t>(found - record.Events.begin());
        damage.damage(*found);
        const ReplayResult replay = ReplayGame(record);
        EXPECT_NE(replay.error, "");
        // Only the events before the damaged one count as played. Damage at index 4 gives 4, for
        // events 0 to 3.
        EXPECT_EQ(replay.played, index);
        // The game stands as before the damaged event.
        ExpectSameGame(replay.game, ReplayGame(record, index).game);
    }
}

// Starts a record in the middle of a game: seat 1 brings three counted turns and a column of its
// start points and three totals.
TEST(GameReplay, ASeatCarriesItsGameIntoTheRecord) {
    GameRecord record;
    WriteMode(record.Rules, GameMode::TwoPlayers);
    SeatStart second;
    second.Turn.TurnCount = 3;
    second.Column = {30, 30, 24, 19};
    record.Seats = {SeatStart{}, second};
    // Seat 1 gets no NewGame event, since that would start its column afresh. Its faces add up to
    // 35, which is 5 above the limit of 30. The 5 becomes the number to collect, and the new row
    // repeats 19 instead of rising to 24.
    record.Events = {SeatEvent(RecordEventKind::NewGame, 0), RollEvent(1, {6, 6, 6, 6, 6, 5}),
                     WriteDownEvent(1, 5)};
    const ReplayResult replay = ReplayGame(record);
    ASSERT_EQ(replay.error, "");
    const auto column = replay.game.Book.Column(1);
    EXPECT_EQ(std::vector<int32_t>(column.begin(), column.end()),
              (std::vector<int32_t>{30, 30, 24, 19, 19}));
    EXPECT_EQ(replay.game.Turns[1].Phase, TurnPhase::tpCollecting);
    EXPECT_EQ(replay.game.Turns[1].CollectNumber, 5);
    EXPECT_EQ(replay.game.Book.Column(0).front(), 30);

    // Dice are numbered from 1. The events are unchanged, so the error comes from the seat's
    // starting state: a die must show a face.
    record.Seats[1].Turn.Die(2).Value = 0;
    EXPECT_NE(ReplayGame(record).error, "");
}

// Keeps what the game looked like when a write-down was scored.
class SeenAtEntry : public EntryObserver {
public:
    // Keeps a reference to the game, which must outlive the observer and be the same object that
    // is passed to Apply.
    explicit SeenAtEntry(const ReplayedGame& game) : game_(game) {}

    void EntryScored(int32_t seat, const AppliedEvent& applied) override {
        ++calls;
        // Copied during the call, because Apply goes on to end the turn and would change what a
        // reference shows.
        turn = game_.Turns[static_cast<size_t>(seat)];
        entry = applied.entry;
        seatToMove = game_.SeatToMove;
    }

    int calls = 0;
    SeatTurn turn;
    int32_t entry = 0;
    // No seat has this number, so a check for seat 0 cannot pass unless EntryScored ran.
    int32_t seatToMove = -1;

private:
    const ReplayedGame& game_;
};

// The entry is the sum of the faces minus the limit of 30: 26 gives -4, 30 gives 0, 33 gives 3 and
// 6 gives -24. Only a sum above the limit keeps the turn going, into collecting. In the last case
// 2 start points and -24 make -22, which ends the game.
TEST(ApplyEvent, AWriteDownIsScoredSeenWithThePhasePlayedAndThenEndsTheTurn) {
    struct Case {
        const char* name;
        int32_t startPoints;
        std::array<int32_t, kMaxDice> faces;
        int32_t entry;
        bool turnEnded;
        bool gameOver;
        TurnPhase phaseAfter;
    };
    const Case cases[] = {
        {"a sum below the limit", 30, {6, 6, 5, 4, 3, 2}, -4, true, false, TurnPhase::tpBeforeRoll},
        {"a sum at the limit", 30, {6, 6, 5, 5, 4, 4}, 0, true, false, TurnPhase::tpBeforeRoll},
        {"a sum above the limit", 30, {6, 6, 6, 6, 6, 3}, 3, false, false, TurnPhase::tpCollecting},
        {"a loss below zero", 2, {1, 1, 1, 1, 1, 1}, -24, true, true, TurnPhase::tpBeforeRoll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord record;
        WriteMode(record.Rules, GameMode::TwoPlayers);
        record.Rules.StartPoints = c.startPoints;
        ReplayedGame game = StartReplay(record);
        // Both seats start their game first, then seat 0 makes the one roll that is to be written
        // down.
        for (const RecordEvent& event :
             {SeatEvent(RecordEventKind::NewGame, 0), SeatEvent(RecordEventKind::NewGame, 1),
              RollEvent(0, c.faces)}) {
            ASSERT_TRUE(Apply(game, event).Played());
        }
        SeenAtEntry seen(game);
        const AppliedEvent applied = Apply(game, WriteDownEvent(0, c.entry), &seen);
        ASSERT_TRUE(applied.Played()) << applied.error;
        EXPECT_EQ(applied.entry, c.entry);
        EXPECT_EQ(applied.turnEnded, c.turnEnded);
        // Exactly one call, also when the write-down leads into collecting and the turn goes on.
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.entry, c.entry);
        // What is done at the end of a turn sees the turn counted, the phase still the one played
        // and the seat still to move.
        EXPECT_EQ(seen.turn.TurnCount, c.turnEnded ? 1 : 0);
        EXPECT_EQ(seen.turn.Phase, c.turnEnded ? TurnPhase::tpSumming : TurnPhase::tpCollecting);
        EXPECT_EQ(seen.turn.GameOver, c.gameOver);
        EXPECT_EQ(seen.seatToMove, 0);
        EXPECT_EQ(game.Turns[0].Phase, c.phaseAfter);
        EXPECT_EQ(game.SeatToMove, c.turnEnded ? 1 : 0);
    }
}

// Builds three states, each a copy of the one before with one more event: started, rolled with a
// sum of 33, and collecting the number 3.
TEST(ApplyEvent, AMoveTheRulesRefuseNamesTheRuleAndChangesNothing) {
    GameRecord record;
    WriteMode(record.Rules, GameMode::OnePlayer);
    ReplayedGame started = StartReplay(record);
    ASSERT_TRUE(Apply(started, SeatEvent(RecordEventKind::NewGame, 0)).Played());
    ReplayedGame rolled = started;
    ASSERT_TRUE(Apply(rolled, RollEvent(0, {6, 6, 6, 6, 6, 3})).Played());
    ReplayedGame collecting = rolled;
    ASSERT_TRUE(Apply(collecting, WriteDownEvent(0, 3)).Played());
    const struct {
        const char* name;
        // Refers to one of the local states above; the loop copies it before Apply, so it stays
        // the untouched reference for the comparison.
        const ReplayedGame& game;
        RecordEvent event;
        Refusal refusal;
    } cases[] = {
        {"a second roll with no die set aside", rolled, RollEvent(0, {1, 1, 1, 1, 1, 1}),
         Refusal::NoDieTakenOut},
        {"a die without the number collected", collecting, DieEvent(RecordEventKind::TakeOut, 0, 1),
         Refusal::OnlyCollectNumber},
        {"a write-down before the turn's first roll", started, WriteDownEvent(0, 0),
         Refusal::WriteDownBeforeRoll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayedGame game = c.game;
        SeenAtEntry seen(game);
        const AppliedEvent applied = Apply(game, c.event, &seen);
        EXPECT_FALSE(applied.Played());
        EXPECT_EQ(applied.refusal, c.refusal);
        // The 3 is the number being collected, which the text for OnlyCollectNumber names. The
        // error may say more than the rule's text, hence a search and not an equality.
        EXPECT_NE(applied.error.find(RefusalText(c.refusal, 3)), std::string::npos)
            << applied.error;
        EXPECT_EQ(seen.calls, 0);
        ExpectSameGame(game, c.game);
    }
    // What does not fit without a rule refusing it (a die that is not in the cup) is no refusal
    // to tell a player.
    ReplayedGame game = rolled;
    // The first take-out is allowed and puts die 1 on the table, which makes the identical second
    // event one that does not fit.
    ASSERT_TRUE(Apply(game, DieEvent(RecordEventKind::TakeOut, 0, 1)).Played());
    const AppliedEvent again = Apply(game, DieEvent(RecordEventKind::TakeOut, 0, 1));
    EXPECT_FALSE(again.Played());
    EXPECT_EQ(again.refusal, Refusal::None);
}

}  // namespace
}  // namespace vandrel
