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
// Compared with < in KeysMissing and with >= in the two KeysHeld conditions, so for the guide 9
// keys bring the reminder and 10 open the way, with no count matching both sides.
constexpr int16_t kKeysNeeded = 10;
constexpr int16_t kKeyClass = 17, kKeyNumber = 12;

int16_t Flag(int16_t f) { return hensu::StoryFlags[static_cast<size_t>(f)]; }
// Read afresh from the item table at each test. SceneKeysDelivered does not lower the count, so
// the keys still count on a later talk with the guide.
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
// Kept apart from the table above because the leader's stance goes between the two, and its name
// is known only once the scene is queued.
constexpr SceneLine kArenaStartAfterStance[] = {MapFrame::CompanionMotion("comB1")};
constexpr SceneLine kArenaClearAfterWin[] = {{5, 0, "sinMA"}};

// The last two rows are for tia alone. With another leader the scene ends on the keeper's warning
// about the next touch, which TrialDue then makes true.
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
// The flag and the item table take the same tier, 2. Change both together, or the stored tier and
// the item in use no longer agree.
void RewardHealItem() {
    hensu::StoryFlags[kHealTierFlag] = 2;
    DATAWEPITEM::WriteHealItem(2);
}
constexpr int16_t kShyRosterEntry = 23;  // "レイスロード"
// Raises the entry from hidden to for sale and leaves it alone in any other status, so one that
// has already moved on is not set back.
void RewardRosterEntry() {
    Records::RosterEntry& e = FILESYSTEM::Roster[kShyRosterEntry];
    if (e.Status == Records::RosterHidden) e.Status = Records::RosterForSale;
}
constexpr int16_t kAccessoryClass = 13, kAccessoryNumber = 13;  // "賢者の瞳"
void RewardAccessory() { ++DATAWEPITEM::WeaponTable[kAccessoryClass][kAccessoryNumber].Owned; }

// By the new count: what the keeper says and what is given at once.
struct Reward {
    // Both ends count as inside the range.
    int16_t from, to;
    std::span<const SceneLine> lines;
    // Called without a null test, so each row must name a function.
    void (*give)();
};
// SceneTrialReward tries each row and does not stop at a match, so the ranges must not overlap:
// two matching rows would both give and both speak. They must also leave no gap from 1 to
// kMostRewards. A count of 4 gives the accessory; 5 and above only set the visitor's flag again.
const Reward kRewards[] = {
    {1, 1, kRewardHome, RewardHomeVisitor},
    {2, 2, kRewardHeal, RewardHealItem},
    {3, 3, kRewardShy, RewardRosterEntry},
    {4, 4, kRewardAccessory, RewardAccessory},
    {5, 100, kRewardThanks, RewardHomeVisitor},
};
// Must equal the last row's `to`. With a higher cap, counts past that row would get the greeting
// and the closing with nothing between them.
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

// A room whose monsters come from the hook rather than the dispatcher. The flag is 0 while the
// ambush is still to come and 1 once it has been sprung.
struct Ambush {
    int16_t x, y, flag;
    int16_t types[3];  // into slots 5, 6, 7
};
// SceneVillainTalk clears the flags of entries 0 and 1 by index, so a third ambush would need its
// own line there to be armed again.
constexpr Ambush kAmbushes[] = {
    {7, 3, 69, {14, 15, 17}},
    {9, 3, 70, {12, 13, 16}},
};
constexpr int16_t kAmbushFirstSlot = 5;

// ---- the dispatcher ----

bool Entered(int16_t trigger) { return trigger == 0; }
// A negative trigger reports a cleared room, 0 an entry, and 5 or 6 the actor of that slot: the
// guide stands in slot 5 and the keeper in slot 6.
bool Cleared(int16_t trigger) { return trigger < 0; }
// Due on entry, not on touch. QueueGuideIntro raises the guide's flag, which ends this condition
// and opens the guide's other rules, as they all ask for that flag above 0.
bool GuideDue(int16_t trigger) { return trigger == 0 && Flag(kGuideFlag) < 1 && Flag(kEndingFlag) < 1; }
// Asks that the ending has not played, unlike the two conditions below. After the ending, touching
// the guide with fewer than ten keys matches no rule.
bool KeysMissing(int16_t trigger) {
    return trigger == 5 && Flag(kGuideFlag) > 0 && Flag(kEndingFlag) < 1 && Keys() < kKeysNeeded;
}
// Differs from KeysHeldByOther only in the leader, so with enough keys exactly one of the two
// holds. The ending's flag is not asked for, so the way to the deep row stays open to her
// afterwards.
bool KeysHeldByTia(int16_t trigger) {
    return trigger == 5 && Flag(kGuideFlag) > 0 && hensu::LeaderIndex == 1 && Keys() >= kKeysNeeded;
}
bool KeysHeldByOther(int16_t trigger) {
    return trigger == 5 && Flag(kGuideFlag) > 0 && hensu::LeaderIndex != 1 && Keys() >= kKeysNeeded;
}
// The first touch after the ending finds the flag at 1 and gets the invitation. QueueTrialInvite
// raises it to 2, so the next touch falls to TrialDue and starts the trial.
bool TrialOffered(int16_t trigger) { return trigger == 6 && Flag(kEndingFlag) == 1; }
bool TrialDue(int16_t trigger) { return trigger == 6 && Flag(kEndingFlag) > 1; }
// Asks for no flag: its rule belongs to (11, 2), where touching the keeper pays the reward on each
// visit.
bool KeeperTouched(int16_t trigger) { return trigger == 6; }

void QueueGuideIntro() {
    hensu::StoryFlags[kGuideFlag] = 1;
    SceneGuideIntro();
}
void QueueTrialInvite() {
    hensu::StoryFlags[kEndingFlag] = 2;
    SceneTrialInvite();
}

// The trigger is ignored, so the flag alone decides. The flag is a template argument because a
// rule holds a plain function pointer, which has no room for a value of its own.
template <int16_t F>
bool ArenaOpen(int16_t) {
    return Flag(F) == 0;
}
// Needs the flag that StartArena has set. In (1, 4), flag 124 at 0 starts the fight and becomes 1;
// the negative trigger then matches here, while a later entry with trigger 0 matches neither rule.
template <int16_t F>
bool ArenaWon(int16_t trigger) {
    return trigger < 0 && Flag(F) != 0;
}
// The flag goes up as the fight is queued, not when it is won. ArenaWon relies on this to tell the
// clear from the start.
template <int16_t F>
void StartArena() {
    hensu::StoryFlags[F] = 1;
    SceneArenaStart();
}
// One F serves both the condition and the scene, so a rule cannot test one flag and raise another.
// The clear rule for the same room must be given the same F.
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

// ---- the story's scenes ----

constexpr int16_t kStorySlotGuide = 5;  // the guide; in the villain's room the fighting villain
constexpr int16_t kStorySlotCast = 6;   // the villain as he talks
constexpr int16_t kVillainType = 18, kVillainCastType = 26;
constexpr size_t kArrivalX = 1, kArrivalY = 3;  // the deep row's arrival room
constexpr size_t kVillainX = 11, kVillainY = 3;
constexpr size_t kDeepRow = 3;
constexpr int16_t kDeepRowRooms = 11;

// The companion stands 50 pixels to the leader's left.
void CompanionAtLeadersLeft() {
    // Copies the leader's place once, as the scene is queued: a leader at x 300 puts the companion
    // at 250. Later moves of the leader are not followed.
    ActorX[4] = ActorX[1] - 50;
    ActorY[4] = ActorY[1];
}

// Who speaks: tia (style 1 unless said), the guide pels (style 2 unless
// said), the villain kbra, the system's notices.
constexpr SceneLine Tia(const char* text, int16_t style = 1, const char* face = "tiaF5") {
    return MapFrame::Say1(style, face, text);
}
constexpr SceneLine Pels(const char* text, int16_t style = 2) { return MapFrame::Say1(style, "elsF2", text); }
constexpr SceneLine Kbra(const char* text, const char* face = "braF1") { return MapFrame::Say1(2, face, text); }
constexpr SceneLine Notice(const char* text) { return MapFrame::Say1(2, "damF1", text); }
constexpr const char* kRunOn = "D";  // a face shown, the next command at once

using MapFrame::CloseWindow;
using MapFrame::CompanionMotion;
using MapFrame::FadeIn;
using MapFrame::FadeOut;
using MapFrame::Faces;
using MapFrame::LeaderFaces;
using MapFrame::Leaves;
using MapFrame::Motion;
using MapFrame::MoveTo;
using MapFrame::Music;

constexpr SceneLine kGuideIntro[] = {
    FadeIn(),
    LeaderMotion("tiaTOKU1"),
    Motion(kStorySlotGuide, "pelssta1"),
    Tia(kRunOn),
    LeaderFaces(0),
    CloseWindow(1),
    WaitFrames(60),
    Tia("PE　……ここは？"),
    Pels("PE　ようこそ、夢の主よ。E　ここは魔の神殿の入り口です。"),
    LeaderFaces(1),
    Pels("PE　この神殿は、遠い昔にE　封じられた場所なのです。"),
    Pels("PE　封印の奥には、E　この夢を生んだものが眠っています。"),
    Pels("PE　その封印を解かなければ、E　あなたは先へ進めません。"),
    Pels("PE　そして、この夢からもE　目覚めることはできないでしょう。"),
    CloseWindow(1),
    WaitFrames(90),
    Pels("PE　神殿の中には、E　10個の鍵が隠されています。"),
    Pels("PE　鍵が揃えば、E　神殿の深部への道が開きます。"),
    Pels("PE　どうか鍵を集めて、E　ここへ持ってきて下さい。"),
    CloseWindow(1),
    WaitFrames(60),
    LeaderFaces(0),
    WaitFrames(30),
    Tia("PE　（10個の鍵……。E　　この奥に、何があるんだろう。）"),
    Tia("PE　（行くしかないよね。）"),
    CompanionMotion("comB1"),
    Notice("PE　魔の神殿と外部の往来はリターンリングとワープリングでのみE　可能です。"),
    Notice("PE　しばらくの間、E　魔の神殿にはティアしか入ることができません。"),
};

// Each row is tied to tia, so with another leader the rule still matches but the scene says
// nothing.
constexpr SceneLine kKeysReminder[] = {
    Only(LeaderIs<1>, LeaderMotion("tiaTOKU1")),
    Only(LeaderIs<1>, Pels("PE　まずは鍵を10個揃えて下さい。")),
    Only(LeaderIs<1>, LeaderMotion("tiacom1")),
};

constexpr SceneLine kKeysDelivered[] = {
    Pels("PE　……鍵が、揃ったようですね。"),
    LeaderMotion("tiaTOKU1"),
    Tia("PE　うん。E　ほら、ちゃんと10個あるよ。"),
    Pels("PE　ありがとうございます。E　では、神殿の深部へお送りします。"),
    Tia("PE　ねえ、ひとつ聞いてもいい？"),
    Tia("PE　この夢って……E　わたしの心を映しているの？"),
    Pels("PE　夢は、見る人の心からE　生まれるものです。"),
    Pels("PE　けれど、この夢を見ているのはE　あなただけではありません。"),
    Pels("PE　その答えは、E　深部で確かめて下さい。"),
    CloseWindow(1),
    WaitFrames(90),
    Motion(kStorySlotGuide, "pelsend1"),
    FadeOut(),
    WaitFrames(60),
    {226, 0},  // to the deep row's (1, 3)
};

constexpr SceneLine kKeysRefused[] = {
    Pels("PE　ここから先へは、E　夢の主しか進めません。"),
};

// The styles are swapped against the defaults of Tia and Pels: here she speaks on 2 and the guide
// on 1. A new line must pass its style, or it falls back to the other speaker's.
constexpr SceneLine kGuideFarewell[] = {
    FadeIn(),
    LeaderMotion("tiaTOKU1"),
    Motion(kStorySlotGuide, "pelssta1"),
    Tia(kRunOn, 2),
    LeaderFaces(1),
    Pels(kRunOn, 1),
    LeaderMotion("tiaTOKU1"),
    Pels("PE　ここから先どうなるかは、E　わたしたち次第です。", 1),
    Faces(1, 0),
    Tia("PE　わたしたち……？", 2),
    Pels("PE　この夢を見ているのは、E　もう一人いるのです。", 1),
    Tia("PE　もう一人……。", 2),
    Tia("PE　まさか……E　あの人なの？", 2, "tiaF1b"),
    CloseWindow(1),
    WaitFrames(60),
    Pels("PE　これ以上は、E　わたしの口からは言えません。", 1),
    Pels("PE　どうか、", 1),
    Motion(kStorySlotGuide, "pelsend1"),
    Pels("PE　お気をつけて……。", 1),
    Tia("PE　うん……E　ありがとう。", 2),
    Leaves(kStorySlotGuide),
    CloseWindow(1),
    WaitFrames(90),
    Faces(1, 1),
    Tia("PE　……行こう。", 2),
    Tia("PE　この先で、E　全部確かめてみせる。", 2, "tiaF1b"),
};

// Two actors play the villain. The fighter in slot 5 waits at (10, 10) while slot 6 talks at (500,
// 340). At the end slot 6 leaves and slot 5 moves to that same point, so the two positions must
// stay equal for the change to pass as one figure.
constexpr SceneLine kVillainTalk[] = {
    MoveTo(1, 200, 340),
    MoveTo(4, 250, 250),
    MoveTo(kStorySlotGuide, 10, 10),  // the fighting villain out of sight
    MoveTo(kStorySlotCast, 500, 340),
    WaitFrames(90),
    Faces(kStorySlotCast, 1),
    Kbra("PE　よく来たな、ティア。"),
    Motion(1, "tiaTOKU1"),
    Tia("PE　あなたは……！"),
    Kbra("PE　久しいな。E　覚えていてくれたとは光栄だ。"),
    Kbra("PE　この夢は、E　わたしが見せているものだ。"),
    Kbra("PE　お前がここまで来ることも、E　すべて分かっていた。"),
    Tia("PE　どうして……E　どうしてこんなことをするの！", 1, "tiaF1b"),
    Tia("PE　みんなを巻き込んで、E　何が楽しいの！", 1, "tiaF1b"),
    Tia("PE　わたしは、E　あなたを許さない！", 1, "tiaF1b"),
    Tia("PE　この夢は、E　ここで終わらせる！", 1, "tiaF1b"),
    CloseWindow(1),
    WaitFrames(60),
    Kbra("PE　ふ……E　変わらんな、お前は。"),
    Kbra("PE　ならば、E　その力を見せてみろ。"),
    Kbra("PE　この夢の終わりをE　決めるのは、力だけだ。", "braF3"),
    LeaderMotion("tiacom1"),
    Music("boss"),
    Tia("PE　望むところよ。"),
    Tia("PE　わたしは、E　一人じゃない。"),
    Tia("PE　行くよ！"),
    CloseWindow(1),
    WaitFrames(60),
    Kbra("PE　来い！"),
    Kbra("PE　すべてを懸けてな！", "braF3"),
    {25},  // the room locked, the banner
    Motion(kStorySlotCast, "kbracom1"),
    WaitFrames(10),
    Leaves(kStorySlotCast),
    MoveTo(kStorySlotGuide, 500, 340),
};

constexpr SceneLine kFinale[] = {
    MapFrame::MusicDown(1000),
    WaitFrames(240),
    Music("se-non"),
    FadeOut(),
    WaitFrames(150),
    {222, 1},  // the final recollection, entered
};

// Placed by SceneGuideFarewell itself. The hook's table has no row for (1, 3), so entering that
// room does not bring the guide through the hook.
constexpr PlacementRow kFarewellGuide = {1, 3, nullptr, kStorySlotGuide, kGuideType, 450, 280, 1, 0};
constexpr PlacementRow kVillainCast = {11, 3, nullptr, kStorySlotCast, kVillainCastType, 500, 340, MapFrame::kKeepPlaced, 0};

}  // namespace

// ---- the arena and trial scenes ----

void SceneArenaStart() {
    // Slot 5 is put on the ground as the scene is queued, before its first row plays. The arenas
    // come here through StartArena and the ambushes through RoomEnterHook.
    ActorHeight[5] = 0;
    ActorJumpOffset[5] = 0;
    MapFrame::SceneWriter w;
    w.Add(kArenaStartFirst);
    // The motion's name starts with the key of whoever is in slot 1, so it is built at run time
    // and cannot stand in the constexpr tables around it.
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
    // The grid counts from 1 and is indexed column first. Rows 1 and 2 with columns 1 to 11 make
    // 22 rooms, reset before each trial.
    for (int16_t y = 1; y <= kTrialRows; ++y)
        for (int16_t x = 1; x <= kTrialColumns; ++x)
            modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)].RespawnTimer = 0;
    MapFrame::WriteScene(kTrialStart);
}

void SceneTrialReward() {
    int16_t& count = hensu::StoryFlags[kRewardsFlag];
    // Raised before the rows are searched, so the first reward sees 1. At 100 the sum is 101 and
    // is cut back to 100, which keeps the last row matching however often the trial is won.
    count = std::min<int16_t>(static_cast<int16_t>(count + 1), kMostRewards);
    MapFrame::SceneWriter w;
    w.Add(kRewardGreeting);
    for (const Reward& r : kRewards)
        if (count >= r.from && count <= r.to) {
            // Takes effect while the scene is still being written, so the reward is already given
            // when the keeper's first line appears.
            r.give();
            w.Add(r.lines);
        }
    w.Add(kRewardClosing);
    w.End();
}

// ---- the story scenes ----

void SceneGuideIntro() {
    ActorTable[kStorySlotGuide].Facing = 0;
    ActorTable[4].Facing = 1;
    CompanionAtLeadersLeft();
    MapFrame::SceneWriter w;
    w.Add(kGuideIntro);
    w.Add(7, 0, LeaderMotionName("comB1"), 0, 0, "");
    w.End();
}

void SceneKeysReminder() { MapFrame::WriteScene(kKeysReminder); }

void SceneKeysDelivered() {
    // Arms the room the scene leads to, so that the farewell plays on arrival. SceneGuideFarewell
    // disarms it again, and each new delivery arms it anew.
    modMAP::RoomGrid[kArrivalX][kArrivalY].AutoEvent = 1;
    MapFrame::WriteScene(kKeysDelivered);
}

void SceneKeysRefused() { MapFrame::WriteScene(kKeysRefused); }

void SceneGuideFarewell() {
    // Covers x 1 to 11 of row 3, the villain's room included.
    for (int16_t x = 1; x <= kDeepRowRooms; ++x)
        modMAP::RoomGrid[static_cast<size_t>(x)][kDeepRow].RespawnTimer = 0;
    modMAP::RoomGrid[kArrivalX][kArrivalY].AutoEvent = 0;
    modMAP::RoomRecord& villain = modMAP::RoomGrid[kVillainX][kVillainY];
    // The two settings serve the two rules of (11, 3): the automatic event brings the talk on
    // entry, the clear event the finale once the villain falls. Without the second, the fight
    // would end with no scene.
    villain.AutoEvent = 1;
    villain.ClearEvent = 1;
    MapFrame::PlaceRow(kFarewellGuide);
    ActorTable[4].Facing = 0;
    CompanionAtLeadersLeft();
    MapFrame::SceneWriter w;
    w.Add(kGuideFarewell);
    w.Add(7, 0, LeaderMotionName("com1"), 0, 0, "");
    w.End();
}

void SceneVillainTalk() {
    // RoomEnterHook skips an ambush whose flag is not 0, so this makes both rooms spring theirs
    // again on the next visit.
    hensu::StoryFlags[kAmbushes[0].flag] = 0;
    hensu::StoryFlags[kAmbushes[1].flag] = 0;
    MapFrame::PlaceRow(kVillainCast);
    // The constant is named for the guide, but in this room slot 5 holds the fighter. He is
    // spawned before the talk begins, which is why the scene's opening rows move him out of sight.
    SenM::SpawnMonster(kStorySlotGuide, kVillainType);
    ActorHeight[kStorySlotGuide] = 0;
    ActorTable[1].Facing = 1;
    ActorTable[4].Facing = 0;
    ActorTable[kStorySlotCast].Facing = 0;
    MapFrame::SceneWriter w;
    w.Add(kVillainTalk);
    w.Add(7, 0, LeaderMotionName("comB1"), 0, 0, "");
    w.Add(MapFrame::CompanionMotion("comB1"));
    w.End();
}

void SceneFinale() { MapFrame::WriteScene(kFinale); }

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

// Placements come first, then the ambush if the current room has one. At most one entry can match,
// as the two rooms differ.
void RoomEnterHook() {
    MapFrame::PlaceByRows(kPlacements);
    for (const Ambush& a : kAmbushes) {
        if (modMAP::RoomX != a.x || modMAP::RoomY != a.y || Flag(a.flag) != 0) continue;
        // The bound must match the length of `types`. In (7, 3), types 14, 15 and 17 go into slots
        // 5, 6 and 7.
        for (int16_t i = 0; i < 3; ++i) {
            const int16_t slot = static_cast<int16_t>(kAmbushFirstSlot + i);
            SenM::SpawnMonster(slot, a.types[i]);
            ActorHeight[slot] = 0;
        }
        // Set as the ambush starts, whatever its outcome, so coming back finds the room quiet
        // until SceneVillainTalk clears the flag.
        hensu::StoryFlags[static_cast<size_t>(a.flag)] = 1;
        // kRules has no row for the ambush rooms, so the hook writes the scene itself and then
        // starts it. The scene must be written before the start, or there would be nothing of this
        // fight to play.
        SceneArenaStart();
        modMAP::StartMapEvent();
    }
}

}  // namespace dataMAP_MA
