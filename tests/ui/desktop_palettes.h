#pragma once

// The palettes real desktops hand a Qt program, read from their own files as their platform
// themes read them: KDE's kdeglobals (Breeze Dark) and a qt6ct colour scheme ("darker").
#include <QColor>
#include <QFile>
#include <QMap>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace vandrel::testing {

// The sections of an ini-like file: section name, key, value as written.
inline QMap<QString, QMap<QString, QString>> ReadSections(const QString& path) {
    QMap<QString, QMap<QString, QString>> sections;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qFatal("no palette file %s", qPrintable(path));
    }
    QTextStream in(&file);
    QString section;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
        } else if (const qsizetype equals = line.indexOf(QLatin1Char('=')); equals > 0) {
            sections[section][line.left(equals)] = line.mid(equals + 1);
        }
    }
    return sections;
}

// "r,g,b" as kdeglobals writes a colour.
inline QColor KdeColour(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3) {
        qFatal("not a KDE colour: %s", qPrintable(text));
    }
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
}

inline QColor Mixed(const QColor& a, const QColor& b, double bShare) {
    const auto mix = [bShare](int x, int y) {
        return static_cast<int>(x + (y - x) * bShare + 0.5);
    };
    return {mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())};
}

// The palette KDE's platform theme makes of a colour scheme (KColorScheme's application
// palette): the window, view, button, selection and tooltip sets give their roles, the frame
// shades come from the window's background, and the disabled texts are faded towards their
// background by the scheme's disabled effect. Qt's KDE theme sets no placeholder colour: Qt's
// default stays, black at half opacity.
inline QPalette KdePalette(const QString& path) {
    const auto sections = ReadSections(path);
    const auto colour = [&sections](const char* set, const char* key) {
        const QString value = sections.value(QStringLiteral("Colors:") + QLatin1String(set))
                                  .value(QLatin1String(key));
        return KdeColour(value);
    };
    const double fade = sections.value(QStringLiteral("ColorEffects:Disabled"))
                            .value(QStringLiteral("ContrastAmount"), QStringLiteral("0.65"))
                            .toDouble();
    QPalette palette;
    const QColor window = colour("Window", "BackgroundNormal");
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const auto foreground = [&](const char* set) {
            const QColor normal = colour(set, "ForegroundNormal");
            return group == QPalette::Disabled
                       ? Mixed(normal, colour(set, "BackgroundNormal"), fade)
                       : normal;
        };
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, foreground("Window"));
        palette.setColor(group, QPalette::Base, colour("View", "BackgroundNormal"));
        palette.setColor(group, QPalette::AlternateBase, colour("View", "BackgroundAlternate"));
        palette.setColor(group, QPalette::Text, foreground("View"));
        palette.setColor(group, QPalette::Button, colour("Button", "BackgroundNormal"));
        palette.setColor(group, QPalette::ButtonText, foreground("Button"));
        palette.setColor(group, QPalette::Highlight, colour("Selection", "BackgroundNormal"));
        palette.setColor(group, QPalette::HighlightedText, foreground("Selection"));
        palette.setColor(group, QPalette::ToolTipBase, colour("Tooltip", "BackgroundNormal"));
        palette.setColor(group, QPalette::ToolTipText, foreground("Tooltip"));
        palette.setColor(group, QPalette::Link, colour("View", "ForegroundLink"));
        palette.setColor(group, QPalette::LinkVisited, colour("View", "ForegroundVisited"));
        palette.setColor(group, QPalette::Light, window.lighter(150));
        palette.setColor(group, QPalette::Midlight, window.lighter(130));
        palette.setColor(group, QPalette::Mid, window.darker(120));
        palette.setColor(group, QPalette::Dark, window.darker(160));
        palette.setColor(group, QPalette::Shadow, window.darker(240));
        palette.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    }
    return palette;
}

// The palette qt6ct's platform theme sets from a colour scheme: each group's colours listed in
// the order of Qt's colour roles.
inline QPalette Qt6ctPalette(const QString& path) {
    const auto scheme = ReadSections(path).value(QStringLiteral("ColorScheme"));
    QPalette palette;
    const struct {
        QPalette::ColorGroup group;
        const char* key;
    } groups[] = {{QPalette::Active, "active_colors"},
                  {QPalette::Inactive, "inactive_colors"},
                  {QPalette::Disabled, "disabled_colors"}};
    for (const auto& [group, key] : groups) {
        const QStringList colours = scheme.value(QLatin1String(key)).split(QLatin1Char(','));
        if (colours.size() < QPalette::NColorRoles) {
            qFatal("%s lists %lld colours", key, static_cast<long long>(colours.size()));
        }
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            palette.setColor(group, static_cast<QPalette::ColorRole>(role),
                             QColor::fromString(colours[role].trimmed()));
        }
    }
    return palette;
}

}  // namespace vandrel::testing
