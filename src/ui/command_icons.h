#pragma once

#include <QIcon>

namespace vandrel {

// The pictures of the commands, drawn as vectors in a 16 x 16 box.
enum class CommandIcon {
    NewGame,
    Exit,
    OnePlayer,
    TwoPlayers,
    Demo,
    PlayerAgainstComputer,
    Options,
    Highscore,
    ClearHighscore,
    Help,
    Info,
};

QIcon MakeCommandIcon(CommandIcon icon);

// The program's icon: a die showing five.
QIcon ApplicationIcon();

}  // namespace vandrel
