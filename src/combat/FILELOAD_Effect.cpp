/*
 * Turns an effect name from an actor's script into a running effect. RunEffectStep looks at the
 * script step and either starts particles or calls SpawnEffect, which claims a free instance of
 * the actor and gets the definition through FindEffectDef. That answers from the definition table
 * or reads the file and its picture first. Instances refer to a definition by its entry number,
 * not by its name.
 */
#include "combat/FILELOAD_Effect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Particle.h"
#include "platform/SeqFile.h"
#include "platform/Sys.h"

namespace FILELOAD {

std::array<EffectDef, kEffectDefs + 1> EffectDefTable;

namespace {

using namespace ActorSlots;

// Counts attempts: it is raised before the file is opened, so a missing file counts too.
int64_t g_definitionFiles = 0;
std::set<std::string, std::less<>> g_reported;
// Definitions that could not be read: not read again until the folders change.
gamefs::MissingNames g_unreadable;

// Insertion succeeds only for a text not yet in the set, so a fault met on every spawn is printed
// once until ResetEffectTables.
void ReportOnce(const std::string& what) {
    if (g_reported.insert(what).second) std::fprintf(stderr, "sprite effect: %s\n", what.c_str());
}

// One row of the file into row r: a tag, then the row's values.
bool ReadRow(seqfile::Reader& in, EffectDef& d, int r) {
    // The tag is read only to move the reader on to the row's values.
    std::string tag;
    return in.Read(tag) && DX3DM::ReadEffectRow(in, d, r);
}

}  // namespace

bool LoadEffectDef(int16_t index, std::string_view name) {
    if (index < 1 || index > kEffectDefs) return false;
    if (!gamefs::IsPlainName(name)) {
        ReportOnce("no plain file name: \"" + std::string(name) + "\"");
        return false;
    }
    EffectDef& d = EffectDefTable[index];
    const std::string file = "\\stk\\ef\\" + std::string(name) + ".vrf";
    ++g_definitionFiles;
    seqfile::Reader in;
    if (!in.Open(gamefs::Resolve(file), gamefs::limits::kEffectDef)) {
        ReportOnce("missing " + file);
        return false;
    }
    std::string picture;
    if (!in.Read(picture)) {
        ReportOnce(in.Error());
        return false;
    }
    d.Picture = DX3DM::DecryptedPictureName(picture, DX3DM::TgaEnding::Replaced);
    for (int r = 1; !in.Eof(); ++r) {
        // A file of exactly 100 rows leaves the loop at its end with r at 101; only further data
        // gets here.
        if (r > kEffectRows) {
            ReportOnce(file + " has more than 100 rows");
            return false;
        }
        if (!ReadRow(in, d, r)) {
            ReportOnce(in.Failed() ? in.Error() : file + ": a colour does not fit 32 bits");
            return false;
        }
    }
    // The file carries no velocity, so values left in the entry are cleared.
    d.VelX = 0;
    d.VelY = 0;
    d.Name = std::string(name);
    return true;
}

bool LoadEffectTexture(int16_t index, std::string_view picture) {
    if (index < 1 || index > kEffectDefs) return false;
    const int slot = DX3DM::UseEffectPicture(picture);
    if (slot == 0) return false;
    EffectDefTable[index].TextureSlot = static_cast<int16_t>(slot);
    return true;
}

int16_t FindEffectDef(std::string_view name) {
    // An empty name would match a free entry, and any other name that is no
    // plain file name would lead out of the effect folder.
    if (!gamefs::IsPlainName(name)) {
        ReportOnce("no plain file name: \"" + std::string(name) + "\"");
        return 0;
    }
    // Even a held definition asks for its picture again: 50 definitions share far fewer picture
    // slots, so the picture may have been displaced or moved to another slot since.
    for (int16_t i = 1; i <= kEffectDefs; ++i)
        if (EffectDefTable[i].Name == name) return LoadEffectTexture(i, EffectDefTable[i].Picture) ? i : 0;
    int16_t entry = 0;
    for (int16_t i = 1; i <= kEffectDefs && entry == 0; ++i)
        if (EffectDefTable[i].Name.empty()) entry = i;
    if (entry == 0) {
        // A full cache keeps its first entries for good and starts over
        // behind them.
        for (int i = kEffectKeptDefs + 1; i <= kEffectDefs; ++i) EffectDefTable[i].Name.clear();
        // Entries 20 to 50 are now free and this definition takes 30. Later misses take the lowest
        // free entry: 20, 21 and on to 29, then 31.
        entry = kEffectReusedDef;
    }
    EffectDef& d = EffectDefTable[entry];
    // A new file may have fewer rows than the entry's last one. With 12 rows before and 5 now,
    // rows 6 to 12 would otherwise keep their old durations.
    std::fill(d.Duration.begin() + 1, d.Duration.end(), int16_t{0});
    if (g_unreadable.Has(name)) return 0;
    if (!LoadEffectDef(entry, name)) {
        g_unreadable.Add(name);
        return 0;
    }
    // Only the picture failed here: the definition stays cached under its name, and the next call
    // tries just the picture again.
    if (!LoadEffectTexture(entry, d.Picture)) return 0;
    return entry;
}

void SpawnEffect(int16_t actor, std::string_view name, double x, double y, double mode, double blend) {
    if (actor < 0 || actor >= kSlotCount) return;
    auto& instances = EffectInstanceTable[actor];
    int n = kEffectInstances - 1;
    while (n >= 1 && instances[n].Mode != 0) --n;
    if (n < 1) return;
    sys::DoEvents();
    const int16_t def = FindEffectDef(name);
    if (def == 0) return;
    // Filled only once the definition is known, so a failed load leaves the instance free with
    // Mode 0.
    EffectInstance& e = instances[n];
    e.Def = def;
    e.Row = 1;
    e.RowTimer = 0;
    // Rounded first, so that every instance is drawn (and freed) in front of
    // the body or behind it.
    const int16_t m = vb::CIntHeld(mode);
    // RunEffectStep passes Duration + 1, so Durations 0 and 1 both give 2 (behind) and Duration 2
    // gives 3 (in front).
    e.Mode = m > 3 ? 3 : m <= 1 ? 2 : m;
    e.X = vb::CIntHeld(x);
    e.Y = vb::CIntHeld(y);
    e.Blend = vb::CIntHeld(blend);
    if (name == "EFFmizu2" || name == "EFFmizu1") e.Blend = 2;
}

void RunEffectStep(int16_t actor, int16_t step, std::string_view name, double x, double y) {
    // Cleared before any return, so a mirror set by an earlier step does not carry over to this
    // one.
    Particle::ParticleMirror = 0;
    if (actor < 0 || actor >= kScriptSlots || step < 0 || step > kMaxStep) return;
    const SkillStep& st = SkillStepTable[actor][step];
    if (st.Real != 3.0) {
        SpawnEffect(actor, name, x, y, st.Duration + 1.0, st.Real);
        return;
    }
    const ActorRecord& a = ActorTable[actor];
    switch (st.Duration) {
        case 0:
            // The leader's Facing counts the other way, hence the two tests: either way 2 means
            // looking toward +x. The named actor follows the leader's rule in whatever slot it
            // stands, so its line comes second and overrides this one.
            if (actor > 1) Particle::ParticleMirror = a.Facing != 1 ? 2 : 0;
            if (actor == 1 || a.Name == "シャドウ") Particle::ParticleMirror = a.Facing != 0 ? 2 : 0;
            Particle::StartEffect(name, x, y);
            break;
        case 1:
            Particle::StartEffect(name, x, y);
            break;
        case 3: {
            // Slots up to 5 aim at 6 to 10, higher ones at 1 to 5. State above 0 passes over free,
            // dying, parked and item slots, and P5 and P6 are offsets from each target, so x and y
            // go unused.
            const int first = actor <= 5 ? 6 : 1;
            for (int t = first; t <= first + 4; ++t)
                if (ActorTable[t].State > 0)
                    Particle::StartEffect(name, ActorX[t] + static_cast<double>(st.P5),
                                          ActorY[t] + static_cast<double>(st.P6));
            break;
        }
        default:
            break;
    }
}

EffectLoadCounts EffectFilesOpened() { return {g_definitionFiles, DX3DM::EffectPictureLoads()}; }

// Leaves EffectInstanceTable alone; running instances are freed by ResetActorSlots.
void ResetEffectTables() {
    for (EffectDef& d : EffectDefTable) d = EffectDef{};
    g_definitionFiles = 0;
    g_unreadable.Clear();
    g_reported.clear();
    DX3DM::ResetEffectPictures();
}

}  // namespace FILELOAD
