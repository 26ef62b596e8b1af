/*
 * Shows one die through two pictures, one in the cup and one on the table. Bind must come before
 * Show, which uses all three pointers unchecked.
 */
#include "ui/panel/die_view.h"

namespace vandrel {

void TDieView::Bind(DieImage* cupImage, DieImage* setAsideImage, const FacePictures& faces) {
    CupImage = cupImage;
    SetAsideImage = setAsideImage;
    Faces = &faces;
    Show(PlayDie{});
}

void TDieView::Show(const PlayDie& die) {
    if (die.Value >= 1 && die.Value <= 6) {
        // Values count from 1, the array from 0: a value of 5 takes entry 4.
        const int face = (*Faces)[static_cast<std::size_t>(die.Value - 1)]->Face();
        CupImage->SetFace(face);
        SetAsideImage->SetFace(face);
    }
    CupImage->setVisible(die.Place == DiePlace::Cup);
    SetAsideImage->setVisible(die.Place == DiePlace::Table);
}

}  // namespace vandrel
