#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <memory>
#include <optional>
#include <vector>

#include "play/analysis/game_analysis.h"
#include "play/record/game_record.h"
#include "play/record/game_replay.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;

namespace vandrel {

class AnalysisGraph;
class FileChooser;
class MessageService;
class ReplayBoard;

// "Spielanalyse": a whole recorded game looked back on. It lists each decision with what it cost
// against the best choice, the luck of every roll, a summary per seat and the course of the game
// as a graph; a double click on a decision or a roll shows the board as it stood then. Records
// are opened and saved here, and the analysis exported as text or JSON, the same bytes
// vandrel-stats writes for the record.
//
// The values of two seats take up to a second to solve: the analysis runs on a thread of its own
// and the window fills in when it is ready.
class GameAnalysisWindow final : public QDialog {
    Q_OBJECT

public:
    // File choices go to the given chooser, which outlives the window, or without one to the
    // platform's file dialogs; every failure goes to the message service.
    explicit GameAnalysisWindow(MessageService& messages, QWidget* parent = nullptr,
                                FileChooser* files = nullptr);
    ~GameAnalysisWindow() override;

    // Analyses the game and shows it.
    void ShowGame(const GameRecord& record);
    // Shows the window with nothing in it but the commands, for a game to open.
    void ShowEmpty();

signals:
    // The analysis of the game shown is ready and in the window.
    void analysisShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The handlers of the window's buttons.
    void OeffnenClick();
    void SpeichernUnterClick();
    void ExportierenClick();
    // The board shows the position of the decision, or of the roll, in this row of its list.
    void DecisionDoubleClick(int row);
    void RollDoubleClick(int row);

    void CreateControls();
    // As wide as the decisions' columns need, "Bester Zug" whole, as far as the screen allows;
    // a width the user chose is only ever widened.
    void FitWidthToDecisions();
    int DecisionsWidthNeeded() const;
    // Whole on the screen it stands on, frame included, as far as the window's minimum allows.
    void KeepOnScreen();
    void TakeAnalysis();
    void ShowAnalysis();
    void ShowDecisions();
    void ShowRolls();
    void ShowSummary();
    void ShowGraph();
    void ShowHeading();
    // The board after the record's first `events` events, with a line that says which moment.
    void ShowBoardAt(size_t events, const QString& moment);
    QString SeatName(int32_t seat) const;
    bool SaveFile(const QString& path, const QByteArray& bytes, const QString& what);

    MessageService& messages_;
    std::unique_ptr<FileChooser> ownFiles_;
    FileChooser* files_;

    std::optional<GameRecord> record_;
    // The board at the record's end, replayed once for the game shown.
    std::optional<ReplayedGame> endOfGame_;
    std::optional<GameAnalysis> analysis_;
    QFutureWatcher<GameAnalysis> analysing_;

    QLabel* heading_ = nullptr;
    QSplitter* split_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableWidget* decisions_ = nullptr;
    QTableWidget* rolls_ = nullptr;
    AnalysisGraph* graph_ = nullptr;
    QTableWidget* summary_ = nullptr;
    QLabel* moment_ = nullptr;
    ReplayBoard* board_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    // The width the window was last fitted to; another one is the user's.
    int fittedWidth_ = 0;
};

}  // namespace vandrel
