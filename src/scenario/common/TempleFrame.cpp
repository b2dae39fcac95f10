/*
 * Builds the scenes and monster tables that the temples share, with a Temple, a GuardianStage or a
 * Roster supplying what differs. Scene functions append lines to a SceneWriter, putting the
 * temple's name in place of "$". Those named Write also finish the scene, while those named Add
 * leave the writer open for the caller to end. Some story flags and counters are set as soon as a
 * scene is written, others by a line within the scene. Monster types are set in steps, with the
 * scaling by difficulty last.
 */
#include "scenario/common/TempleFrame.h"

#include <string>

#include "gamedata/DATAWEPITEM.h"

namespace TempleFrame {

namespace {

using namespace ActorSlots;
using MapFrame::SceneWriter;

// ---- the lines the temples say alike ("$" the temple's name) ----

constexpr SceneLine kNoStaffLines[] = {
    kTiaPonders,
    TiaSays("Pここは$の神殿みたい。"),
    TiaSays("Pでも、まだ$の杖を持ってない。E先に杖を探しに行こう。"),
    kTiaAtEase,
    MorSays("Pここが$の神殿か。"),
    MorSays("Pだが$の杖がまだない。E先に杖を探そう。"),
    CroSays("Pここは$の神殿みたいね。"),
    CroSays("Pでも$の杖がないわ。E先に探しに行きましょう。"),
    LivSays("Pおっ、$の神殿じゃねえか。"),
    LivSays("Pけど杖がねえとどうにもならねえな。E先に探しに行こうぜ。"),
    RilSays("Pここは$の神殿ね。"),
    RilSays("Pでも$の杖がまだないわ。E先に探しましょう。"),
};

constexpr SceneLine kTurnBack[] = {kClose, MapFrame::WaitFrames(30)};

// The staff in: the light, the flag the scene sets as it plays, the window
// closed and a pause.
constexpr SceneLine StaffSetLine(int16_t flag) { return {17, flag, "", kStaffPlaced}; }

constexpr SceneLine kSafeNow[] = {
    TiaSays("Pこれで、E$の神殿はもう大丈夫！", "tiaF4"),
    MorSays("Pこれで$の神殿はもう安心だ。"),
    CroSays("Pこれで$の神殿はもう大丈夫ね。"),
    LivSays("Pこれで$の神殿も安泰だぜ！"),
    RilSays("Pこれで$の神殿はもう大丈夫よ。"),
};
// ril's victory motion ahead of every leader's, where a temple has it twice.
constexpr SceneLine kRilCheersFirst = MapFrame::Only(Ril, MapFrame::LeaderMotion("rilwin1"));

// Start value for both the height and the jump offset of a guardian that drops in.
constexpr float kGuardianAbove = -3000;

// The guardian's title after a pause and fifteen full-width spaces.
constexpr const char* kTitleLead = "PEEES　　　　　　　　　　　　　　　";
constexpr int16_t kTitleX = 50, kTitleY = 210;

// The search goes on behind the inserted name, so a "$" inside the name cannot loop forever. For
// "$-$" and the name "AB", the first replacement gives "AB-$" and the search resumes at index 2.
// Lengths count bytes, as the string's positions do, so multi-byte names work too.
std::string Named(const char* text, const char* name) {
    std::string s = text;
    for (size_t at = s.find('$'); at != std::string::npos; at = s.find('$', at)) {
        s.replace(at, 1, name);
        at += std::char_traits<char>::length(name);
    }
    return s;
}

std::string SlotOneKey() { return ActorTable[1].Key; }

}  // namespace

// ---- a temple's story ----

int16_t& Staffs(const Temple& t) { return DATAWEPITEM::WeaponTable[kKeyItems][t.staffNumber].Owned; }

// Compares with at least, so a flag that has moved past kStaffPlaced still counts as placed.
bool StaffPlaced(const Temple& t) { return hensu::StoryFlags[static_cast<size_t>(t.staffFlag)] >= kStaffPlaced; }

// ---- the scenes ----

void AddNamed(SceneWriter& w, const Temple& t, std::span<const SceneLine> lines) {
    for (const SceneLine& line : lines) {
        // The call that rebuilds a line below passes no condition on, so the condition is tested
        // here, when the scene is written.
        if (line.when && !line.when()) continue;
        // Lines that do not use all fields are passed on whole, which keeps their field marker; a
        // "$" in them is not replaced.
        if (line.fields != MapFrame::Fields::All) {
            w.Add(line);
            continue;
        }
        w.Add(line.kind, line.param, line.name, line.a, line.b, Named(line.text, t.name));
    }
}

void WriteNoStaffScene(std::span<const SceneLine> lines, int16_t warpCode) {
    SceneWriter w;
    w.Add(lines);
    w.Add(kTurnBack);
    w.Add(MapFrame::WarpByPlace(warpCode));
    w.End();
}

void WriteNoStaffScene(const Temple& t, int16_t warpCode) {
    SceneWriter w;
    AddNamed(w, t, kNoStaffLines);
    // The closing and the pause must come before the warp, which is the last line of the scene.
    w.Add(kTurnBack);
    w.Add(MapFrame::WarpByPlace(warpCode));
    w.End();
}

void WriteArrivalScene(const Temple& t, std::span<const SceneLine> lines) {
    MapFrame::WriteScene(lines);
    // Set at once after the writing, unlike the staff flag, which StaffSetLine leaves to a line of
    // the scene.
    hensu::ProgressCounters[static_cast<size_t>(t.counter)] = 1;
}

void AddGuardianOpening(SceneWriter& w, const Temple& t, const GuardianStage& stage) {
    w.Add(MapFrame::MoveTo(1, stage.leader.x, stage.leader.y));
    w.Add(MapFrame::MoveTo(4, stage.companion.x, stage.companion.y));
    w.Add(MapFrame::MoveTo(kEventSlot, stage.guardian.x, stage.guardian.y));
    w.Add(MapFrame::Music("gear"));
    // The lead is made a std::string first, since two character pointers cannot be joined with +.
    w.Add(2, MapFrame::kFaceRight, "damF1", kTitleX, kTitleY, std::string(kTitleLead) + t.name + "の神殿守護者");
    w.Add(SceneLine{25});  // the arena: the room is locked
    // A stage may supply its own key for the leader; without one the key of slot 1 is read now, as
    // the scene is written. The motion's name is the key with "comB1" appended.
    const std::string key = stage.leaderKey ? stage.leaderKey() : SlotOneKey();
    w.Add(7, 0, key + "comB1", 0, 0, "");
    w.Add(MapFrame::CompanionMotion("comB1"));
}

void WriteGuardianScene(const Temple& t, const GuardianStage& stage, void (*more)(SceneWriter&)) {
    SceneWriter w;
    AddGuardianOpening(w, t, stage);
    // The extra lines go in after the opening and before End, so they belong to the same scene.
    if (more) more(w);
    w.End();
    // These values go straight into the actor tables instead of being lines of the scene. Without
    // a drop, heights and facings stay as they are.
    if (stage.dropsIn) {
        ActorHeight[kEventSlot] = kGuardianAbove;
        ActorJumpOffset[kEventSlot] = kGuardianAbove;
        ActorTable[1].Facing = 1;
        ActorTable[4].Facing = 0;
        ActorTable[kEventSlot].Facing = 1;
    }
    hensu::StoryFlags[static_cast<size_t>(t.guardianFlag)] = 1;
}

void AddPedestalScene(SceneWriter& w, const Temple& t, std::span<const SceneLine> before, RilCheers ril) {
    // The staff flag's line stands between the sound and the 90-frame pause, so the lines about
    // the temple being safe follow the placing. The caller must still call End.
    w.Add(before);
    w.Add(MapFrame::Sound("flash2"));
    w.Add(StaffSetLine(t.staffFlag));
    w.Add(kClose);
    w.Add(MapFrame::WaitFrames(90));
    AddNamed(w, t, kSafeNow);
    if (ril == RilCheers::Twice) w.Add(kRilCheersFirst);
    AddLeaderMotion(w, "win1");
    w.Add(kFadeToRecollection);
}

void AddLeaderMotion(SceneWriter& w, const char* motion) { w.Add(7, 0, SlotOneKey() + motion, 0, 0, ""); }

void AddActorMotion(SceneWriter& w, int16_t slot, const char* motion) {
    // The slot serves twice, as the line's parameter and as the index of the key, so it must be a
    // valid index of ActorTable.
    w.Add(7, slot, ActorTable[slot].Key + motion, 0, 0, "");
}

// ---- the monster table ----

namespace {

constexpr int16_t kLancerCounter = 18;       // percent, above the level below
constexpr int16_t kLancerCounterLevel = 30;  // the leader's level it must exceed
constexpr int16_t kLateStoryFlag = 73;
// Upper limits handed to the difficulty scaling; the higher one applies once the late rows are in.
constexpr int16_t kHighestType = 22, kHighestLateType = 24;

}  // namespace

void SetTempleTypes(const Roster& r) {
    MapFrame::ClearFirstDrops();
    MapFrame::SetTypeRows(r.types);
    // By the two constants, a leader at level 30 does not yet bring the 18 percent, one at level
    // 31 does.
    MapFrame::SetCounterAboveLevel(r.lancers, kLancerCounter, kLancerCounterLevel);
}

void SetLateTypesAndScale(const Roster& r) {
    int16_t highest = kHighestType;
    // With the flag at 0 the late rows are left out and scaling stops at 22; above 0 they are set
    // and it reaches 24. Scaling comes after the rows so that it works on the final ones.
    if (hensu::StoryFlags[kLateStoryFlag] > 0) {
        MapFrame::SetTypeRows(r.lateTypes);
        highest = kHighestLateType;
    }
    MapFrame::ScaleByDifficulty(highest);
}

void SetTempleMonsters(const Roster& r) {
    SetTempleTypes(r);
    // Optional step between the base rows and the late ones, so the late rows and the scaling act
    // on whatever it leaves behind.
    if (r.eventActors) r.eventActors();
    SetLateTypesAndScale(r);
}

}  // namespace TempleFrame
