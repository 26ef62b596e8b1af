#pragma once

#include <cstdint>

#include "engine/random.h"
#include "ui/die_image.h"

namespace vandrel {

// One die of a play panel: its picture in the cup, its picture on the table and its pip value.
// Where the die lies is read from which picture is visible: the cup picture (in the cup), the
// table picture (set aside) or neither (out of play). The die knows no rules; the panel decides
// when it may move.
struct TDieView {
    DieImage* CupImage = nullptr;
    DieImage* SetAsideImage = nullptr;
    int32_t Value = 0;
    const FacePictures* Faces = nullptr;

    void Bind(int32_t value, DieImage* cupImage, DieImage* setAsideImage,
              const FacePictures& faces);

    // Shows the face of a value 1..6 on both pictures; any other value is only stored.
    void SetValue(int32_t value);

    // Rolls a die lying in the cup; a die on the table or out of play keeps its value.
    void Roll(Random& random);

    void PutInCup();
    void TakeOut();
    bool IsInCup() const;
    bool IsSetAside() const;

    // True brings a die that was out of play back into the cup and leaves a die in play where it
    // lies; false takes the die out of play.
    void SetTakesPart(bool takesPart);
};

}  // namespace vandrel
