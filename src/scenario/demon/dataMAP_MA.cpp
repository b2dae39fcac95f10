// The demon temple's events: the dispatcher as rules (the guide's and the
// keeper's room, the deep row, the reward room, the ten arenas), the hook's
// placements and its two ambushes, the arena and trial scenes with the
// trial's reward table, and the story scenes the dispatcher starts.
#include "scenario/demon/dataMAP_MA.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"

namespace dataMAP_MA {

namespace {

using namespace ActorSlots;
using MapFrame::EventRule;
using MapFrame::LeaderIs;
using MapFrame::LeaderMotion;
using MapFrame::Only;
using MapFrame::PlacementRow;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

// ---- the story's state ----

constexpr int16_t kHealTierFlag = 64;
constexpr int16_t kRewardsFlag = 65;     // trial rewards received, 1 to 100
constexpr int16_t kHomeVisitorFlag = 67;
constexpr int16_t kGuideFlag = 72;       // the guide's introduction has played
constexpr int16_t kEndingFlag = 73;      // 1 after the ending, 2 once the trial was offered
constexpr int16_t kKeysNeeded = 10;
constexpr int16_t kKeyClass = 17, kKeyNumber = 12;

int16_t Flag(int16_t f) { return hensu::StoryFlags[static_cast<size_t>(f)]; }
int16_t Keys() { return DATAWEPITEM::WeaponTable[kKeyClass][kKeyNumber].Owned; }

// ---- the scenes' lines ----

// The keeper speaks in window 2 standing low, at (70, 320), on style 2.
constexpr SceneLine Keeper(const char* text) {
    return MapFrame::SayAt(2, MapFrame::kFaceRight, "damF1", MapFrame::kWindow1X, MapFrame::kWindow1Y, text);
}

constexpr SceneLine kArenaStartFirst[] = {
    {206, 5, "", 510, 260},  // the boss to its place, on the ground
    {5, 0, "fight"},
    {25},  // the arena: the room locked, the banner
};
constexpr SceneLine kArenaStartAfterStance[] = {MapFrame::CompanionMotion("comB1")};
constexpr SceneLine kArenaClearAfterWin[] = {{5, 0, "sinMA"}};

constexpr SceneLine kTrialInvite[] = {
    Keeper("Pよくぞ魔の神殿を越えてきた。E見事であった。"),
    Keeper("Pそなたらに、E試練を受ける気はないか。E望むなら、さらなる力を授けよう。"),
    Keeper("P覚悟ができたら、E再びわしに話しかけるがよい。"),
    Keeper("Pただし次からは、Eわしに触れた途端にE試練の間へ送られると心得よ。"),
    Only(LeaderIs<1>, Keeper("P試練はティアだけでなく、E仲間の誰が受けてもよいぞ。")),
    Only(LeaderIs<1>, LeaderMotion("tiacom1")),
};

constexpr SceneLine kTrialStart[] = {
    Keeper("Pよかろう。E試練の間へ送ってやろう。"),
    Keeper("P魔物どもを退けE最奥のわしのもとまで辿り着いてみせよ。"),
    Keeper("Pでは、ゆくがよい！"),
    {226, 1},  // to (1, 1)
};

constexpr SceneLine kRewardGreeting[] = {Keeper("Pよくぞ試練を乗り越えた。")};
constexpr SceneLine kRewardClosing[] = {
    Keeper("Pまたいつでも挑みに来るがよい。"),
    MapFrame::CloseWindow(1),
    MapFrame::CloseWindow(2),
    WaitFrames(90),
    {13},  // the picture fades out
    WaitFrames(60),
    {226, 0},  // back to (10, 6)
};

constexpr SceneLine kRewardHome[] = {
    Keeper("P褒美を用意した。E家に帰れば、何かが変わっておるはずだ。"),
};
constexpr SceneLine kRewardHeal[] = {
    Keeper("Pそなたらの傷薬に力を込めた。Eこれからは、より多く癒やせよう。"),
};
constexpr SceneLine kRewardShy[] = {
    Keeper("P褒美を用意した。"),
    Keeper("P……いや、E大したものではないのだがな。"),
};
constexpr SceneLine kRewardAccessory[] = {
    Keeper("Pこれを持ってゆけ。E賢者の瞳だ。"),
};
constexpr SceneLine kRewardThanks[] = {
    Keeper("Pここまで来てくれたこと、E礼を言うぞ。"),
};

void RewardHomeVisitor() { hensu::StoryFlags[kHomeVisitorFlag] = 1; }
void RewardHealItem() {
    hensu::StoryFlags[kHealTierFlag] = 2;
    DATAWEPITEM::WriteHealItem(2);
}
constexpr int16_t kShyRosterEntry = 23;  // "レイスロード"
void RewardRosterEntry() {
    Records::RosterEntry& e = FILESYSTEM::Roster[kShyRosterEntry];
    if (e.Status == Records::RosterHidden) e.Status = Records::RosterForSale;
}
constexpr int16_t kAccessoryClass = 13, kAccessoryNumber = 13;  // "賢者の瞳"
void RewardAccessory() { ++DATAWEPITEM::WeaponTable[kAccessoryClass][kAccessoryNumber].Owned; }

// By the new count: what the keeper says and what is given at once.
struct Reward {
    int16_t from, to;
    std::span<const SceneLine> lines;
    void (*give)();
};
const Reward kRewards[] = {
    {1, 1, kRewardHome, RewardHomeVisitor},
    {2, 2, kRewardHeal, RewardHealItem},
    {3, 3, kRewardShy, RewardRosterEntry},
    {4, 4, kRewardAccessory, RewardAccessory},
    {5, 100, kRewardThanks, RewardHomeVisitor},
};
constexpr int16_t kMostRewards = 100;

// ---- the trial rooms ----

constexpr int16_t kTrialRows = 2, kTrialColumns = 11;

// ---- the hook ----

constexpr int16_t kKeeperType = 19, kGuideType = 23;
bool AfterEnding() { return Flag(kEndingFlag) > 0; }
constexpr PlacementRow kPlacements[] = {
    {11, 2, nullptr, 6, kKeeperType, 600, 300, MapFrame::kKeepPlaced, 0},
    {11, 6, nullptr, 5, kGuideType, 680, 280, MapFrame::kKeepPlaced, 0},
    {11, 6, AfterEnding, 6, kKeeperType, 480, 370, MapFrame::kKeepPlaced, 0},
};

struct Ambush {
    int16_t x, y, flag;
    int16_t types[3];  // into slots 5, 6, 7
};
constexpr Ambush kAmbushes[] = {
    {7, 3, 69, {14, 15, 17}},
    {9, 3, 70, {12, 13, 16}},
};
constexpr int16_t kAmbushFirstSlot = 5;

// ---- the dispatcher ----

bool Entered(int16_t trigger) { return trigger == 0; }
bool Cleared(int16_t trigger) { return trigger < 0; }
bool GuideDue(int16_t trigger) { return trigger == 0 && Flag(kGuideFlag) < 1 && Flag(kEndingFlag) < 1; }
bool KeysMissing(int16_t trigger) {
    return trigger == 5 && Flag(kGuideFlag) > 0 && Flag(kEndingFlag) < 1 && Keys() < kKeysNeeded;
}
bool KeysHeldByTia(int16_t trigger) {
    return trigger == 5 && Flag(kGuideFlag) > 0 && hensu::LeaderIndex == 1 && Keys() >= kKeysNeeded;
}
bool KeysHeldByOther(int16_t trigger) {
    return trigger == 5 && Flag(kGuideFlag) > 0 && hensu::LeaderIndex != 1 && Keys() >= kKeysNeeded;
}
bool TrialOffered(int16_t trigger) { return trigger == 6 && Flag(kEndingFlag) == 1; }
bool TrialDue(int16_t trigger) { return trigger == 6 && Flag(kEndingFlag) > 1; }
bool KeeperTouched(int16_t trigger) { return trigger == 6; }

void QueueGuideIntro() {
    hensu::StoryFlags[kGuideFlag] = 1;
    SceneGuideIntro();
}
void QueueTrialInvite() {
    hensu::StoryFlags[kEndingFlag] = 2;
    SceneTrialInvite();
}

template <int16_t F>
bool ArenaOpen(int16_t) {
    return Flag(F) == 0;
}
template <int16_t F>
bool ArenaWon(int16_t trigger) {
    return trigger < 0 && Flag(F) != 0;
}
template <int16_t F>
void StartArena() {
    hensu::StoryFlags[F] = 1;
    SceneArenaStart();
}
template <int16_t F, int16_t X, int16_t Y>
constexpr EventRule ArenaStartRule() {
    return {X, Y, ArenaOpen<F>, StartArena<F>};
}
template <int16_t F, int16_t X, int16_t Y>
constexpr EventRule ArenaClearRule() {
    return {X, Y, ArenaWon<F>, SceneArenaClear};
}

// clang-format off
constexpr EventRule kRules[] = {
    // the guide's and the keeper's room: the first rule that holds
    {11, 6, GuideDue, QueueGuideIntro},
    {11, 6, KeysMissing, SceneKeysReminder},
    {11, 6, KeysHeldByTia, SceneKeysDelivered},
    {11, 6, KeysHeldByOther, SceneKeysRefused},
    {11, 6, TrialOffered, QueueTrialInvite},
    {11, 6, TrialDue, SceneTrialStart},
    // the deep row and the keeper's reward
    {1, 3, Entered, SceneGuideFarewell},
    {11, 3, Entered, SceneVillainTalk},
    {11, 3, Cleared, SceneFinale},
    {11, 2, KeeperTouched, SceneTrialReward},
    // the ten arenas
    ArenaStartRule<124, 1, 4>(),  ArenaClearRule<124, 1, 4>(),
    ArenaStartRule<125, 11, 4>(), ArenaClearRule<125, 11, 4>(),
    ArenaStartRule<126, 3, 7>(),  ArenaClearRule<126, 3, 7>(),
    ArenaStartRule<127, 7, 7>(),  ArenaClearRule<127, 7, 7>(),
    ArenaStartRule<128, 4, 8>(),  ArenaClearRule<128, 4, 8>(),
    ArenaStartRule<129, 11, 9>(), ArenaClearRule<129, 11, 9>(),
    ArenaStartRule<130, 1, 10>(), ArenaClearRule<130, 1, 10>(),
    ArenaStartRule<131, 7, 10>(), ArenaClearRule<131, 7, 10>(),
    ArenaStartRule<132, 1, 11>(), ArenaClearRule<132, 1, 11>(),
    ArenaStartRule<133, 9, 11>(), ArenaClearRule<133, 9, 11>(),
};
// clang-format on

std::string LeaderMotionName(const char* motion) { return ActorTable[1].Key + motion; }

}  // namespace

// ---- the arena and trial scenes ----

void SceneArenaStart() {
    ActorHeight[5] = 0;
    ActorJumpOffset[5] = 0;
    MapFrame::SceneWriter w;
    w.Add(kArenaStartFirst);
    w.Add(7, 0, LeaderMotionName("comB1"), 0, 0, "");
    w.Add(kArenaStartAfterStance);
    w.End();
}

void SceneArenaClear() {
    MapFrame::SceneWriter w;
    w.Add(7, 0, LeaderMotionName("win1"), 0, 0, "");
    w.Add(kArenaClearAfterWin);
    w.End();
}

void SceneTrialInvite() { MapFrame::WriteScene(kTrialInvite); }

void SceneTrialStart() {
    for (int16_t y = 1; y <= kTrialRows; ++y)
        for (int16_t x = 1; x <= kTrialColumns; ++x)
            modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)].RespawnTimer = 0;
    MapFrame::WriteScene(kTrialStart);
}

void SceneTrialReward() {
    int16_t& count = hensu::StoryFlags[kRewardsFlag];
    count = std::min<int16_t>(static_cast<int16_t>(count + 1), kMostRewards);
    MapFrame::SceneWriter w;
    w.Add(kRewardGreeting);
    for (const Reward& r : kRewards)
        if (count >= r.from && count <= r.to) {
            r.give();
            w.Add(r.lines);
        }
    w.Add(kRewardClosing);
    w.End();
}

// ---- the story scenes ----

// STAND-IN: demon temple story scenes
void SceneGuideIntro() { MapFrame::WriteScene({}); }
// STAND-IN: demon temple story scenes
void SceneKeysReminder() { MapFrame::WriteScene({}); }
// STAND-IN: demon temple story scenes
void SceneKeysDelivered() { MapFrame::WriteScene({}); }
// STAND-IN: demon temple story scenes
void SceneKeysRefused() { MapFrame::WriteScene({}); }
// STAND-IN: demon temple story scenes
void SceneGuideFarewell() { MapFrame::WriteScene({}); }
// STAND-IN: demon temple story scenes
void SceneVillainTalk() { MapFrame::WriteScene({}); }
// STAND-IN: demon temple story scenes
void SceneFinale() { MapFrame::WriteScene({}); }

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

void RoomEnterHook() {
    MapFrame::PlaceByRows(kPlacements);
    for (const Ambush& a : kAmbushes) {
        if (modMAP::RoomX != a.x || modMAP::RoomY != a.y || Flag(a.flag) != 0) continue;
        for (int16_t i = 0; i < 3; ++i) {
            const int16_t slot = static_cast<int16_t>(kAmbushFirstSlot + i);
            SenM::SpawnMonster(slot, a.types[i]);
            ActorHeight[slot] = 0;
        }
        hensu::StoryFlags[static_cast<size_t>(a.flag)] = 1;
        SceneArenaStart();
        modMAP::StartMapEvent();
    }
}

}  // namespace dataMAP_MA
