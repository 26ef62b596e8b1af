#include "play/game_mode.h"

namespace vandrel {

GameMode ReadMode(const RuleSettings& rules) {
    const bool computer = rules.ComputerPlays != 0;
    if (rules.PlayerCount >= 2) {
        return computer ? GameMode::AgainstComputer : GameMode::TwoPlayers;
    }
    return computer ? GameMode::Demo : GameMode::OnePlayer;
}

void WriteMode(RuleSettings& rules, GameMode mode) {
    const bool twoSeats = mode == GameMode::TwoPlayers || mode == GameMode::AgainstComputer;
    const bool computer = mode == GameMode::AgainstComputer || mode == GameMode::Demo;
    rules.PlayerCount = twoSeats ? 2 : 1;
    rules.ComputerPlays = computer ? 1 : 0;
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
