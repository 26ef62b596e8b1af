#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <array>
#include <chrono>
#include <memory>

#include "engine/auto_statistics.h"
#include "engine/block_run.h"
#include "ui/statistics/background_run.h"
#include "ui/statistics/colour_chooser.h"
#include "ui/statistics/sum_diagram.h"
#include "ui/statistics/wait_cursor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vandrel {

class ColourShape;
class MessageService;
class PaintBox;
class Random;
class RunProgressDialog;
struct RuleSettings;
struct TAutoGame;

// TFormStatistik: up to six computer strategies play any number of automatic games against each
// other; the window shows the distribution of their pip sums as a diagram ("&Diagramm") and as a
// table of numbers ("&Zahlen"). Created once at start-up and shown modally; the statistics live in
// the automatic game it is given and survive closing the window. Every run plays under the rules
// as they stand when it starts and draws its seed from the generator it is given.
//
// A run that takes longer than a moment continues on a thread of its own behind a progress dialog
// with "Abbrechen", so the program keeps repainting and its timers keep ticking.
class StatisticsWindow final : public QDialog {
    Q_OBJECT

public:
    // Colour choices go to the given chooser, which outlives the window, or without one to a
    // real colour dialog.
    StatisticsWindow(MessageService& messages, TAutoGame& game, const RuleSettings& rules,
                     Random& random, QWidget* parent = nullptr, ColourChooser* colours = nullptr);
    ~StatisticsWindow() override;

    // How long a click on "&Start" waits for its run before it shows the progress dialog and
    // returns to the event loop. Short runs thus end, as they always did, within the click.
    void SetProgressDelay(std::chrono::milliseconds delay) { progressDelay_ = delay; }
    static constexpr std::chrono::milliseconds kDefaultProgressDelay{250};

    bool RunInProgress() const { return run_ != nullptr; }

    // How many threads play a run's games; every core unless set.
    void SetThreadCount(int32_t threads) { threads_ = threads; }

    // The handlers of the window.
    void ButtonStartClick();
    void ButtonClearClick();
    void ComboBoxChange();
    void Shape1MouseDown(QObject* sender);
    void PaintBox1Paint(QPainter& painter);
    void UpdateMemo1();

    // The shape whose colour draws the slot; the slot list fills it.
    ColourShape* ShapeOfSlot(int32_t slot) const;

    void reject() override;

signals:
    // A run has ended (completed or cancelled) and the diagram and report show it.
    void RunFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void BuildControls();
    void PlacePageControl();
    void PollRun();
    void FinishRun();

    MessageService& messages_;
    TAutoGame& game_;
    const RuleSettings& rules_;  // read at the start of every run: the options may change them
    Random& random_;
    std::unique_ptr<ColourChooser> ownColours_;
    ColourChooser* colours_;

    QLabel* label1_ = nullptr;
    QLineEdit* editAnzSpiele_ = nullptr;
    QPushButton* buttonStart_ = nullptr;
    QPushButton* buttonClear_ = nullptr;
    QLabel* label2_ = nullptr;
    std::array<ColourShape*, kSlotColourCount> shapes_{};
    std::array<QComboBox*, kSlotColourCount> comboBoxes_{};
    QTabWidget* pageControl1_ = nullptr;
    PaintBox* paintBox1_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    // The lines of the table of numbers that the memo shows.
    QStringList reportLines_;

    // Entry p: the shape whose brush colour draws slot p.
    std::array<ColourShape*, kSlotColourCount> shapeTable_{};

    std::chrono::milliseconds progressDelay_ = kDefaultProgressDelay;
    int32_t threads_ = AllCores();
    std::unique_ptr<BackgroundRun> run_;
    // What the diagram shows while a run writes the statistics: the state before the run.
    std::unique_ptr<TAutoStatistics> runSnapshot_;
    int32_t runSnapshotSlots_ = 0;
    bool slotListStale_ = false;  // a box changed during a run
    std::unique_ptr<WaitCursor> cursor_;
    RunProgressDialog* progress_ = nullptr;
    QTimer progressTimer_;
};

}  // namespace vandrel
