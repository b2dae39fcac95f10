// The party members' offers to lead as command lists, by member and leader;
// tia's offer to a hurt leader; mor's tease under ril's lead; the two
// replies to the offer, written after the question's message.
#include <cstdint>
#include <string>

#include "HomeForestEventsFixture.h"
#include "support/ScriptedRnd.h"

namespace {

using dataMAP1::EventQueue;
using namespace ActorSlots;
using hometest::HomeEventsTest;

const dataMAP1::EventCommand& At(int n) { return EventQueue[static_cast<size_t>(n)]; }

// "kind" or "kind:name" of the commands from entry `from` to the end mark.
std::string ListingFrom(int from) {
    std::string out;
    for (int n = from; n < static_cast<int>(EventQueue.size()) && At(n).Kind != 0; ++n) {
        if (!out.empty()) out += ' ';
        out += std::to_string(At(n).Kind);
        if (!At(n).Name.empty()) out += ":" + At(n).Name;
    }
    return out;
}

void ExpectMessage(const dataMAP1::EventCommand& c, const char* face, int16_t side = 1) {
    EXPECT_EQ(c.Kind, 1);
    EXPECT_EQ(c.Name, face);
    EXPECT_EQ(c.Param, side);
    EXPECT_EQ(c.A, 70);
    EXPECT_EQ(c.B, 320);
    EXPECT_EQ(c.Text.rfind("PE　", 0), 0u) << c.Text;
}

struct Offer {
    const char* what;
    void (*scene)();
    int16_t slot;
    bool turns;
    const char* motion;  // "": none
    const char* face;
    int counts[5];  // by leader 1 to 5
};
const Offer kOffers[] = {
    {"tia", dataMAP1::SceneSwapOfferTia, 7, true, "ptiakam2", "tiaF4", {7, 6, 6, 6, 7}},
    {"mor", dataMAP1::SceneSwapOfferMor, 8, false, "", "morF2", {6, 4, 4, 4, 6}},
    {"cro", dataMAP1::SceneSwapOfferCro, 9, true, "pcrokam2", "croF2", {8, 6, 6, 6, 7}},
    {"liv", dataMAP1::SceneSwapOfferLiv, 8, true, "", "livF1", {7, 5, 5, 5, 6}},
    {"ril", dataMAP1::SceneSwapOfferRil, 7, true, "prilkam2", "rilF1", {8, 6, 6, 6, 7}},
};

// Every offer by every leader: the opening motion (tia's under tia's lead,
// in mor's also ril's), the member's turn and motion on its slot, the
// greeting, question 3 right before the offer, the window closed and the
// closing motion of tia or ril. mor's draw is never 0 here.
TEST_F(HomeEventsTest, EveryMemberOffersToLeadInOneShape) {
    testsupport::ScriptedRnd rnd;
    for (const Offer& o : kOffers) {
        for (int16_t leader = 1; leader <= 5; ++leader) {
            SCOPED_TRACE(std::string(o.what) + " offers, leader " + std::to_string(leader));
            hensu::LeaderIndex = leader;
            rnd.Script({}, 0.5f);
            ClearQueue();
            o.scene();
            ASSERT_EQ(Count(), o.counts[leader - 1]) << Listing();

            int n = 1;
            const bool opens = leader == 1 ? o.scene != dataMAP1::SceneSwapOfferTia
                                           : leader == 5 && o.scene == dataMAP1::SceneSwapOfferMor;
            if (opens) {
                EXPECT_EQ(At(n).Kind, 7);
                EXPECT_EQ(At(n).Param, 0);
                EXPECT_EQ(At(n).Name, leader == 1 ? "tiaTOKU1" : "rilTOKU1");
                ++n;
            }
            if (o.turns) {
                EXPECT_EQ(At(n).Kind, 34);
                EXPECT_EQ(At(n).Param, o.slot);
                ++n;
            }
            if (*o.motion) {
                EXPECT_EQ(At(n).Kind, 205);
                EXPECT_EQ(At(n).Param, o.slot);
                EXPECT_EQ(At(n).Name, o.motion);
                ++n;
            }
            ExpectMessage(At(n), o.face);
            EXPECT_EQ(At(n + 1).Kind, 30) << "question 3 right before the offer";
            ExpectMessage(At(n + 2), o.face);
            EXPECT_EQ(At(n + 3).Kind, -1);
            n += 4;
            if (leader == 1 || leader == 5) {
                EXPECT_EQ(At(n).Kind, 7);
                EXPECT_EQ(At(n).Param, 0);
                EXPECT_EQ(At(n).Name, leader == 1 ? "tiakam1" : "rilcom1");
                ++n;
            }
            EXPECT_EQ(At(n).Kind, 0) << "the end mark";
            EXPECT_EQ(rnd.Drawn(), static_cast<size_t>(leader == 5 && o.scene == dataMAP1::SceneSwapOfferMor));
        }
    }
}

// tia's offer to a leader at half its strength or less: her other face and
// words; a point above half is not hurt, for odd maximums too.
TEST_F(HomeEventsTest, TiaOffersToTakeOverFromABadlyHurtLeader) {
    struct Row {
        int32_t maxHp, hp;
        bool hurt;
    };
    const Row rows[] = {{80, 40, true}, {80, 41, false}, {101, 50, true}, {101, 51, false}, {80, 0, true}, {80, 80, false}};
    std::string hurtText, wellText;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.hp) + " of " + std::to_string(r.maxHp));
        hensu::LeaderIndex = 2;
        ActorTable[1].MaxHp = r.maxHp;
        ActorTable[1].Hp = r.hp;
        ClearQueue();
        dataMAP1::SceneSwapOfferTia();
        ASSERT_EQ(Listing(), std::string("34 205:ptiakam2 1:tiaF4 30 1:") + (r.hurt ? "tiaF5" : "tiaF4") + " -1");
        (r.hurt ? hurtText : wellText) = At(5).Text;
        EXPECT_EQ(At(3).Name, "tiaF4") << "she greets with her own face";
    }
    EXPECT_NE(hurtText, wellText);
}

// liv greets the girl (tia, cro, ril), mor by his name, and himself as an
// error.
TEST_F(HomeEventsTest, LivGreetsByWhoLeads) {
    std::string greeting[6];
    for (int16_t leader = 1; leader <= 5; ++leader) {
        hensu::LeaderIndex = leader;
        ClearQueue();
        dataMAP1::SceneSwapOfferLiv();
        int n = 1;
        while (At(n).Kind != 1) ++n;
        greeting[leader] = At(n).Text;
    }
    EXPECT_EQ(greeting[3], greeting[1]);
    EXPECT_EQ(greeting[5], greeting[1]);
    EXPECT_NE(greeting[2], greeting[1]);
    EXPECT_NE(greeting[4], greeting[1]);
    EXPECT_NE(greeting[4], greeting[2]);
    EXPECT_NE(greeting[2].find("モリ"), std::string::npos) << greeting[2];
}

// mor's tease: only under ril's lead and only on a draw of 0 (of 30); one
// draw a touch, none under any other leader.
TEST_F(HomeEventsTest, MorIsTeasedOnlyUnderRilsLeadOnADrawOf0) {
    testsupport::ScriptedRnd rnd;
    const char* const tease = "7:rilTOKU1 1:rilF1 1:morF1 200 7:pamcomO 1:pamF4 1:rilF1 -1 7:rilcom1";
    struct Row {
        int16_t leader;
        float draw;
        bool teased;
        size_t drawn;
    };
    const Row rows[] = {{5, 0.0f, true, 1},   {5, 0.033f, true, 1}, {5, 0.034f, false, 1},
                        {5, 0.99f, false, 1}, {1, 0.0f, false, 0},  {2, 0.0f, false, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.leader) + " leads, draw " + std::to_string(r.draw));
        hensu::LeaderIndex = r.leader;
        rnd.Script({r.draw});
        dataMAP1::SwapCandidate = 2;
        ClearQueue();
        dataMAP1::SceneSwapOfferMor();
        EXPECT_EQ(Listing() == tease, r.teased) << Listing();
        EXPECT_EQ(rnd.Drawn(), r.drawn);
        EXPECT_EQ(dataMAP1::SwapCandidate, 2);
        if (!r.teased) continue;
        EXPECT_EQ(At(5).Param, 5) << "pam's motion on her slot";
        EXPECT_EQ(At(4).Param, 10) << "a short shake";
        const int16_t sides[] = {0, 0, 1, 2, 0, 0, 2, 1};
        for (int n : {2, 3, 6, 7}) {
            SCOPED_TRACE(n);
            ExpectMessage(At(n), At(n).Name.c_str(), sides[n]);
        }
    }
}

// The replies to the offer, for every member and leader: written from the
// entry after the question's message, the scene before them kept. A change
// is the member's word and command 46 with the member; keeping the leader,
// the farewell, the member's turn and stance on its slot, the leader's
// closing motion.
TEST_F(HomeEventsTest, TheRepliesToAnOfferFollowTheQuestion) {
    struct Reply {
        const char* face;
        const char* farewell;  // without the leader's motion
        int16_t slot;
    };
    const Reply replies[] = {
        {},
        {"tiaF4", "1:tiaF4 205:ptiakam1 43", 7},
        {"morF2", "1:morF2", 0},
        {"croF2", "1:croF2 43 205:pcrokam1", 9},
        {"livF1", "1:livF1", 0},
        {"rilF1", "1:rilF1 205:prilkam1 43", 7},
    };
    for (int16_t member = 1; member <= 5; ++member) {
        for (int16_t leader = 1; leader <= 5; ++leader) {
            SCOPED_TRACE("member " + std::to_string(member) + ", leader " + std::to_string(leader));
            const Reply& r = replies[member];
            hensu::LeaderIndex = leader;
            dataMAP1::SwapCandidate = member;

            ClearQueue();
            dataMAP1::EventCursor = 6;
            dataMAP1::AnswerChangeLeader();
            EXPECT_EQ(ListingFrom(7), std::string("1:") + r.face + " 46");
            ExpectMessage(At(7), r.face);
            EXPECT_EQ(At(8).Param, member);
            EXPECT_EQ(At(9).Kind, 0);
            for (int n = 1; n <= 6; ++n) EXPECT_EQ(At(n).Kind, 99) << n;

            ClearQueue();
            dataMAP1::EventCursor = 4;
            dataMAP1::AnswerKeepLeader();
            const std::string closing = leader == 1 ? " 7:tiakam1" : leader == 5 ? " 7:rilcom1" : "";
            EXPECT_EQ(ListingFrom(5), r.farewell + closing);
            ExpectMessage(At(5), r.face);
            for (int n = 6; At(n).Kind != 0; ++n) {
                const dataMAP1::EventCommand& c = At(n);
                EXPECT_EQ(c.Param, c.Kind == 7 ? 0 : r.slot) << n;
                if (c.Kind == 43) {
                    EXPECT_EQ(c.A, 0) << "turned to -x";
                }
            }
            for (int n = 1; n <= 4; ++n) EXPECT_EQ(At(n).Kind, 99) << n;
        }
    }
    EXPECT_EQ(dataMAP1::SwapCandidate, 5) << "the answers leave it";
}

// No member offered (no swap scene was queued since the start): the reply
// is the end mark alone, and says so.
TEST_F(HomeEventsTest, AReplyWithoutAnOfferEndsTheScene) {
    for (void (*answer)() : {dataMAP1::AnswerChangeLeader, dataMAP1::AnswerKeepLeader}) {
        dataMAP1::SwapCandidate = 0;
        ClearQueue();
        dataMAP1::EventCursor = 3;
        testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        answer();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("question 3"), std::string::npos);
        testing::internal::CaptureStderr();
        EXPECT_EQ(At(4).Kind, 0);
        EXPECT_EQ(At(3).Kind, 99);
        EXPECT_EQ(hensu::LeaderIndex, 1);
    }
}

}  // namespace
