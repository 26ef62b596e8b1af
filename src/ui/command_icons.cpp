/*
 * Draws the command pictures and the program's icon in code, with no image files. MakeCommandIcon
 * hands Render a drawing function; Render runs it on a fresh transparent pixmap for each scale,
 * and Paint picks the shapes by the enum value. The shape helpers leave their pen and brush set on
 * the shared painter, so a drawing that goes on after a helper must set its own again.
 * ApplicationIcon bypasses Render and paints a die face straight at each size.
 */
#include "ui/command_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ui/die_face_painter.h"

namespace vandrel {

namespace {

const QColor kInk(40, 40, 40);
const QColor kBlue(30, 90, 190);
const QColor kGold(230, 175, 20);

// The point is the middle of the figure, not its feet. At (8, 8.5) the head spans y 2.1 to 6.5 and
// the body ends at y 14, inside the 16-unit box.
void Person(QPainter& p, QPointF at, const QColor& colour) {
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(colour);
    p.drawEllipse(at + QPointF(0, -4.2), 2.2, 2.2);
    QPainterPath body;
    body.moveTo(at + QPointF(-3.6, 5.5));
    // The curve never reaches its control points: it peaks at 0.25 * 5.5 + 0.75 * -1.2 = 0.475
    // below the point, which leaves a gap under the head, whose lower edge is at -2.
    body.cubicTo(at + QPointF(-3.6, -1.2), at + QPointF(3.6, -1.2), at + QPointF(3.6, 5.5));
    body.closeSubpath();
    p.drawPath(body);
}

// The stand hangs below the given rectangle and takes 2.5 units more: the demo's screen ends at y
// 11, its foot at 13.5.
void Monitor(QPainter& p, QRectF screen) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(200, 220, 245));
    p.drawRect(screen);
    p.setBrush(kInk);
    p.drawRect(QRectF(screen.center().x() - 1.5, screen.bottom(), 3, 1.5));
    p.drawRect(QRectF(screen.center().x() - 3.5, screen.bottom() + 1.5, 7, 1));
}

void Star(QPainter& p, QPointF centre, double radius) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? radius : radius * 0.45;
        // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. Since y
        // grows downwards, -90 degrees puts corner 0 at the top, so the star stands upright.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(150, 100, 0), 0.8));
    p.setBrush(kGold);
    p.drawPath(star);
}

void Badge(QPainter& p, const QString& letter) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    // Sized in pixels, not points, so the letter grows with the painter's scale: 11 units here are
    // 33 device pixels at 3x.
    font.setPixelSize(11);
    p.setFont(font);
    // Text is drawn with the pen, which was switched off for the disc; without a new one no letter
    // would appear.
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, letter);
}

// Coordinates are units of the 16 x 16 box, whatever the pixmap's size. The switch names every
// value and has no default, so a compiler can warn about a new command without a picture, which
// would otherwise come out fully transparent.
void Paint(QPainter& p, CommandIcon icon) {
    switch (icon) {
        case CommandIcon::NewGame: {
            QPainterPath page;
            page.moveTo(3, 1);
            page.lineTo(10, 1);
            page.lineTo(13, 4);
            page.lineTo(13, 15);
            page.lineTo(3, 15);
            page.closeSubpath();
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(Qt::white);
            p.drawPath(page);
            p.drawLine(QPointF(10, 1), QPointF(10, 4));
            p.drawLine(QPointF(10, 4), QPointF(13, 4));
            Star(p, {11.5, 11.5}, 3.8);
            break;
        }
        case CommandIcon::Exit:
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(QColor(160, 100, 50));
            p.drawRect(QRectF(2, 1, 8, 14));
            p.setBrush(kGold);
            p.drawEllipse(QPointF(8, 8.5), 0.9, 0.9);
            // All three strokes of the arrow meet at (15, 8); the round cap of the 2-unit pen adds
            // 1 and so ends exactly at the box's edge.
            p.setPen(QPen(QColor(180, 20, 20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(10, 8), QPointF(15, 8));
            p.drawLine(QPointF(12.5, 5.5), QPointF(15, 8));
            p.drawLine(QPointF(12.5, 10.5), QPointF(15, 8));
            break;
        case CommandIcon::OnePlayer:
            Person(p, {8, 8.5}, QColor(70, 140, 220));
            break;
        case CommandIcon::TwoPlayers:
            Person(p, {5, 8.5}, QColor(70, 140, 220));
            Person(p, {11, 9.5}, QColor(220, 90, 70));
            break;
        case CommandIcon::Demo:
            Monitor(p, {1.5, 1.5, 13, 9.5});
            PaintDieFace(p, {4.5, 2.5, 7, 7}, 5);
            break;
        case CommandIcon::PlayerAgainstComputer:
            Monitor(p, {7, 1.5, 8.5, 7});
            Person(p, {4.5, 9.5}, QColor(70, 140, 220));
            break;
        case CommandIcon::Options: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 110, 120));
            for (int i = 0; i < 8; ++i) {
                // Each tooth starts again from the saved transform; otherwise shifts and turns
                // would add up and the teeth would leave the circle.
                p.save();
                p.translate(8, 8);
                p.rotate(i * 45.0);
                p.drawRect(QRectF(-1.4, -7.2, 2.8, 3.2));
                p.restore();
            }
            // Drawn after the teeth to cover their inner ends: they reach in to radius 4, the disc
            // out to 5.2.
            p.drawEllipse(QPointF(8, 8), 5.2, 5.2);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(8, 8), 2.0, 2.0);
            break;
        }
        case CommandIcon::Highscore:
            Star(p, {8, 8.5}, 7.3);
            break;
        case CommandIcon::ClearHighscore:
            Star(p, {7, 8.5}, 6.5);
            p.setPen(QPen(QColor(200, 20, 20), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(10, 10), QPointF(15, 15));
            p.drawLine(QPointF(15, 10), QPointF(10, 15));
            break;
        case CommandIcon::Help:
            Badge(p, QStringLiteral("?"));
            break;
        case CommandIcon::Info:
            Badge(p, QStringLiteral("i"));
            break;
    }
}

// The same drawing at 1x, 2x and 3x, so the icon stays sharp on high-density screens; Qt derives
// the greyed picture of a disabled command from these.
QIcon Render(const std::function<void(QPainter&)>& draw, int side) {
    QIcon icon;
    for (const int scale : {1, 2, 3}) {
        QPixmap pixmap(side * scale, side * scale);
        // A new pixmap's content is undefined, so it has to be cleared before shapes are drawn on
        // it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        draw(painter);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon MakeCommandIcon(CommandIcon icon) {
    return Render([icon](QPainter& p) { Paint(p, icon); }, 16);
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int side : {16, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintDieFace(painter, QRectF(0, 0, side, side), 5);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace vandrel
