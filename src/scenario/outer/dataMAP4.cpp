// The south-east forest's events: the dispatcher as rules, the turn-backs,
// the relic, the rescue fight and the rescue; the room-entry hook's table of
// marker sides; the creature joining the party.
#include "scenario/outer/dataMAP4.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>

#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/home/dataMAP1.h"
#include "screens/modBP.h"

namespace dataMAP4 {

namespace {

using namespace ActorSlots;
using MapFrame::CompanionMotion;
using MapFrame::LeaderMotion;
using MapFrame::Music;
using MapFrame::SceneLine;
using MapFrame::SayAt;
using MapFrame::WarpByPlace;

int16_t Chapter() { return hensu::ProgressCounters[1]; }

// Every window of these scenes stands low, at (70, 320): window 2 with the
// leader's face on the left, or a notice's.
constexpr int16_t kWindowX = MapFrame::kWindow1X, kWindowY = MapFrame::kWindow1Y;
constexpr SceneLine Says(const char* face, const char* text) {
    return SayAt(2, MapFrame::kFaceLeft, face, kWindowX, kWindowY, text);
}
constexpr SceneLine Notice(const char* text) { return SayAt(2, MapFrame::kFaceRight, "damF1", kWindowX, kWindowY, text); }
constexpr SceneLine SlotMotion(int16_t slot, const char* name) { return {205, slot, name}; }
constexpr SceneLine CompanionFacing(int16_t how) { return {10, how}; }
constexpr SceneLine LeaderFacing(int16_t how, int16_t slot = 0) { return {9, how, "", slot}; }

constexpr int16_t kWarpHome = 4;  // the warp by place, from the room it runs in

// ---- the turn-backs ----

constexpr SceneLine kTurnBack1[] = {
    Says("tiaF5", "P遠くへ行くのは、E何か手がかりを見つけてからにしよう。"),
    LeaderMotion("tiacom1"),
    WarpByPlace(kWarpHome),
};
constexpr SceneLine kTurnBack2[] = {
    CompanionMotion("com1"),
    Says("tiaF5", "Pこっちじゃないのかな……？"),
    LeaderMotion("tiacom1"),
    WarpByPlace(kWarpHome),
};
constexpr SceneLine kTurnBack3[] = {
    Says("tiaF4", "Pまずは家に戻って、Eパムさんに知らせよう。"),
    LeaderMotion("tiacom1"),
    WarpByPlace(kWarpHome),
};

// Outside the forests the turn-back's map level is forgotten at once; in a
// forest the warp forgets it when it runs. Names are UTF-8, so the last code
// point is "森" exactly when the name ends in its bytes.
void ForgetLevelOutsideForests() {
    if (!std::string_view(modMAP::MapName).ends_with("森")) modMAP::MapLevel = 0;
}

// ---- the story ----

constexpr SceneLine kAncientRelic[] = {
    Says("tiaF5", "Pあれ？　これは……"),
    LeaderMotion("tiaTOKU1"),
    Says("tiaF5", "E人が作った物だ。Eずいぶん古いみたい。"),
    Says("tiaF5", "Pここは、Eいったいどんな世界なんだろう。"),
    LeaderMotion("tiacom1"),
};

constexpr SceneLine kPetRescueFight[] = {
    CompanionMotion("com1"),
    SlotMotion(6, "znekdow1"),
    SlotMotion(5, "zjabkam1"),
    Music("fight"),
    Says("tiaF1b", "Pあっ！　あの子は、E家からいなくなった子！"),
    Says("tiaF1b", "P待ってて、Eいま助けるから！"),
    {25},
    Notice("PＣＡＵＴＩＯＮが出ている間は、E敵を倒すまで画面の外へ出られません。"),
    Notice("P黄色く光る敵は、E攻撃を受けてもひるまずに攻めてきます。"),
    LeaderMotion("tiacom1"),
    CompanionMotion("comB1"),
};

constexpr SceneLine kPetRescued[] = {
    Music("forest"),
    CompanionFacing(2),
    SlotMotion(6, "znekhuk1"),
    Says("tiaF4", "Pよかった……。E助けに来たんだよ。"),
    SlotMotion(6, "znekcom1"),
    Says("tiaF4", "P少しけがをしているけど、E大丈夫みたい。"),
    CompanionMotion("com1"),
    LeaderFacing(2),
    Says("tiaF4", "P先に家へ帰って、Eパムさんに知らせてくれる？"),
    CompanionFacing(1),
    CompanionMotion("idom"),
    LeaderFacing(3, 6),
    Says("tiaF4", "Pさあ、いっしょに帰ろう。"),
    {201},
    LeaderMotion("tiacom1"),
};

// ---- the dispatcher ----

bool ChapterAtMost1(int16_t) { return Chapter() <= 1; }
bool Chapter2Or3(int16_t) { return Chapter() == 2 || Chapter() == 3; }
bool RelicUnseen(int16_t) { return hensu::ProgressCounters[2] == 0; }
bool CreatureTouchedAfterTheFight(int16_t trigger) { return trigger == 6 && gameMain::EnemiesPresent == 0; }
bool FightDue(int16_t trigger) { return hensu::StoryFlags[120] == 0 && Chapter() == 4 && trigger != 6; }

constexpr MapFrame::EventRule kRules[] = {
    // room, condition, scene (with what it sets as it is queued)
    {3, 1, RelicUnseen, SceneAncientRelic},
    {1, 1, ChapterAtMost1, SceneTurnBack1},
    {1, 1, Chapter2Or3, SceneTurnBack2},
    {4, 1, CreatureTouchedAfterTheFight, ScenePetRescued},
    {4, 1, FightDue, ScenePetRescueFight},
};

// ---- the hook ----

constexpr int16_t kCreature = -1;
// The marker's side by room (row y, column x, 1 to 5): the edge on the
// shortest way to (4, 1); kCreature in (4, 1) itself.
constexpr std::array<std::array<int16_t, 5>, 5> kMarkerSides = {{
    {4, 4, 3, kCreature, 2},
    {4, 4, 4, 3, 1},
    {1, 1, 1, 4, 1},
    {1, 1, 1, 2, 1},
    {1, 1, 2, 1, 2},
}};
constexpr int16_t kCreatureSlot = 6, kCreatureType = 3;
constexpr float kCreatureX = 650.0f, kCreatureY = 300.0f;
constexpr int16_t kCatModel = 2;

}  // namespace

void SceneTurnBack1() { MapFrame::WriteScene(kTurnBack1); }

void SceneTurnBack2() {
    ForgetLevelOutsideForests();
    MapFrame::WriteScene(kTurnBack2);
}

void SceneTurnBack3() {
    ForgetLevelOutsideForests();
    MapFrame::WriteScene(kTurnBack3);
}

const std::array<MapFrame::ChapterScene, 3> kTurnBacksBeforeChapter6 = {{
    {INT16_MIN, 1, SceneTurnBack1},
    {2, 4, SceneTurnBack2},
    {5, 5, SceneTurnBack3},
}};

void SceneAncientRelic() {
    MapFrame::WriteScene(kAncientRelic);
    hensu::ProgressCounters[2] = 1;
}

void ScenePetRescueFight() {
    MapFrame::WriteScene(kPetRescueFight);
    hensu::StoryFlags[120] = 1;
    ActorTable[kCreatureSlot].State = 5;
}

void ScenePetRescued() {
    MapFrame::WriteScene(kPetRescued);
    hensu::ProgressCounters[1] = 5;
}

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

void RoomEnterHook() {
    if (Chapter() != 4) return;
    const int16_t x = modMAP::RoomX, y = modMAP::RoomY;
    if (x < 1 || x > 5 || y < 1 || y > 5) return;
    int16_t side = kMarkerSides[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
    if (side != kCreature) {
        dataMAP1::PlaceGuideNpc(side);
        return;
    }
    ActorX[kCreatureSlot] = kCreatureX;
    ActorY[kCreatureSlot] = kCreatureY;
    SenM::PlaceMonster(kCreatureSlot, kCreatureType);
}

void JoinCompanionFromSlot6() {
    ActorX[4] = ActorX[kCreatureSlot];
    ActorY[4] = ActorY[kCreatureSlot];
    hensu::CompanionIndex = kCatModel;
    ActorTable[kCreatureSlot].State = 0;
    KAIWA::EventFadeTimer = 0;
    modBackHyoziH::StartColorFade(0, modBackHyoziH::BackdropTint);
    modBP::SetupCompanion();
}

}  // namespace dataMAP4
