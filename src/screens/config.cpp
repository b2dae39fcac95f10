#include "screens/config.h"

namespace config {

void ConfigFrame() {}

}  // namespace config
