#pragma once

#include <cstdint>
#include <span>

namespace vandrel {

// The sum-maximising choice after a roll, shared by the automatic player's strongest strategy and
// the move suggestion of the play panels.
//
// cupFaces: the faces of the dice still in the cup, in ascending die number (at most six).
// Returns a bit mask over positions of cupFaces: bit i set means "set the i-th die aside".
//
// The choice: every six is set aside, or, when there is none, the first die with the highest face.
// The dice left are ordered highest first, and the player keeps the k first of them for the k
// (possibly 0) that maximises their pips plus E(dice then still to roll); ties go to smaller k.
uint32_t ChooseDiceToSetAside(std::span<const int32_t> cupFaces);

}  // namespace vandrel
