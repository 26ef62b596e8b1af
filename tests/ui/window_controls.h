#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <memory>

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/highscore_window.h"
#include "ui/dialogs/name_entry_dialog.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/panel/play_panel.h"
#include "ui/widgets/die_image.h"
#include "ui/widgets/link_label.h"
#include "ui/widgets/shape_widget.h"
#include "ui/windows/demo_dialog.h"
#include "ui/windows/opponent_window.h"

namespace vandrel::testing {

// The windows keep their controls to themselves; a test finds them the way a person or a screen
// reader does, by the documented object name. Controls(window) gathers them into a struct whose
// members carry those names, so a test reads Controls(panel).ButtonWuerfeln. A control that is
// missing ends the test run at once with its name.

struct PlayPanelControls {
    QLabel* Label1;
    QLineEdit* EditName;
    QLabel* LabelPhase;
    ShapeWidget* Shape4;
    std::array<DieImage*, 6> ImageBecher;
    QProgressBar* ProgressBar1;
    QPushButton* ButtonWuerfeln;
    ShapeWidget* Shape3;
    std::array<DieImage*, 6> ImageGewuerfelt;
    QLabel* LabelEintrag;
    QPushButton* ButtonBerechne;
    QLineEdit* EditAuswertung;
    QPushButton* ButtonAuswertung;
};

struct OpponentWindowControls {
    PlayPanel* Frame1;
    QLabel* LabelSpeed;
    QSlider* TrackBar1;
    QTimer* Timer1;
};

struct DemoDialogControls {
    QLabel* Label2;
    QLineEdit* EditName;
    QLabel* Label1;
    QSlider* TrackBar1;
    QCheckBox* CheckBoxEndeStop;
    QToolButton* SpeedButton1;
    QPushButton* ButtonWeiter;
    QPushButton* Button1;
    QTimer* Timer1;
};

struct OptionsDialogControls {
    QGroupBox* GroupBox2;
    QLabel* Label2;
    QComboBox* ComboBoxAnzWuerfel;
    QLabel* LabelLv;
    QComboBox* ComboBoxAnzWuerfeln;
    QLabel* Label1;
    QComboBox* ComboBoxStartguthaben;
    QLabel* Label4;
    QComboBox* ComboBoxLimit;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButtonEinSpieler;
    QRadioButton* RadioButtonSpielerComputer;
    QRadioButton* RadioButtonZweiSpieler;
    QRadioButton* RadioButtonDemo;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

struct HighscoreWindowControls {
    QLabel* LblNr;
    QLabel* LblName;
};

struct NameEntryDialogControls {
    QLabel* Label1;
    QLabel* LabelSav;
    QLabel* Label3;
    QLineEdit* EditName;
    QLabel* Label4;
    QLineEdit* EditBem;
    QPushButton* Button1;
};

struct AboutBoxControls {
    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* LabelEng;
    QLabel* LabelAutor;
    QLabel* LabelLizenz;
    LinkLabel* LabelWWW;
    LinkLabel* LabelMail;
    QPushButton* OKButton;
};

PlayPanelControls Controls(const PlayPanel& panel);
OpponentWindowControls Controls(const OpponentWindow& window);
DemoDialogControls Controls(const DemoDialog& dialog);
OptionsDialogControls Controls(const OptionsDialog& dialog);
HighscoreWindowControls Controls(const HighscoreWindow& window);
NameEntryDialogControls Controls(const NameEntryDialog& dialog);
AboutBoxControls Controls(const AboutBox& box);

template <typename Window>
auto Controls(const Window* window) {
    return Controls(*window);
}

template <typename Window>
auto Controls(const std::unique_ptr<Window>& window) {
    return Controls(*window);
}

// As the program opens a window: shown and activated, waited for until it is the active one.
void ShowAndActivate(QWidget& window);

// One tick of a computer-turn timer, as the event loop delivers it when the timer fires.
void Tick(QTimer* timer);

// Keys go where the keyboard focus is, as on the screen.
void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace vandrel::testing
