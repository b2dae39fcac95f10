// The action module of the playable character mor (key "mor", LeaderIndex 2):
// the eight procedures of a character module, run over its table by the
// common action layer (actors/acKYOTU_Character.h).
#pragma once

#include "actors/acKYOTU_Procedures.h"

namespace actMORI {

ACKYOTU_CHARACTER_DECLARATIONS()

}  // namespace actMORI
