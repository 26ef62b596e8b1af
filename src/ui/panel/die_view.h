#pragma once

#include "play/seat_turn.h"
#include "ui/widgets/die_image.h"

namespace vandrel {

// One die of a play panel as the person sees it: its picture in the cup and its picture on the
// table. The die itself (value, place, lock) belongs to the seat's turn; the view shows the face
// of its value on both pictures and the picture of the place where it lies, neither when it is
// out of play.
struct TDieView {
    DieImage* CupImage = nullptr;
    DieImage* SetAsideImage = nullptr;
    const FacePictures* Faces = nullptr;

    // The die starts in the cup showing one pip.
    void Bind(DieImage* cupImage, DieImage* setAsideImage, const FacePictures& faces);

    // A value outside 1..6 leaves the face that was shown.
    void Show(const PlayDie& die);
};

}  // namespace vandrel
