#include "BenchSupport.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Files.h"

#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"

namespace benchsupport {

void MakeEffectFolder(const std::filesystem::path& root, int rowFrames) {
    std::filesystem::create_directories(root / "stk" / "ef");
    std::filesystem::create_directories(root / "templ" / "ef");
    std::string rows = "\"spark.png\"\r\n";
    for (int i = 0; i < 20; ++i)
        rows += "t," + std::to_string(16 * i) + ",0,16,16,-8,-8,1,1,FFFFFFFF," + std::to_string(rowFrames) + "\r\n";
    gamefs::WriteAtomic(root / "stk" / "ef" / "hit1.vrf", rows);
    std::vector<uint32_t> px(320 * 16, 0xFFFFCC88u);
    gfx::SavePng(root / "templ" / "ef" / "spark.vnn", px, 320, 16, false);
}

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
