// A die's two pictures and its value: rolling, taking out, putting back, leaving the game.
#include <QTest>
#include <QWidget>

#include "engine/random.h"
#include "ui/die_view.h"

using namespace vandrel;

class DieViewTest : public QObject {
    Q_OBJECT

    struct Die {
        // Declared first because the pictures are created with it as their parent. It is also
        // destroyed last and then deletes them, after the view that was bound to them is gone.
        QWidget panel;
        std::array<DieImage*, 6> faceImages{};
        FacePictures faces{};
        DieImage* cup = new DieImage(&panel);
        DieImage* table = new DieImage(&panel);
        TDieView view;

        explicit Die(int32_t value = 1) {
            for (std::size_t i = 0; i < 6; ++i) {
                faceImages[i] = new DieImage(&panel);
                // Index i holds face i + 1, so the picture of a 3 is at index 2.
                faceImages[i]->SetFace(static_cast<int>(i) + 1);
                faceImages[i]->hide();
                faces[i] = faceImages[i];
            }
            // Comes last, when all six entries of faces are filled.
            view.Bind(value, cup, table, faces);
        }
        // isHidden() is used because the panel is never shown: isVisible() would be false for its
        // children in any state.
        bool InCup() const { return !cup->isHidden() && table->isHidden(); }
        bool OnTable() const { return cup->isHidden() && !table->isHidden(); }
        bool OutOfPlay() const { return cup->isHidden() && table->isHidden(); }
    };

private slots:
    void bindPutsTheDieInTheCupShowingItsValue() {
        Die die(3);
        QVERIFY(die.InCup());
        QCOMPARE(die.view.Value, 3);
        QCOMPARE(die.cup->Face(), 3);
        QCOMPARE(die.table->Face(), 3);
    }

    void rollGivesBothPicturesTheNewFace() {
        Die die;
        // A fixed seed gives the same rolls in every run.
        Random random(7);
        for (int roll = 0; roll < 50; ++roll) {
            die.view.Roll(random);
            QVERIFY(die.view.Value >= 1 && die.view.Value <= 6);
            QCOMPARE(die.cup->Face(), die.view.Value);
            QCOMPARE(die.table->Face(), die.view.Value);
            QVERIFY(die.InCup());
        }
    }

    void rollLeavesDiceOutsideTheCupAlone() {
        for (const bool onTable : {true, false}) {
            Die die(2);
            if (onTable) {
                die.view.TakeOut();
            } else {
                die.view.SetTakesPart(false);
            }
            Random random(11);
            // A single roll could give a 2 by chance; twenty in a row practically cannot.
            for (int roll = 0; roll < 20; ++roll) {
                die.view.Roll(random);
            }
            QCOMPARE(die.view.Value, 2);
            QCOMPARE(die.cup->Face(), 2);
            QCOMPARE(die.table->Face(), 2);
            // A die out of play must not turn up on the table either, so the expected answer is
            // false for it.
            QCOMPARE(die.OnTable(), onTable);
        }
    }

    void valuesOutsideOneToSixAreStoredButNotShown() {
        // The nearest values beyond both ends. Value takes them, while the pictures keep the 5, so
        // the two may differ after SetValue.
        for (const int32_t value : {0, 7}) {
            Die die(5);
            die.view.SetValue(value);
            QCOMPARE(die.view.Value, value);
            QCOMPARE(die.cup->Face(), 5);
            QCOMPARE(die.table->Face(), 5);
        }
    }

    void takeOutAndPutInCupMoveTheDie() {
        Die die;
        die.view.TakeOut();
        QVERIFY(die.OnTable());
        QVERIFY(!die.view.IsInCup());
        die.view.PutInCup();
        QVERIFY(die.InCup());
        QVERIFY(die.view.IsInCup());
    }

    void takingPartBringsADieBackOnlyFromOutOfPlay() {
        Die die(4);
        die.view.SetTakesPart(false);
        QVERIFY(die.OutOfPlay());
        die.view.SetTakesPart(true);
        QVERIFY(die.InCup());
        QCOMPARE(die.cup->Face(), 4);

        die.view.TakeOut();
        // The die already takes part, so this must change nothing; otherwise a die set aside would
        // fall back into the cup.
        die.view.SetTakesPart(true);
        QVERIFY(die.OnTable());
        QCOMPARE(die.view.Value, 4);
    }
};

QTEST_MAIN(DieViewTest)
#include "die_view_test.moc"
