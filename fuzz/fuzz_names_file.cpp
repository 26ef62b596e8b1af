// Any bytes as the names file: reading never yields a control character (line breaks included),
// and writing one name keeps every other name as it was and reads back as written.

#include <QByteArray>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "quiet_messages.h"
#include "support/config_file.h"
#include "support/config_names.h"

namespace {

bool Printable(const QString& text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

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
        FUZZ_CHECK(Printable(before[i]));
    }

    // The name to write: the input's first bytes, line breaks and all.
    const QString name = QString::fromLatin1(bytes.left(40)).trimmed();
    FUZZ_CHECK(config.WriteString(section, keys[0], name));
    FUZZ_CHECK(messages.shown == 0);
    const QString written = config.ReadString(section, keys[0], QStringLiteral("-"));
    FUZZ_CHECK(Printable(written));
    for (int i = 1; i < 4; ++i) {
        FUZZ_CHECK(config.ReadString(section, keys[i], QStringLiteral("-")) == before[i]);
    }
    return 0;
}
