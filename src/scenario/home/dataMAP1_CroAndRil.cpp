// The rest house in chapter 7: cro is noticed, brings the fire staff and a
// better salve and joins; ril is overheard selling pam a staff, caught, and
// talked into returning the water staff and joining. Both become characters
// for sale; ril's scene opens chapter 8.
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/home/dataMAP1_Story.h"

namespace dataMAP1 {

namespace {

using namespace story;

// These name conditions, not answers. The scene tables are constexpr, so no leader is known when
// they are built, and each Only line carries its condition along until the scene is queued. The
// numbers are the member numbers, 1 tia to 5 ril, which SwapCandidate uses too. A leader with no
// Only line in a block adds nothing there: mor has no closing motion in block D of cro's offer.
constexpr auto TiaLeads = LeaderIs<1>;
constexpr auto MorLeads = LeaderIs<2>;
constexpr auto CroLeads = LeaderIs<3>;
constexpr auto LivLeads = LeaderIs<4>;
constexpr auto RilLeads = LeaderIs<5>;

// Actor slots in the room, not member numbers: cro is member 3 in slot 9, ril member 5 in slot 7.
// The scene commands address an actor by slot alone, so these must match where the people have
// been placed. A slot also belongs to a person only for a time, since the chapter 8 scene puts mor
// in slot 7 after ril has left it. The same numbers arrive in MapEvent as the touch triggers 9 and
// 7.
constexpr int16_t kCroSlot = 9, kRilSlot = 7;

// ---- a visitor noticed ----

constexpr SceneLine kVisitorNoticed[] = {
    Only(TiaLeads, Say1(L, "tiaF4", "PE　あら、また誰か来ているみたい。")),
    Only(MorLeads, Say1(L, "morF1", "PE　誰かいるな。E　客か？")),
    Only(CroLeads, Say1(L, "croF1", "PE　……どうしてわたしがE　あそこに立っているのかしら。")),
    Only(LivLeads, Say1(L, "livF1", "PE　お、誰かいるぞ。E　お客さんか？")),
    Only(RilLeads, Say1(L, "rilF1", "PE　あれ、誰かいるじゃん。")),
};

// ---- cro offers her help ----

// The leader's lines and motions by who leads: blocks A (back home), B (what
// happened), C (the answer), D (the closing motion).
constexpr SceneLine kCroOffersHelp[] = {
    FadeOut(),                                                                       // 1
    WaitFrames(60),                                                                  // 2
    MoveTo(kLeaderSlot, 455, 350),                                                   // 3
    MoveTo(kCroSlot, 555, 335),                                                      // 4
    Faces(kCroSlot, 0),                                                              // 5
    Faces(kPamSlot, 0),                                                              // 6
    LeaderFaces(1),                                                                  // 7
    FadeIn(),                                                                        // 8
    // A
    Only(TiaLeads, Say2(L, "tiaF4", "PE　ただいま、パムさん。")),                      // 9
    Only(TiaLeads, LeaderMotion("tiaTOKU1")),                                        // 10
    Only(MorLeads, Say2(L, "morF2", "PE　今、戻った。")),
    Only(CroLeads, Say2(L, "croF1", "PE　戻ったわ。")),
    Only(LivLeads, Say2(L, "livF1", "PE　ただいまっと。")),
    Only(RilLeads, Say2(L, "rilF1", "PE　ふう、なんとかE　帰ってこれたよ。")),
    Only(RilLeads, LeaderMotion("rilTOKU1")),
    ForcedMotion(kCroSlot, "pcrokam2"),                                              // 11
    Say1(L, "pamF1", "PE　おかえりなさい。E　ちょうどいいところに来たわ。"),              // 12
    // B
    Only(TiaLeads, Say2(L, "tiaF4", "PE　どうしたの？")),                              // 13
    Only(MorLeads, Say2(L, "morF2", "PE　何かあったのか？")),
    Only(CroLeads, Say2(L, "croF1", "PE　何かあったの？")),
    Only(LivLeads, Say2(L, "livF1", "PE　どうかしたのかい？")),
    Only(RilLeads, Say2(L, "rilF1", "PE　なになに、どうしたの？")),
    Say1(L, "pamF1", "PE　この方が、神殿の杖をE　見つけてくれたの。"),                   // 14
    Say1(L, "pamF1", "E　炎の神殿の杖よ。"),                                          // 15
    Say2(L, "croF2", "PE　近くの森で拾ったの。E　杖を神殿に戻していると聞いてね。"),      // 16
    Say2(L, "croF2", "PE　神殿には興味があるし、E　戦いの心得もあるわ。E　わたしにも手伝わせてくれない？"),  // 17
    Say1(L, "pamF1", "PE　まあ、喜んで！"),                                           // 18
    // C
    Only(TiaLeads, Say2(L, "tiaF4", "PE　ありがとう。E　とても心強いよ。")),             // 19
    Only(MorLeads, Say2(L, "morF2", "PE　ありがたい。E　大いに助かるよ。")),
    Only(CroLeads, Say2(L, "croF1", "PE　ふん。")),
    Only(LivLeads, Say2(L, "livF1", "PE　ありがとう、E　本当に助かるよ。")),
    Only(LivLeads, Shake(10)),
    Only(LivLeads, Say2(L, "livF4", "PE　それにしても、E　大人のお姉さんって感じだねえ。")),
    Only(LivLeads, Shake(10)),
    Only(LivLeads, Motion(kPamSlot, "pamcomO")),
    Only(LivLeads, Say1(L, "pamF4", "PE　リブさん！")),
    Only(LivLeads, Shake(10)),
    Only(LivLeads, Say2(L, "livF4", "PE　うっしっし。")),
    Only(RilLeads, Say2(L, "rilF1", "PE　へえ、頼もしいじゃん。")),
    Only(RilLeads, Say2(L, "rilF1", "E　いっそ、あたしの代わりにE　行ってくれないかな。")),
    Only(RilLeads, Say2(L, "rilF1", "PE　もしかして、神殿のE　お宝が目当てだったりして？")),
    Only(RilLeads, Say1(L, "pamF1", "PE　みんながリルさんみたいにE　欲張りなわけじゃないのよ。")),
    Only(RilLeads, Say2(L, "rilF1", "PE　ちぇっ。")),
    Say1(L, "pamF1", "PE　神殿に興味があるなんて、E　珍しいわね。"),                     // 20
    Say2(L, "croF2", "PE　神殿の魔物や秘密をE　知りたいだけよ。"),                        // 21
    Say1(L, "pamF1", "PE　変わった興味ねえ。E　でも、手を貸してもらえるならE　うれしいわ。"),  // 22
    Say1(L, "pamF1", "PE　これからよろしくね、E　仲間として。"),                          // 23
    Say2(L, "croF2", "PE　ええ、こちらこそ。"),                                        // 24
    Say2(L, "croF2", "PE　そうだわ。"),                                               // 25
    Say2(L, "croF2", "E　遠い国の材料で作った傷薬があるの。E　よかったら使って。"),        // 26
    Say2(L, "croF2", "PE　今までのものよりE　よく効くはずよ。"),                          // 27
    Say1(L, "pamF1", "PE　まあ、ありがとう！"),                                        // 28
    CloseWindow(1),                                                                  // 29
    CloseWindow(2),                                                                  // 30
    FadeOut(),                                                                       // 31
    WaitFrames(60),                                                                  // 32
    // D
    Only(TiaLeads, LeaderMotion("tiacom1")),                                         // 33
    Only(RilLeads, LeaderMotion("rilcom1")),
    Leaves(kCroSlot),                                                                // 34
    FadeIn(),                                                                        // 35
};

// The salve cro brings: the healing item heals 150 from now on.
constexpr int kCroEntry = 3;  // Roster
// Indexes into hensu::StoryFlags. Flags 84 and 81 count steps rather than yes or no: 84 becomes 1
// when cro is noticed and 2 when she has made her offer; 81 becomes 5 when ril is caught and 6
// with the wind staff report of chapter 8. Flag 64 is a plain switch, set once the stronger salve
// is there.
constexpr size_t kHealingStrengthFlag = 64, kCroThreadFlag = 84, kRilThreadFlag = 81;

// ---- the quarrel overheard ----

constexpr SceneLine kQuarrelOverheard[] = {
    Say1(R, "pamF1", "PE　だから、どこで見つけたのかE　聞いているの！"),
    Say1(R, "rilF1", "PE　どこだっていいじゃん！E　早く買ってよ！"),
    Say1(L, "tiaF4", "PE　……何だか騒がしいな。"),
};

// ---- ril caught ----

// tia's faces and motions whoever leads.
constexpr SceneLine kRilCaught[] = {
    FadeOut(),                                                                       // 1
    WaitFrames(60),                                                                  // 2
    MoveTo(kLeaderSlot, 455, 350),                                                   // 3
    Faces(kPamSlot, 0),                                                              // 4
    LeaderFaces(1),                                                                  // 5
    FadeIn(),                                                                        // 6
    Music("vecde"),                                                                  // 7
    Say2(L, "tiaF4", "PE　ただいま。"),                                                // 8
    Faces(kRilSlot, 0),                                                              // 9: toward tia
    Shake(10),                                                                       // 10
    Say1(R, "rilF1", "PE　げっ。"),                                                    // 11
    LeaderMotion("tiaTOKU1"),                                                        // 12
    Say2(L, "tiaF4", "PE　あ、ドロボウネコさん！"),                                      // 13
    Shake(10),                                                                       // 14
    Say1(R, "rilF1", "PE　ちょっと！E　呼び方が毎回変わってない！？"),                      // 15
    Say1(L, "pamF1", "PE　あはは、ドロボウネコさん。E　いい呼び名ね。"),                    // 16
    Say2(L, "tiaF4", "PE　どうしたの？"),                                              // 17
    Say1(L, "pamF1", "PE　この子、拾い物を売りに来たの。E　でもこれ、神殿の杖よね？"),      // 18
    Say2(L, "tiaF4", "PE　それ、わたしが前にE　渡した杖……。"),                           // 19
    Shake(10),                                                                       // 20
    Motion(kPamSlot, "pamcomO"),                                                     // 21
    Say1(L, "pamF1", "PE　やっぱり！E　わたしをだまそうとしたのね！"),                      // 22
    Shake(10),                                                                       // 23
    Say1(R, "rilF1", "PE　あ、あはは……E　ばれちゃった？"),                               // 24
    Say2(L, "tiaF4", "PE　ううん、そうじゃないよ。"),                                    // 25
    Say2(L, "pamF1", "PE　えっ？D"),                                                   // 26: 27 at once
    Say1(R, "rilF1", "PE　へっ？"),                                                    // 27
    Say2(L, "tiaF4", "PE　リルさんは、E　神殿の番人さんなんでしょう？"),                    // 28
    CloseWindowP1(1),                                                                // 29
    CloseWindowP1(2),                                                                // 30
    WaitFrames(40),                                                                  // 31
    LeaderFaces(0),                                                                  // 32
    WaitFrames(30),                                                                  // 33
    Say2(L, "tiaF5", "PE　神殿には不気味な魔物や、E　ひどい罠がたくさんあるの。"),          // 34
    Say2(L, "tiaF5", "PE　地の神殿に行ったとき、E　わたし、とても怖かった。"),              // 35
    CloseWindowP1(1),                                                                // 36
    CloseWindowP1(2),                                                                // 37
    WaitFrames(30),                                                                  // 38
    LeaderFaces(1),                                                                  // 39
    WaitFrames(30),                                                                  // 40
    Say2(L, "tiaF4", "PE　でも、うれしいな。"),                                          // 41
    Say2(L, "tiaF5", "PE　杖の持ち主で神殿の番人のE　リルさんがいてくれたらE　心強いもの。"),  // 42
    Say2(L, "tiaF2", "PE　本当に、よかった。"),                                         // 43
    Say1(R, "rilF1", "PE　な、何の話？"),                                              // 44
    Say2(R, "pamF1", "PE　あはは！　神殿の番人さんならE　断れないわよね。"),                 // 45
    Say2(R, "pamF1", "E　きっと手伝ってくれるわ。"),                                     // 46
    Shake(10),                                                                       // 47
    Faces(kRilSlot, 1),                                                              // 48
    Say1(R, "rilF1", "PE　じょ、冗談じゃないよ！"),                                      // 49
    Faces(kRilSlot, 0),                                                              // 50
    Say2(L, "tiaF5b", "PE　……。"),                                                    // 51
    Say2(L, "tiaF5b", "PE　……手伝って、E　くれないの？"),                                // 52
    Shake(10),                                                                       // 53
    Say1(R, "rilF1", "PE　うっ……これじゃE　あたしが悪者みたいじゃん。"),                   // 54
    Say1(R, "rilF1", "PE　分かったよ！　杖は返すしE　手伝うから、その顔やめて！D"),         // 55: 56 at once
    Say2(L, "tiaF2", "PE　ありがとう！"),                                               // 56
    Say1(R, "rilF1", "PE　……この子、やるなあ。"),                                      // 57
    Chapter(8),                                                                      // 58
    CloseWindow(1),                                                                  // 59
    CloseWindow(2),                                                                  // 60
    FadeOut(),                                                                       // 61
    WaitFrames(60),                                                                  // 62
    Music("forest"),                                                                 // 63
    LeaderMotion("tiacom1"),                                                         // 64
    Leaves(kRilSlot),                                                                // 65
    FadeIn(),                                                                        // 66
};

// The index of ril's roster entry, equal to her member number in LeaderIs<5>. It is not her place
// in the room, which is kRilSlot, and the two must not be swapped.
constexpr int kRilEntry = 5;  // Roster

}  // namespace

// Queues one window of text: the five lines of the table exclude one another, so a leader from 1
// to 5 gets exactly one. Under cro's own lead she wonders at seeing herself there, so this scene
// has to work with cro already in the party.
void SceneVisitorNoticed() {
    WriteScene(kVisitorNoticed);
    // Set at queueing, not when the line has been read. If a later rule in the same MapEvent pass
    // overwrites the queue, the line is lost but the flag stays 1. The value is stored without a
    // test, so a call after cro's offer would take the flag back from 2 to 1; the caller has to
    // keep that order.
    hensu::StoryFlags[kCroThreadFlag] = 1;
}

// Queues the conversation and gives its results at once: cro's roster status, the fire staff, both
// flags and the new salve hold before the first fade. Fixed values are stored and nothing is added
// up, so a second call would leave these same values. Unlike ril's scene, the table has no Chapter
// command, so the chapter does not move here.
void SceneCroOffersHelp() {
    // The length depends on the leader. The numbers beside the table follow tia's path, 35 lines;
    // 30 of them are shared, so mor and cro get 33, ril 39 and liv, with the longest block C, 40.
    // Even the longest leaves ample room below index 145 for the end mark, but a line added under
    // one leader shifts the later numbers for that leader only.
    WriteScene(kCroOffersHelp);
    Records::RosterEntry& cro = FILESYSTEM::Roster[kCroEntry];
    // Status is compared by order: only a value below RosterOwned is replaced. The guard matters
    // because cro may be leading during this very scene, as her own lines in the table show.
    // Without it, a cro who already belongs to the player would be put back to being for sale.
    if (cro.Status < Records::RosterOwned) cro.Status = Records::RosterForSale;
    // The first index is the item class, the second the number within it; ril's water staff is the
    // next cell, 17, 2. Owned is set to 1 and not raised, so the player holds one fire staff
    // however often this runs.
    DATAWEPITEM::WeaponTable[17][1].Owned = 1;  // the fire staff
    hensu::StoryFlags[kCroThreadFlag] = 2;
    // This flag carries the change in healing strength. The record edited below receives only a
    // name, an icon, a description and a price, so without the flag the salve would read as
    // stronger with nothing here to make it so.
    hensu::StoryFlags[kHealingStrengthFlag] = 1;
    // A reference to the existing healing item, class 15, number 1, which is rewritten in place
    // and not joined by a second item. Owned is left alone, so the salves already carried stay in
    // number and turn into the new kind at once.
    Records::WeaponRecord& salve = DATAWEPITEM::WeaponTable[15][1];
    salve.Name = "傷薬";
    salve.IconX = 112;
    salve.IconY = 48;
    // The amount is plain text, tied to no value. If the healing under flag 64 changes, this line
    // must be changed by hand to match.
    salve.Desc1 = "HPを150回復。";
    salve.Price = 80;
}

// The one scene here that only writes the queue: no flag, roster entry or item changes. Nothing in
// it records that the quarrel has been heard, so keeping it from playing again is up to the
// caller. tia has the last line whoever leads.
void SceneQuarrelOverheard() { WriteScene(kQuarrelOverheard); }

// The results come at two different times. The roster status, the staff and flag 81 change on this
// call, while the chapter turns to 8 only when the runner reaches command 58, after the last
// spoken line and before the fade. Through the first 57 commands the game is therefore still in
// chapter 7 with flag 81 already at 5.
void SceneRilCaught() {
    // The table has no Only lines, so every leader gets the same 66 commands, with the end mark
    // after them at 67.
    WriteScene(kRilCaught);
    FILESYSTEM::Roster[kRilEntry].Status = Records::RosterForSale;
    DATAWEPITEM::WeaponTable[17][2].Owned = 1;  // the water staff
    // Stored as a fixed step and not counted up, so repeating the call leaves 5. A call after
    // SceneWindStaffReport would take the flag back from 6.
    hensu::StoryFlags[kRilThreadFlag] = 5;
}

}  // namespace dataMAP1
