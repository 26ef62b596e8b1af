#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "engine/rule_settings.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vandrel {

class GameContext;
class SpokenNews;

// "Brisel Vorgaben": the game mode and the four rules of the game. The dialog only shows and
// returns the choices; the mode controller applies them.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{412, 254};

    explicit OptionsDialog(GameContext& context, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Shows the settings, runs the dialog modally and, when it was closed with "OK", returns the
    // settings with the choices; nothing when it was cancelled.
    std::optional<RuleSettings> EditSettings(const RuleSettings& current);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void FitModeFrameToRadios();
    void TellValueChanges(QComboBox& list, const QString& name);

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
    SpokenNews* News;

    GameContext& context_;
};

// The number a list entry starts with: its text up to the first character that cannot continue
// a decimal integer; 0 when it starts with none.
int32_t LeadingInteger(const QString& text);

}  // namespace vandrel
