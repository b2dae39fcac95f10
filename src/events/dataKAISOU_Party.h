// The party kept while a recollection plays: the recollection's control
// keeps the leader and the companion it took the party from, and the way
// back after the ending's pages puts them back.
#pragma once

#include <cstdint>

namespace dataKAISOU {

// LeaderIndex and CompanionIndex before the recollection.
extern int16_t SavedLeader;
extern int16_t SavedCompanion;

}  // namespace dataKAISOU
