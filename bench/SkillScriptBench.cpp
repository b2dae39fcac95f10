// The cost of a skill-script load: reading and parsing a typical technique
// script, loading it again from the kept parse, and installing a preloaded one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "combat/FILELOAD_Skill.h"
#include "platform/Files.h"

namespace {

namespace stdfs = std::filesystem;

// A technique of 24 display steps, three attack rows, 16 pose lines, a few
// effects and sounds, in a folder of its own that is made the game folder.
bool MakeScript() {
    static bool ready = [] {
        stdfs::path root = benchsupport::OwnFolder("skills");
        stdfs::create_directories(root / "stk");
        std::string text = "ZAN,4\r\nVOI,tiav1,tiav2,tiav3\r\n";
        for (int i = 0; i < 24; ++i) {
            text += "HY," + std::to_string(64 * (i % 4)) + ",128,64,64,-32,-64," + std::to_string(2 + i % 3) +
                    ",-" + std::to_string(i % 10) + ",0\r\n";
            if (i % 8 == 3)
                text += "DAM,10,60,20,-20,-80,0,6,12,1,0,0,1.5,1,2.0,-3.0,tiawaz" + std::to_string(i) + "\r\n";
            if (i % 6 == 0) text += "EFF,\"hit1\",20,-40,3,1\r\nWAV,tiaatk1\r\n";
        }
        for (int i = 0; i < 16; ++i) text += "WY,0,1," + std::to_string(i) + ",-50,0.5,3\r\n";
        text += "MOVC,0,40,0,6\r\nZANEND\r\nWAZAEND,0\r\n";
        stdfs::path file = root / "stk" / "benchwaz1.vrn";
        if (!gamefs::WriteAtomic(file, text)) return false;
        // An old file is trusted by its time stamp.
        stdfs::last_write_time(file, stdfs::file_time_type::clock::now() - std::chrono::hours(1));
        benchsupport::LetFilesSettle();
        gamefs::SetRoot(root);
        return true;
    }();
    return ready;
}

void BM_CompileSkillScript(benchmark::State& state) {
    if (!MakeScript()) return state.SkipWithError("no script");
    for (auto _ : state) {
        FILELOAD::ClearSkillScriptCache();
        FILELOAD::LoadSkillScript(5, "benchwaz1");
    }
}
BENCHMARK(BM_CompileSkillScript)->Unit(benchmark::kMicrosecond);

void BM_LoadKeptSkillScript(benchmark::State& state) {
    if (!MakeScript()) return state.SkipWithError("no script");
    FILELOAD::ClearSkillScriptCache();
    FILELOAD::LoadSkillScript(5, "benchwaz1");
    for (auto _ : state) FILELOAD::LoadSkillScript(5, "benchwaz1");
    if (FILELOAD::SkillScriptCacheCounts().parsed != 1) state.SkipWithError("the script was parsed again");
}
BENCHMARK(BM_LoadKeptSkillScript)->Unit(benchmark::kMicrosecond);

void BM_InstallPlayerSkill(benchmark::State& state) {
    if (!MakeScript()) return state.SkipWithError("no script");
    FILELOAD::PreloadSkillScript(1, "benchwaz1", 1);
    for (auto _ : state) FILELOAD::InstallPlayerSkill(1);
}
BENCHMARK(BM_InstallPlayerSkill)->Unit(benchmark::kMicrosecond);

}  // namespace
