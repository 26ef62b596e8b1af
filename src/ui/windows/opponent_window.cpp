#include "ui/windows/opponent_window.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>

#include "support/game_fonts.h"
#include "support/message_service.h"
#include "ui/panel/play_panel.h"
#include "ui/session/game_session.h"
#include "ui/widgets/dialog_frame.h"
#include "ui/widgets/timer_speed.h"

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

void OpponentWindow::Timer1Timer() {
    computer_->Tick();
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
    if (run.Running) {
        Frame1->SetRollButtonEnabled(false);
    }
    computer_->Resume(run);
}

void OpponentWindow::StopComputer() {
    computer_->Stop();
}

void OpponentWindow::PlaceBeside(const QRect& mainFrame) {
    if (!isWindow()) {
        return;
    }
    QPoint place(mainFrame.left() + mainFrame.width(), mainFrame.top());
    // On a small screen at a large scale the window stays on the screen, as near the main
    // window as it fits.
    const QScreen* current = QGuiApplication::screenAt(mainFrame.center());
    if (current != nullptr) {
        const QRect available = current->availableGeometry();
        const QSize outer = frameGeometry().size();
        place.setX(
            std::max(available.left(), std::min(place.x(), available.right() + 1 - outer.width())));
        place.setY(std::max(available.top(),
                            std::min(place.y(), available.bottom() + 1 - outer.height())));
    }
    move(place);
}

void OpponentWindow::TakeFocus() {
    Frame1->TakeFocus();
    if (isWindow()) {
        activateWindow();
    }
}

void OpponentWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

}  // namespace vandrel
