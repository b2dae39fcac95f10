// The action module of the playable character cro (key "cro", LeaderIndex 3):
// the eight procedures of a character module, run over its table by the
// common action layer (actors/acKYOTU_Character.h).
#pragma once

#include "actors/acKYOTU_Procedures.h"

namespace actCROW {

ACKYOTU_CHARACTER_DECLARATIONS()

}  // namespace actCROW
