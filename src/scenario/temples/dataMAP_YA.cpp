#include "scenario/temples/dataMAP_YA.h"

namespace dataMAP_YA {

// STAND-IN (dark temple): the crystal warps nowhere yet.
void DarkTempleWarp() {}

}  // namespace dataMAP_YA
