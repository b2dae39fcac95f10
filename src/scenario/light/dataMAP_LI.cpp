#include "scenario/light/dataMAP_LI.h"

namespace dataMAP_LI {}  // namespace dataMAP_LI
