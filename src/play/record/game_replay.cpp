#include "play/record/game_replay.h"

#include <algorithm>

#include "play/game_mode.h"
#include "play/refusal.h"
#include "play/write_down.h"

namespace vandrel {

namespace {

// The rules the options dialog can set; a record that claims others was not written by the game.
bool RulesFit(const RuleSettings& rules) {
    return rules.DiceCount >= 1 && rules.DiceCount <= kMaxDice && rules.MaxRolls >= 1 &&
           rules.MaxRolls <= 10 && rules.Limit >= 1 && rules.Limit <= 36 &&
           rules.StartPoints >= 0 && rules.StartPoints <= 100 &&
           (rules.PlayerCount == 1 || rules.PlayerCount == 2) &&
           (rules.ComputerPlays == 0 || rules.ComputerPlays == 1);
}

// As the mode shows the sheet: a column for each seat at the table.
void ShowColumnsOfMode(ReplayedGame& game) {
    game.Book.SetSeatsWithColumn(SeatsInPlay(game.Rules));
}

bool DieFits(const PlayDie& die) {
    return die.Value >= 1 && die.Value <= 6 &&
           (die.Place == DiePlace::Cup || die.Place == DiePlace::Table ||
            die.Place == DiePlace::Out);
}

// A phase the play can be in: before the first roll no roll is counted, summing follows a roll,
// and collecting goes for a number a summing write-down can leave (1 up to 36 less the lowest
// limit).
bool PhaseFits(const SeatTurn& turn) {
    switch (turn.Phase) {
        case TurnPhase::tpBeforeRoll:
            return turn.RollCount == 0;
        case TurnPhase::tpSumming:
            return turn.RollCount >= 1;
        case TurnPhase::tpCollecting:
            return turn.CollectNumber >= 1 && turn.CollectNumber <= 35;
    }
    return false;
}

bool StartFits(const SeatStart& seat, const RuleSettings& rules) {
    const SeatTurn& turn = seat.Turn;
    // The dice in play are never out of play, as every new game and change of the rules leaves
    // them (ResetDice, ApplyDiceCount).
    bool diceFit = true;
    for (int n = 1; n <= kMaxDice; ++n) {
        const PlayDie& die = turn.Die(n);
        diceFit = diceFit && DieFits(die) && (n > rules.DiceCount || die.Place != DiePlace::Out);
    }
    return diceFit && PhaseFits(turn) && turn.RollCount >= 0 && turn.RollCount <= rules.MaxRolls &&
           turn.CollectNumber >= 0 && turn.CollectNumber <= 36 && turn.TurnCount >= 0;
}

std::string SeatText(int32_t seat) {
    return "Platz " + std::to_string(int64_t{seat} + 1);
}

// A book that holds only the seats' current totals: what a write-down reads, so that it can be
// tried without touching the game's book (a long game's book is long).
ScoreBook TotalsOf(const ScoreBook& book, size_t seats) {
    ScoreBook totals;
    totals.SetSeatsWithColumn(book.SeatsWithColumn());
    for (int32_t seat = 0; seat < static_cast<int32_t>(seats); ++seat) {
        if (totals.HasColumn(seat)) {
            totals.StartColumn(seat, book.SeatTotal(seat));
        }
    }
    return totals;
}

AppliedEvent Unfit(std::string why) {
    AppliedEvent applied;
    applied.error = std::move(why);
    return applied;
}

// The move refused by the rules, as the player at the table and the reader of a record are told.
AppliedEvent Refused(int32_t seat, Refusal refusal, int32_t collectNumber, const char* move) {
    AppliedEvent applied;
    if (refusal != Refusal::None) {
        const std::string reason = RefusalText(refusal, collectNumber);
        applied.error = SeatText(seat) + ": " + move + " verbieten die Regeln" +
                        (reason.empty() ? std::string(".") : " (" + reason + ")");
        applied.refusal = refusal;
    }
    return applied;
}

// The write-down of the seat's phase, and at the end of its turn who moves next: the one place
// that ends a turn.
AppliedEvent ApplyWriteDown(ReplayedGame& game, const RecordEvent& event, EntryObserver* observer) {
    const int32_t seat = event.Seat;
    const bool computerPlays = SeatDriver::Of(ReadMode(game.Rules), seat).ComputerMoves();
    // Tried first on copies, so that a refused or different entry changes nothing.
    SeatTurn tried = game.Turns[static_cast<size_t>(seat)];
    ScoreBook totals = TotalsOf(game.Book, game.Turns.size());
    const WriteDownResult trial = WriteDown(tried, game.Rules, seat, totals, computerPlays);
    if (trial.refusal != Refusal::None) {
        return Refused(seat, trial.refusal, tried.CollectNumber, "das Aufschreiben");
    }
    if (trial.entry != event.Entry) {
        return Unfit(SeatText(seat) + ": aufgeschrieben wurde " + std::to_string(trial.entry) +
                     ", nicht " + std::to_string(event.Entry) + ".");
    }
    const WriteDownResult result = WriteDown(game.Turns[static_cast<size_t>(seat)], game.Rules,
                                             seat, game.Book, computerPlays);
    AppliedEvent applied;
    applied.entry = result.entry;
    applied.turnEnded = result.turnEnded;
    if (observer != nullptr) {
        observer->EntryScored(seat, applied);
    }
    if (result.turnEnded) {
        EndTurn(game.Turns[static_cast<size_t>(seat)]);
        if (SeatsInPlay(game.Rules) == 2) {
            game.SeatToMove = NextSeat(seat, game.Rules);
        }
    }
    return applied;
}

}  // namespace

AppliedEvent Apply(ReplayedGame& game, const RecordEvent& event, EntryObserver* observer) {
    if (event.Kind == RecordEventKind::NewRules) {
        if (!RulesFit(event.Rules)) {
            return Unfit("Die Spielregeln sind ungültig.");
        }
        game.Rules = event.Rules;
        for (SeatTurn& turn : game.Turns) {
            ApplyDiceCount(turn, game.Rules.DiceCount);
        }
        ShowColumnsOfMode(game);
        return {};
    }
    if (event.Seat < 0 || static_cast<size_t>(event.Seat) >= game.Turns.size()) {
        return Unfit("Einen Platz " + std::to_string(int64_t{event.Seat} + 1) + " gibt es nicht.");
    }
    const int32_t seat = event.Seat;
    // A seat plays only at the table of the mode: with one player, seat 1 rolls, sets aside and
    // writes down nothing (its write-down would take points from seat 0).
    const bool plays =
        event.Kind == RecordEventKind::Roll || event.Kind == RecordEventKind::TakeOut ||
        event.Kind == RecordEventKind::PutBack || event.Kind == RecordEventKind::WriteDown;
    if (plays && seat >= SeatsInPlay(game.Rules)) {
        return Unfit(SeatText(seat) + " spielt in dieser Spielart nicht mit.");
    }
    SeatTurn& played = game.Turns[static_cast<size_t>(seat)];
    // The move is made on a copy, which replaces the seat's turn only when it fits.
    SeatTurn turn = played;
    const int diceInPlay = DiceInPlay(game.Rules);
    const auto dieInPlay = [&] { return event.Die >= 1 && event.Die <= diceInPlay; };
    const auto refused = [&](Refusal refusal, const char* move) {
        return Refused(seat, refusal, turn.CollectNumber, move);
    };
    switch (event.Kind) {
        case RecordEventKind::NewGame:
            NewGame(turn, game.Rules);
            played = turn;
            game.Book.StartColumn(seat, game.Rules.StartPoints);
            if (seat == 0) {
                game.SeatToMove = 0;
            }
            return {};
        case RecordEventKind::Roll: {
            for (int n = 1; n <= kMaxDice; ++n) {
                const int32_t face = event.Faces[static_cast<size_t>(n - 1)];
                if (n <= diceInPlay ? face < 1 || face > 6 : face != 0) {
                    return Unfit(SeatText(seat) + ": Würfel " + std::to_string(n) +
                                 " zeigt keine gültige Augenzahl.");
                }
            }
            if (AppliedEvent why =
                    refused(RollDiceShowing(turn, game.Rules, event.Faces), "diesen Wurf");
                !why.Played()) {
                return why;
            }
            for (int n = 1; n <= diceInPlay; ++n) {
                if (turn.Die(n).Value != event.Faces[static_cast<size_t>(n - 1)]) {
                    return Unfit(SeatText(seat) + ": Würfel " + std::to_string(n) +
                                 " wurde nicht gewürfelt und zeigt eine andere Augenzahl.");
                }
            }
            played = turn;
            game.SeatToMove = seat;
            return {};
        }
        case RecordEventKind::TakeOut:
        case RecordEventKind::PutBack: {
            const bool takeOut = event.Kind == RecordEventKind::TakeOut;
            if (!dieInPlay() ||
                (takeOut ? !turn.Die(event.Die).IsInCup() : !turn.Die(event.Die).IsSetAside())) {
                return Unfit(SeatText(seat) + ": Würfel " + std::to_string(event.Die) +
                             (takeOut ? " liegt nicht im Becher." : " liegt nicht auf dem Tisch."));
            }
            AppliedEvent applied = takeOut ? refused(TakeOut(turn, event.Die), "das Rausnehmen")
                                           : refused(PutBack(turn, event.Die), "das Zurücklegen");
            if (applied.Played()) {
                played = turn;
            }
            return applied;
        }
        case RecordEventKind::WriteDown:
            return ApplyWriteDown(game, event, observer);
        case RecordEventKind::GatherDice:
            GatherDice(played, game.Rules);
            return {};
        case RecordEventKind::ResetDice:
            ResetDice(played, game.Rules);
            return {};
        case RecordEventKind::Name:
            game.Names[static_cast<size_t>(seat)] = event.Name;
            return {};
        case RecordEventKind::NewRules:
            break;
    }
    return Unfit("Unbekanntes Ereignis.");
}

namespace {

// Why the record's start cannot be played from; empty when it can.
std::string StartProblem(const GameRecord& record) {
    if (!RulesFit(record.Rules)) {
        return "Die Spielregeln sind ungültig.";
    }
    for (size_t seat = 0; seat < record.Seats.size(); ++seat) {
        const SeatStart& start = record.Seats[seat];
        if (!StartFits(start, record.Rules)) {
            return SeatText(static_cast<int32_t>(seat)) + ": der Spielstand ist ungültig.";
        }
    }
    return {};
}

}  // namespace

ReplayedGame StartReplay(const GameRecord& record) {
    ReplayedGame game;
    game.Rules = record.Rules;
    const size_t seats = std::max({size_t{2}, record.Names.size(), record.Seats.size()});
    game.Names = record.Names;
    game.Names.resize(seats);
    game.Turns.resize(seats);
    // Every seat's column is rebuilt from its numbers, then the mode decides which show.
    game.Book.SetSeatsWithColumn(static_cast<int32_t>(seats));
    for (size_t index = 0; index < record.Seats.size(); ++index) {
        const SeatStart& start = record.Seats[index];
        const auto seat = static_cast<int32_t>(index);
        game.Turns[index] = start.Turn;
        if (start.Column.empty()) {
            continue;
        }
        game.Book.StartColumn(seat, start.Column.front());
        for (size_t row = 1; row < start.Column.size(); ++row) {
            game.Book.AddToScore(seat, start.Column[row] - start.Column[row - 1]);
        }
    }
    ShowColumnsOfMode(game);
    return game;
}

ReplayResult ReplayGame(const GameRecord& record, size_t eventCount) {
    ReplayResult result;
    result.game = StartReplay(record);
    result.error = StartProblem(record);
    if (!result.error.empty()) {
        result.startRefused = true;
        return result;
    }
    const size_t count = std::min(eventCount, record.Events.size());
    for (; result.played < count; ++result.played) {
        AppliedEvent applied = Apply(result.game, record.Events[result.played]);
        if (!applied.Played()) {
            result.error = std::move(applied.error);
            break;
        }
    }
    return result;
}

}  // namespace vandrel
