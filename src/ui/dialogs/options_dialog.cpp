#include "ui/dialogs/options_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "play/game_mode.h"
#include "support/game_fonts.h"
#include "ui/services/game_context.h"
#include "ui/widgets/centre_on_screen.h"
#include "ui/widgets/dialog_frame.h"
#include "ui/widgets/spoken_news.h"

namespace vandrel {

namespace {

QComboBox* MakeList(const char* name, const QStringList& entries, int shown, QPoint place,
                    QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(entries);
    list->setMaxVisibleItems(shown);
    list->setGeometry(place.x(), place.y(), 145, 21);
    return list;
}

QLabel* MakeLabel(const QString& caption, const char* name, QPoint place, QWidget* buddy,
                  QWidget* parent) {
    // A label underlines its access key only for a control to focus; without one it would show
    // the marker itself, so the caption goes without it.
    auto* label = new QLabel(buddy != nullptr ? caption : QString(caption).remove(u'&'), parent);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    label->adjustSize();
    if (buddy != nullptr) {
        label->setBuddy(buddy);
    }
    return label;
}

// The place is the dialog's; the radio button lies in the frame, which a screen reader names
// when the focus enters one of its choices.
QRadioButton* MakeRadio(const QString& caption, const char* name, QPoint place, QGroupBox* frame) {
    auto* radio = new QRadioButton(caption, frame);
    radio->setObjectName(QLatin1String(name));
    radio->move(place - frame->pos());
    radio->adjustSize();
    return radio;
}

// Selects the entry whose number equals the value; the first entry when none does.
void SelectNumber(QComboBox& list, int32_t value) {
    list.setCurrentIndex(0);
    for (int i = 0; i < list.count(); ++i) {
        bool isNumber = false;
        const int entry = list.itemText(i).toInt(&isNumber);
        if ((isNumber ? entry : -1) == value) {
            list.setCurrentIndex(i);
        }
    }
}

QStringList Numbers(std::initializer_list<int> numbers) {
    QStringList texts;
    for (const int number : numbers) {
        texts.append(QString::number(number));
    }
    return texts;
}

}  // namespace

int32_t LeadingInteger(const QString& text) {
    int end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+'))) {
        ++end;
    }
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) {
        ++end;
    }
    bool ok = false;
    const qlonglong value = text.left(end).toLongLong(&ok);
    if (!ok) {
        return 0;
    }
    // Longer numbers than a rule can hold are cut to its range rather than wrapped.
    return static_cast<int32_t>(std::clamp<qlonglong>(value, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

OptionsDialog::OptionsDialog(GameContext& context, QWidget* parent)
    : QDialog(parent, DialogFrame()), context_(context) {
    setObjectName(QStringLiteral("TInputsDlg"));
    setWindowTitle(QStringLiteral("Brisel Vorgaben"));
    setFont(WindowFont());
    setFixedSize(kClientSize);
    CreateControls();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::CreateControls() {
    GroupBox2 = new QGroupBox(QStringLiteral("Spielregeln"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(12, 13, 195, 228);

    ComboBoxAnzWuerfel =
        MakeList("ComboBoxAnzWuerfel", Numbers({1, 2, 3, 4, 5, 6}), 10, {12, 38}, GroupBox2);
    Label2 = MakeLabel(QStringLiteral("A&nzahl der Würfel"), "Label2", {12, 25}, ComboBoxAnzWuerfel,
                       GroupBox2);

    QStringList rolls;
    for (int count = 1; count <= 10; ++count) {
        rolls.append(QStringLiteral("%1 x würfeln").arg(count));
    }
    ComboBoxAnzWuerfeln = MakeList("ComboBoxAnzWuerfeln", rolls, 10, {12, 86}, GroupBox2);
    LabelLv = MakeLabel(QStringLiteral("&Jeder darf"), "LabelLv", {12, 71}, ComboBoxAnzWuerfeln,
                        GroupBox2);

    ComboBoxStartguthaben =
        MakeList("ComboBoxStartguthaben", Numbers({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}), 12,
                 {12, 133}, GroupBox2);
    Label1 = MakeLabel(QStringLiteral("Punkte bei &Spielbeginn"), "Label1", {12, 118},
                       ComboBoxStartguthaben, GroupBox2);

    ComboBoxLimit =
        MakeList("ComboBoxLimit", Numbers({5, 9, 10, 12, 15, 16, 18, 20, 24, 25, 30, 31, 32, 36}),
                 10, {12, 177}, GroupBox2);
    // This label has no list to jump to: its letter leads nowhere.
    Label4 =
        MakeLabel(QStringLiteral("&Limit für 0 Punkte"), "Label4", {11, 163}, nullptr, GroupBox2);
    // A screen reader names a list after the label that leads to it; this one, never shown and
    // without a letter, names the limit's list without giving its label a jump.
    auto* limitName = new QLabel(Label4->text(), GroupBox2);
    limitName->setObjectName(QStringLiteral("LabelLimitName"));
    limitName->setBuddy(ComboBoxLimit);
    limitName->hide();
    News = new SpokenNews(this);
    for (const auto& [list, label] :
         {std::pair{ComboBoxAnzWuerfel, Label2}, std::pair{ComboBoxAnzWuerfeln, LabelLv},
          std::pair{ComboBoxStartguthaben, Label1}, std::pair{ComboBoxLimit, Label4}}) {
        TellValueChanges(*list, QString(label->text()).remove(u'&'));
    }

    GroupBox1 = new QGroupBox(QStringLiteral("Modus"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(213, 11, 185, 154);
    // The radio buttons lie in the frame; being siblings they form one group.
    RadioButtonEinSpieler =
        MakeRadio(QStringLiteral("&ein Spieler"), "RadioButtonEinSpieler", {222, 36}, GroupBox1);
    RadioButtonSpielerComputer = MakeRadio(QStringLiteral("ein Spieler, ein &Computergegner"),
                                           "RadioButtonSpielerComputer", {222, 70}, GroupBox1);
    RadioButtonZweiSpieler =
        MakeRadio(QStringLiteral("&zwei Spieler"), "RadioButtonZweiSpieler", {222, 102}, GroupBox1);
    RadioButtonDemo = MakeRadio(QStringLiteral("&Demo"), "RadioButtonDemo", {222, 133}, GroupBox1);
    RadioButtonEinSpieler->setChecked(true);
    FitModeFrameToRadios();

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(222, 199, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(313, 199, 75, 25);
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void OptionsDialog::FitModeFrameToRadios() {
    // The frame keeps its designed width where the radio buttons fit inside it. In a wider font
    // than the dialog was laid out for, the frame grows by what the longest radio button needs,
    // and the dialog with it where the frame would come too close to its edge. Seven pixels keep
    // the designed width in Tahoma, which stands in for the bitmap-only MS Sans Serif.
    constexpr int kLeastMargin = 7;
    const int frameBorder = GroupBox1->width() - 1 - GroupBox1->contentsRect().right();
    int frameEnd = GroupBox1->x() + GroupBox1->width();
    for (const QRadioButton* radio : {RadioButtonEinSpieler, RadioButtonSpielerComputer,
                                      RadioButtonZweiSpieler, RadioButtonDemo}) {
        frameEnd = std::max(frameEnd, GroupBox1->x() + radio->x() + radio->width() + frameBorder);
    }
    GroupBox1->resize(frameEnd - GroupBox1->x(), GroupBox1->height());
    setFixedSize(std::max(kClientSize.width(), frameEnd + kLeastMargin), kClientSize.height());
}

namespace {

// Calls back when the watched control gets the keyboard focus.
class FocusWatch final : public QObject {
public:
    FocusWatch(QWidget& watched, std::function<void()> focused)
        : QObject(&watched), focused_(std::move(focused)) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::FocusIn) {
            focused_();
        }
        return false;
    }

private:
    std::function<void()> focused_;
};

}  // namespace

void OptionsDialog::TellValueChanges(QComboBox& list, const QString& name) {
    // Qt's lists on this desktop give a screen reader no value it reads (Orca names the list and
    // its role only), and their changes go unheard: the value is the list's description as well,
    // and the list's name and value are told when it gets the focus and when the player changes
    // it. Filling the dialog before it opens tells nothing.
    list.setAccessibleDescription(list.currentText());
    const auto tell = [this, &list, name] {
        if (isVisible()) {
            News->Tell(name + QStringLiteral(": ") + list.currentText());
        }
    };
    connect(&list, &QComboBox::currentTextChanged, this, [&list, tell](const QString& text) {
        list.setAccessibleDescription(text);
        tell();
    });
    new FocusWatch(list, tell);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        CentreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

std::optional<RuleSettings> OptionsDialog::EditSettings(const RuleSettings& current) {
    struct ModeChoice {
        QRadioButton* radio;
        GameMode mode;
    };
    // In the order the choice is read back: the first checked one wins.
    const ModeChoice modes[] = {{RadioButtonEinSpieler, GameMode::OnePlayer},
                                {RadioButtonSpielerComputer, GameMode::AgainstComputer},
                                {RadioButtonZweiSpieler, GameMode::TwoPlayers},
                                {RadioButtonDemo, GameMode::Demo}};
    const GameMode currentMode = ReadMode(current);
    for (const ModeChoice& mode : modes) {
        if (mode.mode == currentMode) {
            mode.radio->setChecked(true);
        }
    }
    ComboBoxAnzWuerfeln->setCurrentIndex(current.MaxRolls - 1);
    ComboBoxAnzWuerfel->setCurrentIndex(current.DiceCount - 1);
    SelectNumber(*ComboBoxStartguthaben, current.StartPoints);
    SelectNumber(*ComboBoxLimit, current.Limit);

    // Only a close with "OK" of this opening counts, not one of an earlier opening.
    setResult(QDialog::Rejected);
    if (context_.runModal(*this) != QDialog::Accepted) {
        return std::nullopt;
    }

    const ModeChoice* chosen = &modes[3];
    for (const ModeChoice& mode : modes) {
        if (mode.radio->isChecked()) {
            chosen = &mode;
            break;
        }
    }
    RuleSettings settings = current;
    WriteMode(settings, chosen->mode);
    settings.MaxRolls = ComboBoxAnzWuerfeln->currentIndex() + 1;
    settings.DiceCount = ComboBoxAnzWuerfel->currentIndex() + 1;
    settings.StartPoints = LeadingInteger(ComboBoxStartguthaben->currentText());
    settings.Limit = LeadingInteger(ComboBoxLimit->currentText());
    return settings;
}

}  // namespace vandrel
