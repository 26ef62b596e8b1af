/*
 * Loads and installs Qt's German texts; only success is remembered, so a later call tries again
 * after a failure.
 */
#include "support/qt_german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vandrel {

bool InstallQtGermanTranslation() {
    static bool installed = false;
    if (installed) {
        return true;
    }
    // The application as parent deletes the translator, since installTranslator() does not take
    // ownership.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    installed = QCoreApplication::installTranslator(translator);
    return installed;
}

}  // namespace vandrel
