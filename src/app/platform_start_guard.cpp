/*
 * Collects Qt's messages during a stretch of start-up and replays them in order afterwards. The
 * constructor installs HoldOrTell as message handler; the destructor puts the earlier handler back
 * and feeds it the list. Both pointers are shared by the whole file, so only one guard may live at
 * a time.
 */
#include "app/platform_start_guard.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/display_check.h"

namespace vandrel {

namespace {

struct HeldMessage {
    QtMsgType type;
    // A copy, as the context's pointer may not outlast the handler call.
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

void HoldOrTell(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString line =
            UnreachableDisplayText([](const char* name) { return qEnvironmentVariable(name); });
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        // _Exit runs no static destructors or exit handlers and need not flush, hence the fflush
        // before it.
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages->push_back(
        {type, context.category != nullptr ? context.category : std::string(), text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() {
    // The list must exist before the handler is installed: HoldOrTell uses it unchecked.
    heldMessages = new std::vector<HeldMessage>();
    previousHandler = qInstallMessageHandler(HoldOrTell);
}

PlatformStartGuard::~PlatformStartGuard() {
    // Restored before the replay, so that a message raised meanwhile does not grow the list being
    // walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : *heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        if (previousHandler != nullptr) {
            previousHandler(held.type, context, held.text);
        } else {
            qt_message_output(held.type, context, held.text);
        }
    }
    delete heldMessages;
    heldMessages = nullptr;
}

}  // namespace vandrel
