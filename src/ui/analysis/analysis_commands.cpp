/*
 * Appends the analysis commands to a menu and wires them up. The check items pass each change of
 * their state to the MoveAnalysis; the plain item asks a callback for a game when it is triggered
 * and hands the answer to the analysis window. The menu owns the actions, while the analysis and
 * the window are only referred to.
 */
#include "ui/analysis/analysis_commands.h"

#include <QAction>
#include <QMenu>

#include "ui/analysis/game_analysis_window.h"
#include "ui/analysis/move_analysis.h"

namespace vandrel {

namespace {

QAction& AddCheckItem(QMenu& menu, const char* name, const QString& caption,
                      const QString& statusTip) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    action->setChecked(false);
    action->setStatusTip(statusTip);
    // The caption's "&" marks the mnemonic and would show up in a tool tip: "&Zugbewertung"
    // becomes "Zugbewertung".
    action->setToolTip(QString(caption).remove(QLatin1Char('&')));
    return *action;
}

}  // namespace

void AddAnalysisCommands(QMenu& extras, MoveAnalysis& analysis) {
    extras.addSeparator();
    QAction& optimal =
        AddCheckItem(extras, "OptimalerVorschlag1", QStringLiteral("Optimaler &Vorschlag"),
                     QStringLiteral("Vorschlag spielt den besten Zug"));
    // Connected after the item got its unchecked state, so that building the menu sends nothing to
    // the analysis.
    QObject::connect(&optimal, &QAction::toggled, &analysis, &MoveAnalysis::SetOptimalSuggestion);
    QAction& grading = AddCheckItem(extras, "Zugbewertung1", QStringLiteral("&Zugbewertung"),
                                    QStringLiteral("Jeden Zug mit dem besten Zug vergleichen"));
    QObject::connect(&grading, &QAction::toggled, &analysis, &MoveAnalysis::SetGrading);
    QAction& tutor = AddCheckItem(extras, "Warnen1", QStringLiteral("Vor großen Fehlern &warnen"),
                                  QStringLiteral("Vor einem großen Fehler nachfragen"));
    QObject::connect(&tutor, &QAction::toggled, &analysis, &MoveAnalysis::SetTutor);
}

void AddGameAnalysisCommand(QMenu& extras, GameAnalysisWindow& window, GameToAnalyse game) {
    // A window of its own, apart from the check items above.
    extras.addSeparator();
    QAction* action = extras.addAction(QStringLiteral("Spiel &analysieren"));
    action->setObjectName(QStringLiteral("SpielAnalysieren1"));
    action->setStatusTip(QStringLiteral("Jede Entscheidung und jeden Wurf des Spiels bewerten"));
    action->setToolTip(QStringLiteral("Spiel analysieren"));
    // The callback is kept and asked anew at each click, so the item follows the game as it
    // changes. With the window as context the connection ends when the window is destroyed, and
    // the captured reference is not used after that.
    QObject::connect(action, &QAction::triggered, &window, [&window, game = std::move(game)] {
        if (std::optional<GameRecord> record = game()) {
            window.ShowGame(*record);
        } else {
            window.ShowEmpty();
        }
    });
}

}  // namespace vandrel
