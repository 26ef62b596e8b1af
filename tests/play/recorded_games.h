#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "engine/rule_settings.h"
#include "play/game_mode.h"
#include "play/record/game_record.h"
#include "play/record/game_replay.h"
#include "play/suggestion.h"
#include "play/write_down.h"

namespace vandrel::testing {

// How a recorded game is played.
struct RecordedPlay {
    GameMode mode = GameMode::OnePlayer;
    uint64_t seed = 1;
    // Every n-th decision of a person's seat writes down at once instead of following the move
    // suggestion (a decision the analysis grades as a mistake now and then); 0: never.
    int32_t writeDownEvery = 0;
    // A game of very many turns (a small limit) is cut off here, unfinished.
    int32_t mostTurns = 400;
};

// A game played through the play model as the session plays it — rolls from a seeded generator,
// the move suggestion's choices as dice set aside and put back, write-downs, the computer's
// gathering before its roll — with every move kept as the record's event. `game` is the state
// the moves themselves left, to compare a replay of `record` with.
struct RecordedGame {
    GameRecord record;
    ReplayedGame game;
};

class GamePlayer {
public:
    GamePlayer(RuleSettings rules, const RecordedPlay& play) : play_(play), random_(play.seed) {
        WriteMode(rules, play.mode);
        result_.record.Rules = rules;
        result_.record.Names = {"Anna",
                                play.mode == GameMode::AgainstComputer ? "Computer" : "Bert"};
        result_.game = StartReplay(result_.record);
    }

    RecordedGame Play() {
        const int32_t seats = Rules().PlayerCount >= 2 ? 2 : 1;
        for (int32_t seat = 0; seat < seats; ++seat) {
            Add(SeatEvent(RecordEventKind::NewGame, seat));
            vandrel::NewGame(Turn(seat), Rules());
            result_.game.Book.StartColumn(seat, Rules().StartPoints);
        }
        int32_t seat = 0;
        while (!PlayTurn(seat)) {
            seat = NextSeat(seat, Rules());
        }
        result_.record.Finished = AnyGameOver();
        result_.record.RandomState = random_.GetState();
        return result_;
    }

private:
    const RuleSettings& Rules() const { return result_.record.Rules; }
    SeatTurn& Turn(int32_t seat) { return result_.game.Turns[static_cast<size_t>(seat)]; }
    bool ComputerPlays(int32_t seat) const {
        return SeatDriver::Of(play_.mode, seat).ComputerMoves();
    }
    bool AnyGameOver() const {
        for (const SeatTurn& turn : result_.game.Turns) {
            if (turn.GameOver) {
                return true;
            }
        }
        return false;
    }

    void Add(RecordEvent event) {
        event.ByComputer = ComputerPlays(event.Seat);
        result_.record.Events.push_back(std::move(event));
    }

    // One whole turn of the seat, both phases; true when a game ended or the game is cut off.
    bool PlayTurn(int32_t seat) {
        SeatTurn& turn = Turn(seat);
        if (ComputerPlays(seat) && GatherDice(turn, Rules())) {
            Add(SeatEvent(RecordEventKind::GatherDice, seat));
        }
        if (turn.TurnCount >= play_.mostTurns) {
            return true;
        }
        for (;;) {
            // A roll the rules refuse (every die kept, say) leaves the phase to be written down.
            if (!Roll(seat) || Decide(seat)) {
                const WriteDownResult written =
                    WriteDown(turn, Rules(), seat, result_.game.Book, ComputerPlays(seat));
                Add(WriteDownEvent(seat, written.entry));
                if (written.turnEnded) {
                    const bool over = turn.GameOver;
                    EndTurn(turn);
                    if (Rules().PlayerCount >= 2) {
                        result_.game.SeatToMove = NextSeat(seat, Rules());
                    }
                    return over;
                }
            }
        }
    }

    bool Roll(int32_t seat) {
        SeatTurn& turn = Turn(seat);
        if (RollDice(turn, Rules(), random_) != Refusal::None) {
            return false;
        }
        RecordEvent event = RollEvent(seat, {});
        for (int n = 1; n <= DiceInPlay(Rules()); ++n) {
            event.Faces[static_cast<size_t>(n - 1)] = turn.Die(n).Value;
        }
        result_.game.SeatToMove = seat;
        Add(event);
        return true;
    }

    // Sets dice aside as decided, each as its event; true when the phase is to be written down.
    bool Decide(int32_t seat) {
        SeatTurn& turn = Turn(seat);
        if (!ComputerPlays(seat) && play_.writeDownEvery > 0 &&
            ++decisions_ % play_.writeDownEvery == 0) {
            return true;
        }
        const SeatTurn before = turn;
        const Proposal proposal = Suggest(turn, Rules());
        for (int n = 1; n <= DiceInPlay(Rules()); ++n) {
            if (before.Die(n).IsSetAside() && turn.Die(n).IsInCup()) {
                Add(DieEvent(RecordEventKind::PutBack, seat, n));
            }
        }
        for (int n = 1; n <= DiceInPlay(Rules()); ++n) {
            if (before.Die(n).IsInCup() && turn.Die(n).IsSetAside()) {
                Add(DieEvent(RecordEventKind::TakeOut, seat, n));
            }
        }
        // A roll with every die on the table is refused: the phase is written down instead.
        const bool cupEmpty = std::none_of(turn.Dice.begin(), turn.Dice.end(),
                                           [](const PlayDie& die) { return die.IsInCup(); });
        return proposal != Proposal::RollAgain || cupEmpty || turn.RollCount >= Rules().MaxRolls;
    }

    RecordedPlay play_;
    Random random_;
    RecordedGame result_;
    int32_t decisions_ = 0;
};

// The record as it stood after its first `events` events: a game in progress.
inline GameRecord FirstEvents(GameRecord record, size_t events) {
    record.Events.resize(std::min(events, record.Events.size()));
    record.Finished = false;
    return record;
}

// A whole game, played and recorded as described.
inline RecordedGame PlayRecordedGame(const RuleSettings& rules, const RecordedPlay& play) {
    return GamePlayer(rules, play).Play();
}

}  // namespace vandrel::testing
