// The dark temple's events: the dispatcher as rules (the entrance, the
// first warp's room, the guardian's room, the pedestal), the pedestal placed
// on entry, and the five scenes by leader with what each sets as it is
// queued.
#include <cstdint>

#include "combat/ActorSlots.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/temples/dataMAP_YA.h"

namespace dataMAP_YA {

namespace {

using namespace ActorSlots;
using namespace TempleFrame::Lines;
using MapFrame::Only;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

// ---- the story's state ----

constexpr TempleFrame::Temple kTemple = {.name = "闇",
                                         .staffNumber = 6,
                                         .staffFlag = 98,
                                         .guardianFlag = 77,
                                         .counter = 9,  // 1 arrived with the staff, 2 the first warp remarked on
                                         .entrance = {10, 6},
                                         .pedestal = {2, 2}};
constexpr int16_t kWarpRemarked = 2;
constexpr int16_t kLightFlags[] = {121, 122, 123};  // the light temple's three lights

int16_t Counter() { return hensu::ProgressCounters[static_cast<size_t>(kTemple.counter)]; }
bool LightFound() {
    int sum = 0;
    for (int16_t f : kLightFlags) sum += hensu::StoryFlags[static_cast<size_t>(f)];
    return sum > 0;
}

// ---- the scenes' lines ----

template <int16_t Leader>
bool WithLight() {
    return MapFrame::LeaderIs<Leader>() && LightFound();
}

constexpr SceneLine kArrival[] = {
    kTiaPonders,
    TiaSays("Pここが闇の神殿……。E真っ暗で、何も見えない。"),
    Only(WithLight<1>, Says("tiaF5", "Pでも、光の神殿で見つけた光がEきっと道を照らしてくれる。")),
    kTiaAtEase,
    MorSays("Pここが闇の神殿か。Eひどく暗いな。"),
    Only(WithLight<2>, Says("morF1", "P光の神殿で手に入れた光がEここで役に立つはずだ。")),
    CroSays("Pここが闇の神殿ね。E暗くて足もとも見えないわ。"),
    Only(WithLight<3>, Says("croF1", "P光の神殿の光がEここで役に立ちそうね。")),
    LivSays("Pここが闇の神殿か！Eなんにも見えねえぞ！"),
    Only(WithLight<4>, Says("livF1", "Pへへっ、こっちにはE光の神殿の光があるじゃねえか。")),
    LivSays("PオバケなんかE出てきたらオレさまがぶっとばしてやるぜ！"),
    RilSays("Pここが闇の神殿……。Eとっても暗いわ。"),
    Only(WithLight<5>, Says("rilF1", "Pでも、光の神殿で見つけた光がE助けてくれるはずよ。")),
};

constexpr SceneLine kWarp[] = {
    WaitFrames(60),
    kTiaPonders,
    TiaSays("Pきゃっ！？", "tiaF1b"),
    TiaSays("Pここは……どこ？E別の場所に飛ばされたみたい。"),
    TiaSays("Pさっき拾った黒い水晶のせいかな……。"),
    kTiaAtEase,
    MorSays("Pうおっ！？"),
    MorSays("Pどうやら別の場所にE飛ばされたようだな。"),
    MorSays("Pさっきの黒水晶のしわざか。"),
    CroSays("Pきゃっ！？"),
    CroSays("Pここは……E別の場所に移されたみたいね。"),
    CroSays("Pさっき拾った黒水晶の力かしら。"),
    LivSays("Pうわっ！？"),
    LivSays("Pなんだ、E別の場所に飛ばされちまったぞ。"),
    LivSays("Pさっきの黒水晶のせいか！"),
    RilSays("Pきゃあっ！？"),
    RilSays("Pここ、Eさっきと違う場所だわ。"),
    RilSays("Pさっき拾った黒水晶のせいね。"),
    RilSays("Pこの水晶、E高く売れそうだったのに……。"),
};

// Where the leader, the companion and the guardian stand as it drops in.
constexpr TempleFrame::GuardianStage kStage = {{250, 270}, {330, 280}, {520, 270}};

// The staff set into the pedestal: the lines before it, then the light and
// the one line that the temple is safe now.
constexpr SceneLine kPedestal[] = {
    TiaSays("Pこれが闇の神殿の台座……。"),
    TiaSays("Pここに闇の杖を納めるんだね。"),
    kTiaAtEase,
    MorSays("Pこれが闇の神殿の台座か。"),
    MorSays("Pここに杖を納めればいいんだな。"),
    CroSays("Pこれが闇の神殿の台座ね。"),
    CroSays("Pここに杖を納めましょう。"),
    LivSays("Pこれが台座か。"),
    LivSays("Pよっしゃ、E杖をぶっさしてやるぜ！"),
    RilSays("Pこれが闇の神殿の台座ね。"),
    RilSays("Pここに杖を納めるのね。"),
};

// ---- the pedestal and the guardian ----

constexpr float kGuardianAbove = -3000.0f;  // high above the floor, to drop in
constexpr MapFrame::PlacementRow kPlacements[] = {TempleFrame::PedestalPlacement<kTemple>(22, 512, 268, 0)};

// ---- the dispatcher ----

// The trigger never matters: a touch, an entry or a cleared room in the
// same room and state gets the same answer. The pedestal's room asks only
// for the staff not yet placed.
bool PedestalWaits(int16_t) { return !TempleFrame::StaffPlaced(kTemple); }
bool FirstWarp(int16_t) { return Counter() < kWarpRemarked; }

// Every other call in these rooms, and any call elsewhere, plays nothing.
constexpr MapFrame::EventRule kRules[] = {
    TempleFrame::NoStaffRule<kTemple>(DarkTempleNoStaffScene),
    TempleFrame::ArrivalRule<kTemple>(DarkTempleArrivalScene),
    {kTemple.pedestal.x, kTemple.pedestal.y, PedestalWaits, DarkTemplePedestalScene},
    {4, 6, FirstWarp, DarkTempleWarpScene},
    TempleFrame::GuardianRule<kTemple>({1, 2}, DarkTempleGuardianScene),
};

}  // namespace

// ---- the scenes ----

void DarkTempleGuardianScene() {
    TempleFrame::WriteGuardianScene(kTemple, kStage);
    // The guardian drops in from high above; the leader and the companion
    // face it (each facing in its own slot's sense).
    ActorHeight[TempleFrame::kEventSlot] = kGuardianAbove;
    ActorJumpOffset[TempleFrame::kEventSlot] = kGuardianAbove;
    ActorTable[1].Facing = 1;
    ActorTable[4].Facing = 0;
    ActorTable[TempleFrame::kEventSlot].Facing = 1;
}

void DarkTempleArrivalScene() { TempleFrame::WriteArrivalScene(kTemple, kArrival); }

void DarkTempleNoStaffScene() { TempleFrame::WriteNoStaffScene(kTemple, 3); }  // to the magic forest's (1, 8)

void DarkTempleWarpScene() {
    MapFrame::WriteScene(kWarp);
    hensu::ProgressCounters[static_cast<size_t>(kTemple.counter)] = kWarpRemarked;
}

void DarkTemplePedestalScene() {
    NewSystem::SpinPedestalLight();
    MapFrame::SceneWriter w;
    TempleFrame::AddPedestalScene(w, kTemple, kPedestal, TempleFrame::RilCheers::Once);
    w.End();
    TempleFrame::Staffs(kTemple) = 0;  // the staff stays in the pedestal
}

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

void RoomEnterHook() { MapFrame::PlaceByRows(kPlacements); }

}  // namespace dataMAP_YA
