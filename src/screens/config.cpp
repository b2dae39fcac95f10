#include "screens/config.h"

namespace config {

// STAND-IN: empty until its module is built.
void ConfigFrame() {}

}  // namespace config
