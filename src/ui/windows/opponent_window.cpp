#include "ui/windows/opponent_window.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>

#include "support/game_fonts.h"
#include "support/message_service.h"
#include "ui/panel/play_panel.h"
#include "ui/session/game_session.h"
#include "ui/widgets/dialog_frame.h"
#include "ui/widgets/frame_margins.h"
#include "ui/windows/speed_slider.h"

namespace vandrel {

namespace {

// A top-level plain widget is a nameless filler to assistive technology; the second seat's
// window is a window like the main one, named by its caption, so that a screen reader follows
// the focus into it.
QAccessibleInterface* OpponentWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(OpponentWindow::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

OpponentWindow::OpponentWindow(GameSession& session, const FacePictures& faces, QWidget* parent)
    : QWidget(parent, DialogFrame()),
      session_(session),
      computer_(new ComputerTurn(session, ComputerTurn::Role::Opponent, this)) {
    static const bool windowRoleInstalled = [] {
        QAccessible::installFactory(OpponentWindowFactory);
        return true;
    }();
    (void)windowRoleInstalled;
    setObjectName(QStringLiteral("TForm2"));
    // Shown beside the main window, it leaves the activation there: the game activates it when
    // the turn passes to it. Taken by the window manager and taken back at once, the activation
    // made a screen reader read the main window a second time.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Vandrel"));
    setFont(TahomaFont(11));
    setFixedSize(kClientSize);
    move(549, 77);
    CreateControls();

    Frame1->Setup(*this, faces);
    Q_ASSERT(Frame1->Seat() == computer_->Seat());
    connect(computer_, &ComputerTurn::stopped, this, &OpponentWindow::StopStep);
    StopAndNewGame();
    TrackBar1Change();
    // Installed after the panel's own keys, so that it sees the keys first.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

OpponentWindow::~OpponentWindow() = default;

void OpponentWindow::CreateControls() {
    Frame1 = new PlayPanel(session_, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The panel reaches down to the window's bottom, so that what shows below its buttons fits.
    Frame1->setGeometry(1, 2, 147, kClientSize.height() - 2);
    // This seat's roll button starts the computer's turn when the computer plays it.
    Frame1->UseOpponentLayout([this](QObject* sender) { ButtonStartClick(sender); });

    TrackBar1 = MakeSpeedSlider(this, {8, 427, 134, 33}, kTrackBarMaximum, 2);
    TrackBar1->hide();
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    LabelSpeed = new QLabel(QStringLiteral("&Geschwindigkeit"), this);
    LabelSpeed->setObjectName(QStringLiteral("LabelSpeed"));
    LabelSpeed->move(8, 414);
    LabelSpeed->adjustSize();
    LabelSpeed->setBuddy(TrackBar1);
    LabelSpeed->hide();
}

void OpponentWindow::StopAndNewGame() {
    computer_->Stop();
    Frame1->NewGame();
}

void OpponentWindow::TrackBar1Change() {
    computer_->SetSpeed(TrackBar1->value(), TrackBar1->maximum());
}

void OpponentWindow::ButtonStartClick(QObject* sender) {
    if (Frame1->Turn().GameOver) {
        session_.Messages().ShowInformation(QStringLiteral("Das Spiel ist aus."));
        return;
    }
    if (Frame1->Driver().TakesPersonsMoves()) {
        Frame1->ButtonWuerfelnClick(sender);
        return;
    }
    if (computer_->IsRunning()) {
        session_.Messages().ShowInformation(QStringLiteral("Berechnung ist bereits gestartet."));
        computer_->PlanOneMoreTurn();
        return;
    }
    // The window takes the focus on its panel, where a key typed meanwhile does no harm to the
    // computer's game (not in the name field, where a digit would rename the computer).
    Frame1->SetRollButtonEnabled(false);
    TakeFocus();
    computer_->PlayOneTurn();
}

void OpponentWindow::StopStep() {
    session_.ReportComputerAction(Frame1->Seat(), QString());
    if (Frame1->Turn().RollCount == 0) {
        Frame1->ResetDice();
    }
    if (Frame1->Turn().TurnCount >= computer_->TargetTurns()) {
        Frame1->SetRollButtonEnabled(!Frame1->Turn().GameOver);
        Frame1->TakeFocus();
        emit mainWindowWanted();
    }
}

void OpponentWindow::PassTurn(int32_t seat) {
    if (seat != Frame1->Seat()) {
        if (isVisible() && !Frame1->Turn().GameOver && !computer_->IsRunning()) {
            if (Frame1->Driver().TakesPersonsMoves()) {
                TakeFocus();
            } else {
                ButtonStartClick(nullptr);
            }
        }
    } else {
        emit mainWindowWanted();
    }
}

void OpponentWindow::FormClose() {
    computer_->Stop();
    emit closed();
}

void OpponentWindow::ShowSeatControls() {
    Frame1->ShowDriver();
    const bool computer = !Frame1->Driver().TakesPersonsMoves();
    LabelSpeed->setVisible(computer);
    TrackBar1->setVisible(computer);
    setWindowTitle(Frame1->PlayerName() + QStringLiteral(" - Vandrel"));
}

void OpponentWindow::ResumeComputer(const ComputerRun& run) {
    computer_->Resume(run);
    if (run.Running) {
        // In the middle of its turn, as the turn's start left it: "&Start" disabled and the
        // keyboard in this window, away from the person's panel.
        Frame1->ShowComputerMidTurn();
        TakeFocus();
    }
}

void OpponentWindow::StopComputer() {
    computer_->Stop();
}

void OpponentWindow::PlaceBeside(const QRect& mainFrame, const QMargins& mainMargins) {
    if (!isWindow()) {
        return;
    }
    besideFrame_ = mainFrame;
    besideMargins_ = mainMargins;
    // Its own frame once the window manager has framed it; until then the main window's, which
    // the same window manager framed alike.
    const QMargins own = KnownFrameMargins(*this);
    placedWithMargins_ = own.isNull() ? mainMargins : own;
    const QMargins& frame = placedWithMargins_;
    QRect outer(QPoint(mainFrame.right() + 1, mainFrame.top()), kClientSize.grownBy(frame));
    // On a small screen at a large scale the window stays on the screen, as near the main
    // window as it fits.
    if (const QScreen* current = QGuiApplication::screenAt(mainFrame.center())) {
        const QRect available = current->availableGeometry();
        outer.moveLeft(std::max(available.left(),
                                std::min(outer.left(), available.right() + 1 - outer.width())));
        outer.moveTop(std::max(available.top(),
                               std::min(outer.top(), available.bottom() + 1 - outer.height())));
    }
    // Placed by its inside, which a window manager keeps where it was asked for; a place that
    // counts the frame in is read differently before and after the frame is known.
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), kClientSize));
}

bool OpponentWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Placed before its own frame was known: once it is, and differs from the main window's,
    // the place is worked out again with it.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        !besideFrame_.isNull()) {
        const QMargins own = KnownFrameMargins(*this);
        if (!own.isNull() && own != placedWithMargins_) {
            PlaceBeside(besideFrame_, besideMargins_);
        }
    }
    return handled;
}

void OpponentWindow::TakeFocus() {
    Frame1->TakeFocus();
    if (isWindow()) {
        activateWindow();
    }
}

bool OpponentWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease &&
         type != QEvent::ShortcutOverride) ||
        !computer_->IsRunning()) {
        return QWidget::eventFilter(watched, event);
    }
    // While the computer plays, keys in its panel act for nobody: not Space or Enter on
    // "&Start" (which the mouse may still press to plan one more turn), not its mnemonic, not a
    // die. Tab still moves on, and the name field, where the person put the focus on purpose,
    // keeps what is typed into it.
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* start = Frame1->findChild<QAbstractButton*>(QStringLiteral("ButtonWuerfeln"));
    const QKeySequence pressed(key->keyCombination());
    if (type == QEvent::ShortcutOverride) {
        if (start != nullptr && !start->shortcut().isEmpty() &&
            pressed.matches(start->shortcut()) == QKeySequence::ExactMatch) {
            // Taken as the focus widget's own key, so that it reaches this filter as a key.
            event->accept();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    // The speed slider beside the panel keeps its keys.
    QWidget* origin = QApplication::focusWidget();
    if (origin == nullptr || (origin != Frame1 && !Frame1->isAncestorOf(origin))) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* edit = qobject_cast<const QLineEdit*>(origin);
    const bool typing = edit != nullptr && !edit->isReadOnly();
    const bool moving = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (typing || moving) {
        return QWidget::eventFilter(watched, event);
    }
    return true;
}

void OpponentWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

}  // namespace vandrel
