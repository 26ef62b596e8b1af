// Any bytes as the names file: reading never yields a line break, and writing one name keeps
// every other name as it was and reads back as written.

#include <QByteArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "quiet_messages.h"
#include "support/config_file.h"
#include "support/config_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vandrel;
    static QTemporaryDir folder(FuzzFolderTemplate());
    const QString path = folder.path() + QStringLiteral("/vandrel.ini");
    const QByteArray bytes = WriteFuzzInput(path, data, size);

    QuietMessages messages;
    ConfigFile config(path, messages);
    const QString section = QString::fromLatin1(kNamesSection);
    const QString keys[] = {QString::fromLatin1(kKeySpieler1), QString::fromLatin1(kKeySpieler2),
                            QString::fromLatin1(kKeyComputer1), QString::fromLatin1(kKeyComputer2)};
    QString before[4];
    for (int i = 0; i < 4; ++i) {
        before[i] = config.ReadString(section, keys[i], QStringLiteral("-"));
        FUZZ_CHECK(!before[i].contains(u'\n') && !before[i].contains(u'\r'));
    }

    // The name to write: the input's first bytes, line breaks and all.
    const QString name = QString::fromLatin1(bytes.left(40)).trimmed();
    FUZZ_CHECK(config.WriteString(section, keys[0], name));
    FUZZ_CHECK(messages.shown == 0);
    const QString written = config.ReadString(section, keys[0], QStringLiteral("-"));
    FUZZ_CHECK(!written.contains(u'\n') && !written.contains(u'\r'));
    for (int i = 1; i < 4; ++i) {
        FUZZ_CHECK(config.ReadString(section, keys[i], QStringLiteral("-")) == before[i]);
    }
    return 0;
}
