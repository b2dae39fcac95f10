#include "scenario/common/MapFrame.h"

#include <iterator>

#include "combat/SenM.h"
#include "field/modMAP.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "scenario/home/dataMAP1.h"

namespace MapFrame {

namespace {

constexpr int16_t kDropClearedTypes = 20;

struct PetTypeRow {
    int16_t type;
    void (*setter)(int16_t);
};
constexpr PetTypeRow kPetTypes[] = {
    {1, SenM::SetZinuType},
    {2, SenM::SetZtyoType},
    {3, SenM::SetZnekType},
    {4, SenM::SetZhitType},
};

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

void ClearFirstDrops() {
    for (int16_t t = 1; t <= kDropClearedTypes; ++t) modMAP::SetMonsterDrop(t, 1, 0, 0, 0);
}

void SetPetTypes() {
    for (const PetTypeRow& p : kPetTypes) p.setter(p.type);
}

void SetMonsterTypes(std::span<const MonsterTypeRow> types) {
    for (const MonsterTypeRow& t : types) modMAP::SetMonsterRow(t.type, t.row);
}

void SetEventActorType(const EventActorRow& r) {
    modMAP::MonsterType& m = modMAP::MonsterTypes[static_cast<size_t>(r.type)];
    m.Name = r.name;
    m.Key = r.key;
    m.Key2 = r.key2;
    for (size_t i = 1; i <= 6; ++i) m.Sizes[i] = r.sizes[i - 1];
    m.WeaponKey = "W000";
    m.DrawStyle = 0;
    m.ExpBase = 0;
    m.MoneyBase = 0;
    m.BonusBase = 0;
    m.SpawnX = 0;
    m.SpawnY = 0;
    m.KnockbackResist = 1.0f;
    m.LevelOffset = 1;
    m.ThinkRange = 1000;
}

void ScaleByDifficulty(int16_t highestType, LevelShift shift) {
    const int16_t d = ConfigFile::Difficulty;
    if (d < 0 || d >= static_cast<int16_t>(std::size(kScaling))) return;
    const Scaling& f = kScaling[d];
    const int16_t last = highestType < static_cast<int16_t>(modMAP::MonsterTypes.size() - 1)
                             ? highestType
                             : static_cast<int16_t>(modMAP::MonsterTypes.size() - 1);
    for (int16_t t = 1; t <= last; ++t) {
        modMAP::MonsterType& m = modMAP::MonsterTypes[static_cast<size_t>(t)];
        m.BaseHp = vb::CLngHeld(static_cast<double>(m.BaseHp) * f.hp);
        m.ThinkRange = vb::CIntHeld(static_cast<float>(m.ThinkRange) * f.think);
        if (shift == LevelShift::ByDifficulty) m.LevelOffset = vb::CIntHeld(m.LevelOffset + f.levelShift);
    }
}

// ---- the dispatcher ----

bool RunEventRules(std::span<const EventRule> rules, int16_t trigger, OtherRooms others) {
    bool queued = false, named = false;
    for (const EventRule& r : rules) {
        if (queued) break;
        if (modMAP::RoomX != r.x || modMAP::RoomY != r.y) continue;
        named = true;
        if (r.when && !r.when(trigger)) continue;
        if (r.queue) r.queue();
        queued = true;
    }
    if (!queued && (named || others == OtherRooms::Decline)) modMAP::EventResult = -1;
    return queued;
}

// ---- the writer ----

SceneWriter SceneWriter::AfterCursor() {
    SceneWriter w;
    w.n_ = dataMAP1::EventCursor;
    return w;
}

void SceneWriter::Add(int16_t kind, int16_t param, const std::string& name, int16_t a, int16_t b,
                      const std::string& text) {
    ++n_;
    dataMAP1::SetEventCommand(n_, kind, param, name, a, b, text);
}

void SceneWriter::Add(const SceneLine& line) {
    if (line.when && !line.when()) return;
    if (line.fields == Fields::All) {
        Add(line.kind, line.param, line.name, line.a, line.b, line.text);
        return;
    }
    ++n_;
    dataMAP1::SetEventKindAndParam(n_, line.kind, line.param);
}

void SceneWriter::Add(std::span<const SceneLine> lines) {
    for (const SceneLine& line : lines) Add(line);
}

void SceneWriter::End() { dataMAP1::SetEventCommand(static_cast<int16_t>(n_ + 1), 0, 0, "", 0, 0, ""); }

void WriteScene(std::span<const SceneLine> lines) {
    SceneWriter w;
    w.Add(lines);
    w.End();
}

}  // namespace MapFrame
