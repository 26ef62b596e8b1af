#pragma once

#include <QString>

#include "support/message_service.h"
#include "support/shell_service.h"

namespace vandrel {

// Opens the mail program for a new message to the mail address. When that fails, an information
// box names the "mailto:" address and the error code.
void OpenMailClient(const QString& mailAddress, ShellService& shell, MessageService& messages);

// The address with the author's former web site prefix (its first occurrence, in any case)
// replaced by the current one.
QString CurrentWebAddress(const QString& address);

// Opens the address, moved to the current web site, in the browser. When that fails, an
// information box names the address and the error code.
void OpenWebPage(const QString& address, ShellService& shell, MessageService& messages);

}  // namespace vandrel
