#include "party/actRILL.h"

namespace actRILL {

void ActMain() {}
void ActInput() {}

}  // namespace actRILL
