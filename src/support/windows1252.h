#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vandrel {

// Every text the game keeps on disk (names file, highscore names and remarks, help page) is
// Windows-1252, one byte per character. The conversion lives here so that all files agree.

// A character Windows-1252 cannot hold becomes "?"; a character outside the Basic Multilingual
// Plane (a surrogate pair) becomes a single "?".
QByteArray EncodeWindows1252(QStringView text);

// The characters of the text that Windows-1252 cannot hold, each once, in the order they first
// appear: what EncodeWindows1252 would turn into "?".
QString CharactersWindows1252CannotHold(QStringView text);

// The lines as a Windows text file: each line encoded and ended by CR LF.
QByteArray EncodeWindows1252Lines(const QStringList& lines);

// Every byte decodes to exactly one character, so decoding and encoding again gives back the same
// bytes. The five bytes Windows-1252 leaves unassigned decode to the control characters of the
// same code, as Windows itself does.
QString DecodeWindows1252(QByteArrayView bytes);

// A stored text file as the game reads it: Windows-1252, unless it begins with a byte-order mark
// that an editor put there (UTF-8, UTF-16 in either byte order); then the mark is skipped and
// the rest decoded as it says.
QString DecodeStoredText(QByteArrayView bytes);

}  // namespace vandrel
