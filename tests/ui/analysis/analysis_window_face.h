#pragma once

// The analysis window as a person and a screen reader meet it: its lists by name, the lines of
// its graph, the dice and the sheet of its board as the accessibility tree names them.

#include <QAbstractItemView>
#include <QAccessible>
#include <QChartView>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "play/record/game_record.h"
#include "play/seat_turn.h"
#include "ui/analysis/game_analysis_window.h"
#include "ui/widgets/die_image.h"

namespace vandrel::testing {

// Shows the game and waits until its analysis is in the window.
inline bool ShowAnalysed(GameAnalysisWindow& window, const GameRecord& record) {
    QSignalSpy shown(&window, &GameAnalysisWindow::analysisShown);
    window.ShowGame(record);
    return shown.wait(120000);
}

inline QTableWidget& DecisionList(QWidget& window) {
    return *window.findChild<QTableWidget*>(QStringLiteral("TabelleEntscheidungen"));
}

inline QTableWidget& RollList(QWidget& window) {
    return *window.findChild<QTableWidget*>(QStringLiteral("TabelleWuerfe"));
}

inline QTableWidget& SummaryList(QWidget& window) {
    return *window.findChild<QTableWidget*>(QStringLiteral("TabelleZusammenfassung"));
}

// The graph's lines as the chart draws them, one a seat.
inline std::vector<QList<QPointF>> GraphLines(QWidget& window) {
    std::vector<QList<QPointF>> lines;
    for (QAbstractSeries* series : window.findChild<QChartView*>()->chart()->series()) {
        if (const auto* line = qobject_cast<QLineSeries*>(series); line != nullptr) {
            lines.push_back(line->points());
        }
    }
    return lines;
}

// What the board's dice show, die 1 first, wherever they lie, and which lie on the table, as a
// screen reader hears them ("Würfel 3: fünf Augen, im Becher").
struct BoardDice {
    std::array<int32_t, kMaxDice> faces{};
    uint32_t onTable = 0;
};

inline BoardDice DiceOnBoard(QWidget& window, int seat) {
    static const QStringList pips = {QStringLiteral("ein Auge"),   QStringLiteral("zwei Augen"),
                                     QStringLiteral("drei Augen"), QStringLiteral("vier Augen"),
                                     QStringLiteral("fünf Augen"), QStringLiteral("sechs Augen")};
    BoardDice dice;
    const auto* box = window.findChild<QWidget*>(QStringLiteral("StellungSpieler%1").arg(seat + 1));
    if (box == nullptr || box->isHidden()) {
        return dice;
    }
    for (DieImage* image : box->findChildren<DieImage*>()) {
        if (image->isHidden()) {
            continue;
        }
        const QString name = QAccessible::queryAccessibleInterface(image)->text(QAccessible::Name);
        // "Würfel <n>: <pips>, <place>"
        const qsizetype colon = name.indexOf(QStringLiteral(": "));
        const qsizetype comma = name.lastIndexOf(QStringLiteral(", "));
        if (colon < 0 || comma < colon) {
            continue;
        }
        const int die = name.mid(7, colon - 7).toInt();
        if (die < 1 || die > kMaxDice) {
            continue;
        }
        dice.faces[static_cast<std::size_t>(die - 1)] =
            static_cast<int32_t>(pips.indexOf(name.mid(colon + 2, comma - colon - 2))) + 1;
        if (name.mid(comma + 2) != QStringLiteral("im Becher")) {
            dice.onTable |= 1U << (die - 1);
        }
    }
    return dice;
}

// A cell of the board's score sheet, column 0 the row names, row 0 the seats' names.
inline QString BoardSheetCell(QWidget& window, int column, int row) {
    const auto* sheet = window.findChild<QAbstractItemView*>(QStringLiteral("StellungPunkteliste"));
    return sheet->model()->index(row - 1, column - 1).data().toString();
}

}  // namespace vandrel::testing
