// Skill scripts "\stk\<name>.vrn": the first two bytes choose the actor slot
// and the preload table and slot, the rest is the script. It is compiled
// into the running tables and a preload table, then installed; every name
// that ends up in a step and becomes a file name must be a plain file name.
#include <string>

#include "FuzzSupport.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "platform/Basic.h"
#include "platform/Files.h"

namespace {

bool NamesFiles(int16_t op) {
    using namespace FILELOAD;
    return op == OpCHAIN || op == OpCHAIN2 || op == OpWAV || op == OpEFF || op == OpEFFTO;
}

template <typename Steps>
void CheckNames(const Steps& steps, const char* table) {
    for (const FILELOAD::SkillStep& s : steps)
        FUZZ_CHECK(!NamesFiles(s.Op) || s.Text.empty() || gamefs::IsPlainName(s.Text),
                   std::string(table) + ": step of kind " + std::to_string(s.Op) + " names \"" + s.Text + "\"");
}

// What a compile touches: the skill tables (and the parse cache) and the
// actor slots' cursors.
void ResetTouched() {
    FILELOAD::ResetSkillTables();
    ActorSlots::ResetActorSlots();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int16_t actor = data[0] % FILELOAD::kScriptSlots;
    const int16_t table = 1 + (data[1] & 3);
    const int16_t slot = 1 + (data[1] >> 2) % (table == 4 ? 2 : 5);
    fuzzsupport::WriteInput("stk/fz.vrn", fuzzsupport::AsText(data + 2, size - 2));
    ResetTouched();
    vb::RandomizeSeed(1);
    FILELOAD::LoadSkillScript(actor, "fz");
    CheckNames(FILELOAD::SkillStepTable[actor], "running table");
    const auto first = FILELOAD::SkillStepTable[actor];
    FILELOAD::PreloadSkillScript(slot, "fz", table);
    switch (table) {
        case 1: FILELOAD::InstallPlayerSkill(slot); break;
        case 2: FILELOAD::InstallEnemyHurtScript(static_cast<int16_t>(4 + slot)); break;
        case 3: FILELOAD::InstallEnemyStanceScript(static_cast<int16_t>(4 + slot)); break;
        default: FILELOAD::InstallCompanionSkill(slot); break;
    }
    for (const auto& steps : FILELOAD::SkillStepTable) CheckNames(steps, "after installing");
    // The same file loaded again (its parse kept), with the same random
    // numbers, gives the same steps.
    FILELOAD::SkillStepTable[actor] = {};
    vb::RandomizeSeed(1);
    FILELOAD::LoadSkillScript(actor, "fz");
    for (int i = 0; i <= FILELOAD::kMaxStep; ++i) {
        const FILELOAD::SkillStep& a = first[i];
        const FILELOAD::SkillStep& b = FILELOAD::SkillStepTable[actor][i];
        if (a.Op == FILELOAD::OpNone && b.Op == FILELOAD::OpNone) continue;
        FUZZ_CHECK(a.Op == b.Op && a.Duration == b.Duration && a.P5 == b.P5 && a.P6 == b.P6 &&
                       (!NamesFiles(a.Op) || a.Text == b.Text),
                   "step " + std::to_string(i) + " differs when the kept parse is used");
    }
    ResetTouched();
    return 0;
}
