// The rest house in chapter 5: the lost cat comes home, mor and liv are met,
// pam tells the legend of the six staffs, the house shakes, liv brings the
// ground staff, and tia sets out alone for the ground temple. The party gets
// the staff, supplies and the cat as a partner; the scene opens chapter 6.
#include "combat/ActorSlots.h"
#include "gamedata/Records.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/home/dataMAP1_Story.h"

namespace dataMAP1 {

namespace {

using namespace story;

// tia's faces and motions whoever leads: in chapter 5 she always does.
constexpr SceneLine kStaffQuest[] = {
    CompanionMotion("com1"),                                                                // 1
    Say1(L, "pamF1", "PE　あら、おかえりなさい！"),                                            // 2
    Picture("epp1.vpg"),                                                                    // 3
    Music("bouken"),                                                                        // 4
    Say1(L, "pamF1", "PE　まあ、ネコちゃん！E　無事だったのね、よかった……。"),                  // 5
    LeaderMotion("tiaTOKU1"),                                                               // 6
    Say1(L, "pamF1", "PE　本当にありがとう。E　あなたのおかげよ。"),                            // 7
    Say1(L, "pamF1", "E　ほら、あなたもお礼を言いなさい。"),                                    // 8
    Sound("z-poi2"),                                                                        // 9
    Say1(R, "tiaF2", "PE　よかったね、ネコちゃん。"),                                          // 10
    MoveTo(kCompanionSlot, 600, 270),                                                       // 11
    CloseWindow(1),                                                                         // 12
    WaitFrames(90),                                                                         // 13
    PicturesOff(),                                                                          // 14
    Say1(R, "morF2", "PE　はじめまして。E　おれはモリ、この家の常連だ。"),                       // 15
    Say1(R, "morF2", "PE　ネコを見つけてくれたそうだな。E　本当に助かった、恩に着るよ。"),        // 16
    Say2(L, "tiaF4", "PE　ううん、役に立ててうれしい。"),                                       // 17
    Say1(R, "morF1", "PE　今度はおれたちが力を貸す番だ。E　困ったことがあれば言ってくれ。"),     // 18
    MusicDown(1000),                                                                        // 19
    Say2(L, "tiaF4", "PE　南の森で、古い像を見たの。E　この世界のこと、教えてくれる？"),          // 20
    Say1(L, "pamF1", "PE　それは南東の森の女神像ね。E　昔から伝わるお話があるの。"),              // 21
    CloseWindow(2),                                                                         // 22
    Music("sotoniwa"),                                                                      // 23
    Picture("epb1.vpg"),                                                                    // 24
    Say1(L, "pamF1", "PE　むかし、この地を魔王がE　支配していたの。E　災いの絶えない時代だったそうよ。"),  // 25
    Say1(L, "pamF1", "PE　ある時、偉大な魔導士がE　六本の杖で魔王の力を弱めたの。"),              // 26
    Say1(L, "pamF1", "PE　炎、水、風、地、光、闇。E　六つの属性の杖よ。"),                        // 27
    Say1(L, "pamF1", "PE　魔導士は魔王を封印してE　杖をそれぞれの属性のE　神殿に納めたの。"),     // 28
    Say1(L, "pamF1", "PE　それからこの地にはE　平和が訪れたというわ。"),                          // 29
    Say1(R, "morF1", "PE　神殿も杖も、E　本当にあるものだ。"),                                   // 30
    Say1(R, "morF1", "PE　だが古すぎる話でな。E　今も力があるのかは分からない。"),                // 31
    PicturesOff(),                                                                          // 32
    Say1(R, "morF1", "PE　あの女神像も、E　その時代に造られたものらしい。"),                      // 33
    Say2(L, "tiaF4", "PE　へえ……すごい。"),                                                   // 34
    Say2(L, "tiaF4", "E　じゃあ、今は危なくないんだね。"),                                      // 35
    MusicDown(1000),                                                                        // 36
    CloseWindow(1),                                                                         // 37
    CloseWindow(2),                                                                         // 38
    WaitFrames(30),                                                                         // 39
    Music("se-non"),                                                                        // 40
    Shake(20000),                                                                           // 41
    Sound("volmaq"),                                                                        // 42
    WaitFrames(45),                                                                         // 43
    Motion(1, "tiakam1"),                                                                   // 44
    Motion(7, "pmorkam2"),                                                                  // 45
    Say2(L, "tiaF1b", "PE　きゃあっ！D"),                                                       // 46: 47 at once
    Say1(R, "morF3", "PE　地震だ！E　みんな、気をつけろ！"),                                     // 47
    Shake(290),                                                                             // 48
    CloseWindow(1),                                                                         // 49
    CloseWindow(2),                                                                         // 50
    WaitFrames(120),                                                                        // 51
    Shake(30),                                                                              // 52
    WaitFrames(90),                                                                         // 53
    Motion(7, "pmorkam1"),                                                                  // 54
    Say1(L, "pamF1", "PE　おさまったみたいね……。E　こんな地震、初めてよ。"),                     // 55
    LeaderMotion("tiaTOKU1"),                                                               // 56
    Music("forest"),                                                                        // 57
    Say1(L, "pamF1", "PE　ネコちゃんが逃げたのもE　これを感じたからかしら。"),                     // 58
    Say1(L, "pamF1", "PE　もしかして、杖に何かE　あったのかもね。"),                              // 59
    Say1(L, "pamF1", "E　杖が消えて封印が解けて、E　これはその前触れ……なんてね。"),              // 60
    Say2(L, "tiaF5", "PE　そ、そんな……。"),                                                   // 61
    Say1(L, "pamF1", "PE　ふふ、冗談よ、冗談。"),                                              // 62
    Say1(R, "morF2", "PE　だが伝説では、封印が弱まるとE　災いが起きるという。E　妙な時に揺れたものだ。"),  // 63
    CloseWindow(2),                                                                         // 64
    CloseWindow(1),                                                                         // 65
    WaitFrames(90),                                                                         // 66
    PlaceLiv(),                                                                             // 67
    Motion(8, "lividoEV"),                                                                  // 68
    Music("VECDE"),                                                                         // 69
    LeaderFaces(0),                                                                         // 70: toward liv
    Say1(L, "livF1", "PE　おーい、みんな無事か？E　いやあ、すごい揺れだったな！"),               // 71
    Motion(8, "livkamEV"),                                                                  // 72
    Say1(R, "pamF1", "PE　リブさん！"),                                                        // 73
    Say1(L, "livF1", "PE　ん？　その子は誰だい？"),                                             // 74
    Say1(R, "pamF1", "PE　ネコちゃんを見つけてくれた人よ。E　リブさんもお礼を言って。"),         // 75
    Say1(L, "livF1", "PE　そうか、ありがとうな。"),                                            // 76
    Say1(R, "tiaF4", "PE　あ……ど、どうも。"),                                                 // 77
    Motion(8, "livTOKU1"),                                                                  // 78
    Shake(10),                                                                              // 79
    Say1(L, "livF4", "PE　照れちゃって、かわいいねえ。"),                                       // 80
    Shake(10),                                                                              // 81
    Motion(kPamSlot, "pamcomO"),                                                            // 82
    Say1(R, "pamF4", "PE　リブさん！　からかわないの！"),                                       // 83
    Shake(10),                                                                              // 84
    Say1(L, "livF4", "PE　うっしっし。"),                                                     // 85
    CloseWindow(1),                                                                         // 86
    WaitFrames(90),                                                                         // 87
    Motion(8, "livcom1"),                                                                   // 88
    Say1(L, "livF1", "PE　そうそう、さっきE　こんな杖を拾ったんだ。"),                           // 89
    Motion(8, "livkam2"),                                                                   // 90
    Shake(10),                                                                              // 91
    Motion(kPamSlot, "pamcomO2"),                                                           // 92
    Say1(R, "pamF4", "PE　それ、神殿の杖じゃない！"),                                          // 93
    Shake(10),                                                                              // 94
    Say1(L, "livF1", "PE　な、なんだって！？"),                                                // 95
    Shake(10),                                                                              // 96
    Say1(R, "morF4", "PE　おまえは、いつも間が悪いな。"),                                       // 97
    Shake(10),                                                                              // 98
    Motion(8, "livTOKU1"),                                                                  // 99
    Say1(L, "livF1", "PE　お、おれのせいじゃないって！"),                                       // 100
    Shake(10),                                                                              // 101
    Say1(R, "pamF4", "PE　冗談のつもりがE　本当になっちゃった……。"),                            // 102
    MusicDown(1000),                                                                        // 103
    LeaderFaces(1),                                                                         // 104
    Say2(R, "tiaF5", "PE　神殿が本当に変わって、E　それで地震が起きたの？"),                      // 105
    Music("forest"),                                                                        // 106
    Say1(R, "pamF1", "PE　ええ、まず間違いないわ。"),                                          // 107
    Say1(R, "pamF1", "E　早く気づけてよかったのかも。"),                                        // 108
    Say1(R, "morF1", "PE　リブ、拾った杖はE　それ一本だけか？"),                                 // 109
    Say2(L, "livF1", "PE　揺れている間に、六つの光がE　空を飛んでいったんだ。"),                  // 110
    Say2(L, "livF1", "PE　ひとつが近くに落ちてな。E　行ってみたら、この杖があった。"),            // 111
    Say1(R, "morF1", "PE　なら、六つの封印がE　すべて解けたのかもしれん。"),                      // 112
    Say2(R, "tiaF5", "PE　魔王が、よみがえるの？E　どうすればいいの？"),                         // 113
    Say1(L, "pamF1", "PE　杖を探し出して、E　元の神殿に戻すしかないわ。"),                        // 114
    Say1(L, "pamF1", "PE　そうすれば、危険はE　少しは減るはずよ。"),                              // 115
    Say1(L, "pamF1", "PE　この杖は地の杖。E　地の神殿のものね。"),                                // 116
    Say1(R, "morF1", "PE　よし、おれが返しに行こう。"),                                        // 117
    Say2(R, "tiaF5", "PE　待って、わたしに行かせて。"),                                        // 118
    Say1(R, "morF1", "PE　危険だぞ。杖を戻させまいとE　する者がいるかもしれない。"),              // 119
    Say1(R, "morF1", "PE　封印から解き放たれたE　何かが、待ち構えているかもな。"),                // 120
    Say2(R, "tiaF4", "PE　わたし、自分にできることをE　見つけたいの。E　そのために旅をしているから。"),  // 121
    Say1(R, "morF1", "PE　……分かった。E　地の神殿は、きみに任せよう。"),                       // 122
    Say2(R, "tiaF4", "PE　ありがとう。"),                                                     // 123
    Say2(L, "livF1", "PE　いっそ、みんなでE　行けばいいんじゃないか？"),                          // 124
    Say1(R, "morF1", "PE　それは……。"),                                                       // 125
    Say1(L, "pamF1", "PE　古い書物によるとE　神殿には一度に一人しかE　入れないそうよ。"),        // 126
    Say2(L, "livF1", "PE　ちぇっ、なんだよそれ。"),                                             // 127
    Say2(L, "livF1", "PE　じゃあおれたちは、その間にE　ほかの杖を探すとするか。"),                // 128
    Say1(R, "morF2", "PE　ああ、そうしよう。"),                                                // 129
    CloseWindow(2),                                                                         // 130
    Say1(L, "pamF1", "PE　わたしもできるかぎりE　手伝うわ。"),                                   // 131
    Say1(L, "pamF1", "E　道具や武器、ペットのことはE　わたしに声をかけてね。"),                   // 132
    Say1(L, "pamF1", "PE　それから、このお薬をE　持って行って。"),                               // 133
    Say1(R, "morF1", "PE　地の神殿は南西の森の先だ。E　気をつけて行くんだぞ。"),                  // 134
    Say1(L, "livF1", "PE　地の神殿が片づいたらE　おれたちも手を貸すぜ。"),                        // 135
    Say2(R, "tiaF4", "PE　うん。行ってきます！"),                                               // 136
    CloseWindow(1),                                                                         // 137
    CloseWindow(2),                                                                         // 138
    LeaderMotion("tiacomB2"),                                                               // 139
    Chapter(6),                                                                             // 140
    WaitFrames(120),                                                                        // 141
    EnterAgain(),                                                                           // 142: chapter 6's cast
    WaitFrames(30),                                                                         // 143
};

// The ground staff, healing items, both cures, the two warps, and the
// companion's dismissal.
constexpr Supply kQuestSupplies[] = {
    {17, 4, 1, kSetOutright}, {15, 1, 10, kAdded}, {15, 2, 5, kAdded},  {15, 3, 5, kAdded},
    {15, 7, 1, kAdded}, {15, 8, 1, kAdded}, {15, 19, 999, kSetOutright},
};

// An index into the Roster, which has a numbering of its own. It is neither an actor slot nor an
// actor type: type 12 in the forest's monster table is pam.
constexpr int kCatEntry = 12;  // Roster: the cat ("znek")

}  // namespace

// Writes the long scene and hands over its rewards in one call. The function has no guard against
// a second run: the outright supplies, the cat's status and the HP would come out the same, but
// the added supplies would be given again, so 4 healing items would become 14 and then 24.
// Whatever starts it must do so once in the story.
void SceneStaffQuestBegins() {
    // Some rows depend on their order. PlaceLiv at row 67 comes before the first motion of slot 8
    // at row 68, and everything liv does later relies on it. Chapter(6) at row 140 must come
    // before EnterAgain at row 142, because the room is entered again to get the cast of chapter
    // 6; swapped, it would be set up while the chapter was still 5. The music is turned down at
    // rows 19, 36 and 103 before the next piece starts, so a row moved between those pairs changes
    // how the piece ends.
    WriteScene(kStaffQuest);
    // Given here and not by a row, so the counts do not wait for the lines that speak of the staff
    // (116) or the medicine (133); a change to those lines does not change the gift, and the table
    // has to be kept in step by hand. With 4 healing items and no cures held, the party ends with
    // 14 and 5 of each cure. The ground staff becomes exactly 1, which is what Carries<4> in pam's
    // service tests before she tells the way to the ground temple.
    GiveSupplies(kQuestSupplies);
    // Marks the cat as owned and does no more: the companion's slot, CompanionIndex and the
    // companion's stats stay as they are, unlike in the welcome, where the dog joins the party on
    // the spot. It is an assignment, not a count, so a cat already owned simply stays owned.
    FILESYSTEM::Roster[kCatEntry].Status = Records::RosterOwned;
    // Fills the leader's HP for the journey: 35 of 120 becomes 120. Only HP is touched; poison and
    // darkness keep their flags, so las would still offer care to a leader who has one of them.
    // MaxHp is read at this moment, so a step that changes it would have to come before this line.
    ActorSlots::ActorTable[kLeaderSlot].Hp = ActorSlots::ActorTable[kLeaderSlot].MaxHp;
}

}  // namespace dataMAP1
