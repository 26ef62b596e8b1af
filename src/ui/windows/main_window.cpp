#include "ui/windows/main_window.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "support/config_names.h"
#include "support/game_fonts.h"
#include "support/help_file.h"
#include "support/help_page.h"
#include "support/program_paths.h"
#include "ui/icons/command_icons.h"
#include "ui/panel/play_panel.h"
#include "ui/panel/score_sheet_view.h"
#include "ui/services/game_context.h"
#include "ui/session/game_session.h"
#include "ui/widgets/anchored_area.h"
#include "ui/widgets/frame_margins.h"
#include "ui/widgets/hint_text.h"
#include "ui/widgets/shape_widget.h"
#include "ui/windows/turn_status_line.h"

namespace vandrel {

namespace {

constexpr int kStatusBarHeight = 19;
constexpr int kPanelTop = 27;
constexpr int kPanelScrollerHeight = 527;
// Between the panel's scroller and the status bar; the scroller keeps it at every height.
constexpr int kBelowPanelScroller =
    MainWindow::kClientSize.height() - kStatusBarHeight - kPanelTop - kPanelScrollerHeight;
constexpr int kPanelBottomMargin = 4;  // below the panel's lowest control when it scrolls
constexpr Qt::Edges kAllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
// How long the window must stand still, framed, before its place counts as the window manager's
// last word; and how many such waits it gets before a platform that never reports a frame is
// taken at its word.
constexpr int kSettleMilliseconds = 150;
constexpr int kMostSettleWaits = 20;

}  // namespace

MainWindow::MainWindow(GameContext& context, GameSession& session, QWidget* parent)
    : QMainWindow(parent), context_(context), session_(session) {
    setObjectName(QStringLiteral("TForm1"));
    // The game's name until the first player's name replaces it by "<name> - Vandrel", the
    // program's.
    setWindowTitle(QStringLiteral("Brisel"));
    setWindowIcon(ApplicationIcon());
    setFont(WindowFont());

    CreateClientArea();
    CreateCommands();
    // The sentence about whose turn it is, covered by a hint, comes back when the pointer leaves.
    EndHintsOnLeave(*menuBar(), *StatusBar);
    EndHintsOnLeave(*ToolBar1, *StatusBar);

    // Client area plus the menu bar above it; the status bar is part of the client area.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    ApplyMinimumOuterSize();
    move(73, 77);

    settleTimer_ = new QTimer(this);
    settleTimer_->setSingleShot(true);
    settleTimer_->setInterval(kSettleMilliseconds);
    connect(settleTimer_, &QTimer::timeout, this, &MainWindow::FrameMayHaveSettled);

    session_.OpenNamesFile();
    WriteHelpFile(HelpPageLines(), context_.messages, context_.endProgram);
    Frame1->Setup(*this, faces_);
    FileNew1Execute();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateClientArea() {
    const QSize areaSize(kClientSize.width(), kClientSize.height() - kStatusBarHeight);
    client_ = new AnchoredArea(areaSize, this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);

    ToolBar1 = new QToolBar(client_);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize({16, 16});
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setContentsMargins(5, 0, 0, 0);
    client_->Place(*ToolBar1, {0, 0, kClientSize.width(), 30},
                   Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);

    Shape2 = new ShapeWidget(ShapeWidget::Form::Rectangle, client_);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->SetFillColor(palette().color(QPalette::Button));
    client_->Place(*Shape2, {6, 34, 266, 520}, kAllEdges);

    StringGrid1 = new ScoreSheet(session_.Sheet(), client_);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    client_->Place(*StringGrid1, {13, 43, 254, 504}, kAllEdges);

    // The panel stands in a scroller that takes in the gap beside it and the window's margin. A
    // window made lower than the panel's controls reach (the smallest size under a tall title
    // bar) shows a scroll bar there, so that every control stays reachable; otherwise the
    // scroller is not seen and the panel stands where it was designed.
    PanelScroller = new QScrollArea(client_);
    PanelScroller->setObjectName(QStringLiteral("PanelScroller"));
    PanelScroller->setFrameShape(QFrame::NoFrame);
    PanelScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelScroller->setWidgetResizable(true);
    PanelScroller->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Only the panel's controls take the focus: the scroller itself would be a nameless stop.
    PanelScroller->setFocusPolicy(Qt::NoFocus);
    // 7 pixels on either side of the panel: room for a scroll bar without narrowing the panel.
    PanelScroller->viewport()->setAutoFillBackground(false);
    client_->Place(*PanelScroller, {271, kPanelTop, 161, kPanelScrollerHeight},
                   Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // Made in the window, so that its controls take their sizes in the window's font.
    Frame1 = new PlayPanel(session_, client_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFixedWidth(147);
    Frame1->setMinimumHeight(Frame1->childrenRect().bottom() + 1 + kPanelBottomMargin);
    PanelScroller->setWidget(Frame1);
    Frame1->ShowButtonHints();

    for (std::size_t i = 0; i < faces_.size(); ++i) {
        auto* face = new DieImage(client_);
        face->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        face->SetFace(static_cast<int>(i) + 1);
        face->hide();
        faces_[i] = face;
    }

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(kStatusBarHeight);
    setStatusBar(StatusBar);
    ShowTurnStatus(*StatusBar, session_);
}

void MainWindow::FileNew1Execute() {
    Frame1->NewGame();
}

void MainWindow::FileExit1Execute() {
    close();
}

void MainWindow::Highscore1Click() {
    emit highscoreRequested();
}

void MainWindow::HighscoreLoeschen1Click() {
    if (context_.messages.AskYesNo(QStringLiteral(
            "Sollen alle Einträge aus dem Highscore unwiederbringlich gelöscht werden?"))) {
        emit highscoreClearRequested();
    }
}

void MainWindow::HelpAbout1Execute() {
    emit aboutRequested();
}

void MainWindow::ActionStatstik1Execute() {
    emit statisticsRequested();
}

void MainWindow::CheckModeButton(GameMode mode) {
    modeActions_[static_cast<std::size_t>(mode)]->setChecked(true);
}

void MainWindow::FileNewAlleExecute() {
    emit newGameForBothRequested();
}

void MainWindow::ToolButtonSpieler1Click() {
    emit modeRequested(GameMode::OnePlayer);
}

void MainWindow::ToolButtonSpieler2Click() {
    emit modeRequested(GameMode::TwoPlayers);
}

void MainWindow::ToolButtonDemoClick() {
    emit modeRequested(GameMode::Demo);
}

void MainWindow::ToolButtonSpielerComputerClick() {
    emit modeRequested(GameMode::AgainstComputer);
}

void MainWindow::Options1Execute() {
    emit optionsRequested();
}

void MainWindow::FormActivate() {
    emit activated();
}

void MainWindow::Hilfe1Execute() {
    ShowHelp(HelpPageLines(), context_.shell, context_.messages, context_.endProgram);
}

void MainWindow::DockBeside(QWidget& side) {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("DockRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(takeCentralWidget(), 1);
    side.setParent(row, Qt::Widget);
    side.hide();
    layout->addWidget(&side, 0, Qt::AlignTop);
    setCentralWidget(row);
    docked_ = &side;
    side.installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == docked_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        // The client area keeps its size: the window grows or shrinks by the docked width.
        const int change =
            event->type() == QEvent::ShowToParent ? docked_->width() : -docked_->width();
        const int newWidth = width() + change;
        ApplyMinimumOuterSize();
        if (!isMaximized() && !isFullScreen()) {
            resize(std::max(newWidth, minimumWidth()), height());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ApplyMinimumOuterSize() {
    // Qt sizes the inside of the frame; the frame is known only once the window manager has
    // framed the window, so the inner minimum follows it.
    const QMargins frame = FrameMargins();
    QSize inner(kMinimumOuterSize.width() - frame.left() - frame.right(),
                kMinimumOuterSize.height() - frame.top() - frame.bottom());
    if (docked_ != nullptr && !docked_->isHidden()) {
        inner.rwidth() += docked_->width();
    }
    // Never so low that the panel would have to scroll: under a title bar taller than the one
    // the minimum was measured with, a scroll bar would stand over its buttons and cut the
    // lowest, or at least the turn frame's lower edge. Nor so small that the menu, the status
    // bar and a docked window cut each other.
    const int scrollerBottom = kPanelTop + Frame1->minimumHeight() + kBelowPanelScroller;
    inner.setHeight(std::max(inner.height(),
                             menuBar()->sizeHint().height() + scrollerBottom + kStatusBarHeight));
    inner = inner.expandedTo(minimumSizeHint());
    if (minimumSize() != inner) {
        setMinimumSize(inner);
    }
}

QMargins MainWindow::FrameMargins() const {
    return KnownFrameMargins(*this);
}

bool MainWindow::FitIntoScreen(const QMargins& frameMargins) {
    // A window taller or wider than the screen (a small screen at a large scale) is made to fit,
    // as far as its minimum allows, and moved onto the screen with its whole frame.
    const QScreen* current = screen();
    if (current == nullptr) {
        return false;
    }
    const QRect available = current->availableGeometry();
    // At a fractional scale the window's pixels are rounded to the screen's: a pixel more on
    // every side, so that the rounding never pushes the frame's edge off the screen.
    QMargins frame = frameMargins;
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        frame += QMargins(1, 1, 1, 1);
    }
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize fitting = size().boundedTo(room).expandedTo(minimumSize());
    // Raised as far as its height needs, and moved left as far as its width needs: the frame
    // (title bar included) starts at the top and left of the screen at the highest and leftmost.
    const int lowestTop = available.bottom() + 1 - fitting.height() - frame.bottom();
    const int top = std::max(available.top() + frame.top(), std::min(geometry().top(), lowestTop));
    const int rightmostLeft = available.right() + 1 - fitting.width() - frame.right();
    const int left =
        std::max(available.left() + frame.left(), std::min(geometry().left(), rightmostLeft));
    const QRect fitted(QPoint(left, top), fitting);
    if (fitted == geometry()) {
        return false;
    }
    setGeometry(fitted);
    return true;
}

void MainWindow::WaitForTheFrameToSettle() {
    if (!frameSettled_ && isVisible()) {
        settleTimer_->start();
    }
}

void MainWindow::FrameMayHaveSettled() {
    if (frameSettled_ || !isVisible()) {
        return;
    }
    // Under X11 the frame is known once the window manager has framed the window (a window
    // manager that frames nothing is taken at its word after a while); elsewhere (headless, or
    // Wayland, where the compositor places the windows) the window stands as it was shown.
    const QMargins frame = FrameMargins();
    const bool framedByWindowManager = QGuiApplication::platformName() == QLatin1String("xcb");
    if (framedByWindowManager && frame.isNull() && ++settleWaits_ < kMostSettleWaits) {
        settleTimer_->start();
        return;
    }
    if (!fittedToFrame_) {
        fittedToFrame_ = true;
        if (!frame.isNull()) {
            ApplyMinimumOuterSize();
            if (FitIntoScreen(frame)) {
                // The window manager answers the new geometry; it counts once the window stands
                // still again.
                settleTimer_->start();
                return;
            }
        }
    }
    frameSettled_ = true;
    emit frameSettled();
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) {
        ApplyMinimumOuterSize();
    }
    if (event->type() == QEvent::Show && !fitted_) {
        fitted_ = true;
        // Before the window manager has framed the window its frame is not known: a title bar
        // of the style's height stands in for it, until the real frame is known.
        QMargins frame = FrameMargins();
        if (frame.isNull()) {
            frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        }
        (void)FitIntoScreen(frame);
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Move ||
        event->type() == QEvent::Resize) {
        WaitForTheFrameToSettle();
    }
    return handled;
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

}  // namespace vandrel
