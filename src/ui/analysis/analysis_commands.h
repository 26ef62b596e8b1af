#pragma once

#include <functional>
#include <optional>

#include "play/record/game_record.h"

class QMenu;

namespace vandrel {

class GameAnalysisWindow;
class MoveAnalysis;

// The analysis's check items at the end of the menu, all off: "Optimaler Vorschlag",
// "Zugbewertung" and the warning before a large mistake.
void AddAnalysisCommands(QMenu& extras, MoveAnalysis& analysis);

// The game whose analysis the menu item shows: the current one or the last finished one; nothing
// when there is none.
using GameToAnalyse = std::function<std::optional<GameRecord>()>;

// "Spiel analysieren" at the end of the menu: the analysis window shows the game, or opens empty
// for a game to open.
void AddGameAnalysisCommand(QMenu& extras, GameAnalysisWindow& window, GameToAnalyse game);

}  // namespace vandrel
