// Any bytes as "highscore.dat": the list must load without reading past a record, keep every
// whole record before the damage, and save a clean file that loads back the same.

#include <QByteArray>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "support/highscore_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vandrel;
    static QTemporaryDir folder(FuzzFolderTemplate());
    const QString path = folder.path() + QStringLiteral("/highscore.dat");
    const QByteArray bytes = WriteFuzzInput(path, data, size);

    const HighscoreTable loaded(folder.path());
    const qsizetype wholeRecords =
        std::min<qsizetype>(size / kHighscoreRecordSize, kHighscoreSlotCount);
    for (qsizetype i = 0; i < kHighscoreSlotCount; ++i) {
        const THighscoreEntry& entry = loaded.Entries()[static_cast<size_t>(i)];
        FUZZ_CHECK(entry.Name.size() <= kHighscoreNameCapacity);
        FUZZ_CHECK(entry.Remark.size() <= kHighscoreRemarkCapacity);
        if (i < wholeRecords) {
            FUZZ_CHECK(entry == DecodeHighscoreRecord(QByteArrayView(bytes).sliced(
                                    i * kHighscoreRecordSize, kHighscoreRecordSize)));
        } else {
            FUZZ_CHECK(entry == THighscoreEntry{});
        }
    }

    FUZZ_CHECK(loaded.SaveTable());
    FUZZ_CHECK(QFileInfo(path).size() == kHighscoreFileSize);
    const HighscoreTable reloaded(folder.path());
    FUZZ_CHECK(reloaded.Entries() == loaded.Entries());
    return 0;
}
