#pragma once

namespace vandrel {

// The interface is German on every desktop, so Qt's own texts (the buttons of standard boxes,
// the colour dialog, a line edit's context menu) come from Qt's German translation whatever the
// system's language. Installs it into the running application once; false when Qt's translation
// files are not installed (Debian package qt6-translations-l10n), and Qt's English remains.
bool InstallQtGermanTranslation();

}  // namespace vandrel
