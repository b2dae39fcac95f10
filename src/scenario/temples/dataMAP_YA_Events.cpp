// The dark temple's events: the dispatcher as rules (the entrance, the
// first warp's room, the guardian's room, the pedestal), the pedestal placed
// on entry, and the five scenes by leader with what each sets as it is
// queued.
#include <cstdint>
#include <string>

#include "combat/ActorSlots.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/temples/dataMAP_YA.h"

namespace dataMAP_YA {

namespace {

using namespace ActorSlots;
using MapFrame::LeaderIs;
using MapFrame::LeaderMotion;
using MapFrame::Only;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

// ---- the story's state ----

constexpr int16_t kKeyItems = 17, kStaffNumber = 6;  // the dark staff
constexpr int16_t kStaffFlag = 98;                   // 2: the staff stands on the pedestal
constexpr int16_t kStaffPlaced = 2;
constexpr int16_t kGuardianFlag = 77;  // 1: the guardian has appeared
constexpr int16_t kCounter = 9;        // 1 arrived with the staff, 2 the first warp remarked on
constexpr int16_t kLightFlags[] = {121, 122, 123};  // the light temple's three lights

int16_t& Staffs() { return DATAWEPITEM::WeaponTable[kKeyItems][kStaffNumber].Owned; }
bool StaffPlaced() { return hensu::StoryFlags[kStaffFlag] >= kStaffPlaced; }
int16_t Counter() { return hensu::ProgressCounters[kCounter]; }
bool LightFound() {
    int sum = 0;
    for (int16_t f : kLightFlags) sum += hensu::StoryFlags[static_cast<size_t>(f)];
    return sum > 0;
}

// ---- the scenes' lines ----

// Every window of the leader stands low, at (70, 320), in window 2 with its
// face on style 2.
constexpr SceneLine Says(const char* face, const char* text) {
    return MapFrame::SayAt(2, MapFrame::kFaceRight, face, MapFrame::kWindow1X, MapFrame::kWindow1Y, text);
}
constexpr SceneLine kClose = MapFrame::CloseWindow(2);

constexpr auto Tia = LeaderIs<1>;
constexpr auto Mor = LeaderIs<2>;
constexpr auto Cro = LeaderIs<3>;
constexpr auto Liv = LeaderIs<4>;
constexpr auto Ril = LeaderIs<5>;
template <int16_t Leader>
bool WithLight() {
    return LeaderIs<Leader>() && LightFound();
}

constexpr SceneLine kArrival[] = {
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pここが闇の神殿……。E真っ暗で、何も見えない。")),
    Only(WithLight<1>, Says("tiaF5", "Pでも、光の神殿で見つけた光がEきっと道を照らしてくれる。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pここが闇の神殿か。Eひどく暗いな。")),
    Only(WithLight<2>, Says("morF1", "P光の神殿で手に入れた光がEここで役に立つはずだ。")),
    Only(Cro, Says("croF1", "Pここが闇の神殿ね。E暗くて足もとも見えないわ。")),
    Only(WithLight<3>, Says("croF1", "P光の神殿の光がEここで役に立ちそうね。")),
    Only(Liv, Says("livF1", "Pここが闇の神殿か！Eなんにも見えねえぞ！")),
    Only(WithLight<4>, Says("livF1", "Pへへっ、こっちにはE光の神殿の光があるじゃねえか。")),
    Only(Liv, Says("livF1", "PオバケなんかE出てきたらオレさまがぶっとばしてやるぜ！")),
    Only(Ril, Says("rilF1", "Pここが闇の神殿……。Eとっても暗いわ。")),
    Only(WithLight<5>, Says("rilF1", "Pでも、光の神殿で見つけた光がE助けてくれるはずよ。")),
};

constexpr SceneLine kNoStaff[] = {
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pここは闇の神殿みたい。")),
    Only(Tia, Says("tiaF5", "Pでも、まだ闇の杖を持ってない。E先に杖を探しに行こう。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pここが闇の神殿か。")),
    Only(Mor, Says("morF1", "Pだが闇の杖がまだない。E先に杖を探そう。")),
    Only(Cro, Says("croF1", "Pここは闇の神殿みたいね。")),
    Only(Cro, Says("croF1", "Pでも闇の杖がないわ。E先に探しに行きましょう。")),
    Only(Liv, Says("livF1", "Pおっ、闇の神殿じゃねえか。")),
    Only(Liv, Says("livF1", "Pけど杖がねえとどうにもならねえな。E先に探しに行こうぜ。")),
    Only(Ril, Says("rilF1", "Pここは闇の神殿ね。")),
    Only(Ril, Says("rilF1", "Pでも闇の杖がまだないわ。E先に探しましょう。")),
    kClose,
    WaitFrames(30),
    MapFrame::WarpByPlace(3),  // back to the magic forest's (1, 8)
};

constexpr SceneLine kWarp[] = {
    WaitFrames(60),
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF1b", "Pきゃっ！？")),
    Only(Tia, Says("tiaF5", "Pここは……どこ？E別の場所に飛ばされたみたい。")),
    Only(Tia, Says("tiaF5", "Pさっき拾った黒い水晶のせいかな……。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pうおっ！？")),
    Only(Mor, Says("morF1", "Pどうやら別の場所にE飛ばされたようだな。")),
    Only(Mor, Says("morF1", "Pさっきの黒水晶のしわざか。")),
    Only(Cro, Says("croF1", "Pきゃっ！？")),
    Only(Cro, Says("croF1", "Pここは……E別の場所に移されたみたいね。")),
    Only(Cro, Says("croF1", "Pさっき拾った黒水晶の力かしら。")),
    Only(Liv, Says("livF1", "Pうわっ！？")),
    Only(Liv, Says("livF1", "Pなんだ、E別の場所に飛ばされちまったぞ。")),
    Only(Liv, Says("livF1", "Pさっきの黒水晶のせいか！")),
    Only(Ril, Says("rilF1", "Pきゃあっ！？")),
    Only(Ril, Says("rilF1", "Pここ、Eさっきと違う場所だわ。")),
    Only(Ril, Says("rilF1", "Pさっき拾った黒水晶のせいね。")),
    Only(Ril, Says("rilF1", "Pこの水晶、E高く売れそうだったのに……。")),
};

// The guardian's lines up to the leader's stance, whose name is the
// leader's key followed by "comB1".
constexpr SceneLine kGuardian[] = {
    MapFrame::MoveTo(1, 250, 270),  // the leader
    MapFrame::MoveTo(4, 330, 280),  // the companion
    MapFrame::MoveTo(5, 520, 270),  // the guardian
    MapFrame::Music("gear"),
    MapFrame::SayAt(2, MapFrame::kFaceRight, "damF1", 50, 210, "PEEES　　　　　　　　　　　　　　　闇の神殿守護者"),
    {25},  // the arena: the room is locked
};
constexpr SceneLine kGuardianAfterStance[] = {MapFrame::CompanionMotion("comB1")};

// The staff set into the pedestal, up to the victory motion.
constexpr SceneLine kPedestal[] = {
    Only(Tia, Says("tiaF5", "Pこれが闇の神殿の台座……。")),
    Only(Tia, Says("tiaF5", "Pここに闇の杖を納めるんだね。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pこれが闇の神殿の台座か。")),
    Only(Mor, Says("morF1", "Pここに杖を納めればいいんだな。")),
    Only(Cro, Says("croF1", "Pこれが闇の神殿の台座ね。")),
    Only(Cro, Says("croF1", "Pここに杖を納めましょう。")),
    Only(Liv, Says("livF1", "Pこれが台座か。")),
    Only(Liv, Says("livF1", "Pよっしゃ、E杖をぶっさしてやるぜ！")),
    Only(Ril, Says("rilF1", "Pこれが闇の神殿の台座ね。")),
    Only(Ril, Says("rilF1", "Pここに杖を納めるのね。")),
    MapFrame::Sound("flash2"),
    {17, kStaffFlag, "", kStaffPlaced},
    kClose,
    WaitFrames(90),
    Only(Tia, Says("tiaF4", "Pこれで、E闇の神殿はもう大丈夫！")),
    Only(Mor, Says("morF1", "Pこれで闇の神殿はもう安心だ。")),
    Only(Cro, Says("croF1", "Pこれで闇の神殿はもう大丈夫ね。")),
    Only(Liv, Says("livF1", "Pこれで闇の神殿も安泰だぜ！")),
    Only(Ril, Says("rilF1", "Pこれで闇の神殿はもう大丈夫よ。")),
};
constexpr SceneLine kPedestalFade[] = {
    kClose,
    MapFrame::MusicDown(1000),
    WaitFrames(120),
    MapFrame::FadeOut(),
    WaitFrames(90),
    {222, 0},  // a recollection
};

// ---- the pedestal and the guardian ----

constexpr int16_t kPedestalSlot = 5, kGuardianSlot = 5;
constexpr float kGuardianAbove = -3000.0f;  // high above the floor, to drop in
bool PedestalDue() { return !StaffPlaced(); }
constexpr MapFrame::PlacementRow kPedestalPlacement[] = {
    {2, 2, PedestalDue, kPedestalSlot, 22, 512, 268, MapFrame::kKeepPlaced, 0},
};

// ---- the dispatcher ----

// The trigger never matters: a touch, an entry or a cleared room in the
// same room and state gets the same answer.
bool StaffMissing(int16_t) { return !StaffPlaced() && Staffs() == 0; }
bool FirstArrival(int16_t) { return Counter() <= 0; }
bool PedestalWaits(int16_t) { return !StaffPlaced(); }
bool FirstWarp(int16_t) { return Counter() < 2; }
bool GuardianWaits(int16_t) { return hensu::StoryFlags[kGuardianFlag] == 0; }

// Every other call in these rooms, and any call elsewhere, plays nothing.
constexpr MapFrame::EventRule kRules[] = {
    {10, 6, StaffMissing, DarkTempleNoStaffScene},
    {10, 6, FirstArrival, DarkTempleArrivalScene},
    {2, 2, PedestalWaits, DarkTemplePedestalScene},
    {4, 6, FirstWarp, DarkTempleWarpScene},
    {1, 2, GuardianWaits, DarkTempleGuardianScene},
};

std::string LeaderMotionName(const char* motion) { return ActorTable[1].Key + motion; }

}  // namespace

// ---- the scenes ----

void DarkTempleGuardianScene() {
    MapFrame::SceneWriter w;
    w.Add(kGuardian);
    w.Add(7, 0, LeaderMotionName("comB1"), 0, 0, "");
    w.Add(kGuardianAfterStance);
    w.End();
    // The guardian drops in from high above; the leader and the companion
    // face it (each facing in its own slot's sense).
    ActorHeight[kGuardianSlot] = kGuardianAbove;
    ActorJumpOffset[kGuardianSlot] = kGuardianAbove;
    ActorTable[1].Facing = 1;
    ActorTable[4].Facing = 0;
    ActorTable[kGuardianSlot].Facing = 1;
    hensu::StoryFlags[kGuardianFlag] = 1;
}

void DarkTempleArrivalScene() {
    MapFrame::WriteScene(kArrival);
    hensu::ProgressCounters[kCounter] = 1;
}

void DarkTempleNoStaffScene() { MapFrame::WriteScene(kNoStaff); }

void DarkTempleWarpScene() {
    MapFrame::WriteScene(kWarp);
    hensu::ProgressCounters[kCounter] = 2;
}

void DarkTemplePedestalScene() {
    NewSystem::SpinPedestalLight();
    MapFrame::SceneWriter w;
    w.Add(kPedestal);
    w.Add(7, 0, LeaderMotionName("win1"), 0, 0, "");
    w.Add(kPedestalFade);
    w.End();
    Staffs() = 0;  // the staff stays in the pedestal
}

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

void RoomEnterHook() { MapFrame::PlaceByRows(kPedestalPlacement); }

}  // namespace dataMAP_YA
