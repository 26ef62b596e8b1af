// Not a test: saves pictures of the game analysis window for the documentation, after a
// one-player game (the decisions, one of them shown on the board) and after a game against the
// computer (the graph of both seats' chances). Usage: analysis_screenshot <folder> [dark]
#include <QApplication>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "analysis_window_face.h"
#include "dark_palette.h"
#include "doubles/recording_message_service.h"
#include "play/analysis/game_analysis.h"
#include "recorded_games.h"
#include "support/game_fonts.h"
#include "support/qt_german.h"
#include "ui/analysis/game_analysis_window.h"

using vandrel::GameAnalysisWindow;
using vandrel::GameMode;
using vandrel::RecordingMessageService;
using vandrel::RuleSettings;
using vandrel::Verdict;

namespace {

vandrel::GameRecord Played(GameMode mode, uint64_t seed) {
    vandrel::testing::RecordedPlay play;
    play.mode = mode;
    play.seed = seed;
    play.writeDownEvery = 12;
    return vandrel::testing::PlayRecordedGame(RuleSettings{}, play).record;
}

// The first large mistake, or the first decision when there is none.
int ShownDecision(const vandrel::GameRecord& record) {
    const auto decisions = vandrel::AnalyseGame(record).decisions;
    for (std::size_t row = 0; row < decisions.size(); ++row) {
        if (decisions[row].grade.verdict == Verdict::LargeMistake) {
            return static_cast<int>(row);
        }
    }
    return 0;
}

bool Picture(GameAnalysisWindow& window, const vandrel::GameRecord& record, int tab,
             const QString& file) {
    if (!vandrel::testing::ShowAnalysed(window, record)) {
        return false;
    }
    const int row = ShownDecision(record);
    QTableWidget& decisions = vandrel::testing::DecisionList(window);
    decisions.selectRow(row);
    decisions.scrollToItem(decisions.item(row, 0));
    // Enter on the row shows its position, as a double click does.
    decisions.setCurrentCell(row, 0);
    QTest::keyClick(&decisions, Qt::Key_Return);
    window.findChild<QTabWidget*>(QStringLiteral("Ansicht"))->setCurrentIndex(tab);
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    // The chart lays itself out in a few passes once its page is shown.
    QTest::qWait(200);
    return window.grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    vandrel::InstallQtGermanTranslation();
    vandrel::LoadWineFonts();
    if (argc > 2 && qstrcmp(argv[2], "dark") == 0) {
        QApplication::setPalette(vandrel::testing::DarkPalette());
    }
    RecordingMessageService messages;
    GameAnalysisWindow window(messages);
    window.resize(1120, 700);
    bool saved = Picture(window, Played(GameMode::OnePlayer, 3), 0,
                         folder + QStringLiteral("/analysis-one-player.png"));
    saved = Picture(window, Played(GameMode::AgainstComputer, 7), 2,
                    folder + QStringLiteral("/analysis-against-computer.png")) &&
            saved;
    return saved && messages.Messages().empty() ? 0 : 1;
}
