/*
 * Maps each command to an SVG drawing in the compiled-in resources and turns it into an icon. The
 * switch picks the bare file name, MakeCommandIcon puts the resource folder in front, and SvgIcon
 * loads the result.
 */
#include "ui/icons/command_icons.h"

#include "ui/icons/svg_icon.h"

namespace vandrel {

namespace {

const char* FileName(CommandIcon icon) {
    switch (icon) {
        case CommandIcon::NewGame:
            return "new-game.svg";
        case CommandIcon::Exit:
            return "exit.svg";
        case CommandIcon::OnePlayer:
            return "one-player.svg";
        case CommandIcon::TwoPlayers:
            return "two-players.svg";
        case CommandIcon::Demo:
            return "demo.svg";
        case CommandIcon::PlayerAgainstComputer:
            return "player-against-computer.svg";
        case CommandIcon::Options:
            return "options.svg";
        case CommandIcon::Highscore:
            return "highscore.svg";
        case CommandIcon::ClearHighscore:
            return "clear-highscore.svg";
        case CommandIcon::Help:
            return "help.svg";
        case CommandIcon::Info:
            return "info.svg";
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new command without a drawing. Only a value outside the enumeration gets here.
    return "";
}

}  // namespace

QIcon MakeCommandIcon(CommandIcon icon) {
    return SvgIcon(QStringLiteral(":/icons/") + QLatin1String(FileName(icon)));
}

QIcon ApplicationIcon() {
    return SvgIcon(QStringLiteral(":/icons/vandrel.svg"));
}

}  // namespace vandrel
