/*
 * Looks up the widgets and timers of the program's windows by object name and drives them for the
 * tests. The Controls overloads go through Find, with Dice covering the numbered rows of six, and
 * return plain structs of borrowed pointers, which stay owned by their window and must not outlive
 * it. Nothing is cached, so each call searches again. ShowAndActivate, Tick and Type stand in for
 * the window system, the clock and the keyboard; Type needs a focused widget, which an activated
 * window can provide.
 */
#include "window_controls.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

namespace vandrel::testing {

namespace {

// findChild searches the whole tree below the window and matches type as well as name, so a
// control that has the name but another class counts as missing too. qFatal does not return, so
// callers never get a null pointer.
template <typename Control>
Control* Find(const QObject& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        qFatal("%s has no control %s", window.metaObject()->className(), qPrintable(name));
    }
    return control;
}

template <typename Control>
Control* Find(const QObject& window, const char* name) {
    return Find<Control>(window, QString::fromLatin1(name));
}

// Object names count from 1 and the array from 0: "ImageBecher3" ends up in ImageBecher[2].
std::array<DieImage*, 6> Dice(const QObject& panel, const char* place) {
    std::array<DieImage*, 6> dice{};
    for (std::size_t i = 0; i < dice.size(); ++i) {
        dice[i] = Find<DieImage>(panel, QString::fromLatin1(place) + QString::number(i + 1));
    }
    return dice;
}

}  // namespace

PlayPanelControls Controls(const PlayPanel& panel) {
    // The values fill the struct by position, so their order must be that of its members in the
    // header. Two swapped labels would still compile, since both are QLabel pointers.
    return {Find<QLabel>(panel, "Label1"),
            Find<QLineEdit>(panel, "EditName"),
            Find<QLabel>(panel, "LabelPhase"),
            Find<ShapeWidget>(panel, "Shape4"),
            Dice(panel, "ImageBecher"),
            Find<QProgressBar>(panel, "ProgressBar1"),
            Find<QPushButton>(panel, "ButtonWuerfeln"),
            Find<ShapeWidget>(panel, "Shape3"),
            Dice(panel, "ImageGewuerfelt"),
            Find<QLabel>(panel, "LabelEintrag"),
            Find<QPushButton>(panel, "ButtonBerechne"),
            Find<QLineEdit>(panel, "EditAuswertung"),
            Find<QPushButton>(panel, "ButtonAuswertung")};
}

OpponentWindowControls Controls(const OpponentWindow& window) {
    // Frame1 is a whole panel; pass it to the PlayPanel overload to reach the controls inside it.
    return {Find<PlayPanel>(window, "Frame1"), Find<QLabel>(window, "LabelSpeed"),
            Find<QSlider>(window, "TrackBar1"), Find<QTimer>(window, "Timer1")};
}

DemoDialogControls Controls(const DemoDialog& dialog) {
    return {Find<QLabel>(dialog, "Label2"),
            Find<QLineEdit>(dialog, "EditName"),
            Find<QLabel>(dialog, "Label1"),
            Find<QSlider>(dialog, "TrackBar1"),
            Find<QCheckBox>(dialog, "CheckBoxEndeStop"),
            Find<QToolButton>(dialog, "SpeedButton1"),
            Find<QPushButton>(dialog, "ButtonWeiter"),
            Find<QPushButton>(dialog, "Button1"),
            Find<QTimer>(dialog, "Timer1")};
}

OptionsDialogControls Controls(const OptionsDialog& dialog) {
    return {Find<QGroupBox>(dialog, "GroupBox2"),
            Find<QLabel>(dialog, "Label2"),
            Find<QComboBox>(dialog, "ComboBoxAnzWuerfel"),
            Find<QLabel>(dialog, "LabelLv"),
            Find<QComboBox>(dialog, "ComboBoxAnzWuerfeln"),
            Find<QLabel>(dialog, "Label1"),
            Find<QComboBox>(dialog, "ComboBoxStartguthaben"),
            Find<QLabel>(dialog, "Label4"),
            Find<QComboBox>(dialog, "ComboBoxLimit"),
            Find<QGroupBox>(dialog, "GroupBox1"),
            Find<QRadioButton>(dialog, "RadioButtonEinSpieler"),
            Find<QRadioButton>(dialog, "RadioButtonSpielerComputer"),
            Find<QRadioButton>(dialog, "RadioButtonZweiSpieler"),
            Find<QRadioButton>(dialog, "RadioButtonDemo"),
            Find<QPushButton>(dialog, "OKBtn"),
            Find<QPushButton>(dialog, "CancelBtn")};
}

HighscoreWindowControls Controls(const HighscoreWindow& window) {
    return {Find<QLabel>(window, "LblNr"), Find<QLabel>(window, "LblName")};
}

NameEntryDialogControls Controls(const NameEntryDialog& dialog) {
    return {Find<QLabel>(dialog, "Label1"),      Find<QLabel>(dialog, "LabelSav"),
            Find<QLabel>(dialog, "Label3"),      Find<QLineEdit>(dialog, "EditName"),
            Find<QLabel>(dialog, "Label4"),      Find<QLineEdit>(dialog, "EditBem"),
            Find<QPushButton>(dialog, "Button1")};
}

AboutBoxControls Controls(const AboutBox& box) {
    return {Find<QFrame>(box, "Panel1"),       Find<QLabel>(box, "ProgramIcon"),
            Find<QLabel>(box, "LabelEng"),     Find<QLabel>(box, "LabelAutor"),
            Find<QLabel>(box, "LabelLizenz"),  Find<LinkLabel>(box, "LabelWWW"),
            Find<LinkLabel>(box, "LabelMail"), Find<QPushButton>(box, "OKButton")};
}

// Activation is only a request to the window system, hence the wait. A failed QVERIFY leaves just
// this helper, and the calling test runs on.
void ShowAndActivate(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void Tick(QTimer* timer) {
    QVERIFY(timer != nullptr);
    // timeout is a private signal that outside code cannot emit, so it is invoked by name.
    // Directly connected slots have finished when Tick returns. The timer's own state is neither
    // checked nor changed, so a stopped timer ticks as well.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

void Type(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "nothing has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
}

}  // namespace vandrel::testing
