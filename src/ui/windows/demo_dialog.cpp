#include "ui/windows/demo_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QToolButton>

#include "support/game_fonts.h"
#include "ui/icons/command_icons.h"
#include "ui/session/game_session.h"
#include "ui/widgets/dialog_frame.h"
#include "ui/windows/speed_slider.h"

namespace vandrel {

// The demo plays the main window's seat.
constexpr int32_t kDemoSeat = 0;

DemoDialog::DemoDialog(GameSession& session, QWidget* parent)
    : QDialog(parent, DialogFrame()),
      session_(session),
      computer_(new ComputerTurn(session, ComputerTurn::Role::Demo, this)) {
    Q_ASSERT(computer_->Seat() == kDemoSeat);
    setObjectName(QStringLiteral("TFormDemo"));
    setWindowTitle(QStringLiteral("Demo"));
    setFont(WindowFont());
    setFixedSize(kClientSize);
    move(512, 230);
    CreateControls();

    TrackBar1Change();
    connect(&session_, &GameSession::nameChanged, this, [this](int seat, const QString& name) {
        if (seat == kDemoSeat) {
            ShowPlayerName(name);
        }
    });
}

DemoDialog::~DemoDialog() = default;

void DemoDialog::ShowPlayerName(const QString& name) {
    EditName->setText(name);
}

void DemoDialog::CreateControls() {
    EditName = new QLineEdit(QStringLiteral("Spieler 1"), this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setGeometry(8, 21, 204, 21);
    connect(EditName, &QLineEdit::textChanged, this, &DemoDialog::EditNameChange);
    Label2 = new QLabel(QStringLiteral("&Name"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(9, 4);
    Label2->adjustSize();
    Label2->setBuddy(EditName);

    TrackBar1 = MakeSpeedSlider(this, {2, 67, 215, 33}, kTrackBarMaximum, 1);
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    Label1 = new QLabel(QStringLiteral("&Geschwindigkeit"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(9, 51);
    Label1->adjustSize();
    Label1->setBuddy(TrackBar1);

    CheckBoxEndeStop = new QCheckBox(QStringLiteral("am Spiel&ende anhalten"), this);
    CheckBoxEndeStop->setObjectName(QStringLiteral("CheckBoxEndeStop"));
    CheckBoxEndeStop->move(19, 111);
    CheckBoxEndeStop->adjustSize();
    CheckBoxEndeStop->setChecked(true);
    // Only a click by the person counts, as the box is never changed by the program.
    connect(CheckBoxEndeStop, &QCheckBox::clicked, this, [this] { CheckBoxEndeStopClick(); });

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(22, 139, 23, 22);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(MakeCommandIcon(CommandIcon::Highscore));
    SpeedButton1->setToolTip(QStringLiteral("Highscore"));
    connect(SpeedButton1, &QToolButton::clicked, this, &DemoDialog::SpeedButton1Click);

    ButtonWeiter = new QPushButton(QStringLiteral("&Start"), this);
    ButtonWeiter->setObjectName(QStringLiteral("ButtonWeiter"));
    ButtonWeiter->setGeometry(54, 138, 75, 25);
    ButtonWeiter->setDefault(true);
    ButtonWeiter->setEnabled(false);
    connect(ButtonWeiter, &QPushButton::clicked, this, &DemoDialog::ButtonWeiterClick);

    Button1 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(139, 137, 75, 25);
    Button1->setAutoDefault(false);
    // Escape closes the dialog through reject(), as the cancel button would.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    connect(computer_, &ComputerTurn::stepped, this, &DemoDialog::HaltAtGameEnd);
}

void DemoDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring a minimised dialog shows it again without opening it anew.
    if (!event->spontaneous()) {
        // The keyboard starts on the dialog itself, where a key typed while the computer plays
        // changes nothing: not in the name field, which would rename the demo player, nor on
        // the speed or the halt. Enter presses "&Start" once it may be pressed, Escape closes.
        setFocus(Qt::OtherFocusReason);
        FormShow();
    }
}

void DemoDialog::done(int result) {
    FormClose();
    QDialog::done(result);
}

void DemoDialog::FormShow() {
    if (runToResume_) {
        const ComputerRun run = *runToResume_;
        runToResume_.reset();
        ButtonWeiter->setEnabled(!run.Running);
        computer_->Resume(run);
        return;
    }
    // A roll waiting for its decision is answered first.
    if (session_.Turn(kDemoSeat).RollCount > 0) {
        computer_->Steps().StartWithTakeOut();
    } else {
        computer_->Steps().StartWithRoll();
    }
    ButtonWeiter->setEnabled(false);
    computer_->Start();
}

void DemoDialog::FormClose() {
    if (session_.Turn(kDemoSeat).RollCount == 0) {
        session_.GatherDice(kDemoSeat);
    }
    computer_->Stop();
}

void DemoDialog::TrackBar1Change() {
    computer_->SetSpeed(TrackBar1->value(), TrackBar1->maximum());
}

void DemoDialog::CheckBoxEndeStopClick() {
    // Unchecking the box after a halt resumes the demo; once the button is enabled for good the
    // same click pauses a running demo.
    if (!CheckBoxEndeStop->isChecked() && ButtonWeiter->isEnabled()) {
        ButtonWeiterClick();
    }
}

void DemoDialog::ButtonWeiterClick() {
    if (computer_->IsRunning()) {
        computer_->Stop();
        return;
    }
    computer_->Steps().StartWithRoll();
    computer_->Start();
}

void DemoDialog::SpeedButton1Click() {
    emit highscoreRequested();
}

void DemoDialog::EditNameChange(const QString& name) {
    // The main window's seat takes the name: its caption, its column header and the names file
    // follow through the seat's own name handling.
    session_.SetPlayerName(kDemoSeat, name);
}

void DemoDialog::HaltAtGameEnd() {
    if (session_.Turn(kDemoSeat).GameOver && CheckBoxEndeStop->isChecked()) {
        computer_->Stop();
        ButtonWeiter->setEnabled(true);
    }
}

}  // namespace vandrel
