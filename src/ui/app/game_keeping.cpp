#include "ui/app/game_keeping.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "play/game_mode.h"
#include "record_file/game_in_progress_claim.h"
#include "record_file/game_record_file.h"
#include "support/config_file.h"
#include "support/whole_file.h"
#include "ui/app/game_windows.h"
#include "ui/panel/play_panel.h"
#include "ui/services/game_context.h"
#include "ui/windows/demo_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/opponent_window.h"

namespace vandrel {

namespace {

// Where the names file keeps whether the game is kept at the end.
constexpr char kKeepingSection[] = "Extras";
constexpr char kKeepingKey[] = "SpielMerken";

// Runs like every other dialog of the game, so that its answer can also be given without a
// person; an empty answer when the player cancels.
QString AskForSavePath(QWidget* parent, const ModalRunner& runModal, const QString& proposedPath) {
    QFileDialog dialog(parent, QStringLiteral("Spiel speichern unter"), proposedPath,
                       GameRecordFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (runModal(dialog) != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}

}  // namespace

GameKeeper::GameKeeper(const GameWindows& windows, GameContext& context, QString dataFolder)
    : QObject(windows.session.get()),
      session_(*windows.session),
      main_(*windows.main),
      opponent_(*windows.opponent),
      demo_(*windows.demo),
      modes_(*windows.modes),
      context_(context),
      dataFolder_(std::move(dataFolder)),
      timer_(new QTimer(this)),
      inProgress_(GameInProgressPath(dataFolder_), GameRecordLock::BesideFile),
      claim_(std::make_unique<GameInProgressClaim>(dataFolder_)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { (void)SaveNow(); });
    keepsGame_ =
        session_.Names().ReadString(QLatin1String(kKeepingSection), QLatin1String(kKeepingKey),
                                    QStringLiteral("1")) != QLatin1String("0");
    AddCommands();
    connect(&session_, &GameSession::recorded, this, &GameKeeper::Schedule);
    connect(&session_, &GameSession::gameFinished, this, &GameKeeper::SaveLastFinished);
    modes_.ResumeAtStartWith([this] { return ResumeAtStart(); });
    main_.installEventFilter(this);
    // What saves killed halfway in an earlier run left beside the two files.
    RemoveStaleSaveLeftovers(InProgressPath());
    RemoveStaleSaveLeftovers(LastFinishedPath());
    sinceSave_.start();
}

GameKeeper::~GameKeeper() = default;

QString GameKeeper::InProgressPath() const {
    return GameInProgressPath(dataFolder_);
}

QString GameKeeper::LastFinishedPath() const {
    return LastFinishedGamePath(dataFolder_);
}

void GameKeeper::AddCommands() {
    QMenu& extras = main_.ExtrasMenu();
    extras.addSeparator();
    keepAction_ = extras.addAction(QStringLiteral("Spiel beim Beenden &merken"));
    keepAction_->setObjectName(QStringLiteral("SpielMerken1"));
    keepAction_->setCheckable(true);
    keepAction_->setChecked(keepsGame_);
    keepAction_->setStatusTip(QStringLiteral("Das laufende Spiel beim nächsten Start fortsetzen"));
    connect(keepAction_, &QAction::toggled, this, &GameKeeper::SetKeepsGame);
    QAction* saveAs = extras.addAction(QStringLiteral("Spiel speichern &unter..."));
    saveAs->setObjectName(QStringLiteral("SpielSpeichernUnter1"));
    saveAs->setStatusTip(QStringLiteral("Das laufende Spiel in einer Datei aufbewahren"));
    connect(saveAs, &QAction::triggered, this, &GameKeeper::SaveAs);
}

void GameKeeper::SetKeepsGame(bool keep) {
    if (keep == keepsGame_) {
        return;
    }
    keepsGame_ = keep;
    // The names file tells of a failed write itself; the choice holds for this run all the same.
    (void)session_.Names().WriteString(QLatin1String(kKeepingSection), QLatin1String(kKeepingKey),
                                       keep ? QStringLiteral("1") : QStringLiteral("0"));
    if (keep) {
        TellOthersGameKept();
        (void)SaveNow();
    }
}

void GameKeeper::Schedule(bool byComputer) {
    if (!keepsGame_ && !pendingLastFinished_) {
        return;
    }
    // A person's action is kept as soon as it is finished (when the handler that made it
    // returns); the computer's steps, which may come every millisecond, about once a second.
    const qint64 wait =
        byComputer ? std::max<qint64>(0, kComputerSaveMilliseconds - sinceSave_.elapsed()) : 0;
    if (!timer_->isActive() || timer_->remainingTime() > wait) {
        timer_->start(static_cast<int>(wait));
    }
}

GameRecord GameKeeper::Snapshot() const {
    GameRecord record = session_.Record();
    record.RandomState = context_.random.GetState();
    record.Opponent = opponent_.ComputerRunNow();
    record.Demo = demo_.ComputerRunNow();
    return record;
}

bool GameKeeper::Told(bool saved, const QString& error, bool& shown) {
    if (saved) {
        shown = false;
    } else if (!shown) {
        shown = true;
        context_.messages.ShowError(error);
    }
    return saved;
}

void GameKeeper::SetAsideRefused(const QString& why) {
    const GameRecordSetAside aside = SetAsideGameRecordFile(InProgressPath());
    switch (aside.outcome) {
        case GameRecordSetAside::Outcome::Moved:
            context_.messages.ShowError(
                why + QStringLiteral("\nDie Datei bleibt als %1 erhalten; es beginnt ein neues "
                                     "Spiel.")
                          .arg(QDir::toNativeSeparators(aside.path)));
            return;
        case GameRecordSetAside::Outcome::Missing:
        case GameRecordSetAside::Outcome::Foreign:
            // Nothing there for a save to write over: no save writes through a link or a FIFO.
            context_.messages.ShowError(why + QStringLiteral("\nEs beginnt ein neues Spiel."));
            return;
        case GameRecordSetAside::Outcome::Failed:
            break;
    }
    holdsRefusedGame_ = true;
    context_.messages.ShowError(why + QLatin1Char('\n') + aside.error +
                                QStringLiteral(" Damit sie erhalten bleibt, wird das neue Spiel "
                                               "in diesem Lauf nicht gemerkt."));
}

bool GameKeeper::OthersGameKept() const {
    return claim_ != nullptr && claim_->HeldByAnother();
}

void GameKeeper::TellOthersGameKept() {
    if (!OthersGameKept() || othersGameTold_) {
        return;
    }
    othersGameTold_ = true;
    context_.messages.ShowInformation(
        QStringLiteral("Ein anderes laufendes Vandrel merkt sich schon sein Spiel in %1; dieses "
                       "Spiel wird nicht gemerkt und beim nächsten Start nicht fortgesetzt.")
            .arg(QDir::toNativeSeparators(InProgressPath())));
}

bool GameKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &main_ && event->type() == QEvent::Close && !closed_) {
        (void)SaveNow();
        closed_ = true;
        // Nothing after this writes the game in progress: a game started while this process
        // still ends (waiting for an analysis to finish) takes up the game as it was left.
        claim_.reset();
    }
    return QObject::eventFilter(watched, event);
}

bool GameKeeper::SaveNow() {
    if (closed_) {
        return keepsGame_;
    }
    timer_->stop();
    sinceSave_.restart();
    const bool lastFinishedSaved = SavePendingLastFinished();
    if (!keepsGame_ || holdsRefusedGame_ || OthersGameKept()) {
        return false;
    }
    const GameRecord record = Snapshot();
    if (record.Finished && !lastFinishedSaved) {
        // The game that ended is on the disk only as the game in progress before its end: it
        // stays there until the last game is saved.
        return false;
    }
    // A game that ended is not taken up again: the next start begins anew.
    const GameRecordFileSaving saving =
        record.Finished ? RemoveGameRecordFile(InProgressPath()) : inProgress_.Save(record);
    return Told(saving.saved, saving.error);
}

void GameKeeper::SaveLastFinished() {
    const std::optional<GameRecord>& finished = session_.LastFinishedGame();
    if (!finished) {
        return;
    }
    pendingLastFinished_ = *finished;
    (void)SavePendingLastFinished();
}

bool GameKeeper::SavePendingLastFinished() {
    if (!pendingLastFinished_ || closed_) {
        return !pendingLastFinished_;
    }
    const GameRecordFileSaving saving =
        SaveGameRecordFile(LastFinishedPath(), *pendingLastFinished_, GameRecordLock::BesideFile);
    if (saving.saved) {
        pendingLastFinished_.reset();
    }
    return Told(saving.saved,
                saving.error + QStringLiteral("\nDas Spiel versucht es bei jedem weiteren Zug "
                                              "und beim Beenden noch einmal."),
                lastFinishedFailureShown_);
}

void GameKeeper::SaveAs() {
    const QString proposed =
        QDir(QDir::homePath()).filePath(QStringLiteral("Spiel") + GameRecordSuffix());
    QString path = AskForSavePath(&main_, context_.runModal, proposed);
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += GameRecordSuffix();
    }
    GameRecord record = Snapshot();
    const GameRecordFileSaving saving = SaveGameRecordFile(path, record, GameRecordLock::None);
    if (!saving.saved) {
        context_.messages.ShowError(saving.error);
    }
}

bool GameKeeper::ResumeAtStart() {
    // The last game that ended is there to be analysed, whether or not games are taken up.
    if (const GameRecordFileReading last = ReadGameRecordFile(LastFinishedPath()); last.record) {
        session_.KeepLastFinishedGame(*last.record);
    }
    if (!keepsGame_) {
        return false;
    }
    if (OthersGameKept()) {
        // That game's record is its own: taking it up here would play its next rolls twice.
        TellOthersGameKept();
        return false;
    }
    const GameRecordFileReading reading = ReadGameRecordFile(InProgressPath());
    if (!reading.record) {
        if (!reading.missing) {
            SetAsideRefused(reading.error);
        }
        return false;
    }
    const GameRecord& record = *reading.record;
    // The game as the reader replayed it to check the record: it is not replayed again.
    const ReplayedGame& game = reading.game;
    const QString shown = QDir::toNativeSeparators(InProgressPath());
    if (record.Finished) {
        SetAsideRefused(
            QStringLiteral("Das Spiel in %1 ist schon zu Ende und wird nicht fortgesetzt.")
                .arg(shown));
        return false;
    }
    if (game.Turns.size() > static_cast<std::size_t>(session_.SeatCount())) {
        SetAsideRefused(
            QStringLiteral("Das Spiel in %1 kann nicht fortgesetzt werden.\n").arg(shown) +
            QStringLiteral("Es hat mehr Plätze, als das Spiel kennt."));
        return false;
    }
    if (record.RandomState) {
        // An all-zero state, which no generator reaches, is refused: the clock's seed stays.
        (void)context_.random.SetState(*record.RandomState);
    }
    session_.Resume(record, game);
    const GameMode mode = ReadMode(game.Rules);
    if (mode == GameMode::Demo) {
        // The demo's dialog runs modally: opened once the activation is over.
        demo_.ResumeRunAtNextShow(record.Demo);
        QTimer::singleShot(0, &main_, [this] { modes_.Enter(GameMode::Demo); });
        return true;
    }
    modes_.EnterResumed(mode);
    // The mode reads the names from the names file; the game goes on under its own.
    for (std::size_t seat = 0; seat < game.Names.size(); ++seat) {
        (void)session_.SetPlayerName(static_cast<int32_t>(seat),
                                     QString::fromStdString(game.Names[seat]));
    }
    // The keyboard where the game's flow had it.
    main_.Panel().TakeFocus();
    if (mode == GameMode::TwoPlayers && session_.SeatToMove() == opponent_.Panel().Seat()) {
        opponent_.TakeFocus();
    }
    // Told where the player comes to: at the panel of the seat to move.
    PlayPanel& toMove = session_.SeatToMove() == 0 ? main_.Panel() : opponent_.Panel();
    toMove.TellStanding(QStringLiteral("Spiel fortgesetzt"));
    if (mode == GameMode::AgainstComputer) {
        opponent_.ResumeComputer(record.Opponent);
    }
    return true;
}

}  // namespace vandrel
