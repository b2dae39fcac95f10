/*
 * Gives both saved party indices their storage, starting at 0.
 */
#include "events/dataKAISOU_Party.h"

namespace dataKAISOU {

int16_t SavedLeader = 0;
int16_t SavedCompanion = 0;

}  // namespace dataKAISOU
