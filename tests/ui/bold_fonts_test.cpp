// Bold text that really looks bold: the score sheet, the name of the seat to move and the grade's
// cost. Wine's Tahoma bold and MS Sans Serif draw exactly like their regular weight at the
// game's sizes, so the ink on the screen is what counts, not the weight the font claims. Run with
// Wine's fonts where installed and once more with the system's sans font in their place.
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <tuple>

#include "game_fixture.h"
#include "support/game_fonts.h"
#include "ui/panel/seat_marking.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

const QString kSample = QStringLiteral("Bo Anna Spieler 1234");

// How dark an image is: the sum over its pixels of how far each is from white.
qint64 Darkness(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    qint64 sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            sum += 255 - line[x];
        }
    }
    return sum;
}

// The ink of the sample drawn in black on white, as the system draws the font.
qint64 Ink(const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(kSample) + 8, metrics.height() + 8,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), kSample);
    painter.end();
    return Darkness(image);
}

// The ink of the text a line edit shows: its picture less the picture of it empty.
qint64 TextInk(QLineEdit& edit) {
    const QString text = edit.text();
    const qint64 withText = Darkness(edit.grab().toImage());
    edit.setText(QString());
    const qint64 empty = Darkness(edit.grab().toImage());
    edit.setText(text);
    return withText - empty;
}

// Clearly heavier, by a quarter at least: a real bold face puts half again as much ink down, a
// face that only claims to be bold the same.
bool Heavier(qint64 boldInk, qint64 regularInk) {
    return 4 * boldInk >= 5 * regularInk;
}

QString Describe(const char* what, const QFont& bold, qint64 boldInk, const QFont& regular,
                 qint64 regularInk) {
    return QStringLiteral("%1: %2 %3px ink %4 against %5 %6px ink %7")
        .arg(QLatin1String(what), QFontInfo(bold).family())
        .arg(QFontInfo(bold).pixelSize())
        .arg(boldInk)
        .arg(QFontInfo(regular).family())
        .arg(QFontInfo(regular).pixelSize())
        .arg(regularInk);
}

}  // namespace

class BoldFontsTest : public QObject {
    Q_OBJECT

private slots:
    void theBoldFontsTheGameAsksForDrawHeavier() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        PlayPanel& seatToMove = game.Panel();
        QVERIFY(seatToMove.findChild<SeatMarking*>()->IsMarked());
        const auto* cost = seatToMove.findChild<QLabel*>(QStringLiteral("LabelKosten"));
        const auto* verdict = seatToMove.findChild<QLabel*>(QStringLiteral("LabelUrteil"));
        QVERIFY(cost != nullptr && verdict != nullptr);
        const struct {
            const char* what;
            QFont bold;
            QFont regular;
        } cases[] = {
            {"the score sheet", game.Sheet().font(), TahomaFont(11)},
            {"its header", game.Sheet().horizontalHeader()->font(), TahomaFont(11)},
            {"Tahoma 13", TahomaFont(13, true), TahomaFont(13)},
            {"Courier New", CourierFont(11, true), CourierFont(11)},
            {"the name of the seat to move", Controls(seatToMove).EditName->font(),
             seatToMove.font()},
            {"the grade's cost", cost->font(), verdict->font()},
        };
        for (const auto& [what, bold, regular] : cases) {
            const qint64 boldInk = Ink(bold);
            const qint64 regularInk = Ink(regular);
            const QString description = Describe(what, bold, boldInk, regular, regularInk);
            qInfo().noquote() << description;
            QVERIFY2(Heavier(boldInk, regularInk), qPrintable(description));
            QVERIFY2(QFontInfo(bold).bold(), qPrintable(description));
            // Bold keeps the size the layout was made for.
            QVERIFY2(QFontInfo(bold).pixelSize() == QFontInfo(regular).pixelSize(),
                     qPrintable(description));
        }
    }

    void theCheckTellsAFaceThatOnlyClaimsBold() {
        GameFixture game;
        // Real bold faces at the game's sizes.
        for (const char* family : {"Liberation Sans", "Liberation Mono", "DejaVu Sans"}) {
            QFont font{QLatin1String(family)};
            font.setPixelSize(11);
            QVERIFY2(DrawsBold(font), family);
            QVERIFY2(DrawsBold(BoldFont(font)), family);
            QCOMPARE(QFontInfo(BoldFont(font)).family(), QLatin1String(family));
        }
        // Wine's Tahoma bold and MS Sans Serif, where they are loaded, draw no heavier; the bold
        // that stands in for them does.
        for (const QString& family : LoadWineFonts()) {
            for (const int pixelSize : {11, 13, 24}) {
                QFont font(family);
                font.setPixelSize(pixelSize);
                const QString what = family + QStringLiteral(" %1px").arg(pixelSize);
                QVERIFY2(!DrawsBold(font), qPrintable(what));
                const QFont bold = BoldFont(font);
                QVERIFY2(QFontInfo(bold).family() != family, qPrintable(what));
                QVERIFY2(Heavier(Ink(bold), Ink(font)), qPrintable(what));
            }
        }
    }

    void theMarkedNameIsDrawnHeavierAndReturnsToItsFontAfterwards() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        PlayPanel& first = game.Panel();
        PlayPanel& second = game.OpponentPanel();
        QVERIFY(first.findChild<SeatMarking*>()->IsMarked());
        QVERIFY(!second.findChild<SeatMarking*>()->IsMarked());
        Controls(first).EditName->setText(QStringLiteral("Bo Anna"));
        Controls(second).EditName->setText(QStringLiteral("Bo Anna"));
        const qint64 firstMarked = TextInk(*Controls(first).EditName);
        const qint64 secondUnmarked = TextInk(*Controls(second).EditName);

        // The turn passes to the second seat.
        game.RollTo({6, 6, 6, 6, 4, 4});
        game.Click("ButtonAuswertung");
        game.Click("ButtonWuerfeln");
        game.Click("ButtonAuswertung");
        QVERIFY(!first.findChild<SeatMarking*>()->IsMarked());
        QVERIFY(second.findChild<SeatMarking*>()->IsMarked());
        const qint64 firstUnmarked = TextInk(*Controls(first).EditName);
        const qint64 secondMarked = TextInk(*Controls(second).EditName);
        qInfo() << "name field ink: first seat marked" << firstMarked << "unmarked" << firstUnmarked
                << "; second seat marked" << secondMarked << "unmarked" << secondUnmarked;
        for (const auto& [panel, marked, unmarked] :
             {std::tuple{&first, firstMarked, firstUnmarked},
              std::tuple{&second, secondMarked, secondUnmarked}}) {
            QVERIFY2(Heavier(marked, unmarked),
                     qPrintable(QStringLiteral("%1: marked ink %2, unmarked %3")
                                    .arg(QFontInfo(panel->font()).family())
                                    .arg(marked)
                                    .arg(unmarked)));
        }
        // Unmarked, the name is in its window's font again.
        QCOMPARE(Controls(first).EditName->font(), first.font());

        // Marking twice is marking once.
        auto* marking = first.findChild<SeatMarking*>();
        marking->SetMarked(true);
        const QFont markedFont = Controls(first).EditName->font();
        marking->SetMarked(true);
        QCOMPARE(Controls(first).EditName->font(), markedFont);
        QCOMPARE(TextInk(*Controls(first).EditName), firstMarked);
        marking->SetMarked(false);
        QCOMPARE(Controls(first).EditName->font(), first.font());
    }

    void theBoldTextsFitTheirPlaces() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        ScoreSheet& sheet = game.Sheet();
        QHeaderView& header = *sheet.horizontalHeader();
        const QFontMetrics metrics(header.font());
        // A header cell leaves the style's margin on either side of the name.
        const int margin =
            2 * sheet.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int column = 0; column < sheet.model()->columnCount(); ++column) {
            const QString name = sheet.model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(metrics.horizontalAdvance(name) + margin <= header.sectionSize(column),
                     qPrintable(name));
        }
        QVERIFY(metrics.height() <= header.height());
        // A wide score: a four-digit loss.
        const QFontMetrics cells(sheet.font());
        QVERIFY(cells.horizontalAdvance(QStringLiteral("-1000")) + margin <= header.sectionSize(0));
        QVERIFY(cells.height() <= sheet.verticalHeader()->defaultSectionSize());

        // The default name in bold, and a longer one, inside the field.
        QLineEdit& name = *Controls(game.Panel()).EditName;
        QVERIFY(game.Panel().findChild<SeatMarking*>()->IsMarked());
        for (const QString& text :
             {QStringLiteral("Spieler 1"), QStringLiteral("Bo Anna Spieler")}) {
            name.setText(text);
            const QFontMetrics field(name.font());
            QVERIFY2(field.horizontalAdvance(text) < name.contentsRect().width() - 4,
                     qPrintable(text + QLatin1Char(' ') + QFontInfo(name.font()).family()));
            QVERIFY(field.height() <= name.contentsRect().height());
        }
    }
};

QTEST_MAIN(BoldFontsTest)
#include "bold_fonts_test.moc"
