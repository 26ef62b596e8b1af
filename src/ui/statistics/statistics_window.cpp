/*
 * Lets the user pick strategies, plays a series of games with them and shows the result as a
 * diagram and as a text report. ButtonStartClick starts a BackgroundRun and waits briefly; a
 * longer run is left to the progress dialog and a timer, whose PollRun leads to FinishRun. While a
 * run is going its threads write the game record, so painting reads a snapshot, changes of the
 * strategy boxes are put off, and starting, clearing and closing are refused. FinishRun ends the
 * run first and only then reads the record again.
 */
#include "ui/statistics/statistics_window.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/auto_game.h"
#include "engine/number_report.h"
#include "engine/random.h"
#include "engine/rule_settings.h"
#include "engine/strategies.h"
#include "support/game_fonts.h"
#include "support/message_service.h"
#include "ui/statistics/colour_dialog_chooser.h"
#include "ui/statistics/colour_shape.h"
#include "ui/statistics/game_count_text.h"
#include "ui/statistics/inconsistency_alarm.h"
#include "ui/statistics/paint_box.h"
#include "ui/statistics/run_progress_dialog.h"

namespace vandrel {

namespace {

constexpr int kDesignedWidth = 697;
constexpr int kDesignedHeight = 478;
constexpr int kExtraWidth = 100;  // the diagram's axis is wider than the designed paint box
constexpr int kPageControlTop = 114;
constexpr int kMemoMinimumLines = 25;
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

const QString kBadCountMessage =
    QStringLiteral("Es muss eine positive Zahl als Anzahl angegeben werden.");

// Entry 0 lets the box sit out; entry k plays strategy kind k - 1.
QStringList StrategyEntries() {
    QStringList entries{QStringLiteral("(spielt nicht mit)")};
    for (const std::string_view name : kStrategyNames) {
        entries.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    return entries;
}

struct ShapeDesign {
    int left;
    int top;
    QColor colour;
};
// Each shape starts 8 pixels left of the box with the same index in kComboBoxes (176 and 184, 455
// and 463); being 6 wide, it leaves a gap of 2.
const std::array<ShapeDesign, kSlotColourCount> kShapes = {{
    {176, 27, QColor(255, 0, 0)},
    {176, 53, QColor(0, 0, 255)},
    {176, 79, QColor(0, 0, 0)},
    {455, 27, QColor(255, 255, 0)},
    {455, 54, QColor(0, 128, 0)},
    {455, 80, QColor(200, 0, 200)},
}};

struct ComboDesign {
    int left;
    int top;
};
const std::array<ComboDesign, kSlotColourCount> kComboBoxes = {{
    {184, 26},
    {184, 53},
    {184, 80},
    {463, 26},
    {463, 53},
    {463, 80},
}};

// How much wider than designed a list must be to show each of its entries whole when closed.
int ExtraListWidth(const QComboBox& box) {
    QStyleOptionComboBox option;
    // Copies the box's current size into the option, so the box must have its designed geometry
    // before it is measured.
    option.initFrom(&box);
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) {
        widest = std::max(widest, box.fontMetrics().horizontalAdvance(box.itemText(i)));
    }
    // A widest entry of 250 pixels in a field of 230 gives 20; if all entries fit, the result is 0
    // and the box keeps its designed width.
    return std::max(0, widest - field.width());
}

// Object names count from 1 while indices count from 0: "Shape" with index 0 gives "Shape1".
QString Numbered(const char* base, size_t index) {
    return QString::fromLatin1(base) + QString::number(index + 1);
}

}  // namespace

// Without a chooser from the caller the window makes and owns a colour dialog; a chooser passed in
// stays the caller's and must outlive its use here. The initializer of colours_ reads ownColours_,
// so ownColours_ has to be declared before it.
StatisticsWindow::StatisticsWindow(MessageService& messages, TAutoGame& game,
                                   const RuleSettings& rules, Random& random, QWidget* parent,
                                   ColourChooser* colours)
    : QDialog(parent),
      messages_(messages),
      game_(game),
      rules_(rules),
      random_(random),
      ownColours_(colours == nullptr ? std::make_unique<ColourDialogChooser>(this) : nullptr),
      colours_(colours == nullptr ? ownColours_.get() : colours) {
    // The controls come first, because FormCreate reads the strategy boxes and the shapes.
    BuildControls();
    FormCreate();
}

StatisticsWindow::~StatisticsWindow() {
    run_.reset();  // a run still going is cancelled and waited for before the statistics go
}

void StatisticsWindow::BuildControls() {
    setObjectName(QStringLiteral("TFormStatistik"));
    setWindowTitle(QStringLiteral("Statistik Autospiel"));
    setFont(TahomaFont(11));
    resize(kDesignedWidth, kDesignedHeight);

    editAnzSpiele_ = new QLineEdit(QStringLiteral("10"), this);
    editAnzSpiele_->setObjectName(QStringLiteral("EditAnzSpiele"));
    editAnzSpiele_->setGeometry(12, 26, 63, 21);

    label1_ = new QLabel(QStringLiteral("&Anzahl Spiele"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setBuddy(editAnzSpiele_);
    // As designed, or as wide as the text needs in a wider font: the button stands further right.
    label1_->setGeometry(12, 13, std::max(63, label1_->sizeHint().width()), 13);

    buttonStart_ = new QPushButton(QStringLiteral("&Start"), this);
    buttonStart_->setObjectName(QStringLiteral("ButtonStart"));
    buttonStart_->setGeometry(87, 24, 75, 25);
    // Return in the number field presses the default button and so starts a run.
    buttonStart_->setDefault(true);
    connect(buttonStart_, &QPushButton::clicked, this, &StatisticsWindow::ButtonStartClick);

    buttonClear_ = new QPushButton(QStringLiteral("L&öschen"), this);
    buttonClear_->setObjectName(QStringLiteral("ButtonClear"));
    buttonClear_->setGeometry(87, 55, 75, 25);
    connect(buttonClear_, &QPushButton::clicked, this, &StatisticsWindow::ButtonClearClick);

    const QStringList strategyEntries = StrategyEntries();
    for (size_t i = 0; i < kSlotColourCount; ++i) {
        auto* shape = new ColourShape(kShapes[i].colour, this);
        shape->setObjectName(Numbered("Shape", i));
        shape->setGeometry(kShapes[i].left, kShapes[i].top, 6, 20);
        shape->setToolTip(QStringLiteral("Klicken für Farbwahldialog"));
        connect(shape, &ColourShape::MouseDown, this, &StatisticsWindow::Shape1MouseDown);
        shapes_[i] = shape;

        auto* box = new QComboBox(this);
        box->setObjectName(Numbered("ComboBox", i));
        box->setGeometry(kComboBoxes[i].left, kComboBoxes[i].top, 260, 21);
        box->addItems(strategyEntries);
        // Entry 0 is skipped, so box 0 starts with strategy kind 0 and box 1 with kind 1.
        box->setCurrentIndex(static_cast<int>(i) + 1);
        // Connected only after the entries and the index are set: both would otherwise call
        // ComboBoxChange, which reads all the boxes while later ones do not exist yet.
        connect(box, &QComboBox::currentIndexChanged, this, &StatisticsWindow::ComboBoxChange);
        comboBoxes_[i] = box;
    }
    // The lists keep their designed width where every strategy's name fits; in a wider font they
    // grow by what the longest name needs, and the second column moves right by as much (the
    // window is wider than designed anyway).
    const int extra = ExtraListWidth(*comboBoxes_[0]);
    for (size_t i = 0; i < kSlotColourCount; ++i) {
        const int shift = i < kSlotColourCount / 2 ? 0 : extra;
        shapes_[i]->move(kShapes[i].left + shift, kShapes[i].top);
        comboBoxes_[i]->setGeometry(kComboBoxes[i].left + shift, kComboBoxes[i].top, 260 + extra,
                                    21);
    }
    // shapes_ goes by box, shapeTable_ by slot. The two agree as long as no box before a playing
    // one sits out; ComboBoxChange updates the table.
    shapeTable_ = shapes_;

    label2_ = new QLabel(QStringLiteral("S&pieler"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(184, 13, 114, 13);
    label2_->setBuddy(comboBoxes_[0]);

    pageControl1_ = new QTabWidget(this);
    pageControl1_->setObjectName(QStringLiteral("PageControl1"));

    auto* tabSheet1 = new QWidget;
    tabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* panel1 = new QWidget(tabSheet1);
    panel1->setObjectName(QStringLiteral("Panel1"));
    // A plain child widget does not fill its own background, so without this the white palette
    // would not show.
    panel1->setAutoFillBackground(true);
    QPalette white = panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel1->setPalette(white);
    auto* sheet1Layout = new QVBoxLayout(tabSheet1);
    sheet1Layout->setContentsMargins(0, 0, 0, 0);
    sheet1Layout->addWidget(panel1);
    paintBox1_ = new PaintBox(panel1);
    paintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    // The painter lives only as long as the paint event, so the slot has to run inside the emit; a
    // queued call would come too late to use it.
    connect(paintBox1_, &PaintBox::Paint, this, &StatisticsWindow::PaintBox1Paint,
            Qt::DirectConnection);
    // Anchored on all sides: 6 pixels above and 4 below, as in the designed 689 x 336 page.
    auto* panelLayout = new QVBoxLayout(panel1);
    panelLayout->setContentsMargins(0, 6, 0, 4);
    panelLayout->addWidget(paintBox1_);
    pageControl1_->addTab(tabSheet1, QStringLiteral("&Diagramm"));

    auto* tabSheet2 = new QWidget;
    tabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    memo1_ = new QPlainTextEdit(tabSheet2);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setFont(CourierFont(11, true));
    memo1_->setReadOnly(true);
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // This list is the master copy of the memo's text: UpdateMemo1 overwrites its entries by index
    // and then sets the whole text anew.
    reportLines_ = {
        QString::fromUtf8(kReportHeader.data(), static_cast<qsizetype>(kReportHeader.size())),
        QString()};
    memo1_->setPlainText(reportLines_.join(QLatin1Char('\n')));
    auto* sheet2Layout = new QVBoxLayout(tabSheet2);
    sheet2Layout->setContentsMargins(0, 7, 0, 0);
    sheet2Layout->addWidget(memo1_);
    pageControl1_->addTab(tabSheet2, QStringLiteral("&Zahlen"));
    pageControl1_->setCurrentIndex(0);

    progress_ = new RunProgressDialog(this);
    // Cancel only sets a flag and returns at once; the timer goes on polling until the run has
    // really ended.
    connect(progress_, &RunProgressDialog::CancelRequested, this, [this] {
        if (run_ != nullptr) {
            run_->Cancel();
        }
    });
    progressTimer_.setInterval(kProgressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, &StatisticsWindow::PollRun);
}

void StatisticsWindow::FormCreate() {
    ClearStatistics(game_);
    ComboBoxChange();
    shapeTable_ = shapes_;
    // Widens the window from 697 to 797 pixels; the height stays.
    resize(width() + kExtraWidth, height());
    PlacePageControl();
}

// The tab widget is in no layout, so it has to be placed by hand after each change of size.
void StatisticsWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlacePageControl();
}

void StatisticsWindow::PlacePageControl() {
    // Aligned to the bottom and anchored on all sides.
    if (pageControl1_ != nullptr) {
        // At the designed height of 478 the tab widget gets 478 - 114 = 364 pixels.
        pageControl1_->setGeometry(0, kPageControlTop, width(), height() - kPageControlTop);
    }
}

// The colours repeat when there are more slots than shapes: with six, slot 7 gets the shape of
// slot 1. The slot must not be negative.
ColourShape* StatisticsWindow::ShapeOfSlot(int32_t slot) const {
    return shapeTable_[static_cast<size_t>(slot % kSlotColourCount)];
}

// Rebuilds the slot list from the boxes, closing the gaps left by those that sit out. If box 0
// sits out and boxes 1 and 2 play, slot 0 takes the strategy and shape of box 1, and slot 1 those
// of box 2. Table entries past the last used slot keep their earlier shapes.
void StatisticsWindow::ComboBoxChange() {
    if (RunInProgress()) {
        // FinishRun repeats this call after the run, so that a choice made meanwhile still takes
        // effect.
        slotListStale_ = true;  // the running games read the slot list
        return;
    }
    game_.SlotCount = 0;
    int32_t nextSlot = 0;
    for (size_t k = 0; k < kSlotColourCount; ++k) {
        const int index = comboBoxes_[k]->currentIndex();
        if (index >= 1) {
            SetPlayerStrategy(game_, nextSlot, index - 1);
            shapeTable_[static_cast<size_t>(nextSlot)] = shapes_[k];
            ++nextSlot;
        }
    }
}

void StatisticsWindow::ButtonStartClick() {
    // A second run would write to the same game record as the first.
    if (RunInProgress()) {
        return;
    }
    const int32_t games = ReadGameCount(editAnzSpiele_->text());
    if (games < 0) {
        messages_.ShowInformation(kBadCountMessage);
        return;
    }

    // Held locally until the run exists: if a step before that throws, the cursor object is
    // destroyed on the way out and cursor_ is left alone.
    auto cursor = std::make_unique<WaitCursor>();
    // The copy has to be taken before the BackgroundRun is made, since its constructor already
    // starts the thread that changes the statistics.
    runSnapshot_ = std::make_unique<TAutoStatistics>(game_.Statistics);
    runSnapshotSlots_ = game_.SlotCount;
    // The run's seed is drawn here, on the window's thread; its games depend on it alone.
    run_ = std::make_unique<BackgroundRun>(game_, games, rules_, random_.Next(), threads_);
    cursor_ = std::move(cursor);

    // A short series ends within this wait and never brings up the progress dialog. The window's
    // thread is blocked meanwhile, for progressDelay_ at most.
    if (run_->WaitFor(progressDelay_)) {
        FinishRun();
        return;
    }
    cursor_->ShowBusy();
    progress_->Start(games);
    progress_->SetGamesPlayed(run_->GamesPlayed());
    // Unlike exec(), show() returns at once: this handler ends, and the event loop drives the
    // timer and the cancel button.
    progress_->show();
    progressTimer_.start();
}

// On each tick of the timer, every 100 milliseconds, either finishes an ended run or moves the
// progress bar on.
void StatisticsWindow::PollRun() {
    if (run_ == nullptr) {
        progressTimer_.stop();
        return;
    }
    if (run_->Finished()) {
        FinishRun();
        return;
    }
    progress_->SetGamesPlayed(run_->GamesPlayed());
}

// Takes down a run that has finished, whether it ended within the first wait or was found by
// PollRun. The order matters: the thread must be gone before the record is read or its slots are
// changed.
void StatisticsWindow::FinishRun() {
    progressTimer_.stop();
    progress_->hide();
    // Read now, because the next step destroys the run.
    const bool failed = run_->Failed();
    // The destructor joins the thread; from here on the record belongs to the window again.
    run_.reset();
    // Without a snapshot PaintBox1Paint goes back to the live record, so this has to come after
    // the end of the run and before the repaint.
    runSnapshot_.reset();
    cursor_.reset();
    if (slotListStale_) {
        slotListStale_ = false;
        ComboBoxChange();
    }
    if (!failed) {
        paintBox1_->repaint();
        UpdateMemo1();
    }
    // Sent after a cancelled or failed run too, though a failed one refreshes neither diagram nor
    // report.
    emit RunFinished();
}

// Empties the record, sets the slots up again from the boxes and redraws both pages. It is ignored
// during a run, whose threads are still writing that record.
void StatisticsWindow::ButtonClearClick() {
    if (RunInProgress()) {
        return;
    }
    ClearStatistics(game_);
    ComboBoxChange();
    paintBox1_->repaint();
    UpdateMemo1();
}

// Serves all the shapes; the sender tells which one was pressed. It needs no check for a run, as
// the colours are kept in the shapes and not in the game record.
void StatisticsWindow::Shape1MouseDown(QObject* sender) {
    auto* shape = qobject_cast<ColourShape*>(sender);
    if (shape == nullptr) {
        return;
    }
    const std::optional<QColor> colour = colours_->ChooseColour(shape->BrushColour());
    if (colour) {
        shape->SetBrushColour(*colour);
        // The diagram keeps no colours of its own: PaintBox1Paint fetches them from the shapes on
        // every repaint.
        paintBox1_->repaint();
    }
}

void StatisticsWindow::PaintBox1Paint(QPainter& painter) {
    std::array<QColor, kSlotColourCount> colours;
    for (size_t p = 0; p < kSlotColourCount; ++p) {
        // Indexed by slot, not by box: if box 0 sits out, slot 0 is drawn in the colour of the
        // first box that plays.
        colours[p] = shapeTable_[p]->BrushColour();
    }
    // Never read what a running series is writing.
    if (runSnapshot_ != nullptr) {
        PaintSumDiagram(painter, paintBox1_->height(), *runSnapshot_, runSnapshotSlots_, colours);
    } else {
        PaintSumDiagram(painter, paintBox1_->height(), game_.Statistics, game_.SlotCount, colours);
    }
}

void StatisticsWindow::UpdateMemo1() {
    // A line the report leaves out keeps what an earlier report wrote there.
    while (reportLines_.size() < kMemoMinimumLines) {
        // The list starts with two entries, the header and a blank one, so the first call adds 23.
        reportLines_.append(QString());
    }
    TellBrokenMeasures(messages_, game_.Statistics, game_.SlotCount);
    // The report's numbers use the decimal sign of the default locale, such as a comma for German.
    const std::string separator = QLocale().decimalPoint().toStdString();
    std::vector<std::string> report =
        NumberReport(game_.Statistics, game_.SlotCount, rules_, separator);
    // Always written, so that a clear also wipes the line of an earlier run.
    report.push_back(CutOffLine(game_.Statistics));
    for (size_t i = 0; i < report.size(); ++i) {
        const QString line = QString::fromStdString(report[i]);
        // A report of ten lines replaces entries 0 to 9 and leaves 10 to 24 as they were; lines
        // beyond the end of the list are appended.
        if (static_cast<qsizetype>(i) < reportLines_.size()) {
            reportLines_[static_cast<qsizetype>(i)] = line;
        } else {
            reportLines_.append(line);
        }
    }
    memo1_->setPlainText(reportLines_.join(QLatin1Char('\n')));
}

// QDialog sends Escape and the window's close box through here as well, so one test covers them
// all.
void StatisticsWindow::reject() {
    // The window stays until its run has ended; the progress dialog offers the way out.
    if (!RunInProgress()) {
        QDialog::reject();
    }
}

}  // namespace vandrel
