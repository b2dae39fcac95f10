// The party members standing in the rest house: each greets the leader and
// offers to take over (question 3), and the two replies to that question, a
// change of leader or a farewell. One row per member holds all of it.
#include <cstdio>
#include <span>

#include "combat/ActorSlots.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

using ActorSlots::ActorTable;

constexpr auto TiaLeads = LeaderIs<1>;
constexpr auto MorLeads = LeaderIs<2>;
constexpr auto CroLeads = LeaderIs<3>;
constexpr auto LivLeads = LeaderIs<4>;
constexpr auto RilLeads = LeaderIs<5>;

// tia sees a leader at half its strength or less as badly hurt.
bool LeaderHurt() {
    return static_cast<double>(ActorTable[1].Hp) <= static_cast<double>(ActorTable[1].MaxHp) / 2.0;
}
bool LeaderWell() { return !LeaderHurt(); }
// liv calls every leader but mor and himself "the girl".
bool TheGirlLeads() { return TiaLeads() || CroLeads() || RilLeads(); }

// A line of a member: its text, written while `when` holds (null: always),
// with the member's face unless it names its own.
struct MemberLine {
    const char* text;
    bool (*when)() = nullptr;
    const char* face = nullptr;
};

// One member of the party as it stands in the rest house.
struct Member {
    int16_t slot;                          // the slot it stands in
    bool turns;                            // it turns to face the leader (kind 34)
    const char* motion;                    // its own motion there (kind 205); "": none
    const char* face;                      // its face in every window
    std::span<const SceneLine> opening;    // the leader's motions before the greeting
    std::span<const MemberLine> greeting;
    std::span<const MemberLine> offer;     // the message that asks question 3
    const char* accepts;                   // the reply to a change of leader
    const char* farewell;                  // the reply to keeping the leader
    std::span<const SceneLine> afterFarewell;  // its turn and stance after the farewell
};

// ---- the leader's motions ----

constexpr SceneLine kOpening[] = {Only(TiaLeads, LeaderMotion("tiaTOKU1"))};
constexpr SceneLine kOpeningMor[] = {Only(TiaLeads, LeaderMotion("tiaTOKU1")), Only(RilLeads, LeaderMotion("rilTOKU1"))};
// After the offer, and after a farewell.
constexpr SceneLine kLeaderClosing[] = {Only(TiaLeads, LeaderMotion("tiakam1")), Only(RilLeads, LeaderMotion("rilcom1"))};

// ---- the members' lines ----

constexpr MemberLine kTiaGreeting[] = {{"PE　おかえりなさい。E　いつもお疲れさま。"}};
constexpr MemberLine kTiaOffer[] = {
    {"PE　そろそろ、わたしが代わろうか？", LeaderWell},
    {"PE　ひどい怪我……！E　無理しないで、わたしが代わるよ。", LeaderHurt, "tiaF5"},
};
constexpr MemberLine kMorGreeting[] = {{"PE　よう、がんばってるな。E　たいしたもんだ。"}};
constexpr MemberLine kMorOffer[] = {{"PE　どうだ、そろそろ交代するか？"}};
constexpr MemberLine kCroGreeting[] = {{"PE　……おかえり。"}};
constexpr MemberLine kCroOffer[] = {{"PE　手を貸してやってもいいぞ。"}};
constexpr MemberLine kLivGreeting[] = {
    {"PE　やあ、お嬢さん。E　おかえり。", TheGirlLeads},
    {"PE　やあ、モリ。E　おかえり。", MorLeads},
    {"PE　やあ、ぼく。E　……って、これはエラーだね。", LivLeads},
};
constexpr MemberLine kLivOffer[] = {{"PE　そろそろ、ぼくの出番かな？"}};
constexpr MemberLine kRilGreeting[] = {{"PE　おっかえり～！E　元気してた？"}};
constexpr MemberLine kRilOffer[] = {{"PE　わたしの力が必要なら、E　いつでも言ってね！"}};

constexpr SceneLine kTiaAfterFarewell[] = {{205, 7, "ptiakam1"}, {43, 7, "", 0}};
constexpr SceneLine kCroAfterFarewell[] = {{43, 9, "", 0}, {205, 9, "pcrokam1"}};
constexpr SceneLine kRilAfterFarewell[] = {{205, 7, "prilkam1"}, {43, 7, "", 0}};

// By member, 1 tia to 5 ril.
constexpr Member kMembers[] = {
    {},
    {7, true, "ptiakam2", "tiaF4", {}, kTiaGreeting, kTiaOffer,
     "PE　うん、まかせて！", "PE　そう……。E　気をつけてね。", kTiaAfterFarewell},
    {8, false, "", "morF2", kOpeningMor, kMorGreeting, kMorOffer,
     "PE　よし、全力でがんばるぞ。", "PE　そうか。E　がんばれよ。", {}},
    {9, true, "pcrokam2", "croF2", kOpening, kCroGreeting, kCroOffer,
     "PE　……しかたないな。", "PE　……じゃあな。", kCroAfterFarewell},
    {8, true, "", "livF1", kOpening, kLivGreeting, kLivOffer,
     "PE　ぼくにまかせておいて。", "PE　いつでも声をかけてね。", {}},
    {7, true, "prilkam2", "rilF1", kOpening, kRilGreeting, kRilOffer,
     "PE　はーい、いってきまーす！", "PE　がんばってね～！", kRilAfterFarewell},
};

void AddLines(SceneWriter& w, const Member& m, std::span<const MemberLine> lines) {
    for (const MemberLine& l : lines)
        if (!l.when || l.when()) w.Add(Say1(kFaceLeft, l.face ? l.face : m.face, l.text));
}

void WriteOffer(int16_t member) {
    const Member& m = kMembers[static_cast<size_t>(member)];
    SceneWriter w;
    w.Add(m.opening);
    if (m.turns) w.Add({34, m.slot});
    if (*m.motion) w.Add({205, m.slot, m.motion});
    AddLines(w, m, m.greeting);
    w.Add({30});
    AddLines(w, m, m.offer);
    w.Add(CloseWindow(1));
    w.Add(kLeaderClosing);
    w.End();
}

// mor's tease under ril's lead: ril asks him out, and pam (slot 5) will not
// have it. No question is asked.
constexpr SceneLine kMorTeased[] = {
    LeaderMotion("rilTOKU1"),
    Say1(kFaceLeft, "rilF1", "PE　ねえモリ～、E　今度ふたりでお出かけしない？"),
    Say1(kFaceRight, "morF1", "PE　な、な、何を言ってるんだ……！E　こ、断る！"),
    {200, 10},
    {7, 5, "pamcomO"},
    Say1(kFaceRight, "pamF4", "PE　リルさん！E　モリさんに手を出したらE　承知しないわよ！"),
    Say1(kFaceLeft, "rilF1", "PE　ちぇっ、つまんないの～。"),
    CloseWindow(1),
    LeaderMotion("rilcom1"),
};
constexpr int kTeaseChance = 30;  // one touch in thirty

// The member whose offer was answered; 0 (and a note) when none is.
int16_t Candidate() {
    if (SwapCandidate >= 1 && SwapCandidate <= 5) return SwapCandidate;
    std::fprintf(stderr, "question 3: no party member %d offered to lead; the scene ends\n", SwapCandidate);
    return 0;
}

}  // namespace

void SceneSwapOfferTia() { WriteOffer(1); }

void SceneSwapOfferMor() {
    if (RilLeads() && vb::Int(static_cast<double>(vb::Rnd()) * kTeaseChance) == 0) {
        WriteScene(kMorTeased);
        return;
    }
    WriteOffer(2);
}

void SceneSwapOfferCro() { WriteOffer(3); }
void SceneSwapOfferLiv() { WriteOffer(4); }
void SceneSwapOfferRil() { WriteOffer(5); }

void AnswerChangeLeader() {
    ++AnswerChangeLeaderCalls;
    SceneWriter w = SceneWriter::AfterCursor();
    if (const int16_t member = Candidate()) {
        const Member& m = kMembers[static_cast<size_t>(member)];
        w.Add(Say1(kFaceLeft, m.face, m.accepts));
        w.Add({46, member});
    }
    w.End();
}

void AnswerKeepLeader() {
    ++AnswerKeepLeaderCalls;
    SceneWriter w = SceneWriter::AfterCursor();
    if (const int16_t member = Candidate()) {
        const Member& m = kMembers[static_cast<size_t>(member)];
        w.Add(Say1(kFaceLeft, m.face, m.farewell));
        w.Add(m.afterFarewell);
        w.Add(kLeaderClosing);
    }
    w.End();
}

}  // namespace dataMAP1
