#include "party/actRILL.h"

namespace actRILL {

// STAND-IN: empty until its module is built.
void ActMain() {}
// STAND-IN: empty until its module is built.
void ActInput() {}

}  // namespace actRILL
