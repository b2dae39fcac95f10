#include "party/actLIVE.h"

namespace actLIVE {

// STAND-IN: empty until its module is built.
void ActMain() {}
// STAND-IN: empty until its module is built.
void ActInput() {}

}  // namespace actLIVE
