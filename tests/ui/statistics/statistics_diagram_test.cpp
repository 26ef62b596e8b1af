// The diagram's pixels: axes, grid and bars on the fixed scale, measured from the bottom row.

#include <QImage>
#include <QPainter>
#include <QTest>

#include "ui/statistics/sum_diagram.h"
#include "window_fixture.h"

namespace vandrel {

namespace {

const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);
// Silver marks the heavier grid lines, at full tens of per cent and at sums 30 and 31; the light
// grey below is for the other lines.
const QColor kSilver(192, 192, 192);
const QColor kLightGrey(240, 240, 240);
// The bar colours of slots 0, 1 and 5 as the window starts with them.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kPurple(200, 0, 200);

}  // namespace

class StatisticsDiagramTest : public QObject {
    Q_OBJECT

private slots:
    void BarsStandOnTheBottomRowWithTheirShareOfTurns_data();
    void BarsStandOnTheBottomRowWithTheirShareOfTurns();
    void AxesAndGridFollowTheFixedScale();
    void TheScaleDoesNotDependOnTheHeight();
};

void StatisticsDiagramTest::BarsStandOnTheBottomRowWithTheirShareOfTurns_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("x");       // 25 per sum from 6, 3 per slot, 5 right of the grid line
    QTest::addColumn<int>("height");  // count * 900 / turns, truncated
    QTest::addColumn<QColor>("colour");

    // x is (20 - 6) * 25 + 0 * 3 + 5 = 355, the height 10 * 900 / 100 = 90.
    QTest::newRow("slot 0, sum 20, 10 of 100") << 0 << 20 << 355 << 90 << kRed;
    // x is 24 * 25 + 3 + 5 = 608; 900 / 7 is 128.57, so this row fails if the height is rounded
    // instead of truncated.
    QTest::newRow("slot 1, sum 30, 1 of 7") << 1 << 30 << 608 << 128 << kBlue;
    QTest::newRow("slot 1, sum 6, 2 of 7") << 1 << 6 << 8 << 257 << kBlue;
    // The last sum and the last slot together give the rightmost bar: 30 * 25 + 5 * 3 + 5 = 770,
    // still left of the axis end at 775.
    QTest::newRow("slot 5, sum 36, 1 of 4") << 5 << 36 << 770 << 225 << kPurple;
}

void StatisticsDiagramTest::BarsStandOnTheBottomRowWithTheirShareOfTurns() {
    QFETCH(int, slot);
    QFETCH(int, sum);
    QFETCH(int, x);
    QFETCH(int, height);
    QFETCH(QColor, colour);

    WindowFixture f;
    // Written straight into the record the window paints from, so the bars follow from known
    // counts without a game being played.
    TAutoStatistics& stats = f.game->Statistics;
    stats.TurnCounts[0] = 100;
    stats.SumHistogram[0][20] = 10;
    stats.SumHistogram[0][5] = 90;  // below 6: never drawn
    stats.TurnCounts[1] = 7;
    stats.SumHistogram[1][30] = 1;
    stats.SumHistogram[1][6] = 2;
    // Brings slot 1 to its 7 turns (1 + 2 + 4) and puts a bar 25 pixels right of the one for sum
    // 30.
    stats.SumHistogram[1][31] = 4;
    stats.TurnCounts[5] = 4;
    stats.SumHistogram[5][36] = 1;
    stats.SumHistogram[5][21] = 3;
    // Slots 2 to 4 have played no turn: no bars even with counts.
    stats.SumHistogram[3][20] = 50;

    // Ties the expected column to BarX, so a wrong x shows up here and not as a puzzling pixel.
    QCOMPARE(BarX(sum, slot), x);
    const QImage image = f.Diagram();
    const int bottom = image.height() - 1;
    // The tallest bar is 257 pixels high and the row above it is read as well; in a lower image
    // those rows would lie outside.
    QVERIFY(bottom > 260);

    QCOMPARE(image.pixelColor(x, bottom), colour);
    // The bottom row counts as the first pixel of the bar: one of height 90 covers bottom - 89 to
    // bottom, and bottom - 90 is the first row without it.
    QCOMPARE(image.pixelColor(x, bottom - height + 1), colour);
    QVERIFY(image.pixelColor(x, bottom - height) != colour);
    // The neighbouring columns belong to other slots or to nothing.
    QVERIFY(image.pixelColor(x - 1, bottom - 1) != colour);
    QVERIFY(image.pixelColor(x + 1, bottom - 1) != colour);
    // Empty sums get no bar.
    QVERIFY(image.pixelColor(x - 25 < 0 ? x + 50 : x - 25, bottom - 1) != colour);
    // Slot 3 (no turns) would stand at 9 pixels right of slot 0.
    QCOMPARE(image.pixelColor(355 + 9, bottom - 1), kWhite);
}

void StatisticsDiagramTest::AxesAndGridFollowTheFixedScale() {
    WindowFixture f;
    const QImage image = f.Diagram();
    const int bottom = image.height() - 1;

    struct Pixel {
        int x;
        int y;
        QColor colour;
        const char* what;
    };
    // One per cent is 9 pixels, so 21 per cent lies at bottom - 189; the line of a sum lies at
    // (sum - 6) * 25, so sum 30 is at 600 and sum 36 at 750. Column 13 lies between the lines at 0
    // and 25, and row bottom - 5 between the axis and the 1 per cent line, so each of them meets
    // only the lines that cross it.
    const Pixel pixels[] = {
        {13, bottom, kBlack, "horizontal axis"},
        {774, bottom, kBlack, "horizontal axis end"},
        {775, bottom, kWhite, "axis end point left unpainted"},
        {13, bottom - 1, kWhite, "above the axis"},
        {13, bottom - 9, kLightGrey, "grid at 1 per cent"},
        {13, bottom - 90, kSilver, "grid at 10 per cent"},
        {13, bottom - 180, kSilver, "grid at 20 per cent"},
        {13, bottom - 189, kLightGrey, "grid at 21 per cent"},
        {774, bottom - 9, kLightGrey, "grid end"},
        {775, bottom - 9, kWhite, "grid end point left unpainted"},
        {0, bottom - 9, kLightGrey, "grid of sum 6 over the vertical axis"},
        {600, bottom - 5, kSilver, "grid of sum 30"},
        {625, bottom - 5, kSilver, "grid of sum 31"},
        {575, bottom - 5, kLightGrey, "grid of sum 29"},
        {750, 1, kLightGrey, "grid of sum 36 up to the top"},
        {750, bottom, kLightGrey, "grid over the horizontal axis"},
        {775, bottom - 5, kWhite, "no grid line beyond sum 36"},
        {12, bottom - 5, kWhite, "between grid lines"},
    };
    for (const Pixel& pixel : pixels) {
        QVERIFY2(image.pixelColor(pixel.x, pixel.y) == pixel.colour, pixel.what);
    }
}

void StatisticsDiagramTest::TheScaleDoesNotDependOnTheHeight() {
    TAutoStatistics stats{};
    stats.TurnCounts[0] = 3;
    // 1 * 900 / 3 = 300, whatever the height of the image.
    stats.SumHistogram[0][25] = 1;  // 300 pixels
    // Only slot 0 has turns, so red is the one bar colour to look for.
    const std::array<QColor, kSlotColourCount> colours = {kRed, kBlue, kBlack, kRed, kBlue, kBlack};
    // At 200 the bar is cut off at the top, at 326 its end just fits, and only 1200 has room for
    // the end of the grid at 900 pixels.
    for (int height : {200, 326, 700, 1200}) {
        QImage image(800, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintSumDiagram(painter, height, stats, 1, colours);
        painter.end();

        const int bottom = height - 1;
        const int x = BarX(25, 0);
        // The bar's top pixel, or row 0 where the image is lower than the bar: at height 200,
        // bottom - 299 is -100.
        QVERIFY(image.pixelColor(x, std::max(0, bottom - 299)) == kRed);
        if (bottom - 300 >= 0) {
            QVERIFY(image.pixelColor(x, bottom - 300) != kRed);
        }
        // The grid ends at 100 per cent, 900 pixels up.
        if (bottom - 909 >= 0) {
            // Column 1 is free of vertical grid lines and bars. The next line up would be 101 per
            // cent, 909 pixels high, and must be missing.
            QCOMPARE(image.pixelColor(1, bottom - 900), kSilver);
            QCOMPARE(image.pixelColor(1, bottom - 909), kWhite);
        }
    }
}

}  // namespace vandrel

// The window fixture creates widgets, which need a full QApplication.
QTEST_MAIN(vandrel::StatisticsDiagramTest)
#include "statistics_diagram_test.moc"
