#pragma once

class QMenu;

namespace vandrel {

class MoveAnalysis;

// The analysis's check items at the end of the menu, all off: "Optimaler Vorschlag",
// "Zugbewertung" and the warning before a large mistake.
void AddAnalysisCommands(QMenu& extras, MoveAnalysis& analysis);

}  // namespace vandrel
