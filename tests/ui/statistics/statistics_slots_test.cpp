// The slot list built from the combo boxes, and the colours the slots are drawn in.

#include <QTest>
#include <vector>

#include "ui/statistics/colour_shape.h"
#include "ui/statistics/sum_diagram.h"
#include "window_fixture.h"

namespace vandrel {

namespace {

// These tests check how the six combo boxes become a gapless list of slots and which shape's
// colour each slot is drawn in. Index 0 makes a box sit out and index n picks strategy n - 1; the
// remaining boxes move up in order, each taking its own shape along. Colours are checked in the
// painted diagram: a test writes turns for slot 1 straight into the game's statistics and then
// reads one pixel of the resulting bar.
ColourShape* Shape(const WindowFixture& f, int number) {
    return f.window->findChild<ColourShape*>(QStringLiteral("Shape%1").arg(number));
}

// Slot 1 ends every recorded turn with sum 20: a full-height bar at a known column.
void FillSlotOneWithSum20(WindowFixture& f) {
    TAutoStatistics& stats = f.game->Statistics;
    // Both numbers must agree: 4 of 4 turns at sum 20 are the whole share, which gives the bar its
    // full height.
    stats.TurnCounts[1] = 4;
    stats.SumHistogram[1][20] = 4;
}

QColor SlotOneBarColour(const WindowFixture& f) {
    const QImage image = f.Diagram();
    // Near the bottom edge the pixel lies inside the bar of slot 1 at sum 20; with no bar there it
    // would show the background instead.
    return image.pixelColor(BarX(20, 1), image.height() - 2);
}

}  // namespace

class StatisticsSlotsTest : public QObject {
    Q_OBJECT

private slots:
    void PlayingBoxesFillSlotsWithoutGaps_data();
    void PlayingBoxesFillSlotsWithoutGaps();
    void ABoxSittingOutMovesTheNextOneUpWithItsColour();
    void ChangingABoxNeitherClearsNorRedraws();
    void AnyMouseButtonOnAShapeOffersItsColour();
    void ACancelledColourDialogChangesNothing();
};

void StatisticsSlotsTest::PlayingBoxesFillSlotsWithoutGaps_data() {
    QTest::addColumn<std::vector<int>>("boxIndexes");  // ComboBox1..6
    QTest::addColumn<std::vector<int>>("strategies");  // per slot
    QTest::addColumn<std::vector<int>>("shapes");      // shape number per slot

    QTest::newRow("default") << std::vector{1, 2, 3, 4, 5, 6} << std::vector{0, 1, 2, 3, 4, 5}
                             << std::vector{1, 2, 3, 4, 5, 6};
    QTest::newRow("second out") << std::vector{1, 0, 3, 4, 5, 6} << std::vector{0, 2, 3, 4, 5}
                                << std::vector{1, 3, 4, 5, 6};
    // Strategy and shape come from different things: box 3 has index 1, so slot 1 plays strategy 0
    // but is drawn in the colour of Shape3.
    QTest::newRow("gaps") << std::vector{3, 0, 1, 0, 2, 0} << std::vector{2, 0, 1}
                          << std::vector{1, 3, 5};
    QTest::newRow("last only") << std::vector{0, 0, 0, 0, 0, 6} << std::vector{5} << std::vector{6};
    // Slots belong to boxes, not to strategies, so equal choices stay two slots with two colours.
    QTest::newRow("same strategy twice")
        << std::vector{6, 6, 0, 0, 0, 0} << std::vector{5, 5} << std::vector{1, 2};
    // The element type is spelled out because it cannot be deduced from empty braces.
    QTest::newRow("none") << std::vector{0, 0, 0, 0, 0, 0} << std::vector<int>{}
                          << std::vector<int>{};
}

void StatisticsSlotsTest::PlayingBoxesFillSlotsWithoutGaps() {
    QFETCH(std::vector<int>, boxIndexes);
    QFETCH(std::vector<int>, strategies);
    QFETCH(std::vector<int>, shapes);

    WindowFixture f;
    for (int number = 1; number <= 6; ++number) {
        f.Combo(number)->setCurrentIndex(boxIndexes[static_cast<size_t>(number - 1)]);
    }
    const TAutoGame& game = *f.game;
    // No click follows the changes, so the slot list has to be up to date as soon as an index is
    // set. The count also catches surplus slots, which the loop below would not visit.
    QCOMPARE(game.SlotCount, static_cast<int32_t>(strategies.size()));
    for (size_t slot = 0; slot < strategies.size(); ++slot) {
        QCOMPARE(game.Slots[slot].Strategy, strategies[slot]);
        QCOMPARE(f.window->ShapeOfSlot(static_cast<int32_t>(slot)), Shape(f, shapes[slot]));
    }
}

void StatisticsSlotsTest::ABoxSittingOutMovesTheNextOneUpWithItsColour() {
    WindowFixture f;
    f.Combo(2)->setCurrentIndex(0);
    FillSlotOneWithSum20(f);
    // Slot 1 is now ComboBox3's strategy, drawn in Shape3's black.
    QCOMPARE(f.game->Slots[1].Strategy, 2);
    QCOMPARE(SlotOneBarColour(f), QColor(Qt::black));

    // The recorded turns stay with slot 1, so the same bar turns blue, Shape2's colour, once box 2
    // plays again.
    f.Combo(2)->setCurrentIndex(2);
    QCOMPARE(SlotOneBarColour(f), QColor(0, 0, 255));
}

void StatisticsSlotsTest::ChangingABoxNeitherClearsNorRedraws() {
    WindowFixture f;
    f.Start(QStringLiteral("5"));
    // A copy, not a reference; the window's game is changed in place and would otherwise be
    // compared with itself.
    const TAutoStatistics before = f.game->Statistics;
    const QStringList memoBefore = f.MemoLines();

    f.Combo(1)->setCurrentIndex(6);
    f.Combo(4)->setCurrentIndex(0);

    const TAutoStatistics& after = f.game->Statistics;
    QCOMPARE(after.GameCount, 5);
    QCOMPARE(after.TurnCounts, before.TurnCounts);
    QCOMPARE(after.SumHistogram, before.SumHistogram);
    QCOMPARE(f.MemoLines(), memoBefore);
    // The slots did change: box 1 at index 6 gives strategy 5, and box 4 sitting out leaves five
    // slots.
    QCOMPARE(f.game->Slots[0].Strategy, 5);
    QCOMPARE(f.game->SlotCount, 5);
}

void StatisticsSlotsTest::AnyMouseButtonOnAShapeOffersItsColour() {
    WindowFixture f;
    FillSlotOneWithSum20(f);
    const QColor chosen(10, 200, 30);
    f.colours.answers = {chosen};

    QTest::mouseClick(Shape(f, 2), Qt::RightButton);

    // The dialog is offered the shape's present colour, blue, as its starting point.
    QCOMPARE(f.colours.requests, std::vector<QColor>{QColor(0, 0, 255)});
    QCOMPARE(Shape(f, 2)->BrushColour(), chosen);
    QCOMPARE(SlotOneBarColour(f), chosen);

    // Only shapes open the dialog.
    f.window->Shape1MouseDown(f.Child<QObject>("ButtonStart"));
    QCOMPARE(f.colours.requests.size(), size_t{1});
}

void StatisticsSlotsTest::ACancelledColourDialogChangesNothing() {
    WindowFixture f;
    FillSlotOneWithSum20(f);
    // An empty optional stands for a dialog that was cancelled.
    f.colours.answers = {std::nullopt};

    QTest::mouseClick(Shape(f, 2), Qt::LeftButton);

    // Confirms that the dialog was opened; without this, unchanged colours could also mean that
    // the click did nothing.
    QCOMPARE(f.colours.requests.size(), size_t{1});
    QCOMPARE(Shape(f, 2)->BrushColour(), QColor(0, 0, 255));
    QCOMPARE(SlotOneBarColour(f), QColor(0, 0, 255));
}

}  // namespace vandrel

QTEST_MAIN(vandrel::StatisticsSlotsTest)
#include "statistics_slots_test.moc"
