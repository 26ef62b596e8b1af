#include "support/game_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <map>

namespace vandrel {

namespace {

// Wine's file names of the faces the layouts were measured for; its symbol fonts stay out.
const QStringList kWineFontFiles = {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf"),
                                    QStringLiteral("ms_sans_serif.ttf")};

// fontconfig names a face "Family [foundry]" where two foundries offer the same family.
QString BareFamily(const QString& family) {
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

bool IsGenericFamily(const QString& family) {
    static const QStringList generic = {QStringLiteral("sans-serif"), QStringLiteral("serif"),
                                        QStringLiteral("monospace")};
    return generic.contains(family);
}

// The regular weight: ReadableFont makes its bold with BoldFont.
QFont Sized(QFont font, QFont::StyleHint hint, int pixelSize) {
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    font.setBold(false);
    return font;
}

QFont Weighted(QFont font, bool bold) {
    font.setBold(bold);
    return font;
}

// A named family counts only when it is really there, not as fontconfig's stand-in.
bool IsInstalled(const QString& family, const QFont& font) {
    return IsGenericFamily(family) ||
           BareFamily(QFontInfo(font).family()).compare(family, Qt::CaseInsensitive) == 0;
}

// The answers of the ink comparisons and of BoldFont, by QFont::key(). Fonts are asked for on the
// GUI thread only; loading fonts may change every answer.
std::map<QString, bool>& BoldAnswers() {
    static std::map<QString, bool> answers;
    return answers;
}

std::map<QString, QFont>& BoldFonts() {
    static std::map<QString, QFont> fonts;
    return fonts;
}

// How much the font darkens white when it writes a short line of Latin text in black.
qint64 Ink(const QFont& font) {
    static const QString sample = QStringLiteral("Bo Anna Spieler 1234");
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(sample) + 4, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 2 + metrics.ascent(), sample);
    painter.end();
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            ink += 255 - qGray(line[x]);
        }
    }
    return ink;
}

// Clearly heavier means a quarter more ink at least: a real bold puts half again as much down,
// a face that only claims the weight the same as its regular.
bool DrawsHeavier(const QFont& bold, const QFont& regular) {
    const QString key = bold.key() + QLatin1Char('|') + regular.key();
    auto known = BoldAnswers().find(key);
    if (known == BoldAnswers().end()) {
        known = BoldAnswers().emplace(key, 4 * Ink(bold) >= 5 * Ink(regular)).first;
    }
    return known->second;
}

QStringList BoldStandIns(QFont::StyleHint hint) {
    switch (hint) {
        case QFont::TypeWriter:
            return {QStringLiteral("Liberation Mono"), QStringLiteral("monospace")};
        case QFont::Serif:
            return {QStringLiteral("Liberation Serif"), QStringLiteral("serif")};
        default:
            return {QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")};
    }
}

}  // namespace

bool WineFontsSkipped() {
    const QByteArray value = qgetenv(kSkipWineFontsVariable);
    return !value.isEmpty() && value != "0";
}

QStringList WineFontFolders() {
    return {QStringLiteral("/usr/share/wine/fonts"), QStringLiteral("/usr/local/share/wine/fonts"),
            QStringLiteral("/usr/lib/wine/fonts")};
}

QStringList LoadWineFonts(const QStringList& folders) {
    static QStringList loaded;
    if (!loaded.isEmpty() || WineFontsSkipped()) {
        return loaded;
    }
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : kWineFontFiles) {
            const QFileInfo path(dir.filePath(file));
            if (!path.isFile()) {
                continue;
            }
            const int id = QFontDatabase::addApplicationFont(path.filePath());
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                if (!loaded.contains(family)) {
                    loaded.append(family);
                }
            }
        }
        if (!loaded.isEmpty()) {
            break;
        }
    }
    BoldAnswers().clear();
    BoldFonts().clear();
    return loaded;
}

// Whether the face the system really draws the font with has outlines. A face of bitmap strikes
// only (Wine's MS Sans Serif has 13, 16 and 20 pixels) draws its nearest strike at every other
// size, so on a scaled screen its letters stay small while the layout around them grows.
bool HasOutlines(const QFont& font) {
    const QFontInfo face(font);
    return QFontDatabase::isSmoothlyScalable(face.family(), face.styleName());
}

bool DrawsLatinText(const QFont& font) {
    // A dingbat font claims Latin because it maps its ornaments onto Latin code points; the
    // symbol writing system gives it away.
    const QList<QFontDatabase::WritingSystem> systems =
        QFontDatabase::writingSystems(QFontInfo(font).family());
    return systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol);
}

bool DrawsBold(const QFont& font) {
    return DrawsHeavier(Weighted(font, true), Weighted(font, false));
}

QFont BoldFont(const QFont& font) {
    const QString key = font.key();
    if (const auto known = BoldFonts().find(key); known != BoldFonts().end()) {
        return known->second;
    }
    // Every stand-in is measured against the font's own regular: that is what the bold text
    // stands out from.
    const QFont regular = Weighted(font, false);
    QFont bold = Weighted(font, true);
    if (!DrawsHeavier(bold, regular)) {
        for (const QString& family : BoldStandIns(font.styleHint())) {
            QFont standIn = bold;
            standIn.setFamily(family);
            // A bitmap face draws at its nearest size rather than the size asked for.
            standIn.setPixelSize(QFontInfo(regular).pixelSize());
            if (IsInstalled(family, standIn) && DrawsLatinText(standIn) && HasOutlines(standIn) &&
                DrawsHeavier(standIn, regular)) {
                bold = standIn;
                break;
            }
        }
    }
    BoldFonts().emplace(key, bold);
    return bold;
}

QFont ReadableFont(const QStringList& families, QFont::StyleHint hint, int pixelSize, bool bold) {
    const auto weighted = [bold](const QFont& font) { return bold ? BoldFont(font) : font; };
    for (const QString& family : families) {
        const QFont font = Sized(QFont(family), hint, pixelSize);
        if (IsInstalled(family, font) && DrawsLatinText(font) && HasOutlines(font)) {
            return weighted(font);
        }
    }
    const QFontDatabase::SystemFont general =
        hint == QFont::TypeWriter ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont;
    QFont fallback = Sized(QFontDatabase::systemFont(general), hint, pixelSize);
    if (!DrawsLatinText(fallback)) {
        fallback = Sized(QFontDatabase::systemFont(QFontDatabase::GeneralFont), hint, pixelSize);
    }
    return weighted(fallback);
}

QFont WindowFont() {
    return ReadableFont(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("sans-serif")},
        QFont::SansSerif, 11);
}

QFont TahomaFont(int pixelSize, bool bold) {
    return ReadableFont({QStringLiteral("Tahoma"), QStringLiteral("sans-serif")}, QFont::SansSerif,
                        pixelSize, bold);
}

QFont CourierFont(int pixelSize, bool bold) {
    return ReadableFont({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                         QStringLiteral("monospace")},
                        QFont::TypeWriter, pixelSize, bold);
}

QFont HighscoreFont() {
    return ReadableFont(
        {QStringLiteral("Papyrus"), QStringLiteral("Liberation Serif"), QStringLiteral("serif")},
        QFont::Serif, 16, true);
}

}  // namespace vandrel
