#include "party/actCROW.h"

namespace actCROW {

// STAND-IN: empty until its module is built.
void ActMain() {}
// STAND-IN: empty until its module is built.
void ActInput() {}

}  // namespace actCROW
