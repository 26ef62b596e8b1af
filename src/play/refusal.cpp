/*
 * Gives the German message for each reason a move can be refused, filling in the collected number
 * where the text needs it.
 */
#include "play/refusal.h"

namespace vandrel {

std::string RefusalText(Refusal refusal, int32_t collectNumber) {
    switch (refusal) {
        case Refusal::None:
        // An empty text therefore does not prove that the move went ahead; a caller has to compare
        // the Refusal with None.
        case Refusal::RollLimitReached:
            return {};
        case Refusal::GameIsOver:
            return "Das Spiel ist aus.";
        case Refusal::NoDieTakenOut:
            return "Bitte mindestens einen Würfel anklicken, der rausgenommen werden soll.";
        case Refusal::NoDieInCup:
            return "Bitte die Würfel anklicken, mit denen gewürfelt werden soll.";
        case Refusal::RollFirst:
            return "Bitte erst würfeln.";
        case Refusal::OnlyCollectNumber:
            return "Es dürfen nur Würfel mit " + std::to_string(collectNumber) +
                   " Augen herausgenommen werden.";
        case Refusal::DieMustStay:
            return "Dieser Würfel muss liegen bleiben.";
        case Refusal::WriteDownBeforeRoll:
            return "Bitte würfeln!";
    }
    return {};
}

}  // namespace vandrel
