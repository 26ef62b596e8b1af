/*
 * Builds a fixed dark colour scheme in code, so a test can have one without reading a desktop's
 * palette file. The caller gets the palette by value and has to install it itself, as the dark
 * palette test does with QApplication::setPalette before each case.
 */
#pragma once

#include <QColor>
#include <QPalette>

namespace vandrel::testing {

// A dark desktop's palette, as KDE's Breeze Dark sets it.
inline QPalette DarkPalette() {
    QPalette dark;
    // Its lightness is (42 + 50) / 2 = 46, and the dark palette test requires less than 64 here.
    const QColor window(42, 46, 50);
    const QColor text(252, 252, 252);
    const QColor base(27, 30, 32);
    const QColor button(49, 54, 59);
    // Both groups get the same colours, so a rendered widget does not change with its window's
    // activation.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, QColor(35, 38, 41));
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, button);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        dark.setColor(group, QPalette::HighlightedText, text);
        // The bevel shades step down around Button's red of 49: 64 and 56 above it, then 38, 25
        // and 18 below, which keeps lit and shaded edges apart.
        dark.setColor(group, QPalette::Light, QColor(64, 70, 76));
        dark.setColor(group, QPalette::Midlight, QColor(56, 61, 67));
        dark.setColor(group, QPalette::Mid, QColor(38, 42, 45));
        dark.setColor(group, QPalette::Dark, QColor(25, 27, 29));
        dark.setColor(group, QPalette::Shadow, QColor(18, 20, 21));
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, QColor(161, 169, 177));
    }
    // The loop leaves Disabled out, so roles not set below, such as Highlight, stay as the
    // default-constructed palette has them.
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 115));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(101, 101, 101));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 113, 115));
    dark.setColor(QPalette::Disabled, QPalette::Window, window);
    dark.setColor(QPalette::Disabled, QPalette::Base, base);
    dark.setColor(QPalette::Disabled, QPalette::Button, button);
    return dark;
}

}  // namespace vandrel::testing
