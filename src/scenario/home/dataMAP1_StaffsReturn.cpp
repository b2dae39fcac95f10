// The rest house in chapters 8 and 9: mor and liv come home with the wind
// staff and the characters become for sale; then the six staffs are back, the
// group celebrates, els tells tia at night that the demon is breaking
// through, and in the morning tia, leading again, sets out for the demon
// temple with pam's supplies: chapter 10.
#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/home/dataMAP1_Story.h"
#include "screens/modCASTSET.h"

namespace dataMAP1 {

namespace {

using namespace story;
using namespace ActorSlots;

// These slot numbers are local to the two scenes and must not collide within one scene. Slot 7 is
// used twice: it is mor in the wind staff report, whose list lets it leave while the screen is
// dark, and els in the night talk of the second scene. Adding mor's own figure to the second list
// would therefore need another slot. Slot 6 leaves in the blackout between the party and the
// night, so that the gathering is gone when tia talks to els.
constexpr int16_t kMorSlot = 7, kLivSlot = 8, kElsSlot = 7, kGatheringSlot = 6;

// ---- the wind staff ----

// tia's faces and motions whoever leads.
constexpr SceneLine kWindStaffReport[] = {
    Say1(R, "pamF1", "PE　大変だったわね。"),                                           // 1
    LeaderMotion("tiaTOKU1"),                                                         // 2
    Say2(L, "tiaF4", "PE　うん。でも、杖はE　取り戻せたよ。"),                              // 3
    Faces(kPamSlot, 0),                                                               // 4
    Faces(kLeaderSlot, 0),                                                            // 5
    Say1(L, "morF2", "PE　おーい、今戻ったぞ。"),                                         // 6
    Say2(L, "pamF1", "PE　あら、モリさんたちもE　帰ってきたわ。"),                          // 7
    Say2(L, "pamF1", "PE　なんだか急にE　にぎやかになってきたわね。"),                       // 8
    CloseWindowP1(1),                                                                 // 9
    CloseWindowP1(2),                                                                 // 10
    FadeOut(),                                                                        // 11
    WaitFrames(60),                                                                   // 12
    MoveTo(kLeaderSlot, 580, 310),                                                    // 13
    MoveTo(kMorSlot, 460, 320),                                                       // 14
    MoveTo(kLivSlot, 450, 350),                                                       // 15
    FadeIn(),                                                                         // 16
    Say1(L, "livF1", "PE　よう、無事に帰ってきたな。E　よかったよかった。"),                  // 17
    Say1(R, "tiaF4", "PE　ありがとう。"),                                               // 18
    Shake(10),                                                                        // 19
    Say1(L, "livF4", "PE　いやあ、素直だねえ。E　かわいいねえ。"),                           // 20
    Shake(10),                                                                        // 21
    Motion(kPamSlot, "pamcomO"),                                                      // 22
    Say1(R, "pamF4", "PE　リブさん！"),                                                 // 23
    Shake(10),                                                                        // 24
    Say1(L, "livF4", "PE　うっしっし。"),                                               // 25
    Say1(R, "pamF1", "PE　それで、杖は見つかったの？"),                                    // 26
    Say1(L, "morF2", "PE　ああ。風の杖だ。"),                                            // 27
    Say1(R, "pamF1", "PE　それなら、あと二つのE　神殿に入れるわね。"),                       // 28
    Say1(L, "morF2", "PE　しかし、もう二本目の杖をE　手に入れているとはな。"),               // 29
    Say1(R, "tiaF4", "PE　えっと、それは……。"),                                        // 30
    Say1(R, "pamF1", "PE　あのドロボウさんが持ってきたの。E　きっと今もそのへんをE　うろついているわ。"),  // 31
    Say1(L, "livF1", "PE　たいしたもんだよ、E　お嬢ちゃん。"),                              // 32
    Say1(L, "livF1", "PE　約束どおり、これからはE　おれたちも手を貸すぜ。E　いつでも呼んでくれ。"),  // 33
    Say1(L, "tiaF4", "PE　ありがとう。"),                                               // 34
    Shake(10),                                                                        // 35
    Say1(L, "livF4", "PE　お礼なら、ほっぺにE　チューでいいぜ。"),                            // 36
    Shake(10),                                                                        // 37
    Motion(kPamSlot, "pamcomO2"),                                                     // 38
    Say1(R, "pamF4", "PE　リブさんっ！"),                                               // 39
    CloseWindowP1(1),                                                                 // 40
    CloseWindowP1(2),                                                                 // 41
    Say1(R, "damF1", "PE　これから先は、操作するE　キャラクターを変更できます。"),            // 42
    Say1(R, "damF1", "PE　キャラクターは、お供モンスターとE　同じようにボーナスポイントでE　選ぶことができます。"),  // 43
    Say1(R, "damF1", "PE　選んだあと、そのキャラクターにE　話しかけると交代できます。"),       // 44
    CloseWindow(1),                                                                   // 45
    CloseWindow(2),                                                                   // 46
    FadeOut(),                                                                        // 47
    WaitFrames(60),                                                                   // 48
    LeaderMotion("tiacom1"),                                                          // 49
    Leaves(kMorSlot),                                                                 // 50
    Leaves(kLivSlot),                                                                 // 51
    FadeIn(),                                                                         // 52
};

// The visitors wait in the room's upper left corner, looking to -x, until
// the screen has faded out.
constexpr int16_t kMorType = 15, kLivType = 16;
// Each visitor goes by three unrelated numbers, which are easy to mix up. For mor they are actor
// slot 7, monster type 15 and Roster entry 2; for liv they are 8, 16 and 4. The Roster numbers
// agree with the character numbers that LeaderIs and LevelOf take below, while slots and types
// follow their own order.
constexpr int kMorEntry = 2, kLivEntry = 4;  // Roster
// An index into hensu::StoryFlags, not a value. SceneWindStaffReport is the one place here that
// writes it.
constexpr size_t kRilThreadFlag = 81;

// Prepares one visitor for the wind staff scene before its list is written. The figure has to
// exist from the start because the list addresses its slot, yet it should not stand among the
// others before the first fade-out. So it is parked in the corner, and the list's MoveTo lines
// bring it into the room in the dark.
void PlaceVisitor(int16_t slot, int16_t type) {
    // Placement comes first, so that the position and facing written below are the ones that
    // stand, whatever the placement itself puts into the slot.
    SenM::PlaceMonster(slot, type);
    // Both visitors get the same point, (10, 20), with no offset per slot. They are separated only
    // during the blackout: mor goes to (460, 320) and liv to (450, 350), between the list's
    // FadeOut and FadeIn.
    ActorX[slot] = 10;
    ActorY[slot] = 20;
    // Facing lives in ActorTable, while the position is kept in the separate ActorX and ActorY
    // arrays; all three are indexed by the same slot. The list has Faces lines for pam and the
    // leader but none for the visitors, so their direction is given here.
    ActorTable[slot].Facing = 1;
}

// ---- the staffs restored ----

constexpr auto TiaLeads = LeaderIs<1>;
// The argument is the character number: 1 tia, 2 mor, 3 cro, 4 liv, 5 ril, the same numbering as
// hensu::LeaderIndex. The five tests exclude one another, so the list gets a single homecoming
// line, and the number 5 beside the first of them holds for whichever is chosen.
constexpr auto MorLeads = LeaderIs<2>;
constexpr auto CroLeads = LeaderIs<3>;
constexpr auto LivLeads = LeaderIs<4>;
// ril's number appears again in the LevelOf(5) tests below, but the two questions are separate.
// This one asks who came home leading; the level tests add ril's later remarks whoever leads.
constexpr auto RilLeads = LeaderIs<5>;

// Looks up a level by character number, not by actor slot, so it can be asked about someone who is
// not leading. There is no range check here; the callers below pass the fixed numbers 4 and 5. The
// cast only turns the int into the table's index type.
int16_t LevelOf(int character) { return FILESYSTEM::CastTable[static_cast<size_t>(character)].Level; }
// Decides whether liv adds a modest remark after his praise for tia. The limit is exclusive: at
// level 3 the line is written, at level 4 it is left out. His praise before it and tia's thanks
// after it are unconditional, so the talk reads on either way.
bool LivWasLittleHelp() { return LevelOf(4) < 4; }
// First of two tests for the same place in the talk, right after ril agrees that tia did well.
// Level 4 adds the remark about hardly having had a turn; level 5 does not.
bool RilHardlyFought() { return LevelOf(5) < 5; }
bool RilFoughtHard() { return LevelOf(5) > 10; }

// The numbers of the longest list (liv below level 4, ril below 5 or above
// 10): each line left out moves the later ones up.
constexpr SceneLine kStaffsRestored[] = {
    Music("bouken"),                                                                  // 1
    LeaderFaces(1),                                                                   // 2
    FadeIn(),                                                                         // 3
    Say1(R, "pamF1", "PE　おかえりなさい！E　とうとうやり遂げたのね！"),                     // 4
    Only(TiaLeads, Say1(L, "tiaF5", "PE　やっと、帰ってこられた……。")),                   // 5
    Only(MorLeads, Say1(L, "morF2", "PE　ようやく戻ったな。")),
    Only(CroLeads, Say1(R, "croF1", "PE　やっと帰ってこられたわね。")),
    Only(LivLeads, Say1(R, "livF1", "PE　やっと帰ってきたぜ！")),
    Only(RilLeads, Say1(R, "rilF1", "PE　やーっと帰ってこれた！")),
    Say1(L, "tiaF5", "PE　神殿の力が元に戻って、E　本当によかった。"),                      // 6
    Say1(R, "livF1", "PE　お嬢ちゃん、よくやったな。"),                                   // 7
    Only(LivWasLittleHelp, Say1(R, "livF1", "E　おれは何の役にも立てなかったが、E　うれしいよ。")),  // 8
    Say1(L, "tiaF5b", "PE　あ、ありがとう……。"),                                        // 9
    Shake(10),                                                                        // 10
    Say1(R, "livF4", "PE　照れちゃって、E　相変わらずうぶだねえ。"),                          // 11
    Shake(10),                                                                        // 12
    Faces(kPamSlot, 1),                                                               // 13
    Motion(kPamSlot, "pamcomO"),                                                      // 14
    Say1(L, "pamF4", "PE　リブさん！"),                                                 // 15
    Shake(10),                                                                        // 16
    Say1(R, "livF4", "PE　うっしっし。"),                                               // 17
    Faces(kPamSlot, 0),                                                               // 18
    Say1(L, "morF2", "PE　ティアは本当によくがんばった。"),                                 // 19
    Say1(R, "rilF1", "PE　うんうん、ほんとにね。"),                                       // 20
    Only(RilHardlyFought, Say1(R, "rilF1", "E　あたしなんか、ほとんどE　出番がなかったし。")),      // 21 (a)
    Only(RilFoughtHard, Say1(R, "rilF1", "E　まあ、あたしもけっこうE　がんばったけどね。")),        // 21 (b)
    Say1(R, "croF2", "PE　ひと安心、といったところかしら。"),                              // 22
    Faces(kPamSlot, 1),                                                               // 23
    Say1(L, "pamF1", "PE　今日はみんな、E　ゆっくり休んでね。"),                            // 24
    Say1(L, "pamF1", "PE　お祝いのパーティーよ！E　お店で一番のごちそうを出すわ。"),          // 25
    Say1(R, "rilF1", "PE　さっすがパムさん、E　太っ腹！"),                                  // 26
    Shake(10),                                                                        // 27
    Motion(kPamSlot, "pamcomO"),                                                      // 28
    Say1(L, "pamF4", "PE　太っ腹って言わないで！"),                                       // 29
    Shake(10),                                                                        // 30
    Say1(R, "livF4", "PE　ぎゃはははは！"),                                              // 31
    Shake(10),                                                                        // 32
    Motion(kPamSlot, "pamcomO"),                                                      // 33
    Say1(L, "pamF4", "PE　そんなふうに笑わないの！E　わたしはやせているほうよ！"),            // 34
    Faces(kPamSlot, 0),                                                               // 35
    Say1(L, "pamF4", "E　ねえ、モリさんも何か言って！"),                                   // 36
    Shake(10),                                                                        // 37
    Say1(L, "morF1", "PE　お、おれか！？"),                                              // 38
    Say1(L, "morF1", "E　い、いや、おれには何とも……。"),                                  // 39
    Faces(kPamSlot, 1),                                                               // 40
    Say1(R, "rilF1", "PE　じゃあ今夜にでもE　確かめてみたら？"),                            // 41
    Shake(10),                                                                        // 42
    Say1(R, "livF4", "PE　ぎゃはははは！"),                                              // 43
    Shake(10),                                                                        // 44
    Motion(kPamSlot, "pamcomO"),                                                      // 45
    Say1(L, "pamF4", "PE　ちょ、ちょっと！E　何を言うのよ！"),                              // 46
    Faces(kPamSlot, 0),                                                               // 47
    Say1(L, "tiaF4", "PE　……。"),                                                      // 48
    Say1(R, "pamF1", "PE　あら、ティアさんがE　やっと笑ったわ。E　もっと笑っていいのよ。"),   // 49
    Say1(R, "rilF1", "PE　そうそう、笑っていたほうがE　楽しいって。"),                        // 50
    Say1(R, "livF1", "PE　よし、おれが笑わせてやろう。"),                                   // 51
    Say1(R, "livF4", "E　くすぐってな！"),                                               // 52
    Faces(kPamSlot, 1),                                                               // 53
    Motion(kPamSlot, "pamcomO"),                                                      // 54
    Shake(10),                                                                        // 55
    Say1(L, "pamF4", "PE　リブさん！"),                                                 // 56
    Shake(10),                                                                        // 57
    Say1(R, "morF4", "PE　さすがはセクハラ大王だな。"),                                     // 58
    Shake(10),                                                                        // 59
    Say1(R, "livF4", "PE　ぎゃはははは！"),                                              // 60
    Say1(L, "tiaF2", "PE　ふふっ……あはははっ。"),                                        // 61
    MusicDown(1000),                                                                  // 62
    CloseWindow(1),                                                                   // 63
    FadeOut(),                                                                        // 64
    WaitFrames(120),                                                                  // 65
    Music("se-non"),                                                                  // 66
    Leaves(kGatheringSlot),                                                           // 67
    MoveTo(kLeaderSlot, 280, 300),                                                    // 68
    MoveTo(kCompanionSlot, 10, 10),                                                   // 69
    Motion(1, "tiaTOKU1"),                                                            // 70
    MoveTo(kPamSlot, 100, 10),                                                        // 71
    Faces(kLeaderSlot, 0),                                                            // 72
    TimeOfDay(3),                                                                     // 73: night
    FadeIn(),                                                                         // 74
    WaitFrames(90),                                                                   // 75
    Say1(L, "tiaF5", "PE　……。"),                                                      // 76
    Motion(kElsSlot, "pelssta1"),                                                     // 77
    MoveTo(kElsSlot, 530, 300),                                                       // 78
    Say1(R, "elsF1", "PE　杖は、元の場所にE　戻ったようですね。"),                          // 79
    Say1(L, "tiaF4", "PE　みんなに助けてもらったけど、E　自分の力で解決できた。"),            // 80
    Faces(kLeaderSlot, 1),                                                            // 81
    Say1(L, "tiaF4", "PE　少しだけ、E　自信がついた気がする。"),                            // 82
    CloseWindow(1),                                                                   // 83
    WaitFrames(60),                                                                   // 84
    Say1(L, "tiaF4", "PE　でも、誰が杖を解き放ったのかE　まだ分からない。"),                  // 85
    Say1(L, "tiaF4", "PE　本当にこれで終わったのかE　分からないの。"),                        // 86
    CloseWindow(1),                                                                   // 87
    WaitFrames(90),                                                                   // 88
    Say1(R, "elsF1", "PE　このままでは、E　魔王はよみがえるでしょう。"),                     // 89
    Say1(L, "tiaF5", "PE　そんな……！"),                                                // 90
    Say1(R, "elsF1", "PE　魔王が封じられた空間が、E　この世界とつながりつつあるのです。"),    // 91
    Say1(R, "elsF1", "PE　戻った杖が抑えていますが、E　長くはもちません。"),                   // 92
    Say1(L, "tiaF5", "PE　わたしに、何ができるの？"),                                     // 93
    Say1(R, "elsF1", "PE　あなたをその空間へE　送ることはできます。"),                        // 94
    Say1(R, "elsF1", "PE　でも行けるのは、この夢のE　主であるあなただけ。E　覚悟はありますか？"),  // 95
    Say1(L, "tiaF5", "PE　連れて行って。E　自分のしたことに納得してE　この夢を終わらせたいの。"),  // 96
    Say1(R, "elsF1", "PE　魔王の神殿の入り口は、E　魔法の森の果てにあります。"),             // 97
    Say1(R, "elsF1", "E　準備をして、入り口へE　来てください。"),                             // 98
    Motion(kElsSlot, "pelsend1"),                                                     // 99
    CloseWindow(1),                                                                   // 100
    WaitFrames(60),                                                                   // 101
    Leaves(kElsSlot),                                                                 // 102
    Say1(L, "tiaF5", "PE　これはわたしの夢。E　わたしがやらなくちゃ。"),                       // 103
    CloseWindow(1),                                                                   // 104
    FadeOut(),                                                                        // 105
    WaitFrames(90),                                                                   // 106
    Music("forest"),                                                                  // 107
    MoveTo(kLeaderSlot, 480, 360),                                                    // 108
    MoveTo(kCompanionSlot, 430, 350),                                                 // 109
    MoveTo(kPamSlot, 600, 368),                                                       // 110
    Faces(kLeaderSlot, 1),                                                            // 111
    Faces(kCompanionSlot, 0),                                                         // 112: the companion's sense
    Faces(kPamSlot, 0),                                                               // 113
    TimeOfDay(1),                                                                     // 114: day
    FadeIn(),                                                                         // 115
    WaitFrames(60),                                                                   // 116
    Say1(R, "pamF4", "PE　ま、魔王の神殿ですって！？"),                                   // 117
    Say1(L, "tiaF5", "PE　わたし、行くね。E　入れるのはわたしだけだから。"),                  // 118
    Say1(R, "pamF1", "PE　それなら、わたしたちにはE　応援することしかできないわね。"),       // 119
    CloseWindow(1),                                                                   // 120
    WaitFrames(90),                                                                   // 121
    Say1(R, "pamF1", "PE　これを持って行って。E　がんばってね、ティアさん。"),                 // 122
    Say1(L, "tiaF5", "PE　こんなにたくさん……。E　ありがとう、パムさん。"),                   // 123
    Say1(L, "tiaF4", "PE　それじゃあ、行ってきます！"),                                    // 124
    CloseWindowP1(1),                                                                 // 125
    LeaderMotion("tiacomB1"),                                                         // 126
    WaitFrames(90),                                                                   // 127
    EnterAgain(),                                                                     // 128: chapter 10's cast
    WaitFrames(30),                                                                   // 129
};

// A great halberd, healing items, both cures, the two warps, and the
// companion's dismissal.
constexpr Supply kJourneySupplies[] = {
    {1, 6, 1, kAdded},  {15, 1, 20, kAdded}, {15, 2, 8, kAdded},    {15, 3, 8, kAdded},
    {15, 7, 2, kAdded}, {15, 8, 2, kAdded},  {15, 19, 999, kSetOutright},
};

}  // namespace

// Sets up the return of mor and liv, writes the talk, then records what it changes for the player.
// The list has no conditional lines, so it is the same 52 lines whoever leads. Both visitors leave
// in its second blackout, so they are only guests of this scene and have to be placed anew each
// time it is set up.
void SceneWindStaffReport() {
    // The visitors must be in their slots before the list is written, since it moves slots 7 and 8
    // and later makes them leave.
    PlaceVisitor(kMorSlot, kMorType);
    PlaceVisitor(kLivSlot, kLivType);
    WriteScene(kWindStaffReport);
    // This backs what the closing lines of the talk tell the player: characters can now be chosen
    // with bonus points, like companion monsters, and then swapped in by talking to them. The old
    // status is overwritten without a test, so this belongs before mor can have been bought; run
    // afterwards, it would put him up for sale again.
    FILESYSTEM::Roster[kMorEntry].Status = Records::RosterForSale;
    // The same for liv. No other Roster entry is touched here, so cro and ril keep whatever status
    // they have.
    FILESYSTEM::Roster[kLivEntry].Status = Records::RosterForSale;
    // The staff mor reports in the talk, the one that lets the group into two more temples
    // according to pam. Ownership is set rather than counted up, so repeating the scene still
    // leaves exactly one.
    DATAWEPITEM::WeaponTable[17][3].Owned = 1;  // the wind staff
    // The value is assigned, not advanced, so whatever step the flag held before is replaced by 6.
    hensu::StoryFlags[kRilThreadFlag] = 6;
}

// Covers three stretches of time in one list: the party, the night talk with els and the morning
// departure, parted by blackouts in which figures are moved and the time of day changes. The code
// after the list hands the lead to tia and equips her. The order matters: the list is written
// while the old leader still leads, then the lead changes, and only then come the steps that
// depend on the new leader.
void SceneStaffsRestored() {
    // The starting point for the party has to be set before the list, which fades in on its third
    // line without moving the leader first. The list's own MoveTo lines take over later: (280,
    // 300) for the night and (480, 360) for the morning.
    ActorX[kLeaderSlot] = 650;
    ActorY[kLeaderSlot] = 100;
    // The line of the leader who came home is chosen before tia leads.
    WriteScene(kStaffsRestored);
    // tia leads from here on, whoever came home leading.
    modCASTSET::StoreLeaderState();
    // The switch must sit exactly between its neighbours. StoreLeaderState above has to run while
    // the index still names whoever came home, and the three calls below have to find tia. Moved
    // up, it would store the state under the wrong character; moved down, the stats and pictures
    // would be those of the old leader. If tia was leading already, the index does not change and
    // the same steps still run.
    hensu::LeaderIndex = 1;
    // Has to follow the change of index and precede the refill of Hp below, so that the refill
    // works from tia's figures and not from those of the previous leader.
    modCASTSET::ApplyEquipmentStats();
    // The portraits and the weapon picture belong to the leader as well, so both loads wait until
    // the index names tia.
    modCASTSET::LoadCastPortraits();
    modCASTSET::LoadWeaponPicture();
    // Matches the moment in the morning when pam hands over her supplies and tia is surprised at
    // how many there are. Entries marked kAdded come on top of what is already held, so a second
    // run would give them again: {15, 1, 20, kAdded} is 20 more. The last entry is set outright,
    // so it ends at 999 whatever was there before.
    GiveSupplies(kJourneySupplies);
    // Done after the leader change and the equipment stats, so it copies the maximum that holds
    // for tia. With Hp 35 and MaxHp 240, for example, she sets out with 240. Only Hp is refilled
    // here.
    ActorTable[kLeaderSlot].Hp = ActorTable[kLeaderSlot].MaxHp;
    // Goes with the EnterAgain near the end of the list, which brings in chapter 10's cast. It is
    // an absolute value, not a step up from 9, so the result does not depend on what the counter
    // held.
    hensu::ProgressCounters[1] = 10;
}

}  // namespace dataMAP1
