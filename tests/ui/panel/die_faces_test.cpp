// The die faces: the right number of pips, transparent corners, sharp at any pixel ratio.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <vector>

#include "ui/widgets/die_face_painter.h"
#include "ui/widgets/die_image.h"

using namespace vandrel;

namespace {

// Draws one face at a given pixel ratio into an image of its own. The painter works in logical
// units, so PaintDieFace gets the same rectangle each time and only the number of pixels behind it
// grows.
QImage RenderFace(int pips, qreal pixelRatio) {
    const int side = qRound(kDieFaceSize * pixelRatio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens on the image. Without it the painter would count in device
    // pixels, and at 2x the face would fill only the upper left quarter.
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage holds undefined pixels. The checks for clear corners and for faces that paint
    // nothing need a transparent start.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintDieFace(painter, QRectF(0, 0, kDieFaceSize, kDieFaceSize), pips);
    return image;
}

// The alpha limit leaves out the transparent ground and faintly covered pixels, the lightness
// limit the bright face. Only the dark core of a pip passes.
bool IsPipPixel(const QImage& image, int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    return colour.alpha() > 200 && colour.lightness() < 60;
}

// Dark blobs inside the face (the rim is kept out by a margin), counted by flood fill.
int CountPips(const QImage& image) {
    const int side = image.width();
    // A side of 64 pixels gives a margin of 8, so columns and rows 8 to 55 are searched.
    const int margin = side / 8;
    std::vector<bool> seen(static_cast<std::size_t>(side * side), false);
    int blobs = 0;
    for (int y = margin; y < side - margin; ++y) {
        for (int x = margin; x < side - margin; ++x) {
            const auto at = static_cast<std::size_t>(y * side + x);
            // A dark pixel already seen belongs to a pip counted before. Only an unseen one starts
            // a new blob.
            if (seen[at] || !IsPipPixel(image, x, y)) {
                continue;
            }
            ++blobs;
            std::vector<QPoint> stack{{x, y}};
            // Pixels are marked when they go on the stack, not when they come off, so none is
            // pushed twice.
            seen[at] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                // Only the four direct neighbours are followed: areas that touch just at a corner
                // count as two pips.
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    // The fill keeps to the same margin as the search, so it can't run into the
                    // rim, and the index below stays inside `seen`.
                    if (n.x() < margin || n.y() < margin || n.x() >= side - margin ||
                        n.y() >= side - margin) {
                        continue;
                    }
                    const auto nAt = static_cast<std::size_t>(n.y() * side + n.x());
                    if (!seen[nAt] && IsPipPixel(image, n.x(), n.y())) {
                        seen[nAt] = true;
                        stack.push_back(n);
                    }
                }
            }
        }
    }
    return blobs;
}

}  // namespace

class DieFacesTest : public QObject {
    Q_OBJECT

private slots:
    void facesShowTheirPipsAtEveryPixelRatio_data() {
        QTest::addColumn<int>("pips");
        QTest::addColumn<qreal>("pixelRatio");
        // Three ratios with six faces each give 18 rows, named like "4 pips at 2x".
        for (const qreal ratio : {1.0, 2.0, 3.0}) {
            for (int pips = 1; pips <= 6; ++pips) {
                QTest::addRow("%d pips at %gx", pips, ratio) << pips << ratio;
            }
        }
    }

    void facesShowTheirPipsAtEveryPixelRatio() {
        QFETCH(int, pips);
        QFETCH(qreal, pixelRatio);
        const QImage image = RenderFace(pips, pixelRatio);
        QCOMPARE(CountPips(image), pips);
        // The corners stay unpainted so the cup or table shows through, the middle of an edge
        // is face (white or rim), never transparent.
        const int last = image.width() - 1;
        // pixelColor counts device pixels, so the far corners come from the image's width and not
        // from kDieFaceSize.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            QCOMPARE(image.pixelColor(corner).alpha(), 0);
        }
        // Two logical units below the top edge: row 2 at 1x, row 6 at 3x.
        QCOMPARE(image.pixelColor(image.width() / 2, 2 * qRound(pixelRatio)).alpha(), 255);
    }

    void valuesOutsideOneToSixPaintNothing() {
        for (const int pips : {0, 7, -1}) {
            const QImage image = RenderFace(pips, 1.0);
            QImage blank(image.size(), image.format());
            // The blank has the size and format of the rendered image, so the comparison fails on
            // a single painted pixel.
            blank.fill(Qt::transparent);
            QCOMPARE(image, blank);
        }
    }

    void aDieImageDrawsItsFace() {
        DieImage die;
        die.SetFace(4);
        QCOMPARE(die.size(), QSize(kDieFaceSize, kDieFaceSize));
        QImage image(die.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, which would otherwise fill the
        // transparent ground behind the face.
        die.render(&image, {}, {}, QWidget::DrawChildren);
        QCOMPARE(CountPips(image), 4);
    }
};

QTEST_MAIN(DieFacesTest)
#include "die_faces_test.moc"
