#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rule_settings.h"
#include "play/seat_turn.h"

namespace vandrel {

// What a screen reader says after a move. Every sentence is made of what the panel and the
// score sheet show at that moment, so that a player who cannot see them hears the same.

// After a roll: the faces of the dice just rolled, each with its die number, and the result the
// panel's field shows ("Gewürfelt: Würfel 1: 5, Würfel 2: 2, …; vorläufig -11"), unless
// withResult is false.
std::string RollNews(const SeatTurn& turn, const RuleSettings& rules, bool withResult = true);

// The dice that went from the cup to the table between two states of a turn, each with its die
// number ("Herausgenommen: Würfel 1: 6, Würfel 4: 6"); empty when none did.
std::string SetAsideNews(const SeatTurn& before, const SeatTurn& after);

// A suggestion that keeps just the dice already on the table and rolls again: without it the
// player would hear nothing and could not tell the key from one that went unheard.
std::string NothingNewSetAsideNews();

// The computer's news is shorter: no key picks its dice, and its turn goes on at the pace of
// its timer, which a screen reader must keep up with to be heard before the turn passes back.

// The faces of the dice a computer took out between two states of its turn, without die numbers,
// after the number of the roll, which tells the turn's progress and one take-out from the next
// ("Wurf 2, nimmt 6, 6"); empty when none did.
std::string ComputerTakeOutNews(const SeatTurn& before, const SeatTurn& after);

// The faces of the last roll, the dice still in the cup and those taken out since, without die
// numbers: told with the computer's write-down, which comes right after a roll ("Letzter Wurf:
// 6, 2").
std::string LastRollNews(const SeatTurn& turn);

// A seat's name with the points the score sheet shows for it now.
struct SeatPoints {
    std::string name;
    int32_t points = 0;
};

// After a write-down: the entry the result field shows, then the points of every seat in play
// ("Aufgeschrieben: -4; Anna 26 Punkte, Bo 30 Punkte"), or the number to collect when the turn
// goes on collecting.
std::string WriteDownNews(int32_t entry, const SeatTurn& turn,
                          const std::vector<SeatPoints>& seats);

// Where every seat in play stands and whose turn it is, after a change of the whole game (a new
// game, a mode, a game taken up) and when the player asks again ("Stand: Anna 26 Punkte, Bo 21
// Punkte; Anna ist am Zug").
std::string StandingNews(const std::vector<SeatPoints>& seats, const std::string& toMove);

// The end of a seat's game with the turns it lasted, and how to start anew ("Das Spiel von Anna
// ist aus nach 7 Runden. Neu: Strg+N").
std::string GameOverNews(const std::string& name, int32_t turns);

// A seat's news in a game of more than one seat starts with the seat's name, so that the
// listener knows whose dice they are ("HAL: Gewürfelt: …").
std::string WithSeatName(const std::string& name, const std::string& news);

}  // namespace vandrel
