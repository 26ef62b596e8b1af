#pragma once

#include <QChartView>
#include <QPointF>
#include <QString>
#include <vector>

class QChart;

namespace vandrel {

// A line of the graph: one seat's values over the game.
struct GraphLine {
    QString name;
    std::vector<QPointF> points;  // x: the turn, y: the value
};

// The graph of a game's course: one line per seat over the turns, in the window's colours, so
// that it reads on a light and on a dark desktop alike.
class AnalysisGraph : public QChartView {
    Q_OBJECT

public:
    explicit AnalysisGraph(QWidget* parent = nullptr);

    // Draws the lines against a value axis of this title from `low` to `high`; a `high` of zero
    // or less fits the axis to the values.
    void ShowLines(const std::vector<GraphLine>& lines, const QString& valueTitle, double low,
                   double high, const QString& labelFormat);
    void Clear();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyPalette();

    QChart* chart_;
};

}  // namespace vandrel
