/*
 * Translates between the mode and the seat count and computer flag kept in the rules, and derives
 * seats, names and drivers from it. Writing a mode and reading it back gives the same mode:
 * AgainstComputer becomes 2 seats and flag 1, which ReadMode turns into AgainstComputer again.
 */
#include "play/game_mode.h"

namespace vandrel {

GameMode ReadMode(const RuleSettings& rules) {
    const bool computer = rules.ComputerPlays != 0;
    // A count below 2, even 0 or negative, is read as one seat, and one above 2 as two seats.
    if (rules.PlayerCount >= 2) {
        return computer ? GameMode::AgainstComputer : GameMode::TwoPlayers;
    }
    return computer ? GameMode::Demo : GameMode::OnePlayer;
}

void WriteMode(RuleSettings& rules, GameMode mode) {
    const bool computer = mode == GameMode::AgainstComputer || mode == GameMode::Demo;
    rules.PlayerCount = SeatsInPlay(mode);
    rules.ComputerPlays = computer ? 1 : 0;
}

int32_t SeatsInPlay(GameMode mode) {
    switch (mode) {
        case GameMode::TwoPlayers:
        case GameMode::AgainstComputer:
            return 2;
        case GameMode::OnePlayer:
        case GameMode::Demo:
            break;
    }
    return 1;
}

int32_t SeatsInPlay(const RuleSettings& rules) {
    return SeatsInPlay(ReadMode(rules));
}

std::string ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::OnePlayer:
            return "Ein Spieler";
        case GameMode::TwoPlayers:
            return "Zwei Spieler";
        case GameMode::AgainstComputer:
            return "Spieler gegen Computer";
        case GameMode::Demo:
            break;
    }
    return "Demo";
}

SeatDriver SeatDriver::Of(GameMode mode, int32_t seat) {
    if (seat == 0) {
        return SeatDriver(mode == GameMode::Demo ? Kind::Demo : Kind::Person);
    }
    return SeatDriver(mode == GameMode::AgainstComputer ? Kind::Computer : Kind::Person);
}

}  // namespace vandrel
