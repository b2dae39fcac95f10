// The action module of the playable character liv (key "liv", LeaderIndex 4):
// the eight procedures of a character module, run over its table by the
// common action layer (actors/acKYOTU_Character.h).
#pragma once

#include "actors/acKYOTU_Procedures.h"

namespace actLIVE {

ACKYOTU_CHARACTER_DECLARATIONS()

}  // namespace actLIVE
