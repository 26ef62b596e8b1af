// Build helper, not installed: renders the program's SVG icon into a square PNG for the icon
// theme's fixed-size folders, so that desktops without an SVG loader show the same drawing.
// Usage: vandrel-render-icon <input.svg> <side> <output.png>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: vandrel-render-icon <input.svg> <side> <output.png>\n", stderr);
        return 2;
    }
    bool sideOk = false;
    const int side = QString::fromLocal8Bit(argv[2]).toInt(&sideOk);
    if (!sideOk || side < 1 || side > 4096) {
        std::fprintf(stderr, "vandrel-render-icon: bad size '%s'\n", argv[2]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "vandrel-render-icon: cannot read '%s'\n", argv[1]);
        return 1;
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, side, side));
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "vandrel-render-icon: cannot write '%s'\n", argv[3]);
        return 1;
    }
    return 0;
}
