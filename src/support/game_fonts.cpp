#include "support/game_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>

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

QFont Sized(QFont font, QFont::StyleHint hint, int pixelSize, bool bold) {
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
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
    return loaded;
}

bool DrawsLatinText(const QFont& font) {
    // A dingbat font claims Latin because it maps its ornaments onto Latin code points; the
    // symbol writing system gives it away.
    const QList<QFontDatabase::WritingSystem> systems =
        QFontDatabase::writingSystems(QFontInfo(font).family());
    return systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol);
}

QFont ReadableFont(const QStringList& families, QFont::StyleHint hint, int pixelSize, bool bold) {
    for (const QString& family : families) {
        const QFont font = Sized(QFont(family), hint, pixelSize, bold);
        // A named family counts only when it is really there, not as fontconfig's stand-in.
        const bool present =
            IsGenericFamily(family) ||
            BareFamily(QFontInfo(font).family()).compare(family, Qt::CaseInsensitive) == 0;
        if (present && DrawsLatinText(font)) {
            return font;
        }
    }
    const QFontDatabase::SystemFont general =
        hint == QFont::TypeWriter ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont;
    QFont fallback = Sized(QFontDatabase::systemFont(general), hint, pixelSize, bold);
    if (!DrawsLatinText(fallback)) {
        fallback =
            Sized(QFontDatabase::systemFont(QFontDatabase::GeneralFont), hint, pixelSize, bold);
    }
    return fallback;
}

QFont WindowFont() {
    return ReadableFont({QStringLiteral("MS Sans Serif"), QStringLiteral("sans-serif")},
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
