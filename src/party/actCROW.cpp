#include "party/actCROW.h"

namespace actCROW {

void ActMain() {}
void ActInput() {}

}  // namespace actCROW
