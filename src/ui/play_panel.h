#pragma once

#include <QFrame>
#include <array>
#include <cstdint>

#include "ui/die_view.h"
#include "play/turn_phase.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vandrel {

class GameContext;
class ShapeWidget;

// The play panel on which one seat plays its turns with the mouse: the cup with the dice still to
// roll, the table with the dice set aside, the roll counter, the turn's provisional result and
// the buttons to roll, to ask the computer for a move and to write the result down. A computer
// seat is played through the very same operations.
class PlayPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr QSize kDesignSize{147, 411};

    PlayPanel(GameContext& context, QWidget* parent = nullptr);

    // Set-up and new game.
    void Setup(QWidget& ownerForm);
    void NewGame();
    void ResetDice();
    void SetPhase(TurnPhase phase);

    // The turn, move by move; a sender of nullptr means the program itself made the move.
    void ButtonWuerfelnClick(QObject* sender);
    void CupDieClick(int dieNumber);
    void SetAsideDieClick(int dieNumber);
    void ButtonBerechneClick(QObject* sender);
    void ButtonAuswertungClick(QObject* sender);

    // Writing a phase down.
    bool ConfirmSuggestion(QObject* sender);
    void FinishEntry(QPushButton& button, QLineEdit& edit, int32_t result);
    void CheckHighscore();
    void PassTurn();

    // Puts the name into the name edit; false when its name handling could not store it in the
    // names file, which ends the command that set it.
    bool SetPlayerName(const QString& name);
    QString PlayerName() const;

    int32_t PipSum() const;
    int32_t MatchingPips(int32_t pips) const;
    bool IsComputerSeat() const;

    // Die 1..6.
    TDieView& Die(int dieNumber) { return Dice[static_cast<std::size_t>(dieNumber - 1)]; }
    const TDieView& Die(int dieNumber) const {
        return Dice[static_cast<std::size_t>(dieNumber - 1)];
    }
    bool IsLocked(int dieNumber) const;

    int32_t CollectNumber = 0;
    TurnPhase Phase = TurnPhase::tpBeforeRoll;
    std::array<TDieView, 6> Dice{};
    int32_t RollCount = 0;
    int32_t Seat = -1;
    QWidget* OwnerForm = nullptr;
    bool GameOver = false;
    int32_t TurnCount = 0;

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

private:
    void CreateControls();
    bool EditNameChange(const QString& name);
    void ShowPreview();
    void SetLocked(int dieNumber, bool locked);
    int32_t NextSeat() const;
    void Message(const QString& text);

    GameContext& context_;
    bool nameStored_ = true;
};

}  // namespace vandrel
