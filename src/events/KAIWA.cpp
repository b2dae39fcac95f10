#include "events/KAIWA.h"

namespace KAIWA {

std::array<TalkWindow, 3> TalkWindows{};

}  // namespace KAIWA
