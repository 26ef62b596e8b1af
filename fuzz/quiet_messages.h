#pragma once

#include "support/message_service.h"

namespace vandrel {

// Message boxes nobody sees: the fuzzers only count them.
class QuietMessages final : public MessageService {
public:
    void ShowInformation(const QString&) override { ++shown; }
    void ShowError(const QString&) override { ++shown; }
    bool ConfirmAt(const QString&, QPoint) override { return ++shown > 0; }
    bool AskYesNo(const QString&) override { return ++shown > 0; }
    bool AskBetween(const QString&, const QString&, const QString&) override { return ++shown > 0; }

    int shown = 0;
};

}  // namespace vandrel
