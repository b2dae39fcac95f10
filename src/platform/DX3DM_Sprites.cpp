#include "platform/DX3DM_Sprites.h"

#include <cstdio>
#include <set>

#include "combat/ActorSlots.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"

namespace DX3DM {

std::array<std::string, 11> ActorSheetNames{};
std::array<int16_t, 11> ActorSheetAge{};

namespace {

using ActorSlots::ActorTable;

constexpr int kFirstEntry = 1;
constexpr int kLastEntry = 8;
constexpr int kEntryTextureBase = 19;   // entry i lives in texture slot 19 + i
constexpr int kWeaponTextureBase = 29;  // actor slot s's weapon in texture slot 29 + s
constexpr uint32_t kSpriteKey = 0xFF010010u;

std::set<std::string> g_namedMissing;

// A sheet some live monster, person or object in slots 5 to 10 shows. An
// entry without a name holds nothing anybody needs.
bool EntryBusy(const std::string& name) {
    if (name.empty()) return false;
    for (int s = 5; s <= 10; ++s)
        if (ActorTable[s].State > 0 && ActorTable[s].Key2 == name) return true;
    return false;
}

// The entry of the greatest age, the lowest among equals.
int OldestEntry() {
    int best = kFirstEntry;
    int bestAge = ActorSheetAge[kFirstEntry];
    for (int i = kFirstEntry + 1; i <= kLastEntry; ++i)
        if (ActorSheetAge[i] > bestAge) {
            best = i;
            bestAge = ActorSheetAge[i];
        }
    return best;
}

void AgeEntries() {
    for (int i = kFirstEntry; i <= kLastEntry; ++i)
        if (ActorSheetAge[i] < 32767) ++ActorSheetAge[i];
}

// The entry that holds `key`, 0 when none does.
int FindEntry(const std::string& key) {
    for (int i = kFirstEntry; i <= kLastEntry; ++i)
        if (!ActorSheetNames[i].empty() && ActorSheetNames[i] == key) return i;
    return 0;
}

void LoadWeaponPicture(int16_t slot) {
    const std::string& code = ActorTable[slot].WeaponKey;
    if (code == "W000" || !gamefs::IsPlainName(code + ".vwn")) return;
    // A missing picture leaves the slot's last weapon in place.
    TexturePtr t = CreateTextureFromFileEx("\\bcag\\cgc\\" + code + ".vwn", kSpriteKey, TextureFilter::Linear);
    if (t) TextureSlots[kWeaponTextureBase + slot] = std::move(t);
}

}  // namespace

bool LoadActorTexture(int16_t slot) {
    if (slot < 0 || slot >= ActorSlots::kSlotCount) return false;
    const ActorSlots::ActorRecord& a = ActorTable[slot];
    const int texture = a.TextureSlot;
    if (texture < 0 || texture >= kSlotCount) return false;
    const std::string base = "\\ch\\" + a.Key2 + "1";
    TexturePtr t;
    if (gamefs::IsPlainName(a.Key2 + "1.vnn")) {
        t = CreateTextureFromFileEx(angouVOX::ImageRoot + base + ".vnn", kSpriteKey, TextureFilter::Linear);
        if (!t) t = CreateTextureFromFileEx(angouVOX::ImageRoot + base + ".png", kSpriteKey, TextureFilter::Linear);
    }
    if (!t && g_namedMissing.insert(a.Key2).second)
        std::fprintf(stderr, "sprite sheet not loaded: %s%s.vnn (nor .png)\n", angouVOX::ImageRoot.c_str(),
                     base.c_str());
    TextureSlots[texture] = std::move(t);
    return TextureSlots[texture] != nullptr;
}

void CacheActorSprite(int16_t slot) {
    if (slot < 0 || slot >= ActorSlots::kSlotCount) return;
    ActorSlots::ActorRecord& a = ActorTable[slot];
    if (a.Key2 == "non") return;
    // At most six entries are busy (slots 5 to 10), so a free one turns up
    // within a few passes: each busy victim is made the youngest.
    for (;;) {
        AgeEntries();
        if (const int hit = FindEntry(a.Key2)) {
            ActorSheetAge[hit] = 0;
            a.TextureSlot = static_cast<int16_t>(kEntryTextureBase + hit);
            sys::DoEvents();
            break;
        }
        const int victim = OldestEntry();
        ActorSheetAge[victim] = 0;
        if (EntryBusy(ActorSheetNames[victim])) {
            sys::DoEvents();
            continue;
        }
        a.TextureSlot = static_cast<int16_t>(kEntryTextureBase + victim);
        // The entry is named only once its picture is in: after a failed load
        // it holds nothing, and the next request for the key tries again.
        ActorSheetNames[victim] = LoadActorTexture(slot) ? a.Key2 : std::string();
        sys::DoEvents();
        break;
    }
    LoadWeaponPicture(slot);
}

void ResetSpriteCache() {
    for (auto& n : ActorSheetNames) n.clear();
    ActorSheetAge.fill(0);
}

}  // namespace DX3DM
