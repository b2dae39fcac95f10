#include "party/actMORI.h"

namespace actMORI {

void ActMain() {}
void ActInput() {}

}  // namespace actMORI
