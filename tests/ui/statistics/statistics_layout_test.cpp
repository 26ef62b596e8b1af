// The statistics window as designed: components, texts, places and the starting state.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "engine/number_report.h"
#include "ui/statistics/colour_shape.h"
#include "window_fixture.h"

namespace vandrel {

class StatisticsLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void ComponentsStandWhereDesigned_data();
    void ComponentsStandWhereDesigned();
    void ShapesHaveTheirColoursAndHint();
    void ComboBoxesOfferTheStrategiesAndStartOnTheirOwn();
    void WindowStartsWiderWithPagesAnchored();
    void StartsClearedWithSixSlotsAndOnlyTheHeader();
};

// Places are relative to the window itself. The ampersands belong to the texts: they mark the
// shortcut letters.
void StatisticsLayoutTest::ComponentsStandWhereDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << "Label1" << QRect(12, 13, 63, 13) << "&Anzahl Spiele";
    QTest::newRow("EditAnzSpiele") << "EditAnzSpiele" << QRect(12, 26, 63, 21) << "10";
    QTest::newRow("ButtonStart") << "ButtonStart" << QRect(87, 24, 75, 25) << "&Start";
    QTest::newRow("ButtonClear") << "ButtonClear" << QRect(87, 55, 75, 25) << "L&öschen";
    QTest::newRow("Label2") << "Label2" << QRect(184, 13, 114, 13) << "S&pieler";
    QTest::newRow("Shape1") << "Shape1" << QRect(176, 27, 6, 20) << "";
    QTest::newRow("Shape2") << "Shape2" << QRect(176, 53, 6, 20) << "";
    QTest::newRow("Shape3") << "Shape3" << QRect(176, 79, 6, 20) << "";
    QTest::newRow("Shape4") << "Shape4" << QRect(455, 27, 6, 20) << "";
    // Shape5 and Shape6 stand one pixel lower than Shape2 and Shape3 on the left; the columns are
    // not meant to line up.
    QTest::newRow("Shape5") << "Shape5" << QRect(455, 54, 6, 20) << "";
    QTest::newRow("Shape6") << "Shape6" << QRect(455, 80, 6, 20) << "";
    QTest::newRow("ComboBox1") << "ComboBox1" << QRect(184, 26, 260, 21) << "";
    QTest::newRow("ComboBox2") << "ComboBox2" << QRect(184, 53, 260, 21) << "";
    QTest::newRow("ComboBox3") << "ComboBox3" << QRect(184, 80, 260, 21) << "";
    QTest::newRow("ComboBox4") << "ComboBox4" << QRect(463, 26, 260, 21) << "";
    QTest::newRow("ComboBox5") << "ComboBox5" << QRect(463, 53, 260, 21) << "";
    QTest::newRow("ComboBox6") << "ComboBox6" << QRect(463, 80, 260, 21) << "";
}

void StatisticsLayoutTest::ComponentsStandWhereDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    WindowFixture f;
    // Finds the widget at any depth by its object name, so the names are part of what is tested;
    // the parent check further down makes sure that it sits directly on the window.
    auto* widget = f.window->findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    if (name == QStringLiteral("Label1")) {
        // As wide as its text needs, at least as designed: Tahoma's "Anzahl Spiele" is two
        // pixels wider than the designed label. The clipping test checks every font.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() >= geometry.width());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    QCOMPARE(widget->parentWidget(), f.window.get());
    // Only labels, buttons and line edits have their text compared. A combo box is none of these,
    // so its empty text in the table says nothing about its entries.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QCOMPARE(button->text(), text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), text);
    }
}

void StatisticsLayoutTest::ShapesHaveTheirColoursAndHint() {
    WindowFixture f;
    // In the order of Shape1 to Shape6, which is slot 0 to 5; the diagram test expects the same
    // red, blue and purple for the bars of slots 0, 1 and 5.
    const QColor expected[] = {QColor(255, 0, 0),   QColor(0, 0, 255), QColor(0, 0, 0),
                               QColor(255, 255, 0), QColor(0, 128, 0), QColor(200, 0, 200)};
    for (int i = 0; i < 6; ++i) {
        auto* shape = f.window->findChild<ColourShape*>(QStringLiteral("Shape%1").arg(i + 1));
        QVERIFY(shape != nullptr);
        QCOMPARE(shape->BrushColour(), expected[i]);
        QCOMPARE(shape->toolTip(), QStringLiteral("Klicken für Farbwahldialog"));
        // Drawn in its colour inside a white border.
        const QImage image = shape->grab().toImage();
        // The centre must show the brush colour and the middle of the top row the border, so a
        // shape filled up to its edge fails.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), expected[i]);
        QCOMPARE(image.pixelColor(image.width() / 2, 0), QColor(Qt::white));
    }
}

void StatisticsLayoutTest::ComboBoxesOfferTheStrategiesAndStartOnTheirOwn() {
    WindowFixture f;
    // The order matters, as the index is what counts: 0 leaves the slot out, and entry n stands
    // for strategy n - 1. An entry moved or inserted here would give the slots other strategies.
    const QStringList entries = {
        "(spielt nicht mit)",
        "Sechsensammler",
        "Sechsensammler und über 30 Einsenverwerfer",
        "Sechsensammler und über 30 1-2-3-Verwerfer",
        "Erwartungswertmaximierer (ab 3 Würfel)",
        "Erwartungswertmaximierer3 & 30 Behalter",
        "Erwartungswertmaximierer",
    };
    for (int number = 1; number <= 6; ++number) {
        QComboBox* box = f.Combo(number);
        QVERIFY(box != nullptr);
        QVERIFY(!box->isEditable());
        QStringList items;
        for (int i = 0; i < box->count(); ++i) {
            items << box->itemText(i);
        }
        QCOMPARE(items, entries);
        // Box 1 starts on entry 1, box 6 on entry 6. No box starts on entry 0, so all six slots
        // take part, with strategies 0 to 5.
        QCOMPARE(box->currentIndex(), number);
    }
    // A label's shortcut letter works only through its buddy: Alt+A leads to the number of games,
    // Alt+P to the first combo box.
    QCOMPARE(f.Child<QLabel>("Label1")->buddy(), f.Child<QWidget>("EditAnzSpiele"));
    QCOMPARE(f.Child<QLabel>("Label2")->buddy(), f.Child<QWidget>("ComboBox1"));
    // Enter in the dialog presses the default button and so starts a run.
    QVERIFY(f.Child<QPushButton>("ButtonStart")->isDefault());
}

void StatisticsLayoutTest::WindowStartsWiderWithPagesAnchored() {
    WindowFixture f;
    QCOMPARE(f.window->objectName(), QStringLiteral("TFormStatistik"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Statistik Autospiel"));
    QCOMPARE(f.window->size(), QSize(797, 478));

    auto* pages = f.Child<QTabWidget>("PageControl1");
    QVERIFY(pages != nullptr);
    // The pages take the full width and reach the bottom edge: 114 + 364 = 478.
    QCOMPARE(pages->geometry(), QRect(0, 114, 797, 364));
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->tabText(0), QStringLiteral("&Diagramm"));
    QCOMPARE(pages->tabText(1), QStringLiteral("&Zahlen"));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(pages->widget(1)->objectName(), QStringLiteral("TabSheet2"));

    // The paint box is wide enough for the whole axis and follows the window on both axes.
    QWidget* box = f.Child<QWidget>("PaintBox1");
    QVERIFY(box->width() > 775);
    QCOMPARE(box->y(), 6);
    const QSize boxBefore = box->size();
    // A page that is not the current one may not have been laid out yet. So the memo's page is
    // brought to the front before measuring, and the check is retried until the layout has
    // settled.
    pages->setCurrentIndex(1);
    QWidget* memo = f.Child<QWidget>("Memo1");
    QTRY_COMPARE(memo->y(), 7);
    const QSize memoBefore = memo->size();
    // Both pages offer the same width, so the memo must be as wide as the paint box.
    QCOMPARE(memo->width(), boxBefore.width());

    // 100 pixels more in each direction. The page in front is checked first, then the diagram's
    // page after switching back to it, and each must have grown by the full 100 by 100.
    f.window->resize(897, 578);
    QTRY_COMPARE(memo->size(), memoBefore + QSize(100, 100));
    pages->setCurrentIndex(0);
    QTRY_COMPARE(box->size(), boxBefore + QSize(100, 100));
}

void StatisticsLayoutTest::StartsClearedWithSixSlotsAndOnlyTheHeader() {
    WindowFixture f;
    // The fixture's own window has to go first: the leftovers are written after it is gone, so
    // only the constructor of the next window can clear them.
    f.window.reset();
    TAutoGame& game = *f.game;
    game.Statistics.GameCount = 99;  // left over from earlier windows or games
    game.Statistics.TurnCounts[3] = 4;
    // A wrong count as well, which the new window must replace with the number of its playing
    // slots.
    game.SlotCount = 1;

    // Built on the same game, rules and random source as the fixture's first window; no button is
    // pressed before the checks.
    f.window = std::make_unique<StatisticsWindow>(f.messages, game, f.rules, f.random, nullptr,
                                                  &f.colours);
    QCOMPARE(game.Statistics.GameCount, 0);
    QCOMPARE(game.Statistics.TurnCounts[3], 0);
    QCOMPARE(game.SlotCount, 6);
    for (int32_t slot = 0; slot < 6; ++slot) {
        // Strategy n in slot n follows from box n + 1 standing on entry n + 1.
        QCOMPARE(game.Slots[static_cast<size_t>(slot)].Strategy, slot);
    }

    auto* memo = f.Child<QPlainTextEdit>("Memo1");
    QVERIFY(memo->isReadOnly());
    // Without wrapping, a line of the report stays one line and its columns stay in place.
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(memo->font().bold());
    QCOMPARE(memo->font().pixelSize(), 11);
    // The empty second entry is the line after the header's line break. The header is read up to
    // its terminating zero, so kReportHeader has to end in one.
    QCOMPARE(f.MemoLines(), QStringList({QString::fromUtf8(kReportHeader.data()), QString()}));
}

}  // namespace vandrel

QTEST_MAIN(vandrel::StatisticsLayoutTest)
#include "statistics_layout_test.moc"
