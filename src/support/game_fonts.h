#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vandrel {

// The game's windows are laid out for Tahoma and MS Sans Serif. Wine ships metric-compatible
// TrueType versions of both in a folder of its own that fontconfig does not index; the game loads
// them from there at start. Every font is chosen by what the system actually gives for it: a face
// that cannot draw Latin text (a symbol or dingbat font that fontconfig offers as a fallback) is
// never used.

// When set to a non-empty value other than "0", Wine's fonts are not loaded: the game then looks
// as on a desktop without them.
inline constexpr char kSkipWineFontsVariable[] = "VANDREL_NO_WINE_FONTS";

// Whether the variable above keeps Wine's fonts out.
bool WineFontsSkipped();

// Where distributions put Wine's own fonts.
QStringList WineFontFolders();

// Loads Tahoma (regular and bold) and MS Sans Serif from the first of the folders that has them,
// once per run, unless the variable above says not to. Returns the families that are now loaded.
QStringList LoadWineFonts(const QStringList& folders = WineFontFolders());

// Whether the face that the system really uses for this font has outlines: it then draws at the
// size asked for on every screen scale, not at its nearest bitmap strike.
bool HasOutlines(const QFont& font);

// Whether the face that the system really uses for this font draws Latin letters as letters.
bool DrawsLatinText(const QFont& font);

// Whether the font in bold, as the system draws it at the font's size, puts clearly more ink on
// the screen than in regular weight. Wine's Tahoma bold carries the regular face's bitmaps for
// the small sizes and MS Sans Serif has no bold at all: both claim bold and draw regular.
bool DrawsBold(const QFont& font);

// The font in a bold that really draws bold at the same pixel size: the font's own bold where it
// does, otherwise Liberation Sans (Serif, Mono after the font's style hint), then the system's
// font for the hint. The answers are kept, so asking again costs no drawing.
QFont BoldFont(const QFont& font);

// The first of the families that is installed, draws Latin text and has outlines, so that it
// draws at the size asked for on every screen scale; when none is, the system's
// font for the style hint, and when even that is a symbol font, the system's general font. Bold
// is a bold that draws bold (see BoldFont).
QFont ReadableFont(const QStringList& families, QFont::StyleHint hint, int pixelSize,
                   bool bold = false);

// The dialogs' MS Sans Serif where a face of it has outlines; Wine's has bitmaps only, so Tahoma
// (its close relative with outlines) or the system's sans font stands in.
QFont WindowFont();

// Tahoma, the system's sans font where it is missing.
QFont TahomaFont(int pixelSize, bool bold = false);

// Courier New for tables of numbers: Liberation Mono has its metrics; a fixed pitch in any case.
QFont CourierFont(int pixelSize, bool bold = false);

// The highscore list's decorative Papyrus where installed, otherwise a readable serif.
QFont HighscoreFont();

}  // namespace vandrel
