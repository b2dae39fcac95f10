#include "party/actLIVE.h"

namespace actLIVE {

void ActMain() {}
void ActInput() {}

}  // namespace actLIVE
