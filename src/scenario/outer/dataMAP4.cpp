#include "scenario/outer/dataMAP4.h"

namespace dataMAP4 {

// STAND-IN (south-eastern forest): nobody joins yet.
void JoinCompanionFromSlot6() {}

}  // namespace dataMAP4
