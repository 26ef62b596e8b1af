#pragma once

#include <QIcon>

namespace vandrel {

// The pictures of the commands: SVG drawings on a 16 x 16 grid in one style (flat colours, one
// dark outline), sharp at any size.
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

// The program's icon: an ivory die showing five in front of a blue one. The desktop entry
// installs the same drawing.
QIcon ApplicationIcon();

}  // namespace vandrel
