/*
 * Fills the monster table a map uses, places actors on room entry, picks the event to run and
 * writes scenes as numbered commands. The table functions write into the shared
 * modMAP::MonsterTypes, where a field that is not written keeps its earlier value, so clearing
 * comes first and scaling last. The room functions compare their rows with modMAP::RoomX and
 * RoomY, and report an event that queued nothing through modMAP::EventResult. Scenes go through
 * SceneWriter, which numbers the entries and needs End after the last one.
 */
#include "scenario/common/MapFrame.h"

#include <iterator>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "scenario/common/MapRooms.h"
#include "scenario/home/dataMAP1.h"

namespace MapFrame {

namespace {

constexpr int16_t kDropClearedTypes = 20;

struct PetTypeRow {
    // Receives the type number its creature is to be written under.
    int16_t type;
    void (*setter)(int16_t);
};
constexpr PetTypeRow kPetTypes[] = {
    {1, SenM::SetZinuType},
    {2, SenM::SetZtyoType},
    {3, SenM::SetZnekType},
    {4, SenM::SetZhitType},
};

// Factors applied to the values already in the table: at difficulty 0, 100 hit points become 80
// and a think range of 1000 becomes 1400.
struct Scaling {
    int16_t levelShift;  // only where the map asks for it
    float hp, think;
};
// By Difficulty 0 to 4.
constexpr Scaling kScaling[] = {
    {-2, 0.8f, 1.4f},
    {0, 1.0f, 1.0f},
    {1, 1.2f, 1.0f},
    {1, 1.3f, 0.8f},
    {2, 1.5f, 0.8f},
};

}  // namespace

// Has to run before anything that writes drop 1 of these types, or that drop would be wiped.
void ClearFirstDrops() {
    for (int16_t t = 1; t <= kDropClearedTypes; ++t) modMAP::SetMonsterDrop(t, 1, 0, 0, 0);
}

// The level itself does not count: with `level` 15 the change starts at 16. At or below it Counter
// is left alone, not reset, and type numbers outside the table are skipped.
void SetCounterAboveLevel(std::span<const int16_t> types, int16_t counter, int16_t level) {
    if (LeaderLevel() <= level) return;
    for (int16_t t : types)
        if (t >= 0 && static_cast<size_t>(t) < modMAP::MonsterTypes.size())
            modMAP::MonsterTypes[static_cast<size_t>(t)].Counter = counter;
}

void SetPetTypes() {
    for (const PetTypeRow& p : kPetTypes) p.setter(p.type);
}

namespace {

// What every actor-only type writes: its names, sizes, weapon picture and
// draw style.
modMAP::MonsterType& SetActorNames(int16_t type, std::string_view name, std::string_view key, std::string_view key2,
                                   const std::array<int16_t, 6>& sizes, std::string_view weaponKey,
                                   int16_t drawStyle) {
    // The type is not range-checked here, so a row must carry a valid index of MonsterTypes.
    modMAP::MonsterType& m = modMAP::MonsterTypes[static_cast<size_t>(type)];
    m.Name = name;
    m.Key = key;
    m.Key2 = key2;
    // The row's array starts at 0 but the size words at 1: sizes[0] goes to Sizes[1], sizes[5] to
    // Sizes[6], and Sizes[0] is not touched.
    for (size_t i = 1; i <= 6; ++i) m.Sizes[i] = sizes[i - 1];
    m.WeaponKey = weaponKey;
    m.DrawStyle = drawStyle;
    return m;
}

// The look and place both kinds of event actor write: names, sizes, weapon
// picture, draw style, spawn place, think range, knock-back, level offset.
modMAP::MonsterType& SetActorLook(const StandingActorRow& r) {
    modMAP::MonsterType& m = SetActorNames(r.type, r.name, r.key, r.key2, r.sizes, r.weaponKey, r.drawStyle);
    m.SpawnX = r.spawnX;
    m.SpawnY = r.spawnY;
    m.ThinkRange = r.thinkRange;
    m.KnockbackResist = r.knockbackResist;
    m.LevelOffset = r.levelOffset;
    return m;
}

}  // namespace

// Borrows the standing actor's defaults for what its own row lacks (weapon picture, draw style,
// spawnY, knock-back). The default statBonus of 20 in `look` has no effect, because SetActorLook
// does not write StatBonus.
void SetEventActorType(const EventActorRow& r) {
    StandingActorRow look{r.type, r.name, r.key, r.key2, r.sizes};
    look.spawnX = r.spawnX;
    look.thinkRange = r.thinkRange;
    look.levelOffset = 1;
    modMAP::MonsterType& m = SetActorLook(look);
    m.ExpBase = 0;
    m.MoneyBase = 0;
    m.BonusBase = 0;
    if (r.statBonus != kUnwritten) m.StatBonus = r.statBonus;
}

void SetStandingActorType(const StandingActorRow& r) {
    modMAP::MonsterType& m = SetActorLook(r);
    m.StatBonus = r.statBonus;
    m.DefaultElement = r.defaultElement;
}

void SetPlacedActorType(const PlacedActorRow& r) {
    modMAP::MonsterType& m = SetActorNames(r.type, r.name, r.key, r.key2, r.sizes, r.weaponKey, r.drawStyle);
    if (r.spawnX != kUnwritten) m.SpawnX = r.spawnX;
    if (r.spawnY != kUnwritten) m.SpawnY = r.spawnY;
    m.Blink = r.blink;
    m.Floating = r.floating;
}

void SetTypeRows(std::span<const TypeRow> rows) {
    for (const TypeRow& r : rows) modMAP::SetMonsterRow(r.type, r.row);
}

// The rows come after the pets, so a row numbered 1 to 4 is written over a pet. Scaling multiplies
// what the table holds, so rows written after it would stay unscaled.
void SetPetsAndTypes(std::span<const TypeRow> rows, int16_t highestType) {
    ClearFirstDrops();
    SetPetTypes();
    SetTypeRows(rows);
    ScaleByDifficulty(highestType);
}

void ScaleByDifficulty(int16_t highestType, LevelShift shift) {
    const int16_t d = ConfigFile::Difficulty;
    if (d < 0 || d >= static_cast<int16_t>(std::size(kScaling))) return;
    const Scaling& f = kScaling[d];
    // Keeps the loop inside the table when highestType is larger than its last index; type 0 is
    // never scaled.
    const int16_t last = highestType < static_cast<int16_t>(modMAP::MonsterTypes.size() - 1)
                             ? highestType
                             : static_cast<int16_t>(modMAP::MonsterTypes.size() - 1);
    for (int16_t t = 1; t <= last; ++t) {
        modMAP::MonsterType& m = modMAP::MonsterTypes[static_cast<size_t>(t)];
        // 1.3f lies slightly below 1.3, and the double product keeps that: 15 hit points at
        // difficulty 3 give about 19.4999993, so 19. Without a rewrite in between, 100 at
        // difficulty 4 becomes 150, then 225.
        m.BaseHp = vb::CLngHeld(static_cast<double>(m.BaseHp) * f.hp);
        m.ThinkRange = vb::CIntHeld(static_cast<float>(m.ThinkRange) * f.think);
        if (shift == LevelShift::ByDifficulty) m.LevelOffset = vb::CIntHeld(m.LevelOffset + f.levelShift);
    }
}

// ---- the room-entry hook ----

void PlaceByRows(std::span<const PlacementRow> rows) {
    // Matching does not stop at the first hit: every row that holds is placed, so of two rows for
    // one slot the later one stands.
    for (const PlacementRow& p : rows) {
        if (p.roomX != modMAP::RoomX || p.roomY != modMAP::RoomY) continue;
        if (p.when && !p.when()) continue;
        PlaceRow(p);
    }
}

void PlaceRow(const PlacementRow& p) {
    // The place is set before PlaceMonster runs, while facing and height follow it, because
    // PlaceMonster gives its own values for those two.
    ActorSlots::ActorX[p.slot] = p.x;
    ActorSlots::ActorY[p.slot] = p.y;
    SenM::PlaceMonster(p.slot, p.type);
    if (p.facing != kKeepPlaced) ActorSlots::ActorTable[p.slot].Facing = p.facing;
    if (p.height != kKeepPlaced) ActorSlots::ActorHeight[p.slot] = p.height;
}

// ---- the dispatcher ----

bool RunEventRules(std::span<const EventRule> rules, int16_t trigger, OtherRooms others) {
    bool named = false, done = false, queued = false;
    for (const EventRule& r : rules) {
        if (done) break;
        if (modMAP::RoomX != r.x || modMAP::RoomY != r.y) continue;
        // Set before the condition is tested, so a room whose rules all fail still counts as named
        // and gets EventResult -1 even under OtherRooms::Keep.
        named = true;
        if (r.when && !r.when(trigger)) continue;
        if (r.queue) r.queue();
        done = true;
        queued = r.plays;
    }
    // Runs after the rule's queue function, so for a rule with `plays` false the -1 replaces
    // whatever that function left in EventResult.
    if (!queued && (named || others == OtherRooms::Decline)) modMAP::EventResult = -1;
    return queued;
}

bool InRoom(int16_t x, int16_t y) { return modMAP::RoomX == x && modMAP::RoomY == y; }

bool RunChapterScenes(int16_t x, int16_t y, std::span<const ChapterScene> rows) {
    if (!InRoom(x, y)) return false;
    const int16_t chapter = hensu::ProgressCounters[1];
    for (const ChapterScene& r : rows) {
        if (chapter < r.from || chapter > r.to) continue;
        if (r.queue) r.queue();
        // The first matching row wins where ranges overlap, and EventResult is not changed here.
        return true;
    }
    modMAP::EventResult = -1;
    return false;
}

// ---- the writer ----

SceneWriter SceneWriter::AfterCursor() {
    SceneWriter w;
    // Add counts up before it writes, so with the cursor at 7 the first command lands in entry 8.
    w.n_ = dataMAP1::EventCursor;
    return w;
}

void SceneWriter::Add(int16_t kind, int16_t param, const std::string& name, int16_t a, int16_t b,
                      const std::string& text) {
    ++n_;
    dataMAP1::SetEventCommand(n_, kind, param, name, a, b, text);
}

void SceneWriter::Add(const SceneLine& line) {
    // Tested as the scene is written, not as it plays, and before the number advances, so a
    // skipped line leaves no gap.
    if (line.when && !line.when()) return;
    if (line.fields == Fields::All) {
        // name and text become std::string here, so neither may be null; the empty string is the
        // default.
        Add(line.kind, line.param, line.name, line.a, line.b, line.text);
        return;
    }
    ++n_;
    dataMAP1::SetEventKindAndParam(n_, line.kind, line.param);
}

void SceneWriter::Add(std::span<const SceneLine> lines) {
    for (const SceneLine& line : lines) Add(line);
}

// n_ does not advance, so Count still gives the last command. An Add after End overwrites the
// mark, and End is then needed again.
void SceneWriter::End() { dataMAP1::SetEventCommand(static_cast<int16_t>(n_ + 1), 0, 0, "", 0, 0, ""); }

void WriteScene(std::span<const SceneLine> lines) {
    SceneWriter w;
    w.Add(lines);
    w.End();
}

}  // namespace MapFrame
