#include "analyse_game_command.h"

#include <QString>

#include "play/analysis/game_analysis.h"
#include "play/analysis/game_analysis_report.h"
#include "play/record/game_record.h"
#include "support/stored_file.h"

namespace vandrel {

namespace {

// Far more than the record of the longest game the reader accepts.
constexpr qint64 kMostRecordBytes = 8 * 1024 * 1024;

// The path in quotes for a message, control characters shown as "?" so that the message stays
// one harmless line on a terminal.
std::string Shown(std::string_view path) {
    std::string shown;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    return "\u201E" + shown + "\u201C";
}

// The record in the file, or why there is none.
GameRecordReading ReadRecordFile(std::string_view path) {
    const QString name = QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
    const StoredFileContents contents = ReadStoredFile(name, kMostRecordBytes);
    GameRecordReading reading;
    switch (contents.outcome) {
        case StoredFileContents::Outcome::Missing:
            reading.error = "Die Datei " + Shown(path) + " gibt es nicht.";
            return reading;
        case StoredFileContents::Outcome::Foreign:
            reading.error = Shown(path) +
                            " ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät) "
                            "und wird nicht gelesen.";
            return reading;
        case StoredFileContents::Outcome::Unreadable:
            reading.error = "Die Datei " + Shown(path) + " lässt sich nicht lesen.";
            return reading;
        case StoredFileContents::Outcome::Read:
            break;
    }
    if (contents.beyondLimit) {
        reading.error =
            "Die Datei " + Shown(path) + " ist zu groß für die Aufzeichnung eines Spiels.";
        return reading;
    }
    reading = ReadGameRecord(
        std::string_view(contents.bytes.constData(), static_cast<size_t>(contents.bytes.size())));
    if (!reading.record) {
        reading.error = "Die Datei " + Shown(path) +
                        " ist keine lesbare Aufzeichnung eines Spiels: " + reading.error;
    }
    return reading;
}

}  // namespace

GameFileAnalysis AnalyseGameFile(std::string_view path, StatsFormat format) {
    const GameRecordReading reading = ReadRecordFile(path);
    if (!reading.record) {
        return {{}, reading.error};
    }
    const GameAnalysis analysis = AnalyseGame(*reading.record);
    if (!analysis.error.empty()) {
        return {{}, analysis.error};
    }
    return {format == StatsFormat::kJson ? GameAnalysisJson(analysis) : GameAnalysisText(analysis),
            {}};
}

}  // namespace vandrel
