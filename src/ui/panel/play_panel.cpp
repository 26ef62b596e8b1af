#include "ui/panel/play_panel.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "engine/rule_settings.h"
#include "play/game_mode.h"
#include "play/turn_news.h"
#include "play/write_down.h"
#include "support/message_service.h"
#include "ui/panel/die_accessible.h"
#include "ui/panel/name_field_notice.h"
#include "ui/panel/panel_accessible.h"
#include "ui/panel/panel_keys.h"
#include "ui/panel/seat_marking.h"
#include "ui/session/game_session.h"
#include "ui/widgets/hint_text.h"
#include "ui/widgets/read_only_field.h"
#include "ui/widgets/selection_after_focus.h"
#include "ui/widgets/shape_widget.h"
#include "ui/widgets/spoken_news.h"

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

PlayPanel::PlayPanel(GameSession& session, QWidget* parent) : QFrame(parent), session_(session) {
    // Assistive technology sees the dice as the game's dice, named by face and place.
    InstallDieAccessibility();
    InstallPanelAccessibility();
    resize(kDesignSize);
    CreateControls();
    News = new SpokenNews(this);
    new PanelKeys(*this);
    // Wherever the focus is in the panel's window; where both panels share a window, either
    // tells the same.
    auto* repeat = new QShortcut(QKeySequence(Qt::Key_F5), this);
    repeat->setContext(Qt::WindowShortcut);
    connect(repeat, &QShortcut::activated, this, &PlayPanel::RepeatNews);
    connect(repeat, &QShortcut::activatedAmbiguously, this, &PlayPanel::RepeatNews);
}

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
    // Ends short of the panel's edge, where the turn frame runs; designed 111 wide, up to the edge.
    EditName->setGeometry(36, 7, 111 - SeatMarking::kFrameWidth - 1, 21);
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

    EditAuswertung = new ReadOnlyField(this);
    EditAuswertung->setObjectName(QStringLiteral("EditAuswertung"));
    EditAuswertung->setGeometry(20, 371, 36, 21);
    QPalette readOnly = EditAuswertung->palette();
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Button));
    EditAuswertung->setPalette(readOnly);
    EditAuswertung->setAccessibleName(QStringLiteral("Ergebnis"));

    ButtonAuswertung =
        MakeButton(QStringLiteral("&Aufschreiben"), "ButtonAuswertung", {62, 369, 75, 25}, this);
    connect(ButtonAuswertung, &QPushButton::clicked, this,
            [this] { ButtonAuswertungClick(ButtonAuswertung); });

    // Typed or set by the program, every change of the name is the seat's name handling.
    connect(EditName, &QLineEdit::textChanged, this,
            [this](const QString& name) { session_.SetPlayerName(seat_, name); });
    NoticeUnkeptCharacters(*EditName);
    for (QLineEdit* edit : {EditName, EditAuswertung}) {
        SelectTextAfterFocus(*edit);
    }
}

void PlayPanel::Setup(QWidget& ownerForm, const FacePictures& faces) {
    seat_ = session_.AddSeat();
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        dice_[i].Bind(ImageBecher[i], ImageGewuerfelt[i], faces);
    }
    ConnectSession();
    MarkWhileToMove(session_, seat_, *this, *EditName);
    // The window's first activation puts the focus here, not on the first control of the tab
    // chain, the name field.
    TakeFocus();
    connect(&session_, &GameSession::seatToMoveChanged, this, [this] { AnnounceGroupName(); });
    // The owning window carries the seat's name in its caption.
    connect(&session_, &GameSession::nameChanged, &ownerForm,
            [this, owner = &ownerForm](int seat, const QString& name) {
                if (seat == seat_) {
                    owner->setWindowTitle(name + QStringLiteral(" - Vandrel"));
                }
            });
}

void PlayPanel::ConnectSession() {
    const auto forThisSeat = [this](void (PlayPanel::*showPart)()) {
        return [this, showPart](int seat) {
            if (seat == seat_) {
                (this->*showPart)();
            }
        };
    };
    connect(&session_, &GameSession::turnChanged, this, [this](int seat) {
        if (seat == seat_) {
            ShowDice();
            ShowPhase();
            TellSetAsideBySuggestion();
        }
    });
    connect(&session_, &GameSession::rolled, this, forThisSeat(&PlayPanel::ShowRoll));
    connect(&session_, &GameSession::previewChanged, this, forThisSeat(&PlayPanel::ShowPreview));
    connect(&session_, &GameSession::newGameStarted, this, forThisSeat(&PlayPanel::ShowNewGame));
    connect(&session_, &GameSession::suggested, this, [this](int seat) {
        if (seat != seat_) {
            return;
        }
        beforeSuggestion_ = Turn();
        // Enter rolls next.
        if (ButtonWuerfeln->isEnabled()) {
            ButtonWuerfeln->setFocus();
        }
    });
    connect(&session_, &GameSession::entryWritten, this,
            [this](int seat, int entry, bool turnEnded) {
                if (seat == seat_) {
                    FinishEntry(*ButtonAuswertung, *EditAuswertung, entry);
                }
                TellWriteDown(seat, entry, turnEnded);
            });
    connect(&session_, &GameSession::nameChanged, this, [this](int seat, const QString& name) {
        if (seat == seat_) {
            EditName->setText(name);
            AnnounceGroupName();
        }
    });
    connect(&session_, &GameSession::computerActed, this, [this](int seat, const QString& what) {
        if (seat == seat_) {
            LabelEintrag->setText(what);
        }
    });
    connect(&session_, &GameSession::rulesApplied, this,
            [this] { ProgressBar1->setMaximum(session_.Settings().MaxRolls); });
    connect(&session_, &GameSession::resumed, this, &PlayPanel::ShowResumed);
}

const SeatTurn& PlayPanel::Turn() const {
    return session_.Turn(seat_);
}

void PlayPanel::NewGame() {
    session_.NewGame(seat_);
}

void PlayPanel::ShowNewGame() {
    LabelEintrag->clear();
    ProgressBar1->setValue(0);
    EnableButton(*ButtonWuerfeln, true);
    const bool personsMoves = Driver().TakesPersonsMoves();
    ButtonWuerfeln->setText(personsMoves ? QStringLiteral("&Würfeln") : QStringLiteral("&Start"));
    EnableButton(*ButtonBerechne, false);
    EnableButton(*ButtonAuswertung, personsMoves);
    EditAuswertung->clear();
}

void PlayPanel::ShowResumed() {
    LabelEintrag->clear();
    const std::optional<int32_t> entry = session_.LastEntry(seat_);
    if (Turn().RollCount > 0) {
        ProgressBar1->setValue(Turn().RollCount);
        const bool personsMoves = Driver().TakesPersonsMoves();
        EnableButton(*ButtonAuswertung, true);
        EnableButton(*ButtonBerechne, personsMoves);
        EnableButton(*ButtonWuerfeln,
                     Turn().RollCount < session_.Settings().MaxRolls && personsMoves);
        ShowPreview();
    } else if (entry) {
        FinishEntry(*ButtonAuswertung, *EditAuswertung, *entry);
    } else {
        ShowNewGame();
    }
}

void PlayPanel::ResetDice() {
    session_.ResetDice(seat_);
}

void PlayPanel::ShowDice() {
    for (int n = 1; n <= kMaxDice; ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        dice_[index].Show(Die(n));
        DescribeDie(*ImageBecher[index], *ImageGewuerfelt[index], n, Die(n));
    }
}

void PlayPanel::ShowPhase() {
    Shape4->SetFillColor(kMaroon);
    switch (Turn().Phase) {
        case TurnPhase::tpBeforeRoll:
            LabelPhase->setText(QStringLiteral("Bitte würfeln"));
            break;
        case TurnPhase::tpSumming:
            LabelPhase->setText(QStringLiteral("Punkte sammeln"));
            break;
        case TurnPhase::tpCollecting:
            LabelPhase->setText(QStringLiteral("Augenzahl %1 sammeln").arg(Turn().CollectNumber));
            Shape4->SetFillColor(kCollectingCup);
            break;
    }
}

void PlayPanel::ButtonWuerfelnClick(QObject* sender) {
    if (sender != nullptr) {
        LabelEintrag->clear();
    }
    session_.Roll(seat_);
}

void PlayPanel::ShowRoll() {
    const int32_t rollCount = Turn().RollCount;
    const bool personsMoves = Driver().TakesPersonsMoves();
    // Told before any button changes: the last roll disables "Würfeln", which passes its focus
    // on. The computer's roll is told with what it takes out or writes down next, which always
    // follows a roll: one short piece of news instead of two keeps its turn audible live.
    if (!Driver().ComputerMoves()) {
        // A screen reader on the result field reads its new text itself, unless the focus
        // leaves it now; the news then leaves the number out.
        const bool fieldKeepsFocus = EditAuswertung->hasFocus() && !personsMoves;
        News->TellBeforeFocusMove(
            NewsOf(seat_, RollNews(Turn(), session_.Settings(), !fieldKeepsFocus)));
    }
    ProgressBar1->setValue(rollCount);
    EnableButton(*ButtonAuswertung, true);
    EnableButton(*ButtonBerechne, personsMoves);
    EnableButton(*ButtonWuerfeln, rollCount < session_.Settings().MaxRolls && personsMoves);
    if (personsMoves) {
        // Enter asks for a suggestion next.
        ButtonBerechne->setFocus();
    }
}

void PlayPanel::ShowPreview() {
    const std::optional<int32_t> preview = Preview(Turn(), session_.Settings());
    if (preview) {
        EditAuswertung->setText(QString::number(*preview));
    } else {
        EditAuswertung->clear();
    }
}

void PlayPanel::CupDieClick(int dieNumber) {
    session_.TakeOut(seat_, dieNumber);
}

void PlayPanel::SetAsideDieClick(int dieNumber) {
    session_.PutBack(seat_, dieNumber);
}

void PlayPanel::ButtonBerechneClick(QObject*) {
    const SeatTurn before = Turn();
    const Proposal proposal = session_.Suggest(seat_);
    if (proposal == Proposal::WriteDown) {
        ButtonAuswertungClick(nullptr);
    } else if (proposal == Proposal::RollAgain && SetAsideNews(before, Turn()).empty()) {
        TellNews(NothingNewSetAsideNews());
    }
}

void PlayPanel::ButtonAuswertungClick(QObject* sender) {
    // Without a sender the suggestion chose to write down: a person is asked first, the
    // computer's choice is only shown.
    if (sender == nullptr) {
        if (Driver().ComputerMoves()) {
            LabelEintrag->setText(QStringLiteral("Auswertung"));
        } else if (!PersonAcceptsSuggestedWriteDown()) {
            return;
        }
    }
    session_.WriteDown(seat_);
}

bool PlayPanel::PersonAcceptsSuggestedWriteDown() {
    // The box stands below the suggestion button: the button's place in the window's client
    // area (below the menu bar, as the message service places boxes), less 80 to the left and
    // 32 further down.
    const auto* mainWindow = qobject_cast<const QMainWindow*>(window());
    const QWidget* clientArea = mainWindow != nullptr ? mainWindow->centralWidget() : window();
    const QPoint button = ButtonBerechne->mapTo(clientArea, QPoint(0, 0));
    const QPoint topLeft(button.x() - 80, button.y() + 32);
    return session_.Messages().ConfirmAt(QStringLiteral("Vorschlag: auswerten"), topLeft);
}

void PlayPanel::FinishEntry(QPushButton& button, QLineEdit& edit, int32_t result) {
    edit.setText(QString::number(result));
    ProgressBar1->setValue(0);
    EnableButton(*ButtonWuerfeln, true);
    // The computer's "&Start" takes no focus in the middle of its turn (a phase written down
    // before the collecting one): a key meant for the person's game must not press it.
    if (Driver().TakesPersonsMoves()) {
        ButtonWuerfeln->setFocus();
    }
    EnableButton(button, false);
    EnableButton(*ButtonBerechne, false);
}

void PlayPanel::TellNews(const std::string& news) {
    TellNewsOf(seat_, news);
}

void PlayPanel::TellNewsOf(int32_t seat, const std::string& news) {
    News->Tell(NewsOf(seat, news));
}

QString PlayPanel::NewsOf(int32_t seat, const std::string& news) {
    if (news.empty()) {
        return QString();
    }
    // With two seats the listener must know whose dice they are.
    const QString told =
        QString::fromStdString(vandrel::SeatsInPlay(session_.Settings()) == 2
                                   ? WithSeatName(session_.PlayerName(seat).toStdString(), news)
                                   : news);
    session_.KeepLastNews(told);
    return told;
}

std::vector<SeatPoints> PlayPanel::SeatsInPlay() const {
    std::vector<SeatPoints> seats;
    const int32_t seatsInPlay =
        std::min(vandrel::SeatsInPlay(session_.Settings()), session_.SeatCount());
    for (int32_t seat = 0; seat < seatsInPlay; ++seat) {
        seats.push_back({session_.PlayerName(seat).toStdString(), session_.Book().SeatTotal(seat)});
    }
    return seats;
}

std::string PlayPanel::Standing() const {
    return StandingNews(SeatsInPlay(), session_.PlayerName(session_.SeatToMove()).toStdString());
}

void PlayPanel::TellStanding(const QString& change) {
    const QString told = change + QStringLiteral(". ") + QString::fromStdString(Standing());
    session_.KeepLastNews(told);
    News->Tell(told);
}

void PlayPanel::RepeatNews() {
    const QString standing = QString::fromStdString(Standing());
    const QString last = session_.LastNews();
    // The same news again is new news to the screen reader, which reads it out once more.
    News->Tell(last.isEmpty() || last.endsWith(standing) ? standing
                                                         : last + QStringLiteral(". ") + standing);
}

void PlayPanel::TellSetAsideBySuggestion() {
    if (!beforeSuggestion_) {
        return;
    }
    const SeatTurn before = *beforeSuggestion_;
    beforeSuggestion_.reset();
    TellNews(Driver().ComputerMoves() ? ComputerTakeOutNews(before, Turn())
                                      : SetAsideNews(before, Turn()));
}

void PlayPanel::TellWriteDown(int32_t writer, int32_t entry, bool turnEnded) {
    // A write-down that hands the turn over is told by the next seat's panel: its window becomes
    // active next, and a screen reader cuts what it is saying to read the newly active window.
    // That panel's news waits for the activation, and the next seat's first moves follow it.
    const RuleSettings& rules = session_.Settings();
    const bool handedOver = turnEnded && vandrel::SeatsInPlay(rules) == 2;
    if ((handedOver ? NextSeat(writer, rules) : writer) != seat_) {
        return;
    }
    // The computer's last roll was not told yet: it writes down right after it.
    if (session_.Driver(writer).ComputerMoves()) {
        TellNewsOf(writer, LastRollNews(session_.Turn(writer)));
    }
    std::string news = WriteDownNews(entry, session_.Turn(writer), SeatsInPlay());
    // The end of the writer's game is told with it, whether or not it reaches the highscore
    // list, whose name entry may never come.
    if (turnEnded && session_.Turn(writer).GameOver) {
        news += ". " + GameOverNews(session_.PlayerName(writer).toStdString(),
                                    session_.Turn(writer).TurnCount);
    }
    TellNewsOf(writer, news);
}

QString PlayPanel::GroupName() const {
    const auto* marking = findChild<const SeatMarking*>();
    const bool toMove = marking != nullptr && marking->IsMarked();
    return toMove ? PlayerName() + QStringLiteral(", am Zug") : PlayerName();
}

void PlayPanel::AnnounceGroupName() {
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

SeatDriver PlayPanel::Driver() const {
    return session_.Driver(seat_);
}

QString PlayPanel::PlayerName() const {
    return session_.PlayerName(seat_);
}

bool PlayPanel::SetPlayerName(const QString& name) {
    return session_.SetPlayerName(seat_, name);
}

void PlayPanel::UseOpponentLayout(std::function<void(QObject* sender)> rollButtonClick) {
    // Moved left, the label also gets the room up to the panel's edge: "Würfel rausgenommen" is
    // wider than the main panel's label. A font wider than Tahoma moves it further left, as far
    // as the text needs.
    const int entryWidth = std::max(width() - 33, LabelEintrag->fontMetrics().horizontalAdvance(
                                                      QStringLiteral("Würfel rausgenommen")));
    LabelEintrag->setGeometry(width() - entryWidth, LabelEintrag->y(), entryWidth,
                              LabelEintrag->height());
    ButtonBerechne->move(ButtonBerechne->x(), 338);
    disconnect(ButtonWuerfeln, &QPushButton::clicked, this, nullptr);
    connect(ButtonWuerfeln, &QPushButton::clicked, this,
            [this, click = std::move(rollButtonClick)] { click(ButtonWuerfeln); });
}

void PlayPanel::ShowDriver() {
    if (!Driver().TakesPersonsMoves()) {
        EnableButton(*ButtonAuswertung, false);
        EnableButton(*ButtonBerechne, false);
        ButtonWuerfeln->setText(QStringLiteral("&Start"));
        EnableButton(*ButtonWuerfeln, !Turn().GameOver);
    } else {
        const bool hasRolled = Turn().RollCount > 0;
        EnableButton(*ButtonAuswertung, hasRolled);
        EnableButton(*ButtonBerechne, hasRolled);
        ButtonWuerfeln->setText(QStringLiteral("&Würfeln"));
    }
}

void PlayPanel::SetRollButtonEnabled(bool enabled) {
    EnableButton(*ButtonWuerfeln, enabled);
}

void PlayPanel::ShowComputerMidTurn() {
    // Entering the mode at the start disabled what its rolls had enabled.
    EnableButton(*ButtonAuswertung, Turn().RollCount > 0);
    EnableButton(*ButtonWuerfeln, false);
}

QWidget& PlayPanel::SafeFocus() {
    // A person's roll that no die was taken out of yet waits for its decision: Enter asks for
    // the suggestion there, as right after the roll (also after a resume or a window change).
    if (Driver().TakesPersonsMoves() && Turn().RollCount > 0 && ButtonBerechne->isEnabled() &&
        !AnyDieTakenOutSinceRoll(Turn(), session_.Settings())) {
        return *ButtonBerechne;
    }
    if (ButtonWuerfeln->isEnabled()) {
        return *ButtonWuerfeln;
    }
    return *this;
}

void PlayPanel::TakeFocus() {
    SafeFocus().setFocus(Qt::OtherFocusReason);
}

void PlayPanel::EnableButton(QPushButton& button, bool enabled) {
    // Qt hands the focus of a button it disables to the next control in the tab chain, which
    // may be the name field: the panel keeps the focus where a key does no harm instead.
    const bool hadFocus = !enabled && button.isEnabled() && window()->focusWidget() == &button;
    if (hadFocus) {
        setFocus(Qt::OtherFocusReason);
    }
    button.setEnabled(enabled);
    if (hadFocus) {
        TakeFocus();
    }
}

void PlayPanel::ShowButtonHints() {
    ApplyHint(*ButtonAuswertung, QStringLiteral("Ergebnis notieren"));
    ApplyHint(*ButtonBerechne, QStringLiteral("Den Computer einen Vorschlag machen lassen"));
}

}  // namespace vandrel
