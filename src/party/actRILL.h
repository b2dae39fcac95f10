// The action module of the playable character ril (key "ril", LeaderIndex 5):
// the eight procedures of a character module, run over its table by the
// common action layer (actors/acKYOTU_Character.h).
#pragma once

#include "actors/acKYOTU_Procedures.h"

namespace actRILL {

ACKYOTU_CHARACTER_DECLARATIONS()

}  // namespace actRILL
