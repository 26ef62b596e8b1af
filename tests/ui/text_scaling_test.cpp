// Text grows with the screen's scale: at twice the scale a caption's ink is twice as wide and twice
// as high, as it is for the dice and the icons. A face that has only bitmaps at a few sizes (Wine's
// MS Sans Serif) draws its nearest strike instead: small letters spread over the room of large
// ones. Run at QT_SCALE_FACTOR 1 and at every scale the game must look right at.
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include "game_fixture.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

// The scales a desktop commonly sets: 125 %, 150 % and 200 %.
constexpr double kScales[] = {1.25, 1.5, 2.0};

// How far the ink may be from exactly the scale's size: hinting rounds stems and heights to whole
// pixels at either size.
constexpr double kTolerance = 0.15;

// The box, in device pixels, of the pixels that differ clearly from the white background.
QRect InkBox(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 160) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The text as the window draws it on a screen of the given scale.
QRect TextInk(const QFont& font, const QString& text, double scale) {
    const QFontMetrics metrics(font);
    const QSize logical(metrics.horizontalAdvance(text) + 8, metrics.height() + 8);
    QImage image((QSizeF(logical) * scale).toSize() + QSize(2, 2), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    return InkBox(image);
}

// A label as the window itself paints it on a screen of the given scale.
QRect OwnInk(QLabel& label, double scale) {
    const QPalette before = label.palette();
    QPalette white = before;
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(white);
    label.setAutoFillBackground(true);
    QPixmap picture((QSizeF(label.size()) * scale).toSize());
    picture.setDevicePixelRatio(scale);
    label.render(&picture);
    label.setAutoFillBackground(false);
    label.setPalette(before);
    return InkBox(picture.toImage());
}

QString Describe(const QString& what, const QFont& font, double scale, QRect single, QRect scaled) {
    return QStringLiteral("%1 in %2 %3px at %4: ink %5 x %6 at 1x, %7 x %8 scaled")
        .arg(what, QFontInfo(font).family())
        .arg(QFontInfo(font).pixelSize())
        .arg(scale)
        .arg(single.width())
        .arg(single.height())
        .arg(scaled.width())
        .arg(scaled.height());
}

bool About(double measured, double expected) {
    return std::abs(measured - expected) <= kTolerance * expected;
}

bool GrewBy(QRect single, QRect scaled, double scale) {
    return !single.isEmpty() && About(scaled.width(), single.width() * scale) &&
           About(scaled.height(), single.height() * scale);
}

struct Caption {
    QString what;
    QFont font;
    QString text;
};

}  // namespace

class TextScalingTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowsTextGrowsWithTheScale() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        const auto panel = Controls(game.Panel());
        const auto options = Controls(game.options);
        const auto opponent = Controls(game.opponent);
        const std::vector<Caption> captions = {
            {QStringLiteral("the roll button"), panel.ButtonWuerfeln->font(),
             QStringLiteral("Würfeln")},
            {QStringLiteral("the phase"), panel.LabelPhase->font(), panel.LabelPhase->text()},
            {QStringLiteral("the menu"), game.main->menuBar()->font(), QStringLiteral("Spiel")},
            {QStringLiteral("the status bar"), game.main->font(),
             QStringLiteral("Spieler 1 ist am Zug: würfeln")},
            {QStringLiteral("the options' rules"), options.GroupBox2->font(),
             QStringLiteral("Spielregeln")},
            {QStringLiteral("the opponent's speed"), opponent.LabelSpeed->font(),
             QStringLiteral("Geschwindigkeit")},
            {QStringLiteral("the score sheet"), game.Sheet().font(), QStringLiteral("Anna 30")},
        };
        QStringList problems;
        for (const Caption& caption : captions) {
            const QRect single = TextInk(caption.font, caption.text, 1.0);
            for (const double scale : kScales) {
                const QRect scaled = TextInk(caption.font, caption.text, scale);
                if (!GrewBy(single, scaled, scale)) {
                    problems.append(Describe(caption.what, caption.font, scale, single, scaled));
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The labels as the windows paint them, at every scale and at this run's screen's own.
    void theLabelsAsTheWindowsPaintThem() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        const double screenScale = game.main->devicePixelRatioF();
        qInfo() << "screen scale" << screenScale;
        QStringList problems;
        for (QLabel* label : {Controls(game.Panel()).LabelPhase, Controls(game.Panel()).Label1,
                              Controls(game.opponent).LabelSpeed}) {
            const QRect single = OwnInk(*label, 1.0);
            for (const double scale : {kScales[0], kScales[1], kScales[2], screenScale}) {
                const QRect scaled = OwnInk(*label, scale);
                if (!GrewBy(single, scaled, scale)) {
                    problems.append(
                        Describe(label->objectName(), label->font(), scale, single, scaled));
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The check itself: a face of bitmaps only is told from one with outlines.
    void theCheckTellsABitmapFace() {
        GameFixture game;
        const QFont bitmap(QStringLiteral("MS Sans Serif"));
        if (QFontInfo(bitmap).family() != QStringLiteral("MS Sans Serif")) {
            QSKIP("Wine's MS Sans Serif is not loaded");
        }
        QFont font = bitmap;
        font.setPixelSize(11);
        const QRect single = TextInk(font, QStringLiteral("Würfeln"), 1.0);
        const QRect twice = TextInk(font, QStringLiteral("Würfeln"), 2.0);
        QVERIFY2(!GrewBy(single, twice, 2.0),
                 qPrintable(Describe(QStringLiteral("bitmap"), font, 2.0, single, twice)));
    }
};

QTEST_MAIN(TextScalingTest)
#include "text_scaling_test.moc"
