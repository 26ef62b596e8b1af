// The four game modes, the new game for both seats, the options and the first activation, which
// opens the game against the computer.
#include "ui/app/mode_controller.h"

#include "engine/rule_settings.h"
#include "play/game_mode.h"
#include "support/config_file.h"
#include "support/config_names.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/panel/play_panel.h"
#include "ui/panel/score_sheet_view.h"
#include "ui/services/game_context.h"
#include "ui/session/game_session.h"
#include "ui/widgets/frame_margins.h"
#include "ui/windows/demo_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/opponent_window.h"

namespace vandrel {

namespace {

constexpr int32_t kFirstSeat = 0;
constexpr int32_t kSecondSeat = 1;

}  // namespace

ModeController::ModeController(GameContext& context, GameSession& session, MainWindow& main,
                               OpponentWindow& opponent, DemoDialog& demo, OptionsDialog& options)
    : context_(context),
      session_(session),
      main_(main),
      opponent_(opponent),
      demo_(demo),
      options_(options) {}

void ModeController::SetPlayerName(int32_t seat, const char* key, const char* defaultName) {
    (void)session_.SetPlayerName(
        seat, session_.Names().ReadString(QLatin1String(kNamesSection), QLatin1String(key),
                                          QString::fromUtf8(defaultName)));
}

void ModeController::NewGameForBoth() {
    main_.FileNew1Execute();
    if (SeatsInPlay(session_.Settings()) == 2) {
        opponent_.show();
    }
    opponent_.StopAndNewGame();
    // The main window takes the focus on its panel's roll button, so that Space rolls at once.
    main_.activateWindow();
    main_.Panel().TakeFocus();
    session_.Sheet().SetRowCount(ScoreSheet::kDesignRowCount);
    session_.Sheet().AnnounceNewGame();
    main_.Panel().TellStanding(QStringLiteral("Neues Spiel"));
}

void ModeController::Enter(GameMode mode) {
    Switch(mode);
    // The demo tells its mode itself, before its dialog holds the program.
    if (mode != GameMode::Demo) {
        TellMode(mode);
    }
}

void ModeController::EnterResumed(GameMode mode) {
    Switch(mode);
}

void ModeController::Switch(GameMode mode) {
    main_.CheckModeButton(mode);
    WriteMode(session_.Settings(), mode);
    switch (mode) {
        case GameMode::OnePlayer:
            EnterOnePlayer();
            break;
        case GameMode::TwoPlayers:
        case GameMode::AgainstComputer:
            EnterTwoSeats(mode);
            break;
        case GameMode::Demo:
            EnterDemo();
            break;
    }
}

void ModeController::EnterOnePlayer() {
    opponent_.hide();
    session_.Book().SetSeatsWithColumn(1);
    SetPlayerName(kFirstSeat, kKeySpieler1, kDefaultSpieler1);
    main_.Panel().TakeFocus();
    session_.ModeChanged();
}

void ModeController::TellMode(GameMode mode) {
    // Told by the main window's panel, whose window has the focus after every mode change.
    main_.Panel().TellStanding(QStringLiteral("Modus ") + QString::fromStdString(ModeName(mode)));
}

void ModeController::EnterTwoSeats(GameMode mode) {
    SetPlayerName(kFirstSeat, kKeySpieler1, kDefaultSpieler1);
    opponent_.show();
    if (mode == GameMode::AgainstComputer) {
        SetPlayerName(kSecondSeat, kKeyComputer2, kDefaultComputer2);
    } else {
        // A seat that never started a game gets one now.
        if (session_.Book().Column(kSecondSeat).empty()) {
            opponent_.StopAndNewGame();
        }
        SetPlayerName(kSecondSeat, kKeySpieler2, kDefaultSpieler2);
    }
    opponent_.ShowSeatControls();
    main_.activateWindow();
    main_.Panel().TakeFocus();
    session_.Book().SetSeatsWithColumn(2);
    session_.ModeChanged();
}

void ModeController::EnterDemo() {
    opponent_.hide();
    session_.Book().SetSeatsWithColumn(1);
    SetPlayerName(kFirstSeat, kKeyComputer1, kDefaultComputer1);
    demo_.ShowPlayerName(session_.PlayerName(kFirstSeat));
    session_.ModeChanged();
    TellMode(GameMode::Demo);
    // The computer plays this seat until the dialog is closed.
    context_.runModal(demo_);
    Enter(GameMode::OnePlayer);
}

void ModeController::EditOptions() {
    RuleSettings& rules = session_.Settings();
    const std::optional<RuleSettings> chosen = options_.EditSettings(rules);
    if (!chosen) {
        return;
    }
    rules = *chosen;
    opponent_.StopComputer();
    // Both seats' roll counters follow the number of rolls, so that neither overflows, and dice
    // leave or rejoin both seats' games.
    session_.ApplyRules();
    // The chosen mode is entered anew even when it did not change.
    Enter(ReadMode(rules));
}

void ModeController::PlaceOpponent() {
    // The opponent stands right beside the main window, level with it as designed.
    const QMargins margins = KnownFrameMargins(main_);
    opponent_.PlaceBeside(main_.geometry().marginsAdded(margins), margins);
}

void ModeController::Activated() {
    if (!context_.firstActivation) {
        return;
    }
    context_.firstActivation = false;
    PlaceOpponent();
    if (resumeAtStart_ && resumeAtStart_()) {
        return;
    }
    Enter(GameMode::AgainstComputer);
}

}  // namespace vandrel
