// The nine recollection scenes. Each stands its cast on the stage when it is
// called (the light of the next fade-in, the leader's x, which chooses the
// part of the stage in view, and every member's place, entry and facing),
// then writes its script into the event queue from entry 1 with its end
// mark. The scripts never branch and set no flag: the count of the
// recollections and the chapter change only as the interlude is left.
#include <span>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "events/dataKAISOU.h"
#include "field/modBackHyoziH.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"

namespace dataKAISOU {

namespace {

using MapFrame::CloseWindow;
using MapFrame::Faces;
using MapFrame::Leaves;
using MapFrame::Motion;
using MapFrame::MoveTo;
using MapFrame::Music;
using MapFrame::Picture;
using MapFrame::kFaceLeft;
using MapFrame::kFaceRight;
using MapFrame::SayAt;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

// ---- the set-up ----

// A member of the cast: its actor slot, its entry of MonsterTypes, where it
// stands and which way it looks (0 toward larger x, 1 toward smaller x).
// Slot 0: nobody.
struct CastPlace {
    // x is a place on the stage, not on the screen: with a leaderX of 550 the view starts at 230,
    // so a member at 670 shows 440 from its left edge. depth goes to ActorY; the members who stand
    // in view have 300 to 370, while the script moves that put someone aside use 10 or 20. An
    // entry is not tied to one figure across the scenes: entry 25 is given the motion kbraido1 in
    // recollection 1 and ktiakam3 in the waking-up.
    int16_t slot, entry, x, depth, facing;
};

// The state a scene opens with. Stand reads it once, when the scene is called; what changes during
// the play comes from the script's MoveTo, Faces, Motion and Leaves rows, which name the same
// slots by number. A slot renumbered here must therefore be renumbered in every row of its script
// as well.
struct SetUp {
    // Recollection 2 alone passes 2; the other eight scenes pass 1. It is a state for the whole
    // scene: no script row changes it, so a second fade-in within a scene comes up in the same
    // light as the first.
    int16_t tint;     // RecollectionTint: 1 white, 2 warm
    // Worked out: 550 gives a left edge of 230, 100 gives -220 and is held to 0, 800 gives 480 and
    // is held to 384. The scenes with 100 and those with 200 thus show the same part of the stage.
    // Recollection 6 shifts its view in the middle of the script by moving slot 1.
    int16_t leaderX;  // the view follows it: left edge x - 320, held to 0 to 384
    // Places a scene leaves out are filled with zeros by the aggregate initialisation, which gives
    // them slot 0 and makes Stand pass over them. Recollections 1 and 5 use all four; a fifth
    // member would not compile without a larger array here.
    CastPlace cast[4];
};

// Puts the opening state of a scene straight into the actor arrays, without going through the
// event queue, so the cast is in place before the first row of the script plays. It touches only
// slot 1's x and the slots the cast names. Any other slot keeps what it held, and nothing is saved
// here, so the values the cast overwrites are gone unless a caller kept them.
void Stand(const SetUp& s) {
    using namespace ActorSlots;
    // Has to be set before the script's first fade-in, which is what brings the light into effect.
    // In recollection 4 that is as late as entry 20, since the scene opens in the dark.
    RecollectionTint = s.tint;
    // Slot 1 is the leader, who is no member of any cast. Just the x is written, because it is
    // needed only to choose the view; the leader's depth and facing stay as they were.
    ActorX[1] = s.leaderX;
    // The places are taken in table order. No scene names a slot twice; if one did, the later
    // place would win, since each pass overwrites the position, the entry and the facing.
    for (const CastPlace& c : s.cast) {
        // Passes over an empty place and goes on, so an empty place may also stand between two
        // filled ones. Without this test the zeros of the unused places would be written into slot
        // 0.
        if (c.slot == 0) continue;
        // Turns the slot into an unsigned index for the arrays. Only 0 is sorted out above, so the
        // tables must keep their slots positive: -1 would become the largest size_t and point far
        // outside the arrays. The casts use slots 6 to 9.
        const auto slot = static_cast<size_t>(c.slot);
        // The position is written before PlaceMonster is called, so if that call looks at the
        // slot's place it finds the one of this scene and not the one left from before.
        ActorX[slot] = c.x;
        // The depth is taken as it stands. The rule of the MoveTo rows, where 0 keeps the old
        // value, does not hold here: the guide of the first dream really is put at x 0 and depth
        // 0.
        ActorY[slot] = c.depth;
        // Takes the slot in its signed form, as the table has it, together with the entry. It is
        // called once for each filled place, also for members who start out of view, so that a
        // later MoveTo row has a figure to bring in.
        SenM::PlaceMonster(c.slot, c.entry);
        // Written last, so the direction of the table stands whatever PlaceMonster leaves in the
        // slot. In recollection 1, for example, the hosts at 170 and 260 get 0 and the visitors at
        // 750 and 810 get 1, so the two pairs look toward each other.
        ActorTable[slot].Facing = c.facing;
    }
}

// ---- the commands of the scripts ----

// The message windows of the stages: window 1 stands at the top and window
// 2 at the bottom, except in the second half of the last recollection. The
// window, its place, the side of the face and the face are in every row.
constexpr int16_t kTopX = 50, kTopY = 40;
// The bottom place lies 20 to the right of the top one and 280 below it. The two are far enough
// apart to be open together, which recollections 5 and 6 rely on when question and answer stand on
// the screen at once.
constexpr int16_t kBottomX = 70, kBottomY = 320;
// Fixes the place alone; the window's number stays with the caller, because the last recollection
// swaps the two: from entry 27 on tia speaks through Top with window 2. CloseWindow goes by the
// number, so when a row changes between Top and Bottom, check the closing rows by number and not
// by place.
constexpr SceneLine Top(int16_t window, int16_t side, const char* face, const char* text) {
    // Being constexpr, the row is worked out at compile time and the script tables can be
    // constants. The face and the text are handed in as string literals, which live as long as the
    // program does, so a row may refer to them for the whole play.
    return SayAt(window, side, face, kTopX, kTopY, text);
}
// Seven of the nine scenes speak through this helper alone, always with window 2. The speakers
// then share one window, and a new row takes the place of the last one; what tells them apart is
// the face and, in most of these scenes, its side.
constexpr SceneLine Bottom(int16_t window, int16_t side, const char* face, const char* text) {
    // window and side are both int16_t, so swapping them in a call would still compile and would
    // give a wrong window and a wrong side. Keep the order window, side, face, as SayAt expects
    // it.
    return SayAt(window, side, face, kBottomX, kBottomY, text);
}

// A move's x or depth 0: kept.
constexpr SceneLine kFadeIn = MapFrame::FadeIn();
// Takes away the stage but not the message windows: recollection 4 holds a whole conversation
// after its opening fade-out. The scripts also use the dark time to move or remove members, so
// that the changes are not seen; such moves must stay between a kFadeOut and the next kFadeIn.
constexpr SceneLine kFadeOut = MapFrame::FadeOut();
// Stands mostly near the end of a scene, ahead of the last waits. Recollection 3 has it halfway,
// at entry 16, so that the talk turns to the father's death after the music has gone down. The
// first dream, recollection 5 and the waking-up do without it.
constexpr SceneLine kMusicDown = MapFrame::MusicDown(1000);
// Four scripts use it, each beside its last fade-out before the party leaves. After it no fade-in
// comes until a leave row has taken the party away, so it does not belong in a pause from which
// the same stage is to be shown again.
constexpr SceneLine kStageDark = {225, 0};
// The row carries no place of its own: the command finds the saved one when it plays, not when the
// script is written. This is what lets the first dream choose another destination after its script
// is already in the queue. A kFadeIn has to follow, since the scripts leave in the dark.
constexpr SceneLine kLeave = {223};              // back to the saved place, its room entered
// Only recollection 6 uses it. The saved room is just a station there, as the next row leads out
// of it again, so its entry is left out. It belongs together with kLeaveByGround; a scene that is
// to stay in the saved room takes kLeave instead.
constexpr SceneLine kLeaveWithoutEntry = {229};  // back to the saved place, no room entered
// Works from the room the party is in, so the saved room must have been restored by the row before
// it. Put ahead of kLeaveWithoutEntry, it would start from the stage of the recollection.
constexpr SceneLine kLeaveByGround = {226, 0};   // out of the restored room, into the next
// Follows a MapFrame::Picture row, as in the waking-up, where ept2.vpg is shown at entry 1 and
// ept1.vpg comes at entry 6. The name goes into the third member of the row; the 0 before it has
// to stay, or the name would land in the wrong member.
constexpr SceneLine SecondPicture(const char* name) { return {39, 0, name}; }
// In the waking-up it stands at entry 19, after both pictures have had their lines and before the
// fade-in of entry 22. Moved behind that fade-in, the pictures would still be up when the stage is
// brought into view.
constexpr SceneLine kPicturesAway = MapFrame::PicturesOff();
// The last row of the waking-up and of no other script. No leave row comes after it: the return of
// the party belongs to what follows the pages, not to this queue.
constexpr SceneLine kPages = {45};
// The way back most scenes end with: the picture fades out, half a second,
// the party back at the saved place with its room entered, the fade-in.
constexpr SceneLine kWayBack[] = {kFadeOut, WaitFrames(30), kLeave, kFadeIn};

// ---- the first dream ----

constexpr SetUp kPrologueSetUp = {1, 100, {{6, 14, 220, 330, 1}, {7, 26, 0, 0, 0}}};

// The guide, slot 7, is stood at 0, 0 and stays there during tia's first words; entry 12 brings it
// to 480, 330, well inside a view that starts at 0. The 90 frames of entry 14 make a second and a
// half, by the same count as the half second for 30 frames in kWayBack. The number behind each row
// is its place in the queue: 37 rows here and the four of kWayBack make 41. No row refers to
// another by number, so rows may be added, but the numbers behind them must then be raised.
constexpr SceneLine kPrologue[] = {
    Faces(6, 0),                                                                         // 1
    Bottom(2, kFaceLeft, "tiaF4", "D"),                                                  // 2
    Motion(6, "ptiakam2"),                                                               // 3
    kFadeIn,                                                                             // 4
    Bottom(2, kFaceLeft, "tiaF5", "PE　……ここは、どこ？"),                                // 5
    Faces(6, 1),                                                                         // 6
    Bottom(2, kFaceLeft, "tiaF5", "PE　見たことのない場所……。E　わたし、どうしてこんなところに？"),  // 7
    Bottom(2, kFaceLeft, "tiaF5", "PE　誰もいないの……？"),                                 // 8
    Faces(6, 0),                                                                         // 9
    Bottom(2, kFaceLeft, "tiaF5", "PE　オリ……オリ、どこにいるの？"),                       // 10
    CloseWindow(2),                                                                      // 11
    MoveTo(7, 480, 330),                                                                 // 12: the guide steps into view
    Motion(7, "pelssta1"),                                                               // 13
    WaitFrames(90),                                                                      // 14
    Faces(6, 1),                                                                         // 15
    Bottom(2, kFaceLeft, "tiaF1b", "PE　あ、あなたは……？"),                               // 16
    Bottom(2, kFaceRight, "elsF2", "PE　こんにちは、姫様。E　わたしは夢の案内人。"),            // 17
    Bottom(2, kFaceRight, "elsF2", "PE　ここは、あなたの夢の中。"),                         // 18
    Bottom(2, kFaceLeft, "tiaF5", "PE　わたしの……夢？"),                                  // 19
    Bottom(2, kFaceRight, "elsF2", "PE　ええ。E　あなたの心は、今とても揺れている。"),         // 20
    Bottom(2, kFaceRight, "elsF2", "PE　わたしは、その心をE　少しでも軽くするために来たの。"),   // 21
    Bottom(2, kFaceRight, "elsF2", "PE　これからあなたは、E　夢の世界を旅することになる。"),     // 22
    Bottom(2, kFaceLeft, "tiaF5", "PE　夢の世界を、旅する……？"),                           // 23
    Bottom(2, kFaceRight, "elsF2", "PE　その世界は、E　あなたの心を映した鏡のようなもの。"),     // 24
    Bottom(2, kFaceRight, "elsF2", "PE　楽しいことも、つらいこともE　待っているでしょう。"),     // 25
    Bottom(2, kFaceRight, "elsF2", "PE　でも、恐れないで。"),                               // 26
    Bottom(2, kFaceRight, "elsF2", "PE　そこで探してほしいの。E　あなたが本当に望むものを。"),   // 27
    Bottom(2, kFaceRight, "elsF2", "E　それが、あなたの心をE　救う鍵になるから。"),             // 28
    CloseWindow(2),                                                                      // 29
    WaitFrames(60),                                                                      // 30
    Bottom(2, kFaceRight, "elsF2", "PE　目が覚めたら、E　この夢のことは忘れてしまうかもしれない。"),  // 31
    Bottom(2, kFaceRight, "elsF2", "PE　けれど、この夢で得たものはE　きっとあなたの中に残るわ。"),    // 32
    Motion(7, "pelsend1"),                                                               // 33
    Bottom(2, kFaceRight, "elsF2", "PE　さあ、行ってらっしゃい。E　また会いましょう。"),        // 34
    Bottom(2, kFaceLeft, "tiaF5", "PE　ま、待って……！"),                                   // 35
    CloseWindow(2),                                                                      // 36
    WaitFrames(60),                                                                      // 37
    // 38 to 41: the way back (kWayBack)
};

// ---- the old clothes ----

constexpr SetUp kOpeningSetUp = {1, 550, {{6, 23, 670, 330, 0}, {7, 24, 0, 330, 0}}};

// With the view starting at 230, tia at 670 is seen and oli at x 0 is not. His first line at entry
// 7 is spoken from outside the view, and entry 11 brings him to 430 while the stage is dark. Entry
// 14 then turns tia to 1, toward the smaller x where he now stands. From entry 33 to the end the
// stage stays dark and only the windows go on; the moves of 36 and 37 take both members to depth
// 10 unseen. The damF1 rows are tia looking back, not part of the talk.
constexpr SceneLine kOpening[] = {
    Faces(6, 0),                                                                         // 1
    Bottom(2, kFaceRight, "tiaF4", "D"),                                                 // 2
    kFadeIn,                                                                             // 3
    Bottom(2, kFaceRight, "tiaF4", "PE　この服、軽くて動きやすいけど……。"),                 // 4
    Bottom(2, kFaceRight, "tiaF4b", "PE　なんだか、落ち着かないな。"),                       // 5
    Bottom(2, kFaceRight, "tiaF4b", "PE　わたしに、似合っているのかな……。"),                 // 6
    Bottom(2, kFaceLeft, "oliF3", "PE　姫様、お着替えはE　お済みになりましたか？"),            // 7
    CloseWindow(2),                                                                      // 8
    kFadeOut,                                                                            // 9
    WaitFrames(60),                                                                      // 10
    MoveTo(7, 430, 330),                                                                 // 11
    kFadeIn,                                                                             // 12
    Bottom(2, kFaceRight, "tiaF4", "PE　あ、オリ。"),                                       // 13
    Faces(6, 1),                                                                         // 14
    Bottom(2, kFaceRight, "tiaF4", "PE　ねえ、この服……D"),                                  // 15
    Bottom(2, kFaceRight, "tiaF4b", "E　本当にわたしが着てもいいの？"),                       // 16
    Bottom(2, kFaceLeft, "oliF3", "PE　はい。それは、わたしがE　昔着ていたものなのです。"),     // 17
    Bottom(2, kFaceRight, "tiaF4", "PE　オリの服だったの？"),                               // 18
    Bottom(2, kFaceLeft, "oliF3", "PE　ええ。わたしを守ってくれたE　お守りのような服です。"),    // 19
    Bottom(2, kFaceLeft, "oliF3", "PE　姫様にも、きっとE　幸運を運んでくれますよ。"),          // 20
    Bottom(2, kFaceRight, "tiaF4b", "PE　そんな大切なものを……。"),                          // 21
    Bottom(2, kFaceRight, "tiaF4", "PE　ありがとう、オリ。E　ずっと大事にするね。"),            // 22
    Bottom(2, kFaceLeft, "oliF3", "PE　よくお似合いですよ、姫様。"),                         // 23
    Bottom(2, kFaceRight, "tiaF4", "PE　えへへ……。"),                                      // 24
    CloseWindow(2),                                                                      // 25
    WaitFrames(60),                                                                      // 26
    Bottom(2, kFaceLeft, "oliF3", "PE　さて、姫様。E　今日から護身術の稽古を始めます。"),       // 27
    Bottom(2, kFaceLeft, "oliF3", "PE　いざという時に、E　ご自分の身を守れるように。"),         // 28
    Bottom(2, kFaceLeft, "oliF3", "PE　まずは構えからです。E　わたしの真似をしてください。"),    // 29
    Bottom(2, kFaceLeft, "oliF3", "PE　足を開いて、腰を落として……E　こうです。"),             // 30
    Bottom(2, kFaceRight, "tiaF4", "PE　うん、やってみる！"),                               // 31
    kMusicDown,                                                                          // 32
    kFadeOut,                                                                            // 33
    kStageDark,                                                                          // 34
    Bottom(2, kFaceRight, "tiaF4", "PE　えいっ……こ、こう？"),                               // 35
    MoveTo(6, 430, 10),                                                                  // 36
    MoveTo(7, 430, 10),                                                                  // 37
    Bottom(2, kFaceLeft, "oliF3", "PE　お上手です、姫様。E　筋がよろしいですよ。"),            // 38
    Bottom(2, kFaceRight, "damF1", "PE　あの頃のわたしは……。"),                             // 39
    CloseWindow(2),                                                                      // 40
    WaitFrames(90),                                                                      // 41
    Bottom(2, kFaceRight, "damF1", "PE　ただ、オリと一緒にいられることが"),                  // 42
    Bottom(2, kFaceRight, "damF1", "E　うれしくて仕方がなかった。"),                         // 43
    CloseWindow(2),                                                                      // 44
    WaitFrames(60),                                                                      // 45
    // 46 to 49: the way back (kWayBack)
};

// ---- the adviser comes ----

constexpr SetUp kRecollection1SetUp = {
    1, 200, {{6, 23, 260, 340, 0}, {7, 24, 170, 370, 0}, {8, 26, 810, 363, 1}, {9, 25, 750, 335, 1}}};

// The visitors stand ready at 750 and 810 and come on by their motions at entries 8 and 9; the 150
// frames of entry 11, two and a half seconds, give them time before the first greeting. Tia's face
// changes its side with her partner: right while she talks to oli, who stands to the left of her,
// left while she talks to the visitors, and right again from entry 43. Her facing goes along, 1
// toward oli and 0 toward the visitors. The leaving motions at 35 and 38 each follow a turn to 0,
// toward the larger x they came from.
constexpr SceneLine kRecollection1[] = {
    Faces(6, 1),                                                                         // 1
    Bottom(2, kFaceRight, "tiaD1", "D"),                                                 // 2
    kFadeIn,                                                                             // 3
    Bottom(2, kFaceRight, "tiaD1", "PE　今日は、お父様の新しい顧問がE　いらっしゃるのよね。"),    // 4
    Bottom(2, kFaceLeft, "oliD1", "PE　はい。もうすぐお見えになるはずです。"),                // 5
    Faces(6, 0),                                                                         // 6
    Bottom(2, kFaceRight, "tiaD1", "PE　あ、いらしたみたい！"),                               // 7
    Motion(9, "kbraido1"),                                                               // 8
    Motion(8, "kmitido1"),                                                               // 9
    CloseWindow(2),                                                                      // 10
    WaitFrames(150),                                                                     // 11
    Bottom(2, kFaceRight, "braF1", "PE　お初にお目にかかります、姫様。E　このたびお父上の顧問となりました、E　ブラと申します。"),  // 12
    Motion(6, "ktiakam2"),                                                               // 13
    Bottom(2, kFaceLeft, "tiaD1", "PE　ようこそいらっしゃいました。E　父をよろしくお願いします。"),  // 14
    Bottom(2, kFaceLeft, "oliD2", "PE　姫様の従者、オリと申します。"),                        // 15
    Bottom(2, kFaceRight, "braF1", "PE　これはご丁寧に。"),                                  // 16
    Bottom(2, kFaceRight, "braF1", "PE　こちらは孫のミトでございます。"),                      // 17
    Bottom(2, kFaceRight, "braF1", "E　さあ、姫様にご挨拶なさい。"),                          // 18
    Bottom(2, kFaceRight, "mitF1", "PE　は、はじめまして……D"),                               // 19
    Bottom(2, kFaceRight, "mitF1", "E　ミトです！"),                                         // 20
    Motion(8, "kmitcom1"),                                                               // 21
    Bottom(2, kFaceRight, "mitF1", "PE　よろしくね、おねえちゃん！"),                          // 22
    Bottom(2, kFaceRight, "braF1", "PE　これ、ミト！E　姫様に向かって何という口を。"),           // 23
    Bottom(2, kFaceLeft, "tiaD1", "PE　いいんです。E　おねえちゃんで構いません。"),              // 24
    Bottom(2, kFaceRight, "braF1", "PE　申し訳ございません、姫様。"),                          // 25
    Bottom(2, kFaceRight, "mitF1", "PE　わーい、おねえちゃん！"),                              // 26
    Motion(8, "kmitcom1"),                                                               // 27
    Bottom(2, kFaceRight, "braF1", "PE　では、わたしはこれで。E　お父上にご挨拶に参りますので。"),  // 28
    Bottom(2, kFaceLeft, "tiaD1", "PE　はい。またお会いしましょう。"),                         // 29
    Bottom(2, kFaceRight, "braF1", "PE　ミト、行くぞ。"),                                     // 30
    Bottom(2, kFaceRight, "mitF1", "PE　はーい。"),                                          // 31
    Bottom(2, kFaceLeft, "oliD2", "PE　お気をつけて。"),                                     // 32
    Bottom(2, kFaceRight, "braF1", "PE　失礼いたします。"),                                   // 33
    Faces(9, 0),                                                                         // 34
    Motion(9, "kbraido1"),                                                               // 35
    Bottom(2, kFaceLeft, "tiaD10", "PE　さようなら、ミトちゃん！"),                            // 36
    Faces(8, 0),                                                                         // 37
    Motion(8, "kmitido1"),                                                               // 38
    Motion(6, "ktiakam1"),                                                               // 39
    CloseWindow(2),                                                                      // 40
    WaitFrames(90),                                                                      // 41
    Faces(6, 1),                                                                         // 42
    Bottom(2, kFaceRight, "tiaD1", "PE　優しそうな方だったね。"),                              // 43
    Bottom(2, kFaceLeft, "oliD1", "PE　そうですね……。"),                                     // 44
    Bottom(2, kFaceRight, "tiaD1", "PE　ミトちゃんもかわいかったし。E　仲良くなれるといいな。"),  // 45
    Bottom(2, kFaceLeft, "oliD1", "PE　ええ、きっとなれますよ。"),                            // 46
    CloseWindow(2),                                                                      // 47
    kMusicDown,                                                                          // 48
    WaitFrames(90),                                                                      // 49
    Faces(6, 0),                                                                         // 50
    WaitFrames(90),                                                                      // 51
    // 52 to 55: the way back (kWayBack)
};

// ---- the succession ----

constexpr SetUp kRecollection2SetUp = {2, 400, {{6, 23, 500, 315, 1}, {7, 24, 580, 340, 1}, {8, 25, 280, 340, 0}}};

// Two parts share one stage, divided by the dark between entries 38 and 45. In the first, oli
// stands at 580 to the right of tia, and the adviser at 280 to the left. In the dark, tia goes to
// 470, oli crosses over to 330 and slot 8 leaves. That is why oli's face is on the right up to
// entry 31 and on the left from entry 48: move him and the sides must follow. With the view's left
// edge at 80 the two then show at 390 and 250. The last words, from entry 62, are spoken over the
// dark stage.
constexpr SceneLine kRecollection2[] = {
    Faces(6, 1),                                                                         // 1
    Bottom(2, kFaceRight, "tiaD2", "D"),                                                 // 2
    Motion(6, "ktiakam3"),                                                               // 3
    kFadeIn,                                                                             // 4
    Bottom(2, kFaceRight, "tiaD2", "PE　お父様が……亡くなったなんて……。"),                    // 5
    Bottom(2, kFaceRight, "oliD2", "PE　姫様……。"),                                         // 6
    Faces(6, 0),                                                                         // 7
    Bottom(2, kFaceRight, "tiaD3", "PE　昨日まで、あんなに元気だったのに。E　信じられない……。"),  // 8
    Bottom(2, kFaceRight, "oliD2", "PE　あまりに突然のことでした。"),                          // 9
    Bottom(2, kFaceRight, "tiaD3", "PE　どうして……どうしてなの……。"),                        // 10
    Bottom(2, kFaceRight, "oliD2", "PE　わたしがおそばにおります。"),                          // 11
    CloseWindow(2),                                                                      // 12
    WaitFrames(90),                                                                      // 13
    Bottom(2, kFaceLeft, "braF2", "PE　姫様、このたびはE　まことにご愁傷さまでございます。"),    // 14
    Motion(6, "ktiakam2"),                                                               // 15
    Bottom(2, kFaceRight, "tiaD2", "PE　ブラ……。"),                                         // 16
    Bottom(2, kFaceLeft, "braF2", "PE　お悲しみのところ恐縮ですが、E　お話がございます。"),      // 17
    Bottom(2, kFaceRight, "oliD2", "PE　お待ちください。E　姫様は今、それどころでは……。"),      // 18
    Bottom(2, kFaceLeft, "braF2", "PE　わかっております。E　しかし国の大事は待ってくれませぬ。"),  // 19
    Bottom(2, kFaceLeft, "braF2", "PE　ご領主亡き今、E　跡継ぎを決めねばなりません。"),          // 20
    Faces(6, 1),                                                                         // 21
    Motion(6, "ktiakam2"),                                                               // 22
    Bottom(2, kFaceRight, "tiaD2", "PE　跡継ぎ……。"),                                       // 23
    Bottom(2, kFaceLeft, "braF2", "PE　わたしは、兄上様をE　推したいと考えております。"),        // 24
    Bottom(2, kFaceLeft, "braF2", "E　姫様のお考えはいかがですか？"),                         // 25
    Bottom(2, kFaceRight, "tiaD2", "PE　ええ、お兄様がいいと思います。"),                       // 26
    Bottom(2, kFaceLeft, "braF2", "PE　それでよろしいのですね？"),                             // 27
    Bottom(2, kFaceRight, "tiaD2", "PE　はい。お兄様なら、きっと。"),                          // 28
    Bottom(2, kFaceLeft, "braF2", "PE　かしこまりました。"),                                  // 29
    Bottom(2, kFaceLeft, "braF2", "E　さっそく書面にいたしましょう。"),                        // 30
    Bottom(2, kFaceRight, "oliD2", "PE　……。"),                                             // 31
    Bottom(2, kFaceLeft, "braF2", "PE　では、失礼いたします。"),                               // 32
    Bottom(2, kFaceRight, "tiaD2", "PE　……はい。"),                                         // 33
    CloseWindow(2),                                                                      // 34
    Faces(8, 1),                                                                         // 35
    Motion(8, "kbraido1"),                                                               // 36
    WaitFrames(45),                                                                      // 37
    kFadeOut,                                                                            // 38
    WaitFrames(60),                                                                      // 39
    MoveTo(6, 470, 330),                                                                 // 40
    MoveTo(7, 330, 330),                                                                 // 41
    Leaves(8),                                                                           // 42
    Faces(6, 1),                                                                         // 43
    Motion(6, "ktiakam1"),                                                               // 44
    kFadeIn,                                                                             // 45
    WaitFrames(60),                                                                      // 46
    Faces(7, 1),                                                                         // 47
    Bottom(2, kFaceLeft, "oliD2", "PE　あのようなときに、E　ずいぶん事務的なお方ですね。"),      // 48
    Faces(7, 0),                                                                         // 49
    Bottom(2, kFaceRight, "tiaD2", "PE　でも、ああいう人がいてくれてE　助かるわ。"),             // 50
    CloseWindow(2),                                                                      // 51
    WaitFrames(90),                                                                      // 52
    Bottom(2, kFaceRight, "tiaD2", "PE　わたしには、何もできないもの。"),                       // 53
    Bottom(2, kFaceLeft, "oliD2", "PE　姫様……。"),                                          // 54
    Bottom(2, kFaceRight, "tiaD2", "PE　お父様がいなくても、E　国は続いていくのね。"),           // 55
    Bottom(2, kFaceLeft, "oliD2", "PE　……はい。"),                                          // 56
    Motion(6, "ktiakam3"),                                                               // 57
    Bottom(2, kFaceRight, "tiaD2", "PE　もう、お父様には会えないんだ……。"),                    // 58
    Bottom(2, kFaceRight, "tiaD2", "PE　お話することも、E　叱られることも……。"),               // 59
    Bottom(2, kFaceRight, "tiaD2", "PE　もう、ないんだ……。"),                                 // 60
    Bottom(2, kFaceLeft, "oliD2", "PE　……。"),                                             // 61
    kFadeOut,                                                                            // 62
    kStageDark,                                                                          // 63
    Bottom(2, kFaceRight, "damF1", "PE　その時、初めて涙があふれた。"),                        // 64
    Bottom(2, kFaceRight, "tiaD3", "PE　う……うう……お父様……！"),                            // 65
    Bottom(2, kFaceLeft, "oliD1", "PE　姫様……。"),                                          // 66
    Bottom(2, kFaceLeft, "oliD2", "PE　今は、思い切りお泣きください。"),                       // 67
    Bottom(2, kFaceLeft, "oliD2", "E　わたしは、ずっとここにおります。"),                      // 68
    CloseWindow(2),                                                                      // 69
    kMusicDown,                                                                          // 70
    WaitFrames(90),                                                                      // 71
    // 72 to 75: the way back (kWayBack)
};

// ---- the soldiers ----

constexpr SetUp kRecollection3SetUp = {1, 800, {{6, 23, 750, 300, 1}, {7, 24, 780, 340, 1}}};

// The largest leaderX of the scenes, 800, puts the view at its right end, 384, where tia at 750
// shows at 366 and oli at 396. Both stay where they are, and both have the face on the right, so
// only the face itself tells who speaks. The stage goes dark at entry 22, just before oli's
// startled silence, and does not come back: the fade-out that opens kWayBack at entry 32 finds it
// dark already. The closing words with damF1 are tia remembering, after a pause of two seconds.
constexpr SceneLine kRecollection3[] = {
    Faces(6, 1),                                                                         // 1
    Bottom(2, kFaceRight, "tiaD2", "D"),                                                 // 2
    Motion(6, "ktiakam3"),                                                               // 3
    kFadeIn,                                                                             // 4
    Bottom(2, kFaceRight, "tiaD1", "PE　最近、お城に兵士が増えたね。"),                         // 5
    Bottom(2, kFaceRight, "oliD1", "PE　ブラ様のご意向だそうです。"),                           // 6
    Bottom(2, kFaceRight, "tiaD1", "PE　毎日のように、E　新しい人が出入りしている。"),           // 7
    Bottom(2, kFaceRight, "oliD1", "PE　国の守りを固めるためだとか。"),                         // 8
    Bottom(2, kFaceRight, "tiaD1", "PE　お兄様は、E　それをよく思っていないみたい。"),           // 9
    Bottom(2, kFaceRight, "oliD1", "PE　兄上様は、穏やかなご気性ですから。"),                   // 10
    Bottom(2, kFaceRight, "tiaD1", "PE　ブラのやり方は、E　ちょっと厳しすぎるって。"),           // 11
    Bottom(2, kFaceRight, "oliD1", "PE　ブラ様と兄上様は、E　よく言い争っておられるようです。"),  // 12
    Bottom(2, kFaceRight, "tiaD1", "PE　そう……。"),                                         // 13
    Bottom(2, kFaceRight, "oliD1", "PE　姫様がご心配なさることでは、E　ありませんよ。"),         // 14
    CloseWindow(2),                                                                      // 15
    kMusicDown,                                                                          // 16
    WaitFrames(90),                                                                      // 17
    Bottom(2, kFaceRight, "tiaD1", "PE　ねえ、オリ。"),                                       // 18
    Bottom(2, kFaceRight, "tiaD1", "PE　お父様は、E　本当に病気で亡くなったのかな。"),           // 19
    Bottom(2, kFaceRight, "tiaD1", "PE　あんなに急に……。"),                                  // 20
    CloseWindow(2),                                                                      // 21
    kFadeOut,                                                                            // 22
    kStageDark,                                                                          // 23
    Bottom(2, kFaceRight, "oliD2", "PE　……！"),                                            // 24
    Bottom(2, kFaceRight, "tiaD1", "PE　兵士が増えたのも、E　誰かがお父様を……E　だからじゃないの？"),  // 25
    Bottom(2, kFaceRight, "oliD2", "PE　……。"),                                             // 26
    CloseWindow(2),                                                                      // 27
    WaitFrames(120),                                                                     // 28
    Bottom(2, kFaceRight, "damF1", "PE　オリは笑って、E　考えすぎですよ、と言っただけだった。"),  // 29
    CloseWindow(2),                                                                      // 30
    WaitFrames(60),                                                                      // 31
    // 32 to 35: the way back (kWayBack)
};

// ---- the attendant turned away ----

constexpr SetUp kRecollection4SetUp = {1, 520, {{7, 24, 300, 350, 0}, {9, 25, 620, 340, 1}}};

// Tia speaks in this scene but has no place in the cast: her talk with oli is heard in the dark of
// entries 1 to 19, and the first fade-in shows oli alone with the adviser. Oli at 300 and the
// adviser at 620 show at 100 and 420 in a view that starts at 200. Entry 44 turns oli away, 47
// back for his last words, and 53 away again before he goes. The dark from entry 56 lasts to the
// end, so the script leaves by its own kLeave and kFadeIn and has no need of kWayBack's fade-out
// and half second.
constexpr SceneLine kRecollection4[] = {
    kFadeOut,                                                                            // 1: in the dark
    Bottom(2, kFaceRight, "oliD1", "D"),                                                 // 2
    Bottom(2, kFaceLeft, "oliD1", "PE　それでは姫様、おやすみなさいませ。"),                    // 3
    Bottom(2, kFaceRight, "tiaD1", "PE　おやすみなさい、オリ。"),                              // 4
    CloseWindow(2),                                                                      // 5
    WaitFrames(60),                                                                      // 6
    Bottom(2, kFaceRight, "tiaD1", "PE　あ、待って、オリ！"),                                 // 7
    Bottom(2, kFaceLeft, "oliD1", "PE　はい、何でしょう？"),                                  // 8
    Bottom(2, kFaceRight, "tiaD1", "PE　お兄様のこと、E　よろしくね。"),                        // 9
    Bottom(2, kFaceRight, "tiaD1", "PE　最近、とても疲れているみたいだから。"),                  // 10
    Bottom(2, kFaceLeft, "oliD1", "PE　かしこまりました。E　お任せください。"),                  // 11
    Bottom(2, kFaceRight, "tiaD1", "PE　ありがとう。"),                                       // 12
    Bottom(2, kFaceRight, "tiaD10", "PE　じゃあ、今度こそおやすみなさい！"),                    // 13
    CloseWindow(2),                                                                      // 14
    WaitFrames(60),                                                                      // 15
    Bottom(2, kFaceLeft, "oliD2", "PE　ふふ……姫様ったら。"),                                  // 16
    Bottom(2, kFaceLeft, "oliD1", "PE　さて、兄上様のところへ参りましょう。"),                  // 17
    CloseWindow(2),                                                                      // 18
    WaitFrames(120),                                                                     // 19
    kFadeIn,                                                                             // 20: the stage first seen
    Motion(7, "kolcido1"),                                                               // 21
    WaitFrames(90),                                                                      // 22
    Bottom(2, kFaceRight, "braF1", "PE　待ちなさい。"),                                       // 23
    Bottom(2, kFaceLeft, "oliC1", "PE　ブラ様……。E　何かご用でしょうか。"),                     // 24
    Bottom(2, kFaceRight, "braF1", "PE　どちらへ行くつもりかね。"),                             // 25
    Bottom(2, kFaceLeft, "oliC1", "PE　兄上様のお部屋へ。E　夜のお付きに参ります。"),            // 26
    Bottom(2, kFaceRight, "braF3", "PE　その必要はない。"),                                   // 27
    Bottom(2, kFaceLeft, "oliC2", "PE　……どういうことでしょうか。"),                          // 28
    Bottom(2, kFaceRight, "braF1", "PE　ご主君のお言葉だ。E　今後、夜のお付きは無用とのこと。"),   // 29
    Bottom(2, kFaceRight, "braF1", "PE　お前は姫様の護衛に専念せよ。"),                         // 30
    Bottom(2, kFaceLeft, "oliC2", "PE　そんな……。E　兄上様が、そうおっしゃったのですか？"),      // 31
    Bottom(2, kFaceRight, "braF3", "PE　わたしが嘘をついているとでも？"),                       // 32
    Bottom(2, kFaceLeft, "oliC1", "PE　いえ、そういうわけでは……。"),                          // 33
    Bottom(2, kFaceRight, "braF3", "PE　身の程をわきまえることだ。"),                           // 34
    Bottom(2, kFaceRight, "braF3", "PE　お前のような出の者が、E　城にいられるだけでも幸運なのだ。"),  // 35
    Bottom(2, kFaceLeft, "oliC2", "PE　……っ。"),                                            // 36
    Bottom(2, kFaceRight, "braF3", "PE　拾われた恩を忘れぬことだな。"),                         // 37
    Bottom(2, kFaceLeft, "oliC1", "PE　わたしは……E　姫様と兄上様に、E　忠誠を誓っております。"),  // 38
    Bottom(2, kFaceRight, "braF1", "PE　ならば、言われた通りにせよ。"),                         // 39
    Bottom(2, kFaceLeft, "oliC2", "PE　……かしこまりました。"),                               // 40
    Bottom(2, kFaceRight, "braF1", "PE　わかればよい。"),                                     // 41
    Bottom(2, kFaceRight, "braF3", "PE　下がりなさい。"),                                     // 42
    CloseWindow(2),                                                                      // 43
    Faces(7, 1),                                                                         // 44
    Motion(7, "kolcido2"),                                                               // 45
    WaitFrames(120),                                                                     // 46
    Faces(7, 0),                                                                         // 47
    Bottom(2, kFaceLeft, "oliC1", "PE　……あの男。"),                                         // 48
    Bottom(2, kFaceLeft, "oliC1", "PE　いつか必ず、E　化けの皮をはがしてやる……！"),             // 49
    CloseWindow(2),                                                                      // 50
    kMusicDown,                                                                          // 51
    WaitFrames(30),                                                                      // 52
    Faces(7, 1),                                                                         // 53
    Motion(7, "kolcido1"),                                                               // 54
    WaitFrames(20),                                                                      // 55
    kFadeOut,                                                                            // 56
    WaitFrames(90),                                                                      // 57
    Bottom(2, kFaceRight, "damF1", "PE　それから間もなく、"),                                  // 58
    Bottom(2, kFaceRight, "damF1", "E　一人で泣いているオリを見た。"),                          // 59
    Bottom(2, kFaceRight, "damF1", "PE　オリが泣くのを見たのは、E　あれが初めてだった。"),        // 60
    kLeave,                                                                              // 61
    kFadeIn,                                                                             // 62
};

// ---- the recruit ----

constexpr SetUp kRecollection5SetUp = {
    1, 200, {{6, 23, 950, 300, 1}, {7, 24, 400, 335, 1}, {8, 25, 240, 330, 0}, {9, 26, 950, 355, 0}}};

// Oli answers in window 1 at the top, the soldier and the recruit speak in window 2 at the bottom,
// so both windows are up together and each pause has to close both. In entry 2 the x of 0 keeps
// tia at 950 and only her depth changes, from 300 to 20. The recruit waits at 950 too; entry 43
// sets him at 210 in the dark, to the left of the soldier at 240, already looking toward oli at
// 400. Entries 70 and 71 are two waits in a row, together two and a half seconds before the way
// back.
constexpr SceneLine kRecollection5[] = {
    Top(1, kFaceRight, "oliD2", "D"),                                                    // 1
    MoveTo(6, 0, 20),                                                                    // 2: tia out of view
    Motion(6, "ktiakam3"),                                                               // 3
    kFadeIn,                                                                             // 4
    Top(1, kFaceRight, "oliD2", "PE　わたしに、何のご用でしょうか。"),                         // 5
    Bottom(2, kFaceLeft, "andF1", "PE　ブラ様からの通達だ。"),                                 // 6
    Bottom(2, kFaceLeft, "andF1", "E　お前は今日から、E　領主様の部隊に加わってもらう。"),        // 7
    Top(1, kFaceRight, "oliD2", "PE　部隊に……？"),                                           // 8
    Bottom(2, kFaceLeft, "andF1", "PE　姫様の護衛は、E　今後部隊の管轄となる。"),                // 9
    Bottom(2, kFaceLeft, "andF1", "E　お前もその一員というわけだ。"),                           // 10
    Top(1, kFaceRight, "oliD2", "PE　では、姫様のおそばには……。"),                             // 11
    Bottom(2, kFaceLeft, "andF1", "PE　今まで通りいてかまわん。"),                              // 12
    Bottom(2, kFaceLeft, "andF1", "E　ただし、決まりがある。"),                                 // 13
    Top(1, kFaceRight, "oliD2", "PE　決まり、ですか。"),                                       // 14
    Bottom(2, kFaceLeft, "andF1", "PE　姫様のご様子は、E　毎日部隊に報告すること。"),            // 15
    Top(1, kFaceRight, "oliD2", "PE　姫様を見張れということですか？"),                          // 16
    Bottom(2, kFaceLeft, "andF1", "PE　お守りするためだ。"),                                   // 17
    Bottom(2, kFaceLeft, "andF1", "PE　それから、お前自身の外出も、E　すべて届け出てもらう。"),    // 18
    Top(1, kFaceRight, "oliD2", "PE　わたしの外出まで……。"),                                  // 19
    Bottom(2, kFaceLeft, "andF1", "PE　不満か？"),                                           // 20
    Top(1, kFaceRight, "oliD2", "PE　……いえ。"),                                            // 21
    Bottom(2, kFaceLeft, "andF1", "PE　これでも、いくつか出た案の中ではE　いちばん穏やかなものだ。"),  // 22
    Bottom(2, kFaceLeft, "andF1", "E　ありがたく思うことだな。"),                               // 23
    Top(1, kFaceRight, "oliD2", "PE　……肝に銘じておきます。"),                                // 24
    Bottom(2, kFaceLeft, "andF1", "PE　よろしい。"),                                          // 25
    Top(1, kFaceRight, "oliD2", "PE　……。"),                                               // 26
    CloseWindow(1),                                                                      // 27
    CloseWindow(2),                                                                      // 28
    WaitFrames(60),                                                                      // 29
    Faces(7, 0),                                                                         // 30
    Bottom(2, kFaceLeft, "andF1", "PE　まあ、そう固くなるな。"),                               // 31
    Bottom(2, kFaceLeft, "andF1", "E　これからは同じ部隊の仲間だ。"),                           // 32
    Top(1, kFaceRight, "oliD2", "PE　仲間……ですか。"),                                       // 33
    Bottom(2, kFaceLeft, "andF1", "PE　ちょうどいい。E　新入りを紹介しておこう。"),              // 34
    Faces(7, 1),                                                                         // 35
    Top(1, kFaceRight, "oliD2", "PE　新入り？"),                                             // 36
    Faces(8, 1),                                                                         // 37
    Bottom(2, kFaceLeft, "andF1", "PE　おい、こっちへ来い！"),                                 // 38
    CloseWindow(1),                                                                      // 39
    CloseWindow(2),                                                                      // 40
    kFadeOut,                                                                            // 41
    WaitFrames(60),                                                                      // 42
    MoveTo(9, 210, 355),                                                                 // 43: the recruit by the soldier
    Faces(8, 0),                                                                         // 44
    kFadeIn,                                                                             // 45
    Bottom(2, kFaceLeft, "augF1", "PE　は、はじめまして！"),                                   // 46
    Bottom(2, kFaceLeft, "augF1", "E　アウグと申します！"),                                    // 47
    Bottom(2, kFaceLeft, "andF1", "PE　こいつは若いが、E　槍の腕は確かだ。"),                    // 48
    Bottom(2, kFaceLeft, "andF1", "E　おまけに魔法も少し使える。"),                             // 49
    Top(1, kFaceRight, "oliD2", "PE　オリです。よろしく。"),                                   // 50
    CloseWindow(1),                                                                      // 51
    CloseWindow(2),                                                                      // 52
    WaitFrames(60),                                                                      // 53
    Bottom(2, kFaceLeft, "andF1", "PE　二人とも、E　仲良くやってくれ。"),                        // 54
    Bottom(2, kFaceLeft, "andF1", "E　部隊では協力が第一だからな。"),                           // 55
    Bottom(2, kFaceLeft, "augF1", "PE　よろしくお願いします、オリさん！"),                       // 56
    Top(1, kFaceRight, "oliD2", "PE　ええ、こちらこそ。"),                                    // 57
    Bottom(2, kFaceLeft, "andF1", "PE　よし。"),                                            // 58
    CloseWindow(1),                                                                      // 59
    CloseWindow(2),                                                                      // 60
    WaitFrames(60),                                                                      // 61
    Bottom(2, kFaceLeft, "andF1", "PE　ひとつ忠告しておく。"),                                 // 62
    Top(1, kFaceRight, "oliD2", "PE　何でしょう。"),                                        // 63
    Faces(8, 1),                                                                         // 64
    Bottom(2, kFaceLeft, "andF1", "PE　部隊の中に、E　味方を作っておくことだ。"),                 // 65
    Top(1, kFaceRight, "oliD2", "PE　……ご忠告、感謝します。"),                               // 66
    Top(1, kFaceRight, "oliD2", "E　覚えておきます。"),                                       // 67
    CloseWindow(1),                                                                      // 68
    CloseWindow(2),                                                                      // 69
    WaitFrames(60),                                                                      // 70
    WaitFrames(90),                                                                      // 71
    // 72 to 75: the way back (kWayBack)
};

// ---- the expedition ----

constexpr SetUp kRecollection6SetUp = {1, 200, {{6, 23, 950, 300, 1}, {7, 24, 400, 340, 1}, {8, 25, 240, 330, 0}}};

// Night and morning are played on one stage. In the dark from entry 25, entry 33 moves the leader
// to 400, which shifts the left edge of the view from 0 to 80. Tia at 470 and oli at 330 then show
// at 390 and 250, while the soldier, put at x 10, falls 70 outside the left edge. Entries 37 and
// 38 turn the two toward each other before the fade-in. From entry 27 the windows have changed
// places, so each pause there still closes 1 and 2 by number. The way out differs as well: it goes
// through the saved room into the next one.
constexpr SceneLine kRecollection6[] = {
    Bottom(2, kFaceRight, "tiaD2", "D"),                                                 // 1
    MoveTo(6, 0, 20),                                                                    // 2: tia out of view
    Motion(6, "ktiakam3"),                                                               // 3
    kFadeIn,                                                                             // 4
    Bottom(2, kFaceLeft, "andF1", "PE　夜分にすまんな。"),                                     // 5
    Top(1, kFaceRight, "oliD2", "PE　こんな時間に、何のご用ですか。"),                          // 6
    Bottom(2, kFaceLeft, "andF1", "PE　明日、ブラ様が遠征に出られる。"),                         // 7
    Bottom(2, kFaceLeft, "andF1", "E　隊長格が何人か同行することになった。"),                    // 8
    Top(1, kFaceRight, "oliD2", "PE　遠征……ですか。"),                                       // 9
    Bottom(2, kFaceLeft, "andF1", "PE　ブラ様は、お前もE　連れて行きたいとお考えだ……D"),         // 10
    Bottom(2, kFaceLeft, "andF1", "E　すぐに来いとのお呼びだ。"),                               // 11
    Top(1, kFaceRight, "oliD2", "PE　お断りします。"),                                       // 12
    Bottom(2, kFaceLeft, "andF1", "PE　何だと？"),                                           // 13
    Top(1, kFaceRight, "oliD2", "PE　わたしには、E　姫様をお守りする務めがあります。"),           // 14
    Bottom(2, kFaceLeft, "andF1", "PE　ブラ様のご命令だぞ。"),                                 // 15
    Top(1, kFaceRight, "oliD2", "PE　わたしの務めは、E　ブラ様から頂いたものではありません。"),    // 16
    Bottom(2, kFaceLeft, "andF1", "PE　……後悔するぞ。"),                                      // 17
    Top(1, kFaceRight, "oliD2", "PE　かまいません。"),                                       // 18
    Bottom(2, kFaceLeft, "andF1", "PE　ふん……E　そう伝えておこう。"),                           // 19
    Top(1, kFaceRight, "oliD2", "PE　お願いします。"),                                       // 20
    Bottom(2, kFaceLeft, "andF1", "PE　せいぜい、姫様のおそばでE　大人しくしていることだ。"),      // 21
    Top(1, kFaceRight, "oliD2", "PE　……。"),                                               // 22
    CloseWindow(1),                                                                      // 23
    CloseWindow(2),                                                                      // 24
    kFadeOut,                                                                            // 25
    WaitFrames(90),                                                                      // 26
    // from here window 1 stands at the bottom and window 2 at the top
    Bottom(1, kFaceRight, "oliD2", "PE　……姫様、起きていらしたのですか。"),                     // 27
    Top(2, kFaceLeft, "tiaD1", "PE　オリ……今の、誰？"),                                       // 28
    CloseWindow(1),                                                                      // 29
    CloseWindow(2),                                                                      // 30
    Music("ending"),                                                                     // 31
    WaitFrames(60),                                                                      // 32
    MoveTo(1, 400, 10),                                                                  // 33: the view moves on
    MoveTo(6, 470, 330),                                                                 // 34: tia comes into view
    MoveTo(7, 330, 330),                                                                 // 35
    MoveTo(8, 10, 10),                                                                   // 36: the soldier leaves the view
    Faces(6, 1),                                                                         // 37
    Faces(7, 0),                                                                         // 38
    kFadeIn,                                                                             // 39
    Bottom(1, kFaceRight, "oliD1", "PE　おはようございます、姫様。"),                          // 40
    Top(2, kFaceLeft, "tiaD1", "PE　おはよう、オリ。"),                                       // 41
    Top(2, kFaceLeft, "tiaD1", "PE　ねえ、ゆうべE　誰かと話していなかった？"),                   // 42
    Bottom(1, kFaceRight, "oliD1", "PE　いいえ？"),                                          // 43
    Top(2, kFaceLeft, "tiaD1", "PE　声が聞こえた気がしたんだけど……。"),                        // 44
    Bottom(1, kFaceRight, "oliD1", "PE　きっと夢ですよ。E　何でもありません。"),                  // 45
    CloseWindow(1),                                                                      // 46
    CloseWindow(2),                                                                      // 47
    WaitFrames(60),                                                                      // 48
    Bottom(1, kFaceRight, "oliD1", "PE　さあ、稽古を始めましょう。E　終わったらお菓子にしましょうね。"),  // 49
    Top(2, kFaceLeft, "tiaD1", "PE　本当？　やったぁ！"),                                      // 50
    kMusicDown,                                                                          // 51
    CloseWindow(1),                                                                      // 52
    CloseWindow(2),                                                                      // 53
    WaitFrames(90),                                                                      // 54
    kStageDark,                                                                          // 55
    kFadeOut,                                                                            // 56
    WaitFrames(60),                                                                      // 57
    Top(2, kFaceRight, "damF1", "PE　本当は、全部聞こえていた。"),                             // 58
    Top(2, kFaceRight, "damF1", "PE　オリが、わたしのために断ったことも。"),                     // 59
    Top(2, kFaceRight, "damF1", "PE　そして、ブラがわたしたちの家をE　離れようとしていたことも。"),  // 60
    CloseWindow(2),                                                                      // 61
    WaitFrames(60),                                                                      // 62
    kLeaveWithoutEntry,                                                                  // 63
    kLeaveByGround,                                                                      // 64: on from the restored room
    kFadeIn,                                                                             // 65
};

// ---- the waking-up ----

constexpr SetUp kWakingUpSetUp = {1, 200, {{6, 25, 250, 330, 0}, {7, 24, 470, 330, 1}}};

// Opens on pictures instead of the stage: up to entry 18 damF1 speaks over ept2.vpg and then
// ept1.vpg, and only after kPicturesAway does the fade-in show tia at 250 and oli at 470. Both
// look at each other from the set-up; entry 39 turns oli away while he tells the end of his dream,
// and entry 45 turns him back. After the last fade-out the script waits two seconds and calls the
// pages. It has no row that leads back to the saved place, so nothing may be added behind kPages
// in the belief that the party is on the map again.
constexpr SceneLine kWakingUp[] = {
    Picture("ept2.vpg"),                                                                 // 1
    Bottom(2, kFaceRight, "damF1", "PE　D"),                                             // 2
    Bottom(2, kFaceRight, "damF1", "PE　……あれは、夢だったの？"),                              // 3
    Bottom(2, kFaceRight, "damF1", "PE　長い、長い夢を見ていた気がする。"),                      // 4
    CloseWindow(2),                                                                      // 5
    SecondPicture("ept1.vpg"),                                                           // 6
    WaitFrames(60),                                                                      // 7
    Bottom(2, kFaceRight, "damF1", "PE　夢の中のブラは、E　何をしようとしていたんだろう。"),       // 8
    Bottom(2, kFaceRight, "damF1", "PE　あの人は、本当にE　悪い人だったのかな。"),                // 9
    Bottom(2, kFaceRight, "damF1", "PE　それに、神殿の杖……。"),                                // 10
    Bottom(2, kFaceRight, "damF1", "PE　杖を解き放ったのは、E　いったい誰だったの？"),             // 11
    Bottom(2, kFaceRight, "damF1", "PE　わたし……？　それとも……。"),                           // 12
    CloseWindow(2),                                                                      // 13
    WaitFrames(60),                                                                      // 14
    Bottom(2, kFaceRight, "damF1", "PE　……ううん。"),                                        // 15
    Bottom(2, kFaceRight, "damF1", "PE　きっと、ただの夢だったんだ。"),                          // 16
    CloseWindow(2),                                                                      // 17
    WaitFrames(90),                                                                      // 18
    kPicturesAway,                                                                       // 19
    Bottom(2, kFaceLeft, "tiaD2", "D"),                                                  // 20
    Motion(6, "ktiakam3"),                                                               // 21
    kFadeIn,                                                                             // 22
    Bottom(2, kFaceLeft, "tiaD1", "PE　おはよう、オリ。"),                                     // 23
    Bottom(2, kFaceRight, "oliD1", "PE　おはようございます、姫様。"),                           // 24
    Bottom(2, kFaceLeft, "tiaD1", "PE　なんだか、うれしそうだね。"),                            // 25
    Bottom(2, kFaceRight, "oliD1", "PE　わかりますか？"),                                     // 26
    Bottom(2, kFaceLeft, "tiaD1", "PE　うん。顔に書いてあるもの。"),                            // 27
    Bottom(2, kFaceRight, "oliD1", "PE　ふふ、実は……E　とてもいい夢を見たのです。"),              // 28
    Bottom(2, kFaceLeft, "tiaD1", "PE　いい夢？"),                                           // 29
    Bottom(2, kFaceRight, "oliD1", "PE　ええ。E　目が覚めるのが惜しいくらいの。"),                // 30
    Bottom(2, kFaceLeft, "tiaD1", "PE　どんな夢？　聞かせて！"),                               // 31
    CloseWindow(2),                                                                      // 32
    WaitFrames(60),                                                                      // 33
    Bottom(2, kFaceRight, "oliD1", "PE　わたしは、ある優しいご主人にE　お仕えしていました。"),     // 34
    Bottom(2, kFaceRight, "oliD1", "PE　そのご主人には、E　もう一人の従者がいて……。"),           // 35
    Bottom(2, kFaceRight, "oliD1", "PE　その従者が、ご主人にE　試練を与えたのです。"),             // 36
    Bottom(2, kFaceRight, "oliD1", "PE　とても難しい試練でした。"),                             // 37
    Bottom(2, kFaceLeft, "tiaD1", "PE　それで、どうなったの？"),                               // 38
    Faces(7, 0),                                                                         // 39
    Bottom(2, kFaceRight, "oliD1", "PE　ご主人は、E　その試練を見事に乗り越えられました。"),       // 40
    Bottom(2, kFaceRight, "oliD1", "PE　わたしは、それがE　うれしくてたまらなくて。"),             // 41
    Bottom(2, kFaceRight, "oliD1", "PE　……そんな夢です。"),                                   // 42
    CloseWindow(2),                                                                      // 43
    WaitFrames(60),                                                                      // 44
    Faces(7, 1),                                                                         // 45
    Bottom(2, kFaceLeft, "tiaD1", "PE　わたしもね、夢を見たの。"),                             // 46
    Bottom(2, kFaceRight, "oliD1", "PE　姫様も？"),                                          // 47
    Bottom(2, kFaceLeft, "tiaD1", "PE　うん。冒険の夢。"),                                     // 48
    Bottom(2, kFaceLeft, "tiaD1", "PE　知らない森を歩いて、E　いろんな人に会って……。"),           // 49
    Bottom(2, kFaceRight, "oliD1", "PE　まあ、楽しそうですね。"),                              // 50
    Bottom(2, kFaceLeft, "tiaD1", "PE　大変なこともいっぱいあったけど、"),                       // 51
    Bottom(2, kFaceLeft, "tiaD1", "E　最後まで頑張ったんだ。"),                                 // 52
    Bottom(2, kFaceLeft, "tiaD1", "PE　それで、ほんの少しだけ……E　大人になれた気がするの。"),     // 53
    Bottom(2, kFaceRight, "oliD1", "PE　それは、どんな冒険だったのですか？"),                     // 54
    Bottom(2, kFaceLeft, "tiaD1", "PE　えっとね……。"),                                       // 55
    CloseWindow(2),                                                                      // 56
    WaitFrames(60),                                                                      // 57
    Bottom(2, kFaceLeft, "tiaD10", "PE　……やっぱり、ないしょ！"),                              // 58
    CloseWindow(1),                                                                      // 59
    CloseWindow(2),                                                                      // 60
    WaitFrames(90),                                                                      // 61
    kFadeOut,                                                                            // 62
    WaitFrames(120),                                                                     // 63
    kPages,                                                                              // 64
};

// A scene: its cast stood, then its script from entry 1, the way back
// where it ends so, and the end mark.
enum class Ending : int8_t { InScript, WayBack };
// The one way by which all nine scenes are set up. The tables are passed by reference and as a
// span, so nothing is copied before the rows go to the writer; the span also carries the length,
// which lets scripts of different sizes share this function. Ending says who leads the party out:
// WayBack adds the four common rows, InScript leaves it to the script's own last rows. A script
// that ends in its own leave row must be passed with InScript.
void Write(const SetUp& s, std::span<const SceneLine> script, Ending ending) {
    // The stage is set before any row is written, so a script that begins with Faces or Motion
    // finds its members placed. It also means a scene must be called at a moment when changing the
    // actors at once is acceptable.
    Stand(s);
    // A fresh writer for each scene starts again at entry 1, so the script takes the place of what
    // the queue held before. The later calls must go through this same writer, because it is what
    // keeps the position between them.
    MapFrame::SceneWriter w;
    // The rows go in as they are and in table order; the n-th row of the table becomes entry n.
    // This is what the numbers behind the rows rest on.
    w.Add(script);
    // Joins on directly behind the script: after the 37 rows of the first dream the common rows
    // become entries 38 to 41. The fade-out comes first among them, so a script passed with
    // WayBack may end with its stage still in view.
    if (ending == Ending::WayBack) w.Add(kWayBack);
    // Has to come after both Add calls, so that the end mark lies behind the way back too. Set
    // before it, the mark would stop the play while the party is still on the recollection's
    // stage.
    w.End();
}

// The home forest's clearing, where the first dream leads on to with tia
// alone, wherever it was entered from.
constexpr int16_t kClearingX = 3, kClearingY = 3, kClearingLeaderX = 600, kClearingLeaderY = 280;

}  // namespace

// The only scene that changes where the party goes afterwards and who is in it. The saved room,
// the saved position and the saved party are overwritten here, so the caller has to have done its
// own saving before this call; saving afterwards would undo the choice made here and bring back
// the earlier place.
void SceneRecollectionPrologue() {
    // Writing the script first does no harm to the assignments below: the queue is only filled
    // here, and the kLeave row at entry 40 looks for the saved place when its turn comes.
    Write(kPrologueSetUp, kPrologue, Ending::WayBack);
    // From here on the saved place no longer tells where the party was when the dream began. That
    // place is given up for good, as no copy of it is made.
    SavedRoomX = kClearingX;
    // Both room numbers have to be set together; with one of them left from before, the pair would
    // name some other room.
    SavedRoomY = kClearingY;
    // The x and depth belong to the clearing just chosen: 600, 280 is where the leader stands when
    // kLeave enters it. If the room is ever changed, these two must be chosen anew for it.
    SavedPlayerX = kClearingLeaderX;
    // The last of the four values that make up the saved place. The other scenes leave all four
    // alone and so come back to where the party stood.
    SavedPlayerY = kClearingLeaderY;
    // Replaces the leader kept for the return. Whoever led before, index 1 is what is put back
    // from now on.
    SavedLeader = 1;
    // With 0 as the saved companion, a later putting back of the party gives none, and tia stays
    // alone.
    SavedCompanion = 0;
    // The saved value alone would not be enough, since it counts only once the party is put back.
    // Clearing the current index as well makes sure no companion is with tia when the clearing is
    // entered at the end of this script.
    hensu::CompanionIndex = 0;
}
// 45 rows of its own and the four common ones make 49 entries. The saved place is left untouched,
// so kLeave takes the party back to where it was called from.
void SceneRecollectionOpening() { Write(kOpeningSetUp, kOpening, Ending::WayBack); }
// Uses every place of the cast array. The script ends at entry 51 with the stage still lit, so the
// fade-out of the way back, entry 52, is the one that closes the scene.
void SceneRecollection1() { Write(kRecollection1SetUp, kRecollection1, Ending::WayBack); }
// The one scene in the warm light, which serves both of its fade-ins, entries 4 and 45. Its way
// back takes entries 72 to 75.
void SceneRecollection2() { Write(kRecollection2SetUp, kRecollection2, Ending::WayBack); }
// The script leaves its stage dark, and the common rows then add half a second to the one second
// it waited at entry 31 before the party is back.
void SceneRecollection3() { Write(kRecollection3SetUp, kRecollection3, Ending::WayBack); }
// InScript, because entries 61 and 62 already lead back and light the map. With WayBack the
// restored map would fade out again and the party would be sent to the saved place a second time.
void SceneRecollection4() { Write(kRecollection4SetUp, kRecollection4, Ending::InScript); }
// Ends on a lit stage with both windows closed, so the common way back fits as it is and takes
// entries 72 to 75.
void SceneRecollection5() { Write(kRecollection5SetUp, kRecollection5, Ending::WayBack); }
// InScript is needed for the way out by the next room: a WayBack behind it would return the party
// to the saved room and so cancel the step that entry 64 has just made.
void SceneRecollection6() { Write(kRecollection6SetUp, kRecollection6, Ending::InScript); }
// Differs from the other scenes in that it does not return to the map by its own queue; the script
// hands over to the pages with its last row.
void SceneWakingUp() {
    // Set directly and not by a row of the script, so it holds from the first entry on, the
    // pictures included. The earlier value is not kept here, so the scene itself does not bring it
    // back.
    modBackHyoziH::TimeOfDay = 1;  // the morning
    // InScript, since kPages must stay the last entry, number 64. With WayBack four more rows
    // would follow it, among them a leave row, although the return comes only after the pages.
    Write(kWakingUpSetUp, kWakingUp, Ending::InScript);
}

}  // namespace dataKAISOU
