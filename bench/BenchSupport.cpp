#include "BenchSupport.h"

#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"

namespace benchsupport {

bool OpenBenchDevice() {
    static bool ready = [] {
        sys::SetHeadless(true);
        gfx::InitOptions o;
        o.headless = true;
        o.title = "bench";
        if (!gfx::Init(o)) return false;
        DX3DM::CreateFonts();
        return true;
    }();
    return ready;
}

}  // namespace benchsupport
