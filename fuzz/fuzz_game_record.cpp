// Any bytes as a game record's file: reading never crashes, never loops and gives either a record
// or a German reason, never both. A record that was read writes a text that reads back as the
// same record, written the same again (one way to write every record), saves, and replays to
// its end.

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "play/record/game_record.h"
#include "play/record/game_replay.h"
#include "play/record/record_line.h"
#include "record_file/game_record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vandrel;
    static QTemporaryDir folder(FuzzFolderTemplate());
    const QString path = GameInProgressPath(folder.path());
    WriteFuzzInput(path, data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const GameRecordReading reading = ReadGameRecord(text);
    const GameRecordFileReading fromFile = ReadGameRecordFile(path);
    FUZZ_CHECK(reading.record.has_value() == fromFile.record.has_value());
    FUZZ_CHECK(fromFile.error.isEmpty() == fromFile.record.has_value());
    if (!reading.record) {
        // A reason to show: short, readable text, whatever the input.
        FUZZ_CHECK(!reading.error.empty() && reading.error.size() < 1000);
        FUZZ_CHECK(!FirstInvalidUtf8(reading.error));
        return 0;
    }
    const GameRecord& record = *reading.record;
    FUZZ_CHECK(reading.error.empty());
    FUZZ_CHECK(*fromFile.record == record);
    FUZZ_CHECK(record.Events.size() <= kMaxGameRecordEvents);
    const ReplayResult replay = ReplayGame(record);
    FUZZ_CHECK(replay.error.empty() && replay.played == record.Events.size());
    // The reader gives the game it replayed: the same.
    FUZZ_CHECK(reading.game.Turns == replay.game.Turns &&
               reading.game.SeatToMove == replay.game.SeatToMove);

    const std::string written = WriteGameRecord(record);
    const GameRecordReading again = ReadGameRecord(written);
    FUZZ_CHECK(again.record && *again.record == record);
    FUZZ_CHECK(WriteGameRecord(*again.record) == written);

    const GameRecordFileSaving saving =
        SaveGameRecordFile(path, record, GameRecordLock::BesideFile);
    FUZZ_CHECK(saving.saved);
    const GameRecordFileReading saved = ReadGameRecordFile(path);
    FUZZ_CHECK(saved.record && *saved.record == record);
    return 0;
}
