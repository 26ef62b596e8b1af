#include "ui/analysis/analysis_graph.h"

#include <QChart>
#include <QEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace vandrel {

namespace {

constexpr double kMostTicks = 10.0;

// 1, 2, 5, 10, 20, 50, …: the smallest that puts no more than ten ticks on the range.
double WholeTickStep(double range) {
    for (double scale = 1.0;; scale *= 10.0) {
        for (const double step : {1.0, 2.0, 5.0}) {
            if (range / (step * scale) <= kMostTicks) {
                return step * scale;
            }
        }
    }
}

}  // namespace

AnalysisGraph::AnalysisGraph(QWidget* parent) : QChartView(parent), chart_(new QChart) {
    setObjectName(QStringLiteral("Verlauf"));
    setAccessibleName(QStringLiteral("Verlauf des Spiels"));
    setRenderHint(QPainter::Antialiasing);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    // The chart owns what it shows; the view owns the chart.
    setChart(chart_);
    ApplyPalette();
}

void AnalysisGraph::ShowLines(const std::vector<GraphLine>& lines, const QString& valueTitle,
                              double low, double high, const QString& labelFormat) {
    Clear();
    auto* turns = new QValueAxis;
    turns->setTitleText(QStringLiteral("Zug"));
    turns->setLabelFormat(QStringLiteral("%d"));
    auto* values = new QValueAxis;
    values->setTitleText(valueTitle);
    values->setLabelFormat(labelFormat);
    chart_->addAxis(turns, Qt::AlignBottom);
    chart_->addAxis(values, Qt::AlignLeft);

    double lastTurn = 1.0;
    double highest = 0.0;
    for (const GraphLine& line : lines) {
        auto* series = new QLineSeries;
        series->setName(line.name);
        for (const QPointF& point : line.points) {
            series->append(point);
            lastTurn = std::max(lastTurn, point.x());
            highest = std::max(highest, point.y());
        }
        chart_->addSeries(series);
        series->attachAxis(turns);
        series->attachAxis(values);
    }
    // Whole turns at the ticks: a short game's axis would otherwise be cut into fifths, which
    // "%d" writes as the same number again and again.
    const double end = std::ceil(lastTurn);
    turns->setRange(0.0, end);
    turns->setTickType(QValueAxis::TicksDynamic);
    turns->setTickAnchor(0.0);
    turns->setTickInterval(WholeTickStep(end));
    values->setRange(low, high > low ? high : std::max(low + 1.0, highest));
    if (high <= low) {
        values->applyNiceNumbers();
    }
    ApplyPalette();
}

void AnalysisGraph::Clear() {
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
}

void AnalysisGraph::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ApplyPalette();
    }
}

// The chart paints its own background and texts; it takes them from the window's palette
// rather than from a fixed theme.
void AnalysisGraph::ApplyPalette() {
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::Text);
    chart_->setBackgroundBrush(colours.brush(QPalette::Base));
    chart_->setBackgroundPen(QPen(colours.color(QPalette::Mid)));
    chart_->legend()->setLabelColor(text);
    QColor grid = colours.color(QPalette::Mid);
    for (QAbstractAxis* axis : chart_->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
    }
}

}  // namespace vandrel
