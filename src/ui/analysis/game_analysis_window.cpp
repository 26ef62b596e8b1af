/*
 * Shows one recorded game with its analysis: lists of decisions and rolls, a graph, a summary and
 * a board for single moments. ShowGame stores the record, starts the analysis on a worker thread
 * and draws the window without results; when the watcher reports the end, TakeAnalysis stores the
 * result and draws it again. Each drawing method works from the optional record and analysis
 * alone, so it copes with no game, a running analysis, a failed one and a complete one. A row
 * picked in a list replays the record up to that event for the board.
 */
#include "ui/analysis/game_analysis_window.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "play/analysis/analysis_words.h"
#include "play/analysis/game_analysis_report.h"
#include "play/record/game_replay.h"
#include "record_file/game_record_file.h"
#include "support/message_service.h"
#include "support/printable_text.h"
#include "support/whole_file.h"
#include "ui/analysis/analysis_graph.h"
#include "ui/analysis/file_chooser.h"
#include "ui/analysis/replay_board.h"
#include "ui/widgets/move_onto_screen.h"

namespace vandrel {

namespace {

// ExportierenClick compares the filter that comes back from the chooser with these strings, so the
// filter offered there must be built from these same constants.
const QString kTextFilter = QStringLiteral("Text (*.txt)");
const QString kJsonFilter = QStringLiteral("JSON (*.json)");

// fromStdString reads UTF-8, so whatever is passed here, including literals such as " · ", must be
// UTF-8.
QString Words(const std::string& words) {
    return QString::fromStdString(words);
}

// The number of headers fixes the number of columns, and the rows come later. With Tab navigation
// off, the Tab key leaves the list instead of walking through its cells. The fixed row height
// comes from the font: a height of 16 gives rows of 22 pixels.
QTableWidget* MakeList(const char* name, const QString& accessibleName, const QStringList& headers,
                       QWidget* parent) {
    auto* list = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    list->setHorizontalHeaderLabels(headers);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setHighlightSections(false);
    list->horizontalHeader()->setStretchLastSection(true);
    // One line of text a row, as in a file list.
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    return list;
}

// The row must exist already, so callers set the row count first. The table takes over each item
// and deletes the one that was in its place. The order of the cells must be that of the headers
// given for the list.
void SetRow(QTableWidget& list, int row, const QStringList& cells, bool strong = false) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        if (strong) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        list.setItem(row, column, item);
    }
}

}  // namespace

// Without a chooser passed in, the window makes and owns one; a chooser passed in stays the
// caller's and must outlive the window. files_ takes its pointer from ownFiles_, so ownFiles_ has
// to be declared before it in the class. The controls are created before ShowAnalysis, which
// writes into them at once.
GameAnalysisWindow::GameAnalysisWindow(MessageService& messages, QWidget* parent,
                                       FileChooser* files)
    : QDialog(parent),
      messages_(messages),
      ownFiles_(files == nullptr ? std::make_unique<DialogFileChooser>(this) : nullptr),
      files_(files == nullptr ? ownFiles_.get() : files) {
    setObjectName(QStringLiteral("Spielanalyse"));
    setWindowTitle(QStringLiteral("Spielanalyse"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    CreateControls();
    connect(&analysing_, &QFutureWatcher<GameAnalysis>::finished, this,
            &GameAnalysisWindow::TakeAnalysis);
    ShowAnalysis();
}

GameAnalysisWindow::~GameAnalysisWindow() {
    // The analysis reads nothing of the window, but a program ending with it still running would
    // leave its thread to be killed half-way.
    analysing_.waitForFinished();
}

void GameAnalysisWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("LabelSpiel"));
    heading_->setWordWrap(true);
    heading_->setTextFormat(Qt::PlainText);
    layout->addWidget(heading_);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split_ = split;
    tabs_ = new QTabWidget(split);
    tabs_->setObjectName(QStringLiteral("Ansicht"));
    // Column 0 holds the player and is hidden when a single seat played; ShowDecisions fills the
    // cells in exactly this order.
    decisions_ =
        MakeList("TabelleEntscheidungen", QStringLiteral("Entscheidungen"),
                 {QStringLiteral("Spieler"), QStringLiteral("Zug"), QStringLiteral("Wurf"),
                  QStringLiteral("Würfel"), QStringLiteral("Kosten"), QStringLiteral("Urteil"),
                  QStringLiteral("Gewählt"), QStringLiteral("Bester Zug")},
                 tabs_);
    tabs_->addTab(decisions_, QStringLiteral("&Entscheidungen"));
    rolls_ =
        MakeList("TabelleWuerfe", QStringLiteral("Würfe und Glück"),
                 {QStringLiteral("Spieler"), QStringLiteral("Zug"), QStringLiteral("Würfel"),
                  QStringLiteral("Vorher"), QStringLiteral("Nachher"), QStringLiteral("Glück")},
                 tabs_);
    tabs_->addTab(rolls_, QStringLiteral("&Würfe und Glück"));
    graph_ = new AnalysisGraph(tabs_);
    tabs_->addTab(graph_, QStringLiteral("&Verlauf"));
    // The lists are not sortable, so a row number is also the index into the analysis's vector,
    // which the handlers rely on.
    connect(decisions_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { DecisionDoubleClick(row); });
    connect(rolls_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { RollDoubleClick(row); });
    // Enter on a row does what the double click does, for the keyboard.
    decisions_->installEventFilter(this);
    // Installed once both lists exist, since the filter tells them apart by comparing with both
    // pointers.
    rolls_->installEventFilter(this);

    auto* boardBox = new QGroupBox(QStringLiteral("Stellung"), split);
    auto* boardLayout = new QVBoxLayout(boardBox);
    moment_ = new QLabel(
        QStringLiteral("Doppelklick oder Eingabetaste auf einer Entscheidung zeigt ihre Stellung."),
        boardBox);
    moment_->setObjectName(QStringLiteral("LabelStellung"));
    moment_->setWordWrap(true);
    moment_->setTextFormat(Qt::PlainText);
    boardLayout->addWidget(moment_);
    board_ = new ReplayBoard(boardBox);
    boardLayout->addWidget(board_, 1);
    // The tabs must stay part 0 and the board part 1: the stretch factors below and
    // FitWidthToDecisions address them by position. With factors 1 and 0, a wider window gives its
    // extra width to the tabs.
    split->addWidget(tabs_);
    split->addWidget(boardBox);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({800, boardBox->sizeHint().width()});
    layout->addWidget(split, 1);

    // Created without columns, because two of the headers depend on the unit of the analysis;
    // ShowSummary sets them each time. It also fixes the height to hold all rows, which is why the
    // vertical scroll bar can be off.
    summary_ = MakeList("TabelleZusammenfassung", QStringLiteral("Zusammenfassung"), {}, this);
    summary_->setSelectionMode(QAbstractItemView::NoSelection);
    summary_->setFocusPolicy(Qt::TabFocus);
    summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(summary_);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [this, buttons](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        // In a dialog a push button is auto-default unless told otherwise, and Enter pressed
        // elsewhere could then click it. Enter is meant to pick a row in the lists.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* open = addButton("ButtonOeffnen", QStringLiteral("Ö&ffnen…"));
    saveButton_ = addButton("ButtonSpeichernUnter", QStringLiteral("&Speichern unter…"));
    exportButton_ = addButton("ButtonExportieren", QStringLiteral("E&xportieren…"));
    buttons->addStretch(1);
    QPushButton* close = addButton("ButtonSchliessen", QStringLiteral("Schließen"));
    connect(open, &QPushButton::clicked, this, &GameAnalysisWindow::OeffnenClick);
    connect(saveButton_, &QPushButton::clicked, this, &GameAnalysisWindow::SpeichernUnterClick);
    connect(exportButton_, &QPushButton::clicked, this, &GameAnalysisWindow::ExportierenClick);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addLayout(buttons);
    resize(1040, 660);
}

// Returning true consumes the key, so neither the list nor the dialog acts on it as well. With no
// current row the lists report -1, which both handlers reject. All other events go on to the base
// class.
bool GameAnalysisWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == decisions_ || watched == rolls_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == decisions_) {
                DecisionDoubleClick(decisions_->currentRow());
            } else {
                RollDoubleClick(rolls_->currentRow());
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GameAnalysisWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The children are laid out by now, before the window reaches the screen.
    FitWidthToDecisions();
    KeepOnScreen();
}

// Adds the frame, a scroll bar and, for each visible column, the wider of contents and header.
// With a frame of 1, a scroll bar of 16 and two columns whose contents need 60 and 200 and headers
// 70 and 50, the result is 2 + 16 + 70 + 200 = 288.
int GameAnalysisWindow::DecisionsWidthNeeded() const {
    const QHeaderView& header = *decisions_->horizontalHeader();
    // QTableView declares sizeHintForColumn protected, while QAbstractItemView has it public; the
    // call therefore goes through the base class.
    const QAbstractItemView& list = *decisions_;
    // Room for the scroll bar, which a long game needs.
    int width = 2 * decisions_->frameWidth() +
                decisions_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, decisions_);
    for (int column = 0; column < decisions_->columnCount(); ++column) {
        if (!decisions_->isColumnHidden(column)) {
            width += std::max(list.sizeHintForColumn(column), header.sectionSizeHint(column));
        }
    }
    return width;
}

// Makes the window wider or narrower by what the decisions list lacks or has too much. If the list
// is 700 wide and needs 820, a window of 1040 becomes 1160. It does nothing before the window is
// visible, as the widths are not laid out yet, nor without rows to measure, nor while the window
// system sets the size.
void GameAnalysisWindow::FitWidthToDecisions() {
    if (!isVisible() || decisions_->rowCount() == 0 || isMaximized() || isFullScreen()) {
        return;
    }
    const int shortfall = DecisionsWidthNeeded() - decisions_->width();
    // A width other than the one this method last set counts as the user's choice. Such a window
    // may still grow to show the list, but it is not shrunk. A fittedWidth_ of zero means no fit
    // has been made, so the first one may shrink too.
    const bool userSized = fittedWidth_ != 0 && width() != fittedWidth_;
    if (shortfall == 0 || (shortfall < 0 && userSized)) {
        return;
    }
    int wanted = std::max(width() + shortfall, minimumSizeHint().width());
    if (const QScreen* shownOn = screen(); shownOn != nullptr) {
        // The limit is for the window with its frame: with 1100 pixels available and a frame
        // adding 16, the inside gets at most 1084.
        wanted = std::min(
            wanted, shownOn->availableGeometry().width() - (frameGeometry().width() - width()));
    }
    const int before = width();
    // Read before the resize, after which the splitter may already have shared out the new width.
    // Parts of 720 and 300 in a window growing from 1040 to 1160 become 840 and 300.
    const QList<int> parts = split_->sizes();
    resize(wanted, height());
    if (parts.size() == 2) {
        // What the window gained or lost is the list's; the board keeps its width.
        split_->setSizes({parts[0] + width() - before, parts[1]});
    }
    // The width really reached and not the one wanted, since a resize can be limited; otherwise
    // the next call would take the difference for the user's doing.
    fittedWidth_ = width();
    KeepOnScreen();
}

// Shrinks first and moves afterwards, so that the move works with the final size. With 1024 × 728
// available and a frame adding 2 × 32, the room is 1022 × 696, and a window of 1040 × 660 becomes
// 1022 × 660. A maximized or full-screen window is left alone.
void GameAnalysisWindow::KeepOnScreen() {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr || isMaximized() || isFullScreen()) {
        return;
    }
    const QRect available = shownOn->availableGeometry();
    const QSize room = available.size() - (frameGeometry().size() - size());
    if (width() > room.width() || height() > room.height()) {
        resize(size().boundedTo(room));
    }
    MoveOntoScreen(*this);
}

// Clears nothing: it opens the window, or brings it to the front, with whatever the last
// ShowAnalysis drew. ShowGame ends here too, and the window is empty only as long as no game was
// given to it.
void GameAnalysisWindow::ShowEmpty() {
    if (!isVisible()) {
        // A scaled screen may be smaller than the window's design size: it never opens larger
        // than the screen it opens on.
        const QScreen* screen =
            parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
        if (screen != nullptr) {
            resize(size().boundedTo(screen->availableSize()));
        }
    }
    show();
    raise();
    activateWindow();
}

// The old analysis is dropped before anything is drawn, so record_ and analysis_ never belong to
// different games. The worker gets its own copy of the record, so a later ShowGame can replace
// record_ while it runs. The watcher reports the end through the event loop, which means
// TakeAnalysis cannot run before this method is done.
void GameAnalysisWindow::ShowGame(const GameRecord& record) {
    record_ = record;
    // Replayed here rather than taken from the analysis, so that the board has a position to show
    // while the analysis is still running.
    endOfGame_ = ReplayGame(record).game;
    analysis_.reset();
    // An analysis still running for the game shown before goes on to its end unwatched: the
    // watcher follows the new one only.
    analysing_.setFuture(QtConcurrent::run([game = record] { return AnalyseGame(game); }));
    ShowAnalysis();
    ShowEmpty();
}

// Called on the watcher's finished signal, so result() does not block. The lists are filled before
// the width is fitted, as the fit measures their contents. An analysis with an error is kept and
// drawn like any other, which puts the error in the heading; the signal goes out only after the
// error message has returned.
void GameAnalysisWindow::TakeAnalysis() {
    analysis_ = analysing_.result();
    ShowAnalysis();
    FitWidthToDecisions();
    if (!analysis_->error.empty()) {
        messages_.ShowError(QStringLiteral("Das Spiel lässt sich nicht analysieren:\n") +
                            QString::fromStdString(analysis_->error));
    }
    emit analysisShown();
}

// Redraws everything from record_ and analysis_, and thereby also discards a moment picked on the
// board. It runs at construction, when a game is set and when its analysis arrives.
void GameAnalysisWindow::ShowAnalysis() {
    ShowHeading();
    ShowDecisions();
    ShowRolls();
    ShowSummary();
    ShowGraph();
    board_->Clear();
    moment_->setText(QStringLiteral(
        "Doppelklick oder Eingabetaste auf einer Entscheidung zeigt ihre Stellung."));
    if (record_ && endOfGame_) {
        // Until a decision is picked the board shows how the game stands at its end.
        board_->ShowPosition(*endOfGame_);
        moment_->setText(record_->Finished ? QStringLiteral("Am Ende des Spiels.")
                                           : QStringLiteral("Wie das Spiel zuletzt stand."));
    }
    // Saving needs only the record and so works during the analysis and after a failed one.
    // Exporting needs a result without an error.
    saveButton_->setEnabled(record_.has_value());
    exportButton_->setEnabled(analysis_.has_value() && analysis_->error.empty());
}

// The names come from the analysis, so there are none before it has arrived. Seats count from
// zero.
QString GameAnalysisWindow::SeatName(int32_t seat) const {
    return analysis_ ? Words(SeatWords(*analysis_, seat)) : QString();
}

// The order of the tests matters: each later one reads what the earlier one made sure of, first
// the record, then the analysis, then its freedom from error.
void GameAnalysisWindow::ShowHeading() {
    if (!record_) {
        heading_->setText(
            QStringLiteral("Kein Spiel geladen. Mit „Öffnen…“ lässt sich eine "
                           "Spielaufzeichnung laden."));
        return;
    }
    if (!analysis_) {
        heading_->setText(QStringLiteral("Die Analyse wird berechnet …"));
        return;
    }
    if (!analysis_->error.empty()) {
        heading_->setText(QString::fromStdString(analysis_->error));
        return;
    }
    QString text = Words(ModeName(analysis_->mode) + " · " + RulesWords(analysis_->rules) + " · " +
                         StandingWords(*analysis_));
    if (analysis_->rulesChanged) {
        text += QLatin1Char('\n') + Words(RulesChangedWords());
    }
    heading_->setText(text);
}

void GameAnalysisWindow::ShowDecisions() {
    // Going to zero rows first drops the items of the game shown before, so that a running
    // analysis leaves an empty list and not an outdated one.
    decisions_->setRowCount(0);
    if (!analysis_) {
        return;
    }
    decisions_->setRowCount(static_cast<int>(analysis_->decisions.size()));
    int row = 0;
    for (const AnalysedDecision& decision : analysis_->decisions) {
        const TurnPosition& position = decision.position;
        // The unit of the cost follows from each decision's own measure, unlike the rolls, which
        // share the unit of the whole analysis. The last argument sets rows with a large mistake
        // in bold.
        SetRow(*decisions_, row++,
               {SeatName(decision.seat), QString::number(decision.turn), Words(RollWords(position)),
                Words(DiceWords(position.Faces, position.Locked)),
                Words(CostWords(decision.grade.cost, UnitOf(decision.measure))),
                Words(VerdictWords(decision.grade.verdict)),
                Words(ChoiceWords(position, decision.grade.chosen)),
                Words(ChoiceWords(position, decision.grade.best))},
               decision.grade.verdict == Verdict::LargeMistake);
    }
    // Alone, every row is the same player's.
    decisions_->setColumnHidden(0, analysis_->seats.size() < 2);
    // Comes after the rows are filled, since the widths are taken from the contents, bold text
    // included.
    decisions_->resizeColumnsToContents();
}

void GameAnalysisWindow::ShowRolls() {
    rolls_->setRowCount(0);
    if (!analysis_) {
        return;
    }
    rolls_->setRowCount(static_cast<int>(analysis_->luck.size()));
    int row = 0;
    for (const AnalysedLuck& roll : analysis_->luck) {
        const ValueUnit unit = analysis_->unit;
        SetRow(*rolls_, row++,
               {SeatName(roll.seat), QString::number(roll.turn), Words(LuckDiceWords(roll)),
                Words(ValueWords(roll.before, unit)), Words(ValueWords(roll.after, unit)),
                Words(ChangeWords(roll.luck, unit))});
    }
    rolls_->setColumnHidden(0, analysis_->seats.size() < 2);
    rolls_->resizeColumnsToContents();
}

// Rebuilds the table from nothing, headers included, because their wording and the number of rows
// change from game to game. Without a usable analysis only a strip about as high as a header
// remains.
void GameAnalysisWindow::ShowSummary() {
    summary_->clear();
    summary_->setRowCount(0);
    summary_->setColumnCount(0);
    if (!analysis_ || !analysis_->error.empty()) {
        summary_->setFixedHeight(summary_->horizontalHeader()->sizeHint().height() + 4);
        return;
    }
    // The unit Turns marks a game played alone: start and end are then numbers of turns, otherwise
    // chances of winning, and the last two headers follow that.
    const bool alone = analysis_->unit == ValueUnit::Turns;
    const QStringList headers = {
        QStringLiteral("Spieler"),
        QStringLiteral("Entscheidungen"),
        QStringLiteral("Kleine Fehler"),
        QStringLiteral("Große Fehler"),
        QStringLiteral("Kosten"),
        QStringLiteral("Glück"),
        alone ? QStringLiteral("Züge erwartet") : QStringLiteral("Gewinnchance am Anfang"),
        alone ? QStringLiteral("Züge gedauert") : QStringLiteral("Am Ende")};
    summary_->setColumnCount(static_cast<int>(headers.size()));
    summary_->setHorizontalHeaderLabels(headers);
    summary_->setRowCount(static_cast<int>(analysis_->seats.size()));
    int row = 0;
    for (const SeatSummary& seat : analysis_->seats) {
        // The row number doubles as the seat's index for its title, so the rows must keep the
        // order of the seats.
        SetRow(*summary_, row,
               {Words(SeatTitleWords(*analysis_, row)), QString::number(seat.decisions),
                QString::number(seat.smallMistakes), QString::number(seat.largeMistakes),
                Words(CostWords(seat.cost, seat.unit)), Words(ChangeWords(seat.luck, seat.unit)),
                Words(ValueWords(seat.start, seat.unit)), Words(ValueWords(seat.end, seat.unit))});
        ++row;
    }
    summary_->resizeColumnsToContents();
    // With a header of 24, a frame of 1 and three rows of 22, the height is 24 + 2 + 66 = 92.
    int height = summary_->horizontalHeader()->sizeHint().height() + 2 * summary_->frameWidth();
    for (int r = 0; r < summary_->rowCount(); ++r) {
        height += summary_->rowHeight(r);
    }
    summary_->setFixedHeight(height);
}

void GameAnalysisWindow::ShowGraph() {
    if (!analysis_ || !analysis_->error.empty()) {
        graph_->Clear();
        return;
    }
    // At least one line, so that the graph has one even where the analysis lists no seats. The
    // loop below also stops at the end of a point's values, which may be fewer than the lines.
    const size_t seats = std::max<size_t>(analysis_->seats.size(), 1);
    std::vector<GraphLine> lines(seats);
    for (size_t seat = 0; seat < seats; ++seat) {
        lines[seat].name = SeatName(static_cast<int32_t>(seat));
    }
    const bool alone = analysis_->unit == ValueUnit::Turns;
    for (const ValuePoint& point : analysis_->series) {
        for (size_t seat = 0; seat < seats && seat < point.values.size(); ++seat) {
            // Chances are fractions and are drawn in percent: 0.62 becomes 62. Turns are drawn as
            // they are.
            const double value = alone ? point.values[seat] : 100.0 * point.values[seat];
            lines[seat].points.emplace_back(point.turn, value);
        }
    }
    if (alone) {
        // Low and high both zero let the graph fit its axis to the values, as a number of turns
        // has no upper bound known here. Chances get the fixed range from 0 to 100, which makes
        // games comparable.
        graph_->ShowLines(lines, QStringLiteral("Erwartete restliche Züge"), 0.0, 0.0,
                          QStringLiteral("%.0f"));
    } else {
        graph_->ShowLines(lines, QStringLiteral("Gewinnchance in %"), 0.0, 100.0,
                          QStringLiteral("%.0f"));
    }
}

// Replays the record from its start each time, so the rows can be picked in any order. `events` is
// how many events to carry out: the index of an event stops just before it, and one more includes
// it.
void GameAnalysisWindow::ShowBoardAt(size_t events, const QString& moment) {
    if (!record_) {
        return;
    }
    const ReplayResult replay = ReplayGame(*record_, events);
    board_->ShowPosition(replay.game);
    moment_->setText(moment);
}

// The row may be -1 when Enter is pressed without a current row, so it is checked against both
// ends before it becomes an index.
void GameAnalysisWindow::DecisionDoubleClick(int row) {
    if (!analysis_ || row < 0 || row >= static_cast<int>(analysis_->decisions.size())) {
        return;
    }
    const AnalysedDecision& decision = analysis_->decisions[static_cast<std::size_t>(row)];
    // The moment the choice was carried out: the dice lie as the seat chose them.
    const QString where = QStringLiteral("%1, Zug %2, Wurf %3")
                              .arg(SeatName(decision.seat))
                              .arg(decision.turn)
                              .arg(Words(RollWords(decision.position)));
    // All five texts go into one arg call, which does not search inserted texts for further place
    // markers.
    ShowBoardAt(decision.event,
                QStringLiteral("%1\nGewählt: %2\nAm besten: %3\n%4: %5")
                    .arg(where, Words(ChoiceWords(decision.position, decision.grade.chosen)),
                         Words(ChoiceWords(decision.position, decision.grade.best)),
                         Words(VerdictWords(decision.grade.verdict)),
                         Words(CostWords(decision.grade.cost, UnitOf(decision.measure)))));
}

// For a roll at event 12, 13 events are replayed, so that the board includes the roll itself; a
// decision passes its event without the one.
void GameAnalysisWindow::RollDoubleClick(int row) {
    if (!analysis_ || row < 0 || row >= static_cast<int>(analysis_->luck.size())) {
        return;
    }
    const AnalysedLuck& roll = analysis_->luck[static_cast<std::size_t>(row)];
    // Right after the roll, or after the write-down that ended the computer's turn.
    ShowBoardAt(roll.event + 1, QStringLiteral("%1, Zug %2: Glück %3.")
                                    .arg(SeatName(roll.seat))
                                    .arg(roll.turn)
                                    .arg(Words(ChangeWords(roll.luck, analysis_->unit))));
}

// A cancelled dialog ends silently. The record is read completely before ShowGame is called, so a
// file that cannot be read leaves the game shown so far and its analysis untouched.
void GameAnalysisWindow::OeffnenClick() {
    const std::optional<QString> path =
        files_->FileToOpen(QStringLiteral("Spielaufzeichnung öffnen"),
                           GameRecordFileFilter() + QStringLiteral(";;Alle Dateien (*)"));
    if (!path) {
        return;
    }
    const GameRecordFileReading reading = ReadGameRecordFile(*path);
    if (!reading.record) {
        messages_.ShowError(reading.error);
        return;
    }
    ShowGame(*reading.record);
}

// Returns true only when the file was saved; in the other cases the user has already been told, so
// a caller need not report anything. `what` opens the German sentence and must fit as its singular
// subject, such as "Die Analyse".
bool GameAnalysisWindow::SaveFile(const QString& path, const QByteArray& bytes,
                                  const QString& what) {
    const QString name = PrintableText(QFileInfo(path).fileName());
    switch (ReplaceFileContents(path, bytes)) {
        case SaveResult::Saved:
            return true;
        case SaveResult::Foreign:
            messages_.ShowError(
                QStringLiteral("%1 wurde nicht gespeichert: „%2“ ist keine gewöhnliche Datei und "
                               "bleibt, wie sie ist.")
                    .arg(what, name));
            return false;
        case SaveResult::Failed:
            break;
    }
    messages_.ShowError(QStringLiteral("%1 ließ sich nicht als „%2“ speichern.").arg(what, name));
    return false;
}

void GameAnalysisWindow::SpeichernUnterClick() {
    if (!record_) {
        return;
    }
    // Needed because the chooser takes the proposed kind and returns the chosen one through it;
    // only one kind is offered, so it is not read afterwards.
    QString filter = GameRecordFileFilter();
    const std::optional<QString> path = files_->FileToSave(
        QStringLiteral("Spielaufzeichnung speichern unter"),
        QStringLiteral("Spiel") + GameRecordSuffix(), GameRecordFileFilter(), filter);
    if (!path) {
        return;
    }
    const GameRecordFileSaving saving = SaveGameRecordFile(*path, *record_, GameRecordLock::None);
    if (!saving.saved) {
        messages_.ShowError(saving.error);
    }
}

void GameAnalysisWindow::ExportierenClick() {
    if (!analysis_ || !analysis_->error.empty()) {
        return;
    }
    // Proposes text and holds the chosen kind after the call. The name "spiel.JSON" gives JSON
    // even under the text filter, and "spiel.txt" under the JSON filter gives JSON as well.
    QString filter = kTextFilter;
    const std::optional<QString> path =
        files_->FileToSave(QStringLiteral("Analyse exportieren"), QStringLiteral("analyse.txt"),
                           kTextFilter + QStringLiteral(";;") + kJsonFilter, filter);
    if (!path) {
        return;
    }
    // The kind chosen decides, unless the name says JSON.
    const bool json =
        filter == kJsonFilter ||
        QFileInfo(*path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
    const std::string report = json ? GameAnalysisJson(*analysis_) : GameAnalysisText(*analysis_);
    SaveFile(*path, QByteArray::fromStdString(report), QStringLiteral("Die Analyse"));
}

}  // namespace vandrel
