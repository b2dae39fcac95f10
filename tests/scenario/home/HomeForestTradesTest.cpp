// mit's trade requests drawn with scripted numbers, row by row; her report
// and request list as texts; the trades, their rewards and certificates, the
// milestones' armour, and the counts held within 16 bits.
#include <cstdint>
#include <string>
#include <vector>

#include "HomeForestEventsFixture.h"
#include "gamedata/Records.h"
#include "support/ScriptedRnd.h"

namespace {

using dataMAP1::EventQueue;
using namespace ActorSlots;
using hometest::HomeEventsTest;

// The draw that picks a kind of request.
float Kind(int row) { return (static_cast<float>(row) + 0.5f) / 14.0f; }

int16_t& Owned(int cls, int number) {
    return DATAWEPITEM::WeaponTable[static_cast<size_t>(cls)][static_cast<size_t>(number)].Owned;
}
const std::string& ItemName(int cls, int number) {
    return DATAWEPITEM::WeaponTable[static_cast<size_t>(cls)][static_cast<size_t>(number)].Name;
}
int16_t& Certificates() { return Owned(16, 19); }

struct Request {
    int16_t cls, number, count, rewardNumber, rewardCount, title;
};
void SetRequest(size_t i, const Request& r) {
    dataMAP1::TradeWantClass[i] = r.cls;
    dataMAP1::TradeWantNumber[i] = r.number;
    dataMAP1::TradeWantCount[i] = r.count;
    dataMAP1::TradeRewardNumber[i] = r.rewardNumber;
    dataMAP1::TradeRewardCount[i] = r.rewardCount;
    dataMAP1::TradeTitleClass[i] = r.title;
}
Request GetRequest(size_t i) {
    return {dataMAP1::TradeWantClass[i],     dataMAP1::TradeWantNumber[i],   dataMAP1::TradeWantCount[i],
            dataMAP1::TradeRewardNumber[i], dataMAP1::TradeRewardCount[i], dataMAP1::TradeTitleClass[i]};
}
bool operator==(const Request& a, const Request& b) {
    return a.cls == b.cls && a.number == b.number && a.count == b.count && a.rewardNumber == b.rewardNumber &&
           a.rewardCount == b.rewardCount && a.title == b.title;
}
std::ostream& operator<<(std::ostream& o, const Request& r) {
    return o << "(" << r.cls << "," << r.number << ") x" << r.count << " for " << r.rewardNumber << " x"
             << r.rewardCount << " title " << r.title;
}

class Trades : public HomeEventsTest {
protected:
    void SetUp() override {
        HomeEventsTest::SetUp();
        hensu::StoryFlags[66] = 1;
        // four requests the party cannot fulfil, numbers 11 to 14 of class 16
        for (size_t i = 1; i <= 4; ++i) SetRequest(i, {16, static_cast<int16_t>(10 + i), 1, 9, 1, 19});
        hensu::CompanionIndex = 0;
        ActorTable[1].Name = "ティア";
    }
    std::string Text(int n) const { return EventQueue[static_cast<size_t>(n)].Text; }
    testsupport::ScriptedRnd rnd;
};

// Every kind of request by its scripted draws: the ranges of the random
// terms (at their low and high ends), the truncated reward counts, the
// number drawn and thrown away in rows 12 and 13.
TEST_F(Trades, EveryKindOfRequestDrawsItsColumnsInOrder) {
    struct Row {
        std::vector<float> draws;  // after the kind's
        Request made;
    };
    const std::pair<int, Row> rows[] = {
        {0, {{0.99f, 0.99f}, {16, 2, 4, 10, 1, 19}}},   // 4 / 3
        {0, {{0.0f, 0.0f}, {16, 2, 2, 9, 0, 19}}},      // 2 / 3
        {1, {{0.99f, 0.0f}, {16, 4, 2, 11, 1, 19}}},
        {2, {{0.5f, 0.5f}, {16, 5, 3, 11, 0, 19}}},     // 3 / 4
        {3, {{0.99f, 0.99f}, {16, 6, 4, 12, 1, 19}}},
        {4, {{0.0f, 0.99f}, {16, 8, 1, 12, 0, 19}}},    // 1 / 2
        {5, {{0.99f, 0.0f}, {16, 7, 3, 10, 1, 19}}},
        {6, {{0.99f, 0.25f}, {16, 9, 3, 10, 1, 20}}},   // 3 / 2
        {7, {{0.0f, 0.5f}, {16, 17, 2, 11, 4, 20}}},
        {8, {{0.99f, 0.75f}, {16, 18, 2, 12, 4, 20}}},
        {9, {{0.0f, 0.0f}, {13, 11, 1, 9, 2, 20}}},
        {10, {{0.99f, 0.99f}, {13, 15, 3, 12, 3, 20}}},
        {11, {{0.0f, 0.3f}, {13, 16, 2, 10, 2, 20}}},
        {12, {{0.99f, 0.0f, 0.0f}, {13, 3, 2, 9, 2, 19}}},   // number, the draw thrown away, reward
        {12, {{0.0f, 0.99f, 0.99f}, {13, 1, 2, 12, 2, 19}}},
        {13, {{0.0f, 0.5f, 0.99f}, {13, 4, 2, 12, 2, 19}}},
        {13, {{0.99f, 0.99f, 0.0f}, {13, 6, 2, 9, 2, 19}}},
    };
    for (const auto& [kind, r] : rows) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        std::vector<float> script{Kind(kind)};
        script.insert(script.end(), r.draws.begin(), r.draws.end());
        rnd.Script(script);
        for (size_t i = 1; i <= 4; ++i) dataMAP1::TradeWantNumber[i] = 0;
        int16_t slot = 2;
        dataMAP1::RollTradeRequest(slot);
        EXPECT_EQ(GetRequest(2), r.made);
        EXPECT_EQ(rnd.Drawn(), script.size()) << "one draw for each random term, no more";
        EXPECT_EQ(dataMAP1::TradeWantNumber[1], 0) << "the other slots stay";
    }
}

// A number another slot wants is drawn again, whatever the classes; the
// slot's own old number does not count.
TEST_F(Trades, ARequestForANumberAnotherSlotWantsIsDrawnAgain) {
    SetRequest(1, {16, 4, 1, 11, 1, 19});
    SetRequest(2, {16, 2, 2, 9, 0, 19});
    // kind 13 lands on number 4 of class 13: drawn again, kind 0
    rnd.Script({Kind(13), 0.0f, 0.5f, 0.5f, Kind(0), 0.0f, 0.0f});
    int16_t slot = 2;
    dataMAP1::RollTradeRequest(slot);
    EXPECT_EQ(GetRequest(2), (Request{16, 2, 2, 9, 0, 19}));
    EXPECT_EQ(rnd.Drawn(), 7u);

    // a slot outside 1 to 4 draws nothing
    for (int16_t outside : {0, 5}) {
        rnd.Script({});
        testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        dataMAP1::RollTradeRequest(outside);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("trade request"), std::string::npos);
        testing::internal::CaptureStderr();
        EXPECT_EQ(rnd.Drawn(), 0u);
    }
}

// The report without trades: greeting, kills, her collection, the list and
// goodbye, every one mit's message at the bottom with her face at the right;
// the kills in plain digits, the companion's only with a companion; the list
// as the requests stand.
TEST_F(Trades, TheReportAndTheListAsTexts) {
    FILESYSTEM::CastTable[1].Kills = 1234;
    FILESYSTEM::CompanionTable[1].Kills = 0;
    ActorTable[4].Name = "ワンコ";
    SetRequest(1, {16, 2, 3, 9, 1, 19});
    SetRequest(2, {13, 15, 2, 10, 2, 20});
    SetRequest(3, {16, 17, 12, 11, 24, 20});
    SetRequest(4, {13, 4, 2, 12, 2, 19});
    const std::string list = "E　｢" + ItemName(16, 2) + "｣×3､｢" + ItemName(13, 15) + "｣×2E　｢" + ItemName(16, 17) +
                             "｣×12､｢" + ItemName(13, 4) + "｣×2";
    for (int16_t companion : {1, 0}) {
        SCOPED_TRACE(companion);
        hensu::CompanionIndex = companion;
        ClearQueue();
        dataMAP1::SceneMitReport();
        ASSERT_EQ(Listing(), "1:mitF1 1:mitF1 1:mitF1 1:mitF1 1:mitF1");
        for (int n = 1; n <= 5; ++n) {
            const dataMAP1::EventCommand& c = EventQueue[static_cast<size_t>(n)];
            EXPECT_EQ(c.Param, 2);
            EXPECT_EQ(c.A, 70);
            EXPECT_EQ(c.B, 320);
        }
        EXPECT_EQ(Text(2), companion ? "PE　まず、打倒数！E　ティアさんの打倒数は1234匹！E　ワンコさんは0匹！"
                                     : "PE　まず、打倒数！E　ティアさんの打倒数は1234匹！");
        EXPECT_EQ(Text(3).substr(Text(3).size() - 1), "D") << "the list follows without a key";
        EXPECT_EQ(Text(4), list);
        EXPECT_EQ(Text(1).rfind("PE　", 0), 0u);
        EXPECT_EQ(Text(5).rfind("PE　", 0), 0u);
    }
    EXPECT_EQ(Certificates(), 0);
}

// The first talk: flag 66 set, the bonus line, and four requests drawn
// before the list shows them.
TEST_F(Trades, TheFirstTalkDrawsFourRequests) {
    hensu::StoryFlags[66] = 0;
    rnd.Script({Kind(1), 0.0f, 0.0f, Kind(7), 0.0f, 0.0f, Kind(9), 0.0f, 0.0f, Kind(13), 0.99f, 0.0f, 0.0f});
    ClearQueue();
    dataMAP1::SceneMitReport();
    EXPECT_EQ(hensu::StoryFlags[66], 1);
    EXPECT_EQ(rnd.Drawn(), 13u);
    EXPECT_EQ(GetRequest(1), (Request{16, 4, 1, 11, 0, 19}));
    EXPECT_EQ(GetRequest(2), (Request{16, 17, 2, 9, 4, 20}));
    EXPECT_EQ(GetRequest(3), (Request{13, 11, 1, 9, 2, 20}));
    EXPECT_EQ(GetRequest(4), (Request{13, 6, 2, 9, 2, 19}));
    ASSERT_EQ(Count(), 6);
    EXPECT_NE(Text(2), Text(1));
    EXPECT_EQ(Text(5).rfind("E　｢" + ItemName(16, 4) + "｣×1､｢" + ItemName(16, 17) + "｣×2", 0), 0u) << Text(5);

    // the next talk draws nothing
    rnd.Script({});
    dataMAP1::SceneMitReport();
    EXPECT_EQ(rnd.Drawn(), 0u);
    EXPECT_EQ(Count(), 5);
}

// Trades: exactly the wanted count is enough and leaves none; a reward
// count of 0 gives one and is kept as one; two trades in one talk, four
// messages; the fulfilled request is drawn anew at once and not tested again
// that talk; the list shows the requests as the talk began.
TEST_F(Trades, TheRequestsThePartyCanFulfilAreTraded) {
    SetRequest(2, {16, 2, 2, 9, 0, 19});
    SetRequest(4, {13, 15, 3, 11, 3, 20});
    Owned(16, 2) = 2;
    Owned(13, 15) = 5;
    Owned(13, 16) = 2;  // what slot 2's new request wants: not tested again
    Owned(15, 9) = 4;
    Owned(15, 11) = 0;
    Certificates() = 0;
    const std::string listBefore = "E　｢" + ItemName(16, 11) + "｣×1､｢" + ItemName(16, 2) + "｣×2";
    // slot 2 draws kind 11 (number 16 of class 13), slot 4 kind 7
    rnd.Script({Kind(11), 0.0f, 0.0f, Kind(7), 0.0f, 0.0f});
    ClearQueue();
    dataMAP1::SceneMitReport();

    ASSERT_EQ(Listing(), "1:mitF1 1:mitF1 1:mitF1 1:mitF1 1:mitF1 1:mitF1 1:mitF1 1:mitF1 1:mitF1");
    EXPECT_EQ(Text(4).rfind(listBefore, 0), 0u) << Text(4);
    EXPECT_EQ(Text(5), "PE　あー、" + ItemName(16, 2) + "を持ってる！D");
    EXPECT_EQ(Text(6).rfind("E　", 0), 0u);
    EXPECT_EQ(Text(7), "PE　あー、" + ItemName(13, 15) + "を持ってる！D");
    EXPECT_EQ(Text(6), Text(8));

    EXPECT_EQ(Owned(16, 2), 0) << "exactly the wanted count";
    EXPECT_EQ(Owned(13, 15), 2);
    EXPECT_EQ(Owned(15, 9), 5) << "a reward count of 0 gives one";
    EXPECT_EQ(Owned(15, 11), 3);
    EXPECT_EQ(Certificates(), 2);
    EXPECT_EQ(Owned(13, 16), 2) << "the new request waits for the next talk";
    EXPECT_EQ(GetRequest(2), (Request{13, 16, 2, 9, 2, 20}));
    EXPECT_EQ(GetRequest(4), (Request{16, 17, 2, 9, 4, 20}));

    // one short of the count: no trade
    SetRequest(2, {16, 2, 3, 9, 0, 19});
    Owned(16, 2) = 2;
    Owned(13, 16) = 0;
    rnd.Script({});
    dataMAP1::SceneMitReport();
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Owned(16, 2), 2);
    EXPECT_EQ(dataMAP1::TradeRewardCount[2], 0);
    EXPECT_EQ(rnd.Drawn(), 0u);
}

// The armour of each milestone, after the talk's last trade; a milestone
// passed over by two trades, a count between milestones and a talk without
// a trade give none.
TEST_F(Trades, TheCertificatesMilestonesBringArmour) {
    const int16_t armourOf[] = {20, 18, 19, 17};  // at 5, 10, 15, 20, and again from 25 and 45
    struct Row {
        int16_t before;
        int trades;
        int16_t armour;  // 0: none
    };
    std::vector<Row> rows;
    for (int16_t t = 5; t <= 60; t += 5) rows.push_back({static_cast<int16_t>(t - 1), 1, armourOf[(t / 5 - 1) % 4]});
    rows.push_back({4, 2, 0});   // 4 to 6
    rows.push_back({3, 2, 20});  // 3 to 5
    rows.push_back({6, 1, 0});
    rows.push_back({64, 1, 0});
    rows.push_back({5, 0, 0});
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.before) + " and " + std::to_string(r.trades));
        for (int n = 17; n <= 20; ++n) Owned(13, n) = 0;
        Certificates() = r.before;
        for (size_t i = 1; i <= 4; ++i) SetRequest(i, {16, static_cast<int16_t>(10 + i), 1, 9, 1, 19});
        for (int i = 1; i <= 4; ++i) Owned(16, 10 + i) = i <= r.trades ? 1 : 0;
        rnd.Script({Kind(7), 0.0f, 0.0f, Kind(8), 0.0f, 0.0f});
        ClearQueue();
        dataMAP1::SceneMitReport();
        EXPECT_EQ(Certificates(), r.before + r.trades);
        for (int n = 17; n <= 20; ++n) EXPECT_EQ(Owned(13, n), n == r.armour ? 1 : 0) << n;
        EXPECT_EQ(Count(), 5 + 2 * r.trades + (r.armour ? 2 : 0));
        if (r.armour) {
            EXPECT_EQ(Text(Count() - 2).rfind("PE　", 0), 0u);
            EXPECT_EQ(Text(Count() - 1).rfind("E　", 0), 0u);
        }
    }
}

// The counts hold at 32,767: rewards, certificates and armour given to a
// full count, and a wanted count below 0 (a damaged save) raising the item's;
// the trade is made all the same.
TEST_F(Trades, TradedCountsHoldWithinSixteenBits) {
    SetRequest(1, {16, 2, -5, 9, 3, 19});
    Owned(16, 2) = 32765;
    Owned(15, 9) = 32766;
    Certificates() = 32767;
    rnd.Script({Kind(7), 0.0f, 0.0f});
    ClearQueue();
    dataMAP1::SceneMitReport();
    EXPECT_EQ(Count(), 7) << "traded";
    EXPECT_EQ(Owned(16, 2), 32767);
    EXPECT_EQ(Owned(15, 9), 32767);
    EXPECT_EQ(Certificates(), 32767);

    // armour at its top, at a milestone
    SetRequest(1, {16, 2, 1, 9, 3, 19});
    Owned(16, 2) = 1;
    Certificates() = 4;
    Owned(13, 20) = 32767;
    rnd.Script({Kind(7), 0.0f, 0.0f});
    dataMAP1::SceneMitReport();
    EXPECT_EQ(Certificates(), 5);
    EXPECT_EQ(Owned(13, 20), 32767);
    EXPECT_EQ(Count(), 9);
}

}  // namespace
