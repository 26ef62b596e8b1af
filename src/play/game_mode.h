#pragma once

#include <cstdint>
#include <string>

#include "engine/rule_settings.h"

namespace vandrel {

// Who sits at the table: one person alone, two persons at one screen, a person against the
// computer, or the computer alone in the demo.
enum class GameMode : uint8_t {
    OnePlayer,
    TwoPlayers,
    AgainstComputer,
    Demo,
};

// The rules carry the mode as their seat count and computer flag, which the engine reads; these
// two are the only places that translate between the pair and the mode.
GameMode ReadMode(const RuleSettings& rules);
void WriteMode(RuleSettings& rules, GameMode mode);

// The seats a mode plays: two with a second person or the computer opponent, one alone and in
// the demo. The second form asks the rules' mode.
int32_t SeatsInPlay(GameMode mode);
int32_t SeatsInPlay(const RuleSettings& rules);

// The mode in the words of its command in the menu ("Zwei Spieler").
std::string ModeName(GameMode mode);

// Who moves a seat, and so what may happen at its panel.
class SeatDriver {
public:
    enum class Kind : uint8_t {
        Person,    // a person at the screen
        Computer,  // the computer opponent, whose turns its "Start" begins
        Demo,      // the computer playing the first seat alone, game after game
    };

    // Seat 0 is the computer's only in the demo; any other seat only against the computer. A
    // seat that the mode leaves out of play counts as a person's.
    static SeatDriver Of(GameMode mode, int32_t seat);

    Kind Who() const { return kind_; }
    // The person at the screen may roll, pick dice, ask for a suggestion and write down here.
    bool TakesPersonsMoves() const { return kind_ != Kind::Computer; }
    // The computer decides here: nobody warns or advises it, nor tells it to pick a die.
    bool ComputerMoves() const { return kind_ != Kind::Person; }

private:
    explicit SeatDriver(Kind kind) : kind_(kind) {}
    Kind kind_;
};

}  // namespace vandrel
