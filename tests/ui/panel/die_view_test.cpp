// A die's two pictures: the face of its value on both, the picture of its place visible.
#include <QTest>
#include <QWidget>

#include "ui/panel/die_view.h"

using namespace vandrel;

// Binds a TDieView to two bare pictures and six face pictures, without a play panel, and reads
// back what Show did to them.
class DieViewTest : public QObject {
    Q_OBJECT

    struct Die {
        // Declared first because the pictures below are created as its children. It also goes last
        // and deletes them, after the view that was bound to them.
        QWidget panel;
        std::array<DieImage*, 6> faceImages{};
        FacePictures faces{};
        DieImage* cup = new DieImage(&panel);
        DieImage* table = new DieImage(&panel);
        TDieView view;

        Die() {
            for (std::size_t i = 0; i < 6; ++i) {
                faceImages[i] = new DieImage(&panel);
                // Index 0 holds the face with one pip, index 5 the one with six.
                faceImages[i]->SetFace(static_cast<int>(i) + 1);
                faceImages[i]->hide();
                faces[i] = faceImages[i];
            }
            view.Bind(cup, table, faces);
        }
        // isHidden() asks for the picture's own flag. The panel is never shown here, so
        // isVisible() would be false for both pictures in every place.
        bool InCup() const { return !cup->isHidden() && table->isHidden(); }
        bool OnTable() const { return cup->isHidden() && !table->isHidden(); }
        bool OutOfPlay() const { return cup->isHidden() && table->isHidden(); }
    };

private slots:
    void bindShowsOnePipInTheCup() {
        Die die;
        QVERIFY(die.InCup());
        QCOMPARE(die.cup->Face(), 1);
        QCOMPARE(die.table->Face(), 1);
    }

    void eachPlaceShowsItsPictureAndBothShowTheFace() {
        const struct {
            DiePlace place;
            bool inCup, onTable, outOfPlay;
        } places[] = {{DiePlace::Cup, true, false, false},
                      {DiePlace::Table, false, true, false},
                      {DiePlace::Out, false, false, true}};
        for (const auto& place : places) {
            Die die;
            // The six values run on the same die, so each must replace the face of the one before,
            // also while the die is out of play and both pictures are hidden.
            for (int32_t value = 1; value <= 6; ++value) {
                die.view.Show(PlayDie{value, place.place, false});
                QCOMPARE(die.cup->Face(), value);
                QCOMPARE(die.table->Face(), value);
                QCOMPARE(die.InCup(), place.inCup);
                QCOMPARE(die.OnTable(), place.onTable);
                QCOMPARE(die.OutOfPlay(), place.outOfPlay);
            }
        }
    }

    void valuesOutsideOneToSixLeaveTheFaceShown() {
        // The value just below and the one just above the range. Only the face is left alone: the
        // die still moves from the cup to the table.
        for (const int32_t value : {0, 7}) {
            Die die;
            die.view.Show(PlayDie{5, DiePlace::Cup, false});
            die.view.Show(PlayDie{value, DiePlace::Table, false});
            QCOMPARE(die.cup->Face(), 5);
            QCOMPARE(die.table->Face(), 5);
            QVERIFY(die.OnTable());
        }
    }
};

QTEST_MAIN(DieViewTest)
#include "die_view_test.moc"
