// The computer's proposal for the seat's next move.
#include <QPushButton>
#include <vector>

#include "engine/keep_decision.h"
#include "engine/rule_settings.h"
#include "ui/play_panel.h"

namespace vandrel {

void PlayPanel::ButtonBerechneClick(QObject*) {
    if (RollCount == 0) {
        return;
    }
    if (ButtonWuerfeln->isEnabled()) {
        ButtonWuerfeln->setFocus();
    }
    const int diceInPlay = DiceInPlay(Rules);
    // The player's open choices are taken back; the proposal starts from the roll itself.
    for (int n = 1; n <= diceInPlay; ++n) {
        if (Die(n).IsSetAside() && !IsLocked(n)) {
            Die(n).PutInCup();
        }
    }

    if (Phase == TurnPhase::tpCollecting) {
        int takenOut = 0;
        for (int n = 1; n <= diceInPlay; ++n) {
            if (Die(n).IsInCup() && Die(n).Value == CollectNumber) {
                Die(n).TakeOut();
                ++takenOut;
            }
        }
        int leftInCup = 0;
        for (int n = 1; n <= diceInPlay; ++n) {
            leftInCup += Die(n).IsInCup() ? 1 : 0;
        }
        if (takenOut > 0 && leftInCup > 0 && RollCount < Rules.MaxRolls) {
            return;
        }
        ButtonAuswertungClick(nullptr);
        return;
    }

    std::vector<int> cupDice;
    std::vector<int32_t> cupFaces;
    for (int n = 1; n <= diceInPlay; ++n) {
        if (Die(n).IsInCup()) {
            cupDice.push_back(n);
            cupFaces.push_back(Die(n).Value);
        }
    }
    const uint32_t setAside = ChooseDiceToSetAside(cupFaces);
    std::size_t leftInCup = cupDice.size();
    for (std::size_t i = 0; i < cupDice.size(); ++i) {
        if ((setAside >> i) & 1u) {
            Die(cupDice[i]).TakeOut();
            --leftInCup;
        }
    }
    // At or beyond the last allowed roll (the rules may have lowered it during the turn) the phase
    // ends here; otherwise a computer seat could neither roll nor stop.
    if (leftInCup == 0 || RollCount >= Rules.MaxRolls) {
        ButtonAuswertungClick(nullptr);
    }
}

}  // namespace vandrel
