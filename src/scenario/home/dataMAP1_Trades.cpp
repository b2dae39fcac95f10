// mit in the rest house's second room: the kills of the leader and the
// companion, her four trade requests, the trades the party can make for
// cookies and an errand certificate, and the armour of the certificates'
// milestones; and the roll of a new request.
#include <cstdio>
#include <iterator>
#include <string>

#include "combat/ActorSlots.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

using ActorSlots::ActorTable;

// ---- the roll ----

int16_t Draw(int16_t spread) { return static_cast<int16_t>(vb::Int(static_cast<double>(vb::Rnd()) * spread)); }

// base + Int(spread × Rnd); no draw when the spread is 0.
struct Term {
    int16_t base;
    int16_t spread = 0;
    int16_t Roll() const { return spread ? static_cast<int16_t>(base + Draw(spread)) : base; }
};

// A kind of request: the wanted item (class, number, count), the reward
// (a usable item's number, its count as the wanted count × by / per,
// truncated) and the title class.
struct TradeRow {
    int16_t wantClass;
    Term number;
    Term count;
    bool countDrawnAway;  // a number is drawn for the count and not used
    Term reward;
    int16_t by, per;
    int16_t title;
};

constexpr TradeRow kTradeRows[] = {
    {16, {2}, {2, 3}, false, {9, 2}, 1, 3, 19},     // 0
    {16, {4}, {1, 2}, false, {11, 2}, 1, 2, 19},    // 1
    {16, {5}, {2, 3}, false, {10, 2}, 1, 4, 19},    // 2
    {16, {6}, {2, 3}, false, {11, 2}, 1, 4, 19},    // 3
    {16, {8}, {1, 2}, false, {9, 4}, 1, 2, 19},     // 4
    {16, {7}, {2, 2}, false, {10, 2}, 1, 3, 19},    // 5
    {16, {9}, {2, 2}, false, {9, 4}, 1, 2, 20},     // 6
    {16, {17}, {2, 2}, false, {9, 4}, 2, 1, 20},    // 7
    {16, {18}, {1, 2}, false, {9, 4}, 2, 1, 20},    // 8
    {13, {11}, {1, 2}, false, {9, 4}, 2, 1, 20},    // 9
    {13, {15}, {2, 2}, false, {9, 4}, 1, 1, 20},    // 10
    {13, {16}, {2, 2}, false, {9, 4}, 1, 1, 20},    // 11
    {13, {1, 3}, {2}, true, {9, 4}, 1, 1, 19},      // 12
    {13, {4, 3}, {2}, true, {9, 4}, 1, 1, 19},      // 13
};
constexpr int16_t kTradeKinds = static_cast<int16_t>(std::size(kTradeRows));

bool NumberHeldElsewhere(int16_t i) {
    for (size_t j = 1; j <= 4; ++j)
        if (j != static_cast<size_t>(i) && TradeWantNumber[j] == TradeWantNumber[static_cast<size_t>(i)]) return true;
    return false;
}

// ---- the report ----

constexpr SceneLine Mit(const char* text) { return Say1(kFaceRight, "mitF1", text); }

constexpr SceneLine kGreeting = Mit("PE　いらっしゃい！E　いい情報があるよ～。");
constexpr SceneLine kFirstTalk = Mit("PE　これは魔神の神殿の試練をE　突破したごほうびだよ！");
constexpr SceneLine kCollecting = Mit("PE　わたし、アイテムを集めてるの。E　わたしのお宝と交換してあげる！D");
constexpr SceneLine kTraded = Mit("E　クッキーと交換してあげるね！E　おつかい証明書もつけておくよ。");
constexpr SceneLine kMilestone[] = {
    Mit("PE　すごい！　証明書がE　こんなにたまったんだね！"),
    Mit("E　記念に、すごく強くなれるE　お守りをあげる！"),
};
constexpr SceneLine kGoodbye = Mit("PE　またきてね～！");

constexpr size_t kMetMitFlag = 66;  // StoryFlags: mit was talked to
constexpr int16_t kRewardClass = 15, kCertificateClass = 16, kCertificateNumber = 19, kArmourClass = 13;

// The armour given when the certificates reach a count.
struct Milestone {
    int16_t certificates;
    int16_t armour;  // its number in class 13
};
constexpr Milestone kMilestones[] = {
    {5, 20},  {10, 18}, {15, 19}, {20, 17}, {25, 20}, {30, 18},
    {35, 19}, {40, 17}, {45, 20}, {50, 18}, {55, 19}, {60, 17},
};

Records::WeaponRecord& Cell(int16_t cls, int16_t number) {
    return DATAWEPITEM::WeaponTable[static_cast<size_t>(cls)][static_cast<size_t>(number)];
}
Records::WeaponRecord& Wanted(size_t i) { return Cell(TradeWantClass[i], TradeWantNumber[i]); }

// Items given or taken in a trade: the count holds at the ends of its 16
// bits, and the trade is made all the same.
void AddOwned(int16_t& owned, double by) { owned = vb::CIntHeld(static_cast<double>(owned) + by); }

std::string Kills(int32_t kills) { return std::to_string(kills); }

std::string KillReport() {
    const int16_t l = hensu::LeaderIndex;
    const int32_t leaderKills = l >= 0 && l < Records::kCastCount ? FILESYSTEM::CastTable[static_cast<size_t>(l)].Kills : 0;
    std::string text = "PE　まず、打倒数！E　" + ActorTable[1].Name + "さんの打倒数は" + Kills(leaderKills) + "匹！";
    const int16_t c = hensu::CompanionIndex;
    if (c > 0 && c < Records::kCompanionCount)
        text += "E　" + ActorTable[4].Name + "さんは" + Kills(FILESYSTEM::CompanionTable[static_cast<size_t>(c)].Kills) +
                "匹！";
    return text;
}

std::string Request(size_t i) { return "｢" + Wanted(i).Name + "｣×" + std::to_string(TradeWantCount[i]); }

std::string RequestList() { return "E　" + Request(1) + "､" + Request(2) + "E　" + Request(3) + "､" + Request(4); }

void Say(SceneWriter& w, const std::string& text) {
    w.Add(1, kFaceRight, "mitF1", kWindow1X, kWindow1Y, text);
}

}  // namespace

void RollTradeRequest(int16_t& i) {
    if (i < 1 || i > 4) {
        std::fprintf(stderr, "trade request %d is outside 1 to 4; nothing drawn\n", i);
        return;
    }
    const size_t k = static_cast<size_t>(i);
    do {
        const TradeRow& row = kTradeRows[static_cast<size_t>(Draw(kTradeKinds))];
        TradeWantClass[k] = row.wantClass;
        TradeWantNumber[k] = row.number.Roll();
        TradeWantCount[k] = row.count.Roll();
        if (row.countDrawnAway) static_cast<void>(vb::Rnd());
        TradeRewardNumber[k] = row.reward.Roll();
        TradeRewardCount[k] = static_cast<int16_t>(TradeWantCount[k] * row.by / row.per);
        TradeTitleClass[k] = row.title;
    } while (NumberHeldElsewhere(i));
}

void SceneMitReport() {
    SceneWriter w;
    w.Add(kGreeting);
    int16_t& met = hensu::StoryFlags[kMetMitFlag];
    if (met == 0) {
        met = 1;
        w.Add(kFirstTalk);
        for (int16_t i = 1; i <= 4; ++i) RollTradeRequest(i);
    }
    Say(w, KillReport());
    w.Add(kCollecting);
    Say(w, RequestList());

    bool traded = false;
    for (int16_t i = 1; i <= 4; ++i) {
        const size_t k = static_cast<size_t>(i);
        Records::WeaponRecord& wanted = Wanted(k);
        if (wanted.Owned < TradeWantCount[k]) continue;
        Say(w, "PE　あー、" + wanted.Name + "を持ってる！D");
        w.Add(kTraded);
        AddOwned(wanted.Owned, -static_cast<double>(TradeWantCount[k]));
        if (TradeRewardCount[k] < 1) TradeRewardCount[k] = 1;
        AddOwned(Cell(kRewardClass, TradeRewardNumber[k]).Owned, TradeRewardCount[k]);
        AddOwned(Cell(kCertificateClass, kCertificateNumber).Owned, 1);
        traded = true;
        RollTradeRequest(i);
    }
    if (traded) {
        const int16_t certificates = Cell(kCertificateClass, kCertificateNumber).Owned;
        for (const Milestone& m : kMilestones) {
            if (m.certificates != certificates) continue;
            w.Add(kMilestone);
            AddOwned(Cell(kArmourClass, m.armour).Owned, 1);
        }
    }
    w.Add(kGoodbye);
    w.End();
}

}  // namespace dataMAP1
