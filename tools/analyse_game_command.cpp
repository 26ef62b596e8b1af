#include "analyse_game_command.h"

#include <QString>

#include "play/analysis/game_analysis.h"
#include "play/analysis/game_analysis_report.h"
#include "record_file/game_record_file.h"

namespace vandrel {

GameFileAnalysis AnalyseGameFile(std::string_view path, StatsFormat format,
                                 const Opponent& opponent) {
    const GameRecordFileReading reading = ReadGameRecordFile(
        QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
    if (!reading.record) {
        // One line on standard error.
        return {{},
                QString(reading.error).replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString()};
    }
    const GameAnalysis analysis = AnalyseGame(*reading.record, opponent);
    if (!analysis.error.empty()) {
        return {{}, analysis.error};
    }
    return {format == StatsFormat::kJson ? GameAnalysisJson(analysis) : GameAnalysisText(analysis),
            {}};
}

}  // namespace vandrel
