// On a dark desktop every text and every state marker stays visible: at least 3:1 against the
// colour it is painted on, measured on the rendered pixels (WCAG's contrast ratio, its minimum for
// markers and large text). The palettes are the ones real desktops give, read from their own
// files (KDE's Breeze Dark kdeglobals, qt6ct's "darker" scheme), besides a dark palette of the
// test's own and the light one. The colours the game fixes (the cup, the table, the die faces) are
// not the palette's and stay.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "dark_palette.h"
#include "desktop_palettes.h"
#include "game_fixture.h"
#include "ui/panel/seat_marking.h"
#include "ui/widgets/colour_contrast.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::DarkPalette;
using vandrel::testing::GameFixture;
using vandrel::testing::KdePalette;
using vandrel::testing::Qt6ctPalette;

namespace {

constexpr double kLeastContrast = 3.0;

// The pixels of the area that stand out by the least contrast from the background.
int Distinct(const QImage& image, const QRect& area, const QColor& background) {
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (ContrastRatio(image.pixelColor(x, y), background) >= kLeastContrast) {
                ++count;
            }
        }
    }
    return count;
}

struct Marker {
    QString what;
    QImage image;       // device pixels
    QRect area;         // where the marker is drawn, in the image's pixels
    QColor background;  // what surrounds it
    int leastPixels;    // how many of its pixels must stand out
};

QImage Picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString PalettePath(const char* name) {
    return QStringLiteral(VANDREL_PALETTES_DIR "/") + QLatin1String(name);
}

// The palettes the markers are measured under, by name.
QPalette PaletteNamed(const QString& name) {
    if (name == QLatin1String("KDE Breeze Dark")) {
        return KdePalette(PalettePath("kdeglobals-breeze-dark"));
    }
    if (name == QLatin1String("qt6ct darker")) {
        return Qt6ctPalette(PalettePath("qt6ct-darker.conf"));
    }
    if (name == QLatin1String("light")) {
        return QApplication::style()->standardPalette();
    }
    return DarkPalette();
}

// The indicator of a radio button or check box, where its style draws it, in the window.
QRect IndicatorIn(const QAbstractButton& button, const QWidget& window) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const QRect indicator = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    return {button.mapTo(&window, indicator.topLeft()), indicator.size()};
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFETCH(QString, palette);
        QApplication::setPalette(PaletteNamed(palette));
    }

    void theContrastRatioIsWcags() {
        const struct {
            QColor a, b;
            double ratio;
        } cases[] = {
            {Qt::black, Qt::white, 21.0},
            {Qt::white, Qt::white, 1.0},
            {QColor(118, 118, 118), Qt::white, 4.54},
            {QColor(0, 60, 160), QColor(42, 46, 50), 1.40},
        };
        for (const auto& [a, b, ratio] : cases) {
            QVERIFY2(
                std::abs(ContrastRatio(a, b) - ratio) < 0.02,
                qPrintable(
                    QStringLiteral("%1 %2: %3").arg(a.name(), b.name()).arg(ContrastRatio(a, b))));
            QCOMPARE(ContrastRatio(a, b), ContrastRatio(b, a));
        }
        // A colour made to stand out keeps its hue and reaches the ratio on dark and light.
        for (const QColor& background :
             {QColor(42, 46, 50), QColor(240, 240, 240), QColor(128, 128, 128)}) {
            const QColor marker = StandingOut(QColor(0, 60, 160), background);
            QVERIFY2(ContrastRatio(marker, background) >= kLeastContrast,
                     qPrintable(marker.name() + QLatin1Char(' ') + background.name()));
        }
        QCOMPARE(StandingOut(QColor(0, 60, 160), Qt::white), QColor(0, 60, 160));
    }

    void theContrastRatioIsWcags_data() { Palettes(); }
    void textsAndMarkersStandOut_data() { Palettes(); }
    void textsAndMarkersStandOut() {
        QFETCH(QString, palette);
        GameFixture game;
        MainWindow& main = *game.main;
        main.ToolButtonSpieler2Click();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QColor window = main.palette().color(QPalette::Window);
        QCOMPARE(window.lightness() < 64, palette != QLatin1String("light"));
        const double scale = main.devicePixelRatioF();
        const auto device = [scale](const QRect& logical) {
            return QRect((QPointF(logical.topLeft()) * scale).toPoint(),
                         (QSizeF(logical.size()) * scale).toSize());
        };
        std::vector<Marker> markers;

        // Texts of the panel and the status bar.
        PlayPanel& panel = game.Panel();
        const QImage panelPicture = Picture(panel);
        for (QWidget* text :
             std::initializer_list<QWidget*>{Controls(panel).LabelPhase, Controls(panel).Label1}) {
            markers.push_back({text->objectName(), panelPicture,
                               device(QRect(text->mapTo(&panel, QPoint()), text->size())), window,
                               10});
        }
        markers.push_back({QStringLiteral("status bar"), Picture(*main.statusBar()),
                           QRect(QPoint(), main.statusBar()->size() * scale), window, 20});

        // The turn frame round the panel of the seat to move.
        QVERIFY(panel.findChild<SeatMarking*>()->IsMarked());
        markers.push_back({QStringLiteral("turn frame"), panelPicture,
                           device(QRect(0, 60, SeatMarking::kFrameWidth, 300)), window,
                           int(300 * scale)});

        // The focus frame on a die (drawn on the die's white face, a colour the game fixes).
        DieImage& die = *Controls(panel).ImageBecher[0];
        die.setFocus();
        QTRY_VERIFY(die.hasFocus());
        markers.push_back({QStringLiteral("die focus frame"), Picture(die),
                           device(QRect(2, 12, 2, 4)), Qt::white, 2});

        // The toolbar's icons, each against the toolbar.
        auto* toolBar = main.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        const QImage toolBarPicture = Picture(*toolBar);
        const QColor toolBarBackground = toolBarPicture.pixelColor(1, 1);
        for (QAction* action : toolBar->actions()) {
            QWidget* button = toolBar->widgetForAction(action);
            if (action->isSeparator() || button == nullptr || !button->isVisible()) {
                continue;
            }
            const QRect icon(button->mapTo(toolBar, button->rect().center() - QPoint(7, 7)),
                             QSize(16, 16));
            markers.push_back({QStringLiteral("icon ") + action->objectName(), toolBarPicture,
                               device(icon), toolBarBackground, int(24 * scale * scale)});
        }

        // The check boxes of the Extras menu's items, ticked or not.
        QMenu& extras = main.ExtrasMenu();
        extras.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&extras));
        const QImage menuPicture = Picture(extras);
        for (QAction* action : extras.actions()) {
            if (!action->isCheckable()) {
                continue;
            }
            const QRect item = extras.actionGeometry(action);
            // What the menu paints the item on, right of its text.
            const QPoint free = (QPointF(item.right() - 3, item.center().y()) * scale).toPoint();
            const QColor menuBackground = menuPicture.pixelColor(free);
            markers.push_back(
                {QStringLiteral("check box ") + action->text() +
                     (action->isChecked() ? QStringLiteral(" (on)") : QStringLiteral(" (off)")),
                 menuPicture, device(QRect(item.left(), item.top(), 26, item.height())),
                 menuBackground, int(24 * scale)});
        }
        extras.hide();

        // The speed slider's ticks, below its groove.
        game.main->ToolButtonSpielerComputerClick();
        QSlider& slider = *Controls(game.opponent).TrackBar1;
        game.opponent->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.opponent));
        const QImage sliderPicture = Picture(slider);
        markers.push_back({QStringLiteral("slider ticks"), sliderPicture,
                           device(QRect(0, slider.height() - 8, slider.width(), 8)), window,
                           int(12 * scale)});

        // The header of a seat no one has named yet, greyed, against the header.
        QHeaderView& header = *game.Sheet().horizontalHeader();
        const QImage headerPicture = Picture(header);
        for (int section = 0; section < header.count(); ++section) {
            if (!game.SheetModel()
                     .headerData(section, Qt::Horizontal, Qt::ForegroundRole)
                     .isValid()) {
                continue;
            }
            const QRect place(header.sectionViewportPosition(section), 0,
                              header.sectionSize(section), header.height());
            const QPoint free = (QPointF(place.right() - 4, place.center().y()) * scale).toPoint();
            markers.push_back({QStringLiteral("header of an unnamed seat"), headerPicture,
                               device(place), headerPicture.pixelColor(free),
                               int(20 * scale * scale)});
        }

        // The sheet's grid: the line right of the first seat's column, through empty rows,
        // against the cells.
        ScoreSheet& sheet = game.Sheet();
        QWidget& cells = *sheet.viewport();
        const QImage cellsPicture = Picture(cells);
        const int gridLine = sheet.columnViewportPosition(0) + sheet.columnWidth(0) - 1;
        // The rows below the start points are empty; a small screen shows only a few of them.
        const int firstEmpty = sheet.rowViewportPosition(1);
        const int height = std::min(5 * sheet.rowHeight(1), cells.height() - firstEmpty);
        QVERIFY(height >= sheet.rowHeight(1));
        const QRect lineArea(gridLine - 1, firstEmpty, 3, height);
        const QColor cell = cellsPicture.pixelColor(
            (QPointF(gridLine - sheet.columnWidth(0) / 2, firstEmpty + 5) * scale).toPoint());
        markers.push_back({QStringLiteral("sheet grid"), cellsPicture, device(lineArea), cell,
                           int(height * 0.8 * scale)});

        // The radio buttons and check boxes of the options dialog and of the demo, against the
        // dialog round them.
        for (QDialog* dialog : std::initializer_list<QDialog*>{game.options, game.demo}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QImage dialogPicture = Picture(*dialog);
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                if (qobject_cast<QRadioButton*>(button) == nullptr &&
                    qobject_cast<QCheckBox*>(button) == nullptr) {
                    continue;
                }
                const QRect indicator = IndicatorIn(*button, *dialog);
                const QPoint beside =
                    (QPointF(indicator.left() - 2, indicator.center().y()) * scale).toPoint();
                markers.push_back({button->objectName(), dialogPicture, device(indicator),
                                   dialogPicture.pixelColor(beside),
                                   int(indicator.width() * 2 * scale)});
            }
            dialog->hide();
        }

        QStringList problems;
        for (const Marker& marker : markers) {
            const int distinct = Distinct(marker.image, marker.area, marker.background);
            const QString line = QStringLiteral("%1: %2 pixels stand out 3:1 from %3, %4 wanted")
                                     .arg(marker.what)
                                     .arg(distinct)
                                     .arg(marker.background.name())
                                     .arg(marker.leastPixels);
            qInfo().noquote() << line;
            if (distinct < marker.leastPixels) {
                problems.append(line);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private:
    static void Palettes() {
        QTest::addColumn<QString>("palette");
        for (const char* name : {"test palette", "KDE Breeze Dark", "qt6ct darker", "light"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
