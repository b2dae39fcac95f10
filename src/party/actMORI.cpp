#include "party/actMORI.h"

namespace actMORI {

// STAND-IN: empty until its module is built.
void ActMain() {}
// STAND-IN: empty until its module is built.
void ActInput() {}

}  // namespace actMORI
