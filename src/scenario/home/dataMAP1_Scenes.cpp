// The scene shape of the home forest and the scenes of the rest house that
// serve the party: the welcome, the pets' reactions, the healer and the
// answers to her offer, and pam's service, refill and cheer.
#include <cstdio>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/home/dataMAP1_Story.h"
#include "screens/modCASTSET.h"

namespace dataMAP1 {

using namespace ActorSlots;

// ---- the supplies of the story's scenes ----

void story::AddOwned(int16_t& owned, int16_t pieces) { owned = vb::CIntHeld(static_cast<double>(owned) + pieces); }

// Applies the rows in table order and writes straight into the shared item table. Each row's class
// and number are used as indexes without a check, so every row must name an existing entry. With 7
// pieces held, an added row of 10 leaves 17, while an outright row of 10 leaves 10.
void story::GiveSupplies(std::span<const Supply> supplies) {
    for (const Supply& s : supplies) {
        // A reference, so both branches below change the table's own count and nothing has to be
        // written back.
        int16_t& owned = DATAWEPITEM::WeaponTable[static_cast<size_t>(s.cls)][static_cast<size_t>(s.number)].Owned;
        // Outright rows suit items whose count must not depend on what was held before. A staff
        // set to 1 stays at 1 however often the row is applied; added twice it would be 2, and
        // Carries, which asks for exactly 1, would drop its hint.
        if (s.outright)
            owned = s.count;
        else
            AddOwned(owned, s.count);
    }
}

namespace {

// Conditions for the Only rows below. The tables are built at compile time, before there is a
// leader, so a row takes the function itself and not its answer.
constexpr auto TiaLeads = LeaderIs<1>;
constexpr auto MorLeads = LeaderIs<2>;
constexpr auto RilLeads = LeaderIs<5>;

// The healing item the party carries.
int16_t& HealingItems() { return DATAWEPITEM::WeaponTable[15][1].Owned; }
// A level to set, not an amount to add: 3 pieces become 10, and 14 would become 10 as well. The
// welcome and the refill share it.
constexpr int16_t kHealingRefill = 10;

// ---- the welcome ----

// pam speaks in the bottom window with her face at its right, tia in the top
// window with hers at its left.
constexpr SceneLine Pam(const char* text) { return Say1(kFaceRight, "pamF1", text); }
// The face is a parameter here because tia's expression changes from line to line, while pam keeps
// one face throughout. The two use different windows, which is why the scene closes both 1 and 2
// before its pause.
constexpr SceneLine Tia(const char* face, const char* text) { return Say2(kFaceLeft, face, text); }

// Apart from row 2, nothing here asks who leads: tia's faces and the closing motion are fixed, so
// the scene belongs to her. Rows 46, 50 and 60 move the companion, which must therefore stand in
// its slot before the scene is written. The chapter changes at row 59, after the last spoken line,
// with only two motions behind it.
constexpr SceneLine kWelcome[] = {
    Pam("PE　あら、珍しい。旅の方かしら？E　ようこそ、安らぎの家へ。"),                      // 1
    Only(TiaLeads, LeaderMotion("tiaTOKU1")),                                             // 2
    Tia("tiaF4", "PE　安らぎの家……？E　ここは、どこなの？"),                               // 3
    Pam("PE　ここは安らぎの森の休み処。E　森を行く人のための家よ。"),                         // 4
    Tia("tiaF5", "PE　休み処……。"),                                                       // 5
    Pam("PE　疲れた人を休ませたり、E　お薬や品物を分けてあげたりE　しているの。"),             // 6
    Tia("tiaF5b", "PE　わたし、探しているものがあるの。"),                                  // 7
    Pam("PE　あら、何を探しているの？"),                                                   // 8
    Tia("tiaF4b", "PE　……分からない。E　でも、見つけなくちゃいけないE　気がするの。"),        // 9
    Pam("PE　ぷっ……あははははっ！"),                                                     // 10
    Pam("E　分からないものを探しているの？"),                                              // 11
    Tia("tiaF4", "PE　わ、笑わないでよ……。"),                                             // 12
    Pam("PE　ごめんなさいね。E　でも、不思議な人。"),                                       // 13
    Tia("tiaF5", "PE　不思議……かな。"),                                                   // 14
    Pam("E　言葉づかいは上品なのに、E　言っていることはおかしいんだもの。"),                  // 15
    Tia("tiaF5b", "PE　……。"),                                                           // 16
    Pam("PE　どこから来たの？"),                                                           // 17
    Tia("tiaF4", "PE　それも、よく覚えていないの。"),                                       // 18
    Pam("PE　そう……。E　困ったわね。"),                                                   // 19
    Tia("tiaF4b", "PE　ごめんなさい。E　怪しいよね、わたし。"),                              // 20
    Pam("PE　ううん。E　あなたの目を見れば分かるわ。"),                                     // 21
    Tia("tiaF5", "PE　え？"),                                                             // 22
    Pam("PE　あなたはきっと、いい人よ。"),                                                 // 23
    CloseWindow(1),                                                                       // 24
    CloseWindow(2),                                                                       // 25
    WaitFrames(90),                                                                       // 26
    Pam("PE　ねえ、ひとつお願いをE　聞いてもらえないかしら。"),                               // 27
    Pam("E　困ったことが起きてしまって。"),                                                 // 28
    Tia("tiaF4", "PE　お願い？"),                                                         // 29
    Pam("PE　うちには四匹のペットがいるの。E　そのうちの猫が何かにおびえて、E　逃げ出してしまったのよ。"),  // 30
    Tia("tiaF4", "PE　猫が……。"),                                                        // 31
    Pam("PE　いつもなら手を貸してくれるE　常連さんが二人いるんだけど……。"),                  // 32
    Pam("PE　あいにく、二人とも出かけているの。"),                                         // 33
    Pam("E　わたし一人じゃ、森には入れなくて。"),                                           // 34
    Tia("tiaF4", "PE　わたしでよければ、探してみる。"),                                     // 35
    Pam("PE　本当？　ありがとう！"),                                                       // 36
    Tia("tiaF4", "PE　猫は、どこに行ったの？"),                                             // 37
    Pam("PE　あの子は、近くの森をE　散歩するのが好きなの。"),                                // 38
    Pam("PE　きっと森のどこかにいるわ。"),                                                 // 39
    Pam("E　森には魔物も出るから、気をつけて。"),                                           // 40
    Tia("tiaF4", "PE　うん、分かった。"),                                                   // 41
    Pam("PE　見つけたら、連れて帰ってきてね。"),                                           // 42
    Tia("tiaF4", "PE　まかせて。"),                                                       // 43
    Pam("PE　頼もしいわね。"),                                                             // 44
    Tia("tiaF4", "PE　それじゃあ、行ってくるね。"),                                         // 45
    CompanionMotion("com1"),                                                              // 46
    Pam("PE　あら？"),                                                                     // 47
    Pam("E　この子、あなたについて行きたいみたい。"),                                       // 48
    Pam("E　すっかりなついちゃったのね。"),                                                 // 49
    CompanionMotion("com1"),                                                              // 50
    Pam("PE　ねえ、この子を連れて行って。"),                                                // 51
    Pam("PE　鼻がきくから、きっと役に立つわ。"),                                           // 52
    Pam("E　それから、このお薬も持って行って。"),                                           // 53
    Tia("tiaF4", "PE　ありがとう。"),                                                     // 54
    Pam("PE　危なくなったら、無理をしないでE　ここに戻ってくるのよ。"),                      // 55
    Pam("PE　いつでも待っているから。"),                                                   // 56
    Pam("E　気をつけて行ってらっしゃい。"),                                                 // 57
    Tia("tiaF4", "PE　うん。行ってきます！"),                                               // 58
    {16, 1, "", 4},                                                                       // 59: chapter 4
    CompanionMotion("com1"),                                                              // 60
    LeaderMotion("tiacom1"),                                                              // 61
};

// ---- the healer ----

bool LeaderNeedsCare() {
    // One of the three is enough. HP of 99 out of 100 already counts, and a leader at full HP
    // still qualifies while poisoned or in darkness. Both flags must be exactly 1.
    return PoisonFlag[1] == 1 || ActorTable[1].Hp < ActorTable[1].MaxHp || DarknessFlag[1] == 1;
}
// Only takes a single condition, so the need for care and the leader are joined in one function.
// This and the next exist for tia and ril alone, the two leaders given a motion here; the others
// are offered care without one.
bool LeaderNeedsCareTia() { return LeaderNeedsCare() && TiaLeads(); }
bool LeaderNeedsCareRil() { return LeaderNeedsCare() && RilLeads(); }

// las speaks in the same window and on the same side as pam in the welcome; the two are told apart
// by the face.
constexpr SceneLine Las(const char* text) { return Say1(kFaceRight, "lasF1", text); }

// The greeting is unconditional; command 29 and the offer share one condition, so they appear
// together or not at all. Tia hurt gets five rows: greeting, motion, 29, offer, closing motion.
// Tia in full health gets two, the greeting and the closing motion. Mor hurt gets three: greeting,
// 29, offer.
constexpr SceneLine kHealer[] = {
    Las("PE　おかえりなさい。E　ご無事でなによりです。"),
    Only(LeaderNeedsCareTia, LeaderMotion("tiaTOKU1")),
    Only(LeaderNeedsCareRil, LeaderMotion("rilTOKU1")),
    Only(LeaderNeedsCare, {29}),
    Only(LeaderNeedsCare, Las("PE　お怪我をされていますね。E　手当てをいたしましょうか？")),
    Only(TiaLeads, LeaderMotion("tiacom1")),
    Only(RilLeads, LeaderMotion("rilcom1")),
};

// ---- pam's service ----

constexpr SceneLine PamLeft(const char* text) { return Say1(kFaceLeft, "pamF1", text); }

// The exact opposite of CueSet, so pam's service shows one of her two questions and never both.
// Any value other than 0 counts as set.
bool CueClear() { return PamCuePending == 0; }
bool CueSet() { return PamCuePending != 0; }

// Carrying a staff (class 17) is holding exactly one.
template <int16_t Number>
bool Carries() {
    // The number is a template argument so that each staff yields a function without parameters,
    // the form Only accepts. The class and number match the table: the ground staff given in
    // chapter 5 is class 17, number 4, and is tested by Carries<4>.
    return DATAWEPITEM::WeaponTable[17][Number].Owned == 1;
}

// The staff rows are independent, so two staffs carried bring both hints, and the dark staff alone
// brings two lines. With tia leading, the cue clear and only the ground staff carried, seven rows
// are written: greeting, motion, 28, first question, ground hint, farewell, motion. With the cue
// set there are six, since the greeting drops out and the second question replaces the first.
constexpr SceneLine kService[] = {
    Only(CueClear, PamLeft("PE　おかえりなさい。E　ゆっくりしていってね。")),
    Only(TiaLeads, LeaderMotion("tiaTOKU1")),
    {28},
    Only(CueClear, PamLeft("PE　今日は何が必要かしら？")),
    Only(CueSet, PamLeft("PE　ほかに何か用はある？")),
    // the hints of the staffs carried: ground, fire, water, wind, light, dark
    Only(Carries<4>, PamLeft("PE　地の神殿は、南西の森をE　抜けた先にあるそうよ。")),
    Only(Carries<1>, PamLeft("PE　炎の神殿は、南東の森をE　抜けた先にあるそうよ。")),
    Only(Carries<2>, PamLeft("PE　水の神殿は、北西の森をE　抜けた先にあるそうよ。")),
    Only(Carries<3>, PamLeft("PE　風の神殿は、北東の森をE　抜けた先にあるそうよ。")),
    Only(Carries<5>, PamLeft("PE　光の神殿は、北西の森をE　抜けた先にあるそうよ。")),
    Only(Carries<6>, PamLeft("PE　闇の神殿は、魔法の森というE　暗い森の先にあるそうよ。")),
    Only(Carries<6>, PamLeft("PE　魔法の森は、入るたびにE　形を変えるというから気をつけて。")),
    PamLeft("PE　気をつけて行ってらっしゃい。"),
    Only(TiaLeads, LeaderMotion("tiakam1")),
};

// pam's gift: her face of the fluster at the left, mor's at the right.
constexpr SceneLine PamShy(const char* text) { return Say1(kFaceLeft, "pamF5", text); }
constexpr SceneLine Mor(const char* text) { return Say1(kFaceRight, "morF1", text); }

// This takes the place of the whole service. It holds no command 28 and no question, so the visit
// on which the gloves are given offers nothing else; the next one goes to kService.
constexpr SceneLine kGift[] = {
    PamShy("PE　モ、モ、モリさん……！"),
    Mor("PE　ん？　どうかしたのか、パム。"),
    PamShy("PE　あの、その……E　これ、受け取ってほしいの。"),
    Mor("PE　これは……手袋か？"),
    PamShy("PE　お願い、もらってちょうだい！"),
    Mor("PE　あ、ああ……。E　ありがとう、大事に使うよ。"),
};

// The gloves pam hands to mor.
constexpr int kGloveClass = 2, kGloveNumber = 8;
// Flag 68 records that the gloves were given and is set by ScenePamService, which keeps the gift
// to one time. Flag 73 only has to have reached 1, so higher values pass too. While another member
// leads, the gift stays due and waits for mor.
bool GiftDue() { return hensu::StoryFlags[68] == 0 && hensu::StoryFlags[73] >= 1 && MorLeads(); }

// ---- pam's refill and cheer ----

constexpr SceneLine kRefill[] = {
    PamLeft("PE　おかえりなさい。無事だった？"),
    Only(TiaLeads, LeaderMotion("tiaTOKU1")),
    PamLeft("E　お薬が減っているわね。これをどうぞ。"),
    PamLeft("E　がんばってね。"),
    LeaderMotion("tiakam1"),
};

// No row depends on the leader, so the same two lines are spoken whoever leads.
constexpr SceneLine kCheer[] = {
    PamLeft("PE　がんばってね。"),
    PamLeft("E　魔物を倒したら、E　ワンちゃんの後について行ってね。"),
};

}  // namespace

// Plays the touched actor's own motion, its name built from the actor's key: "znek" gives
// "znekcom1". A pet placed here therefore needs a motion with that ending under its key.
void ScenePetReaction(int16_t& slot) {
    SceneWriter w;
    // The test has to come before the table is read: a negative slot cast to size_t would turn
    // into a huge index.
    if (slot >= 0 && slot < kSlotCount) {
        w.Add(32, slot, ActorTable[static_cast<size_t>(slot)].Key + "com1", slot, 0, "");
    } else {
        std::fprintf(stderr, "pet reaction: slot %d is outside the actor slots; nothing plays\n", slot);
    }
    // Outside the branch on purpose: a bad slot still ends its scene, only with no rows in it,
    // instead of leaving the writer unfinished.
    w.End();
}

// Moves the dog from slot 6 to slot 4 in a fixed order: choice of companion, its stats and
// pictures, position, ground, height, motion. The scene is written after that because its rows
// move the companion.
void SceneRestHouseWelcome() {
    // The dog leaves the room's actors and joins the party where it stood.
    ActorTable[6].State = 0;
    ActorTable[4].State = 1;
    // Set ahead of the three calls below. They take no argument, so the choice of companion has to
    // be in the shared state before they run.
    hensu::CompanionIndex = 1;
    modCASTSET::ApplyCompanionStats();
    modCASTSET::LoadCompanionPortraits();
    modCASTSET::LoadCompanionWeaponPicture();
    // Slot 6 was only switched off by its State; its coordinates are still there to copy. Both
    // must be in slot 4 before the ground check, which is told nothing but the slot.
    ActorX[4] = ActorX[6];
    ActorY[4] = ActorY[6];
    modMOVE::CheckGroundContact(4);
    // Height is the ground value with its sign turned, so a ground of 120 gives a height of -120.
    // It reads ActorGround[4], so it has to follow the ground check; earlier it would use the
    // value left from before the move.
    ActorHeight[4] = -static_cast<float>(ActorGround[4]);
    FILELOAD::LoadSkillScript(4, "zinukam1");
    ActorTable[4].Facing = 1;

    WriteScene(kWelcome);
    HealingItems() = kHealingRefill;  // the medicine
}

// Slot 6 is las here, though it held the dog in the welcome: a slot number means something only
// within its own scene. Her motion is loaded first and State 5 set after it, the same pair of
// steps both answers use.
void SceneHealerWelcome() {
    FILELOAD::LoadSkillScript(6, "plaskam2");
    ActorTable[6].State = 5;
    WriteScene(kHealer);
}

// Starts the leader's waiting motion and las's healing motion, and changes no HP, poison or
// darkness value itself. Unlike the answers about the leader, it writes no closing scene, so it
// has to reset the talk's state by hand at its end.
void AnswerHealYes() {
    ++AnswerHealYesCalls;
    FILELOAD::LoadSkillScript(1, ActorTable[1].Key + "wait1");
    acKYOTU::ActionState = "ATKPOSE";
    FILELOAD::LoadSkillScript(6, "plaswazH1");
    ActorTable[6].State = 5;
    // The talk ends here, as its end mark would end it; the decide key that
    // chose the row acts again only once it is let go.
    hensu::TalkMode = 0;
    hensu::FieldState = 0;
    hensu::ConfirmLatch = 1;
}

// The counterpart of AnswerHealYes: las gets another motion and ActionState is emptied instead of
// set to the pose. TalkMode, FieldState and ConfirmLatch are left as they are, so the talk is not
// ended from here.
void AnswerHealNo() {
    ++AnswerHealNoCalls;
    FILELOAD::LoadSkillScript(6, "plascomE2");
    ActorTable[6].State = 5;
    acKYOTU::ActionState = "";
}

// The gift goes before the service and returns early, so one visit writes one scene, never both.
// Flag 68 is set in the same call, which makes GiftDue false from the next visit on.
void ScenePamService() {
    if (GiftDue()) {
        hensu::StoryFlags[68] = 1;
        // A count already at its top stays there rather than ending the
        // game; the gift is given all the same.
        story::AddOwned(DATAWEPITEM::WeaponTable[kGloveClass][kGloveNumber].Owned, 1);
        WriteScene(kGift);
        return;
    }
    WriteScene(kService);
}

// The count is set in the same call that writes the scene and is not looked at first, so the
// choice between refill and cheer has to be made before this is called.
void ScenePamRefill() {
    WriteScene(kRefill);
    HealingItems() = kHealingRefill;
}

void ScenePamCheer() { WriteScene(kCheer); }

}  // namespace dataMAP1
