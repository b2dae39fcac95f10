// The action module of the first playable character (key "tia"): its eight
// procedures over the common action layer acKYOTU.
#pragma once

#include "actors/acKYOTU_Procedures.h"

namespace actTIAL {

ACKYOTU_CHARACTER_DECLARATIONS()

}  // namespace actTIAL
