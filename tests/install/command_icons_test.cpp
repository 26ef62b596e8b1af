// The command icons and the program's icon: every command has a picture of its own, the
// pictures are drawn at whatever size is asked for instead of being blown up, a disabled command
// looks greyed, and the PNGs in the icon theme are the window icon's drawing.
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QTest>
#include <array>

#include "ui/icons/command_icons.h"

namespace vandrel {
namespace {

constexpr std::array kAllCommands = {
    CommandIcon::NewGame,    CommandIcon::Exit,      CommandIcon::OnePlayer,
    CommandIcon::TwoPlayers, CommandIcon::Demo,      CommandIcon::PlayerAgainstComputer,
    CommandIcon::Options,    CommandIcon::Highscore, CommandIcon::ClearHighscore,
    CommandIcon::Help,       CommandIcon::Info,
};

QImage Picture(const QIcon& icon, int side, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(side, side), 1.0, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Share of the picture covered by paint, 0 to 1.
double Coverage(const QImage& image) {
    double covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            covered += qAlpha(image.pixel(x, y)) / 255.0;
        }
    }
    return covered / (image.width() * image.height());
}

// Mean HSV saturation of the painted pixels, 0 to 255.
double MeanSaturation(const QImage& image) {
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = QColor::fromRgba(image.pixel(x, y));
            sum += static_cast<double>(colour.alphaF()) * colour.hsvSaturation();
            weight += colour.alphaF();
        }
    }
    return weight > 0 ? sum / weight : 0;
}

int LargestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                                qAlpha(p) - qAlpha(q)}) {
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    return largest;
}

}  // namespace

class CommandIconsTest : public QObject {
    Q_OBJECT

private slots:
    void everyCommandHasAPictureOfItsOwn() {
        for (std::size_t i = 0; i < kAllCommands.size(); ++i) {
            const QImage picture = Picture(MakeCommandIcon(kAllCommands[i]), 32);
            QVERIFY2(Coverage(picture) > 0.15, qPrintable(QString::number(i)));
            for (std::size_t j = 0; j < i; ++j) {
                QVERIFY2(picture != Picture(MakeCommandIcon(kAllCommands[j]), 32),
                         qPrintable(QStringLiteral("%1 looks like %2").arg(i).arg(j)));
            }
        }
    }

    void picturesAreDrawnAtTheSizeAskedFor() {
        for (const CommandIcon command : kAllCommands) {
            const QIcon icon = MakeCommandIcon(command);
            QCOMPARE(icon.pixmap(QSize(256, 256)).size(), QSize(256, 256));
            // A high-density screen gets three times the pixels, not a blown-up 16 x 16 picture.
            const QPixmap dense = icon.pixmap(QSize(16, 16), 3.0);
            QCOMPARE(dense.size(), QSize(48, 48));
            QVERIFY(dense.toImage() != Picture(icon, 16).scaled(48, 48));
        }
        QCOMPARE(ApplicationIcon().pixmap(QSize(512, 512)).size(), QSize(512, 512));
    }

    void largePicturesHaveSharpEdges() {
        // A 16 x 16 drawing scaled up smears every edge over many pixels; a drawing made at
        // 256 x 256 keeps its anti-aliased edges about one pixel wide, so it has far fewer
        // half-covered pixels.
        const QIcon icon = MakeCommandIcon(CommandIcon::Highscore);
        const QImage drawn = Picture(icon, 256);
        const QImage blownUp =
            Picture(icon, 16).scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        auto halfCovered = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    count += (alpha > 20 && alpha < 235) ? 1 : 0;
                }
            }
            return count;
        };
        QVERIFY2(halfCovered(drawn) * 3 < halfCovered(blownUp),
                 qPrintable(
                     QStringLiteral("%1 vs %2").arg(halfCovered(drawn)).arg(halfCovered(blownUp))));
    }

    void disabledCommandLooksGreyed() {
        for (const CommandIcon command : {CommandIcon::OnePlayer, CommandIcon::Highscore}) {
            const QIcon icon = MakeCommandIcon(command);
            const QImage normal = Picture(icon, 32);
            const QImage disabled = Picture(icon, 32, QIcon::Disabled);
            QVERIFY(MeanSaturation(normal) > 100);
            QVERIFY2(MeanSaturation(disabled) < MeanSaturation(normal) / 2,
                     qPrintable(QString::number(MeanSaturation(disabled))));
        }
    }

    void themePicturesAreTheWindowIcon() {
        const QDir theme(QStringLiteral(VANDREL_ICON_THEME_FOLDER));
        for (const int side : {16, 32, 48, 64, 128, 256}) {
            const QString path =
                theme.filePath(QStringLiteral("%1x%1/apps/org.example.vandrel.png").arg(side));
            const QImage installed = QImage(path).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!installed.isNull(), qPrintable(path));
            QCOMPARE(installed.size(), QSize(side, side));
            QVERIFY(Coverage(installed) > 0.3);
            QVERIFY2(LargestChannelDifference(installed, Picture(ApplicationIcon(), side)) <= 2,
                     qPrintable(path));
        }
    }
};

}  // namespace vandrel

QTEST_MAIN(vandrel::CommandIconsTest)
#include "command_icons_test.moc"
