// Any bytes as "highscore.dat": the list must load without reading past a record, keep every
// whole record before the damage, and save a clean file that loads back the same. Two games then
// save into the same folder, each merging its result into what the other saved: both results
// stay, and the list stays in order of points.

#include <QByteArray>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "quiet_messages.h"
#include "support/highscore_table.h"

namespace {

using namespace vandrel;

// A score from four of the input's bytes, kept in a range where the two games' results can tie
// with each other and with the file's places.
int32_t ScoreFrom(const QByteArray& bytes, qsizetype offset) {
    uint32_t raw = 0;
    if (bytes.size() >= offset + 4) {
        std::memcpy(&raw, bytes.constData() + offset, sizeof raw);
    }
    return static_cast<int32_t>(raw % 2001U) - 1000;
}

bool InOrderOfPoints(const HighscoreTable& table) {
    for (std::size_t place = 1; place <= HighscoreTable::LastShown; ++place) {
        if (table.Entries()[place - 1].Points < table.Entries()[place].Points) {
            return false;
        }
    }
    return true;
}

bool Holds(const HighscoreTable& table, int32_t score, const QString& name) {
    const auto places = table.Entries().begin();
    return std::any_of(
        places, places + HighscoreTable::LastShown + 1,
        [&](const THighscoreEntry& entry) { return entry.Points == score && entry.Name == name; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder(FuzzFolderTemplate());
    const QString path = folder.path() + QStringLiteral("/highscore.dat");
    const QByteArray bytes = WriteFuzzInput(path, data, size);
    QuietMessages messages;

    HighscoreTable loaded(folder.path(), messages);
    FUZZ_CHECK(InOrderOfPoints(loaded));
    for (const THighscoreEntry& entry : loaded.Entries()) {
        FUZZ_CHECK(entry.Name.size() <= kHighscoreNameCapacity);
        FUZZ_CHECK(entry.Remark.size() <= kHighscoreRemarkCapacity);
    }
    const qsizetype wholeRecords =
        std::min<qsizetype>(bytes.size() / kHighscoreRecordSize, kHighscoreSlotCount);
    for (qsizetype i = HighscoreTable::LastShown + 1; i < kHighscoreSlotCount; ++i) {
        const THighscoreEntry& entry = loaded.Entries()[static_cast<size_t>(i)];
        if (i < wholeRecords) {
            FUZZ_CHECK(entry == DecodeHighscoreRecord(QByteArrayView(bytes).sliced(
                                    i * kHighscoreRecordSize, kHighscoreRecordSize)));
        } else {
            FUZZ_CHECK(entry == THighscoreEntry{});
        }
    }
    // Two games on the same file, the second one loaded before the first saved.
    HighscoreTable other(folder.path(), messages);
    FUZZ_CHECK(loaded.Entries() == other.Entries());

    FUZZ_CHECK(loaded.SaveTable());
    FUZZ_CHECK(QFileInfo(path).size() == kHighscoreFileSize);
    FUZZ_CHECK(HighscoreTable(folder.path(), messages).Entries() == loaded.Entries());

    const int32_t first = ScoreFrom(bytes, 0);
    const int32_t second = ScoreFrom(bytes, 4);
    const QString firstName = QStringLiteral("erstes Spiel");
    const QString secondName = QStringLiteral("zweites Spiel");
    const bool firstEntered = loaded.InsertScore(first, firstName);
    const bool secondEntered = other.InsertScore(second, secondName);
    FUZZ_CHECK(messages.shown == 0);

    const HighscoreTable merged(folder.path(), messages);
    // The last game that saved sees the file as it is; a score that did not qualify saves nothing.
    FUZZ_CHECK(merged.Entries() == (secondEntered ? other : loaded).Entries());
    FUZZ_CHECK(InOrderOfPoints(merged));
    // A result stays unless the other game's result pushed it off the last place.
    const int32_t last = merged.Entries()[HighscoreTable::LastShown].Points;
    FUZZ_CHECK(!firstEntered || Holds(merged, first, firstName) ||
               (secondEntered && last >= first));
    FUZZ_CHECK(!secondEntered || Holds(merged, second, secondName) ||
               (firstEntered && last >= second));
    return 0;
}
