/*
 * Hands mail and web addresses to the shell service and, when ShellSucceeded rejects the returned
 * code, shows that code with the address in an information box; web addresses pass through
 * CurrentWebAddress first.
 */
#include "support/about_links.h"

#include "support/project_info.h"

namespace vandrel {

void OpenMailClient(const QString& mailAddress, ShellService& shell, MessageService& messages) {
    const QString address = QStringLiteral("mailto:") + mailAddress;
    const int result = shell.Open(address);
    if (!ShellSucceeded(result)) {
        messages.ShowInformation(
            QStringLiteral("Fehler beim Aufruf des Mail-Programms mit der Mail-Adresse ") +
            address + QStringLiteral("\rFehlercode: ") + QString::number(result));
    }
}

QString CurrentWebAddress(const QString& address) {
    const QLatin1String former(kFormerWebSitePrefix);
    const qsizetype at = address.indexOf(former, 0, Qt::CaseInsensitive);
    if (at < 0) {
        return address;
    }
    QString moved = address;
    // Swaps just the matched prefix, so the rest of the address survives. The match ignores case,
    // but its length is that of the former prefix, which is why former.size() fits.
    return moved.replace(at, former.size(), QLatin1String(kCurrentWebSitePrefix));
}

void OpenWebPage(const QString& address, ShellService& shell, MessageService& messages) {
    const QString current = CurrentWebAddress(address);
    const int result = shell.Open(current);
    if (!ShellSucceeded(result)) {
        messages.ShowInformation(
            QStringLiteral("Fehler beim Aufruf des Web-Browsers mit der Adresse ") + current +
            QStringLiteral("\rFehlercode: ") + QString::number(result));
    }
}

}  // namespace vandrel
