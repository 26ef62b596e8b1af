/*
 * Builds one seat's dice panel and carries the rolling and choosing part of a turn. RollCount,
 * Phase and a lock on each die decide which clicks are accepted and what the preview shows. A die
 * taken out stays unlocked and may go back until the next roll, which locks it and rolls the dice
 * still in the cup. Setup has to run before NewGame or any handling of dice, as it assigns the
 * seat index and binds the dice to their images. Limits are read from Rules on each call, so a
 * changed rule counts from the next click.
 */
#include "ui/play_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "engine/rule_settings.h"
#include "support/config_names.h"
#include "ui/demo_dialog.h"
#include "ui/game_context.h"
#include "ui/main_window.h"
#include "ui/score_sheet.h"
#include "ui/shape_widget.h"

namespace vandrel {

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kCollectingCup(165, 118, 67);
const QColor kTableGreen(0, 128, 0);

// Where the dice lie in the cup and on the table, die 1 first.
constexpr std::array<QPoint, 6> kCupPlaces = {
    {{48, 70}, {83, 73}, {30, 104}, {96, 112}, {61, 135}, {65, 104}}};
constexpr std::array<QPoint, 6> kTablePlaces = {
    {{59, 232}, {96, 232}, {39, 263}, {106, 263}, {70, 290}, {70, 263}}};

QPushButton* MakeButton(const QString& caption, const char* name, QRect geometry, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // Enter presses the button that has the focus, as the panel moves the focus to the button
    // the player most likely wants next.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

// Seat stays -1 and the dice stay unbound until Setup runs.
PlayPanel::PlayPanel(GameContext& context, QWidget* parent) : QFrame(parent), context_(context) {
    resize(kDesignSize);
    CreateControls();
}

// Creation order matters: Qt draws later siblings above earlier ones, so the cup and table shapes
// come before the die images that lie on them. The panel, as parent, owns every control.
void PlayPanel::CreateControls() {
    Shape4 = new ShapeWidget(ShapeWidget::Form::Ellipse, this);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setGeometry(18, 53, 119, 112);
    Shape4->SetPenWidth(2);
    Shape4->SetFillColor(kCollectingCup);

    Shape3 = new ShapeWidget(ShapeWidget::Form::RoundRectangle, this);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setGeometry(30, 224, 107, 96);
    Shape3->SetPenWidth(2);
    Shape3->SetFillColor(kTableGreen);

    EditName = new QLineEdit(QStringLiteral("Spieler 1"), this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setGeometry(36, 7, 111, 21);
    Label1 = new QLabel(QStringLiteral("&Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(3, 10);
    Label1->adjustSize();
    Label1->setBuddy(EditName);

    LabelPhase = new QLabel(QStringLiteral("Bitte würfeln"), this);
    LabelPhase->setObjectName(QStringLiteral("LabelPhase"));
    // Centred over the cup as designed (118 wide at 19), widened on both sides so that the
    // longest caption, "Augenzahl N sammeln", also fits in the fallback fonts wider than the
    // design font, as far as the panel's edge.
    LabelPhase->setGeometry(19 - 10, 37, 118 + 20, 15);
    LabelPhase->setAlignment(Qt::AlignCenter);

    for (std::size_t i = 0; i < 6; ++i) {
        const int number = static_cast<int>(i) + 1;
        ImageBecher[i] = new DieImage(this);
        ImageBecher[i]->setObjectName(QStringLiteral("ImageBecher%1").arg(number));
        ImageBecher[i]->move(kCupPlaces[i]);
        // The number is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(ImageBecher[i], &DieImage::clicked, this, [this, number] { CupDieClick(number); });

        ImageGewuerfelt[i] = new DieImage(this);
        ImageGewuerfelt[i]->setObjectName(QStringLiteral("ImageGewuerfelt%1").arg(number));
        ImageGewuerfelt[i]->move(kTablePlaces[i]);
        ImageGewuerfelt[i]->hide();
        connect(ImageGewuerfelt[i], &DieImage::clicked, this,
                [this, number] { SetAsideDieClick(number); });
    }

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(30, 171, 107, 16);
    ProgressBar1->setRange(0, 6);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    ButtonWuerfeln =
        MakeButton(QStringLiteral("&Würfeln"), "ButtonWuerfeln", {61, 193, 75, 25}, this);
    ButtonWuerfeln->setDefault(true);
    connect(ButtonWuerfeln, &QPushButton::clicked, this,
            [this] { ButtonWuerfelnClick(ButtonWuerfeln); });
    // Enter in the name edit rolls, as the roll button is the panel's default button.
    connect(EditName, &QLineEdit::returnPressed, ButtonWuerfeln, &QPushButton::animateClick);

    LabelEintrag = new QLabel(QStringLiteral("Eintrag"), this);
    LabelEintrag->setObjectName(QStringLiteral("LabelEintrag"));
    LabelEintrag->setGeometry(65, 320, 80, 14);

    ButtonBerechne =
        MakeButton(QStringLiteral("V&orschlag"), "ButtonBerechne", {62, 334, 75, 25}, this);
    connect(ButtonBerechne, &QPushButton::clicked, this,
            [this] { ButtonBerechneClick(ButtonBerechne); });

    EditAuswertung = new QLineEdit(this);
    EditAuswertung->setObjectName(QStringLiteral("EditAuswertung"));
    EditAuswertung->setGeometry(20, 371, 36, 21);
    EditAuswertung->setReadOnly(true);
    QPalette readOnly = EditAuswertung->palette();
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Button));
    EditAuswertung->setPalette(readOnly);

    ButtonAuswertung =
        MakeButton(QStringLiteral("&Aufschreiben"), "ButtonAuswertung", {62, 369, 75, 25}, this);
    connect(ButtonAuswertung, &QPushButton::clicked, this,
            [this] { ButtonAuswertungClick(ButtonAuswertung); });

    // A signal carries no return value back to setText, so the outcome is left in nameStored_ for
    // SetPlayerName to read.
    connect(EditName, &QLineEdit::textChanged, this,
            [this](const QString& name) { nameStored_ = EditNameChange(name); });
}

// Call it once for each panel, since every call takes another seat from the registry. The
// context's main window must already be set, as it supplies the face pictures.
void PlayPanel::Setup(QWidget& ownerForm) {
    OwnerForm = &ownerForm;
    Seat = context_.panels.Register(*this);
    const FacePictures& faces = context_.mainWindow->Faces();
    for (std::size_t i = 0; i < 6; ++i) {
        Dice[i].Bind(1, ImageBecher[i], ImageGewuerfelt[i], faces);
    }
}

void PlayPanel::NewGame() {
    GameOver = false;
    TurnCount = 0;
    MainWindow& main = *context_.mainWindow;
    main.SeatTotals[static_cast<std::size_t>(Seat)] = 0;

    ScoreSheet& sheet = main.Sheet();
    const int column = Seat + 1;
    sheet.SetCell(column, 1, QString::number(Rules.StartPoints));
    // Row 0 holds the name and row 1 has just received the start points, so clearing begins at row
    // 2.
    for (int row = 2; row < sheet.RowCount(); ++row) {
        sheet.SetCell(column, row, QString());
    }

    LabelEintrag->clear();
    RollCount = 0;
    ProgressBar1->setValue(0);

    ButtonWuerfeln->setEnabled(true);
    ButtonWuerfeln->setText(IsComputerSeat() ? QStringLiteral("&Start")
                                             : QStringLiteral("&Würfeln"));
    ButtonBerechne->setEnabled(false);
    SetPhase(TurnPhase::tpBeforeRoll);
    // A person's write-down button is enabled before the first roll; pressed then, it only asks
    // for a roll, because the phase is still tpBeforeRoll.
    ButtonAuswertung->setEnabled(!IsComputerSeat());
    EditAuswertung->clear();
    ResetDice();
}

void PlayPanel::ResetDice() {
    for (int n = 1; n <= DiceInPlay(Rules); ++n) {
        Die(n).PutInCup();
        SetLocked(n, false);
    }
}

// CollectNumber must be set before tpCollecting is entered, as the caption reads it here. The cup
// turns maroon first, and only collecting overrides that.
void PlayPanel::SetPhase(TurnPhase phase) {
    Phase = phase;
    Shape4->SetFillColor(kMaroon);
    switch (phase) {
        case TurnPhase::tpBeforeRoll:
            LabelPhase->setText(QStringLiteral("Bitte würfeln"));
            break;
        case TurnPhase::tpSumming:
            LabelPhase->setText(QStringLiteral("Punkte sammeln"));
            break;
        case TurnPhase::tpCollecting:
            LabelPhase->setText(QStringLiteral("Augenzahl %1 sammeln").arg(CollectNumber));
            Shape4->SetFillColor(kCollectingCup);
            break;
    }
}

// The lock has no field of its own: it is the table image's tag, 1 for locked and 0 for free, so
// the die must be bound first.
bool PlayPanel::IsLocked(int dieNumber) const {
    return Die(dieNumber).SetAsideImage->Tag() == 1;
}

void PlayPanel::SetLocked(int dieNumber, bool locked) {
    Die(dieNumber).SetAsideImage->SetTag(locked ? 1 : 0);
}

void PlayPanel::Message(const QString& text) {
    context_.messages.ShowInformation(text);
}

void PlayPanel::ButtonWuerfelnClick(QObject* sender) {
    if (sender != nullptr) {
        LabelEintrag->clear();
    }
    if (GameOver) {
        Message(QStringLiteral("Das Spiel ist aus."));
        return;
    }
    if (RollCount >= Rules.MaxRolls) {
        return;
    }
    // A finished entry leaves the computer's dice lying. Without this reset they would still be
    // locked and would sit out the new phase's first roll.
    if (RollCount == 0) {
        ResetDice();
    }
    const int diceInPlay = DiceInPlay(Rules);
    // Every roll locks the dice already set aside, so an unlocked one on the table was taken out
    // since the last roll. With dice 2 and 5 locked and die 6 just taken out, the count is 1 and
    // the roll may go on.
    int takenOutSinceRoll = 0;
    for (int n = 1; n <= diceInPlay; ++n) {
        if (Die(n).IsSetAside() && !IsLocked(n)) {
            ++takenOutSinceRoll;
        }
    }
    // The first roll is exempt, since no die can be taken out before it.
    if (RollCount > 0 && takenOutSinceRoll == 0) {
        Message(QStringLiteral(
            "Bitte mindestens einen Würfel anklicken, der rausgenommen werden soll."));
        return;
    }
    // isHidden reports only an explicit hide, so the test also holds while the panel's window
    // itself is not shown.
    const bool anyInCup = std::any_of(ImageBecher.begin(), ImageBecher.end(),
                                      [](const DieImage* image) { return !image->isHidden(); });
    if (anyInCup) {
        ++RollCount;
        ProgressBar1->setValue(RollCount);
        ButtonAuswertung->setEnabled(true);
        // A phase already collecting keeps its state; only the first roll of a turn switches to
        // summing.
        if (Phase == TurnPhase::tpBeforeRoll) {
            SetPhase(TurnPhase::tpSumming);
        }
        for (int n = 1; n <= diceInPlay; ++n) {
            if (Die(n).IsSetAside()) {
                SetLocked(n, true);
            } else {
                Die(n).Roll(GlobalRandom());
            }
        }
        // With MaxRolls at 3, a person's button stays enabled after rolls 1 and 2 and is disabled
        // after roll 3. On a computer seat it is disabled after each roll.
        ButtonWuerfeln->setEnabled(RollCount < Rules.MaxRolls && !IsComputerSeat());
        const bool suggestionAllowed = Rules.PlayerCount == 1 || !IsComputerSeat();
        ButtonBerechne->setEnabled(suggestionAllowed);
        if (suggestionAllowed) {
            ButtonBerechne->setFocus();
        }
    } else if (!IsDemoRunning(Rules) && !IsComputerSeat()) {
        Message(QStringLiteral("Bitte die Würfel anklicken, mit denen gewürfelt werden soll."));
    }
    ShowPreview();
}

// Shows the result that writing down now would give. With a Limit of 25, a pip sum of 22 shows -3
// and one of 29 shows 4; writing down the 29 makes 4 the number to collect.
void PlayPanel::ShowPreview() {
    switch (Phase) {
        case TurnPhase::tpBeforeRoll:
            EditAuswertung->clear();
            break;
        case TurnPhase::tpSumming:
            EditAuswertung->setText(QString::number(PipSum() - Rules.Limit));
            break;
        case TurnPhase::tpCollecting:
            // The value is negative because the collected pips are charged to the next seat: three
            // fours show -12.
            EditAuswertung->setText(QString::number(-MatchingPips(CollectNumber)));
            break;
    }
}

void PlayPanel::CupDieClick(int dieNumber) {
    if (Phase == TurnPhase::tpCollecting && Die(dieNumber).Value != CollectNumber) {
        Message(QStringLiteral("Es dürfen nur Würfel mit %1 Augen herausgenommen werden.")
                    .arg(CollectNumber));
        return;
    }
    // Before the first roll the dice still carry faces from earlier, which must not be chosen
    // from.
    if (RollCount <= 0) {
        Message(QStringLiteral("Bitte erst würfeln."));
        return;
    }
    Die(dieNumber).TakeOut();
}

// Only a die taken out since the last roll can return to the cup; the next roll makes the choice
// final.
void PlayPanel::SetAsideDieClick(int dieNumber) {
    if (IsLocked(dieNumber)) {
        Message(QStringLiteral("Dieser Würfel muss liegen bleiben."));
        return;
    }
    Die(dieNumber).PutInCup();
}

// Counts dice in the cup and on the table alike, so moving a die between them leaves the sum, and
// with it the preview, unchanged.
int32_t PlayPanel::PipSum() const {
    int32_t sum = 0;
    for (int n = 1; n <= DiceInPlay(Rules); ++n) {
        sum += Die(n).Value;
    }
    return sum;
}

// Also counts both places. For pips 5 and dice 5, 2, 5, 1, 5, 3 it finds three matches and returns
// 15; for pips 0 the product is 0.
int32_t PlayPanel::MatchingPips(int32_t pips) const {
    int32_t matching = 0;
    for (int n = 1; n <= DiceInPlay(Rules); ++n) {
        if (Die(n).Value == pips) {
            ++matching;
        }
    }
    return pips * matching;
}

// The panel owned by the main window is always a person's; while ComputerPlays is 1, any other
// panel counts as the computer's. That includes a panel before Setup, whose OwnerForm is still
// null.
bool PlayPanel::IsComputerSeat() const {
    return Rules.ComputerPlays == 1 && OwnerForm != context_.mainWindow;
}

QString PlayPanel::PlayerName() const {
    return EditName->text();
}

bool PlayPanel::SetPlayerName(const QString& name) {
    // QLineEdit emits textChanged only when the text differs. Setting the same name again
    // therefore runs no handler, and this preset makes it count as success; otherwise the handler
    // has replaced the value by the time setText returns.
    nameStored_ = true;
    EditName->setText(name);
    return nameStored_;
}

// Runs on each change of the text, typed or set by the program, so every keystroke updates the
// window title and the sheet and writes to the names file.
bool PlayPanel::EditNameChange(const QString& name) {
    if (OwnerForm != nullptr) {
        OwnerForm->setWindowTitle(name + QStringLiteral(" - Vandrel"));
    }
    MainWindow& main = *context_.mainWindow;
    main.Sheet().SetCell(Seat + 1, 0, name);
    // Only the main window's panel passes its name on to the demo dialog, which may not exist yet.
    if (context_.demoDialog != nullptr && OwnerForm == &main) {
        context_.demoDialog->EditName->setText(name);
    }
    const bool computerName = IsComputerSeat() || IsDemoRunning(Rules);
    // Separate keys keep a computer's name from overwriting a person's at the same seat: seat 1 is
    // stored as "Computer2" or "Spieler2".
    const QString key =
        QLatin1String(computerName ? "Computer" : "Spieler") + QString::number(Seat + 1);
    return main.Config().WriteString(QLatin1String(kNamesSection), key, name);
}

}  // namespace vandrel
