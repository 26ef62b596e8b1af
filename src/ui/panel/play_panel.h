#pragma once

#include <QFrame>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/game_mode.h"
#include "play/seat_turn.h"
#include "play/turn_news.h"
#include "ui/panel/die_view.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vandrel {

class GameSession;
class ShapeWidget;
class SpokenNews;

// The play panel on which one seat plays its turns with the mouse: the cup with the dice still to
// roll, the table with the dice set aside, the roll counter, the turn's provisional result and
// the buttons to roll, to ask the computer for a move and to write the result down. It shows the
// seat's game as the session keeps it and forwards every click to the session.
class PlayPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr QSize kDesignSize{147, 411};

    PlayPanel(GameSession& session, QWidget* parent = nullptr);

    // Joins the session as its next seat; the dice show the main window's face pictures.
    void Setup(QWidget& ownerForm, const FacePictures& faces);
    void NewGame();
    void ResetDice();

    // The turn, move by move; a sender of nullptr means the program itself made the move.
    void ButtonWuerfelnClick(QObject* sender);
    void CupDieClick(int dieNumber);
    void SetAsideDieClick(int dieNumber);
    void ButtonBerechneClick(QObject* sender);
    void ButtonAuswertungClick(QObject* sender);

    // Puts the name into the name edit; false when its name handling could not store it in the
    // names file, which ends the command that set it.
    bool SetPlayerName(const QString& name);
    QString PlayerName() const;

    int32_t Seat() const { return seat_; }
    const SeatTurn& Turn() const;
    const PlayDie& Die(int dieNumber) const { return Turn().Die(dieNumber); }
    bool IsLocked(int dieNumber) const { return Die(dieNumber).Locked; }
    // Who moves this seat, and so what a person may do at the panel.
    SeatDriver Driver() const;

    // The opponent window's arrangement: the entry label further left, the suggestion button
    // lower, and the roll button's click going to the window.
    void UseOpponentLayout(std::function<void(QObject* sender)> rollButtonClick);
    // Shows the controls of the seat's driver: the roll button of the computer opponent's seat
    // starts its turns ("&Start"); a person's seat rolls with it ("&Würfeln") and may write down
    // and ask for a suggestion once it rolled.
    void ShowDriver();
    void SetRollButtonEnabled(bool enabled);
    // The computer's turn taken up in its middle: its buttons as its last step left them, the
    // roll button disabled as while it plays.
    void ShowComputerMidTurn();
    // Puts the keyboard focus where a key does no harm: on the suggestion button after a
    // person's roll no die was taken out of, else on the roll button while it may be pressed,
    // else on the panel itself; never into the name field. In a window that is not
    // active, the focus goes there when the window is activated.
    void TakeFocus();
    QWidget& SafeFocus();
    // The main window's panel explains its write-down and suggestion buttons in the status bar.
    void ShowButtonHints();

    // The panel's name for assistive technology: the player's name, and whether the seat is to
    // move.
    QString GroupName() const;

    // Tells a change of the whole game (a new game, a mode) with where every seat stands and
    // whose turn it is.
    void TellStanding(const QString& change);
    // Tells again the last news of the game, at either panel, and where the seats stand now: for
    // a player who missed it. The key is F5, in the window of either panel.
    void RepeatNews();

private:
    // The panel's keyboard play presses its buttons and walks its dice.
    friend class PanelKeys;

    void CreateControls();
    void ConnectSession();
    void ShowDice();
    void ShowPhase();
    void ShowRoll();
    void ShowPreview();
    void ShowNewGame();
    // The seat's game was taken up from a record: the panel shows it as it stood, without news.
    void ShowResumed();
    // Before a write-down that the suggestion chose for a person: false when the person declines.
    bool PersonAcceptsSuggestedWriteDown();
    void FinishEntry(QPushButton& button, QLineEdit& edit, int32_t result);
    void EnableButton(QPushButton& button, bool enabled);
    // What a screen reader hears of a move, wherever the focus is.
    void TellNews(const std::string& news);
    void TellNewsOf(int32_t seat, const std::string& news);
    // The news as told for the seat, kept as the last news; empty for no news.
    QString NewsOf(int32_t seat, const std::string& news);
    void TellSetAsideBySuggestion();
    void TellWriteDown(int32_t writer, int32_t entry, bool turnEnded);
    std::vector<SeatPoints> SeatsInPlay() const;
    std::string Standing() const;
    void AnnounceGroupName();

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
    SpokenNews* News;

    GameSession& session_;
    int32_t seat_ = -1;
    std::array<TDieView, 6> dice_{};
    // The turn as it was when a suggestion was asked for, until it shows what it set aside.
    std::optional<SeatTurn> beforeSuggestion_;
};

}  // namespace vandrel
