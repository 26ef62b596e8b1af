/*
 * Turns an SVG file into a QIcon that draws itself at whatever size is asked for. SvgIcon parses
 * the file once and hands the renderer to an icon engine. The engine paints vectors directly, or
 * draws them into a pixmap that goes through the global pixmap cache, keyed by path, size, mode
 * and state.
 */
#include "ui/icons/svg_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace vandrel {

namespace {

class SvgIconEngine final : public QIconEngine {
public:
    SvgIconEngine(QString path, std::shared_ptr<QSvgRenderer> renderer)
        : path_(std::move(path)), renderer_(std::move(renderer)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
               QIcon::State /*state*/) override {
        renderer_->render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Toolbars ask for their pixmaps on every repaint; parsing stays a one-time cost, and the
        // cache keeps repaints from drawing the same vectors again.
        const QString key = QStringLiteral("vandrel-svg:%1:%2x%3:%4:%5")
                                .arg(path_)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode))
                                .arg(static_cast<int>(state));
        QPixmap cached;
        if (QPixmapCache::find(key, &cached)) {
            return cached;
        }
        QPixmap drawn(size);
        // A new pixmap has undefined contents, and the drawing need not cover all of it.
        drawn.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is handed to the style or
            // replaced.
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        // Normal icons stay as drawn. The style exists only with a QApplication, so without one
        // the other modes keep the plain drawing too.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, drawn, &option);
            if (!generated.isNull()) {
                drawn = generated;
            }
        }
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

    // The clone shares the renderer, so a copied icon does not parse the file again.
    QIconEngine* clone() const override { return new SvgIconEngine(path_, renderer_); }

    QString key() const override { return QStringLiteral("vandrel-svg"); }

    bool isNull() override { return !renderer_->isValid(); }

private:
    QString path_;
    std::shared_ptr<QSvgRenderer> renderer_;
};

}  // namespace

QIcon SvgIcon(const QString& path) {
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid()) {
        return {};
    }
    // A square drawing asked for at 32 x 16 comes out 16 x 16 instead of stretched.
    renderer->setAspectRatioMode(Qt::KeepAspectRatio);
    // The QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(path, std::move(renderer)));
}

}  // namespace vandrel
