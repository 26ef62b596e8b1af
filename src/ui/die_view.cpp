#include "ui/die_view.h"

namespace vandrel {

void TDieView::Bind(int32_t value, DieImage* cupImage, DieImage* setAsideImage,
                    const FacePictures& faces) {
    CupImage = cupImage;
    SetAsideImage = setAsideImage;
    Faces = &faces;
    CupImage->setVisible(true);
    SetAsideImage->setVisible(false);
    SetValue(value);
}

void TDieView::SetValue(int32_t value) {
    Value = value;
    if (value < 1 || value > 6) {
        return;
    }
    const int face = (*Faces)[static_cast<std::size_t>(value - 1)]->Face();
    CupImage->SetFace(face);
    SetAsideImage->SetFace(face);
}

void TDieView::Roll(Random& random) {
    if (IsInCup()) {
        SetValue(random.Face());
    }
}

void TDieView::PutInCup() {
    CupImage->setVisible(true);
    SetAsideImage->setVisible(false);
}

void TDieView::TakeOut() {
    CupImage->setVisible(false);
    SetAsideImage->setVisible(true);
}

// Visibility is asked of the picture itself, not of its window: a panel that is not on screen
// still knows where its dice lie.
bool TDieView::IsInCup() const {
    return !CupImage->isHidden();
}

bool TDieView::IsSetAside() const {
    return !SetAsideImage->isHidden();
}

void TDieView::SetTakesPart(bool takesPart) {
    if (!takesPart) {
        CupImage->setVisible(false);
        SetAsideImage->setVisible(false);
        return;
    }
    if (IsInCup() == IsSetAside()) {
        PutInCup();
    }
}

}  // namespace vandrel
