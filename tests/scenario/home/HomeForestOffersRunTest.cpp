// The rest house in chapter 8 through the real main loop, headless, on the
// placeholder game folder, with the decide, cursor and cancel keys: a member's
// offer to lead taken (the room entered again, the new leader in slot 1 and
// the old one standing in the house), turned down and cancelled (the
// farewell, the member's turn and stance); las healing a poisoned, hurt
// leader through her technique's HEAL step, and turned down; mit's report
// message by message, with a trade.
#include <string>
#include <vector>

#include "HomeForestRunFixture.h"

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "events/KAIWA.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Sys.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

// A display step whose cell's left edge names it, then the end; or looping.
std::string Motion(int cell, int frames, bool loops = false) {
    return "HY," + std::to_string(cell) + ",0,80,128,-40,-128," + std::to_string(frames) + ",0,0\n" +
           (loops ? "RET,0,0\n" : "END\n");
}

class RestHouseChapter8 : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        // scripts whose first cell names them
        Script("pcrokam1", Motion(501, 16, true));
        Script("pcrokam2", Motion(502, 3000));  // held through the greeting
        Script("tiawait1", Motion(301, 20));
        Script("tiacom1", Motion(302, 20));
        Script("plascomE2", Motion(601, 20));
        testing::internal::CaptureStderr();
        StartNewGame();
        hensu::ProgressCounters[1] = 8;
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* face : {"mitF1", "morF2", "croF2", "tiaF4", "lasF1", "face"})
            EXPECT_EQ(err.find(face), std::string::npos) << "every face of the scenes is there: " << err;
        for (const char* script : {"plaswazH1", "plaskam2", "pmorkam1", "pmitkam1", "tiakam1"})
            EXPECT_EQ(err.find(script), std::string::npos) << "every script of the scenes is there: " << err;
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }

    void Script(const std::string& name, const std::string& text) { folder.Write("stk/" + name + ".vrn", text); }
    static void Own(int rosterEntry) {
        FILESYSTEM::Roster[static_cast<size_t>(rosterEntry)].Status = Records::RosterOwned;
    }

    // Into a room of the rest house, the leader at (x, y), and through the
    // entry's fade.
    static void Enter(int16_t roomX, float x, float y) {
        modMAP::RoomX = roomX;
        modMAP::RoomY = 3;
        ActorX[1] = x;
        ActorY[1] = y;
        modMAP::EnterRoom();
        Passes(70);
    }
    static bool Touch(int vk) { return HoldUntil(vk, [] { return hensu::TalkMode == 1; }); }

    // Goes through the messages with the decide key until one asks a
    // question; the texts shown before it.
    std::vector<std::string> PlayToQuestion() {
        std::vector<std::string> shown;
        for (int pass = 0; pass < 3000 && hensu::TalkMode == 1; ++pass) {
            if (!WaitingForAKey()) {
                sys::InjectKey('Z', false);
                FormVM::RendPass();
                continue;
            }
            if (KAIWA::QuestionKind != 0) return shown;
            shown.push_back(KAIWA::TalkWindows[static_cast<size_t>(KAIWA::CurrentTalkWindow)].Text);
            Passes(3);
            Tap('Z');
        }
        ADD_FAILURE() << "no question came";
        return shown;
    }
    static const std::string& ShownText() {
        return KAIWA::TalkWindows[static_cast<size_t>(KAIWA::CurrentTalkWindow)].Text;
    }
    static std::string Standing() {
        std::string s;
        for (int slot = 5; slot <= 10; ++slot)
            if (ActorTable[slot].State > 0) s += std::to_string(slot) + ":" + ActorTable[slot].Key + " ";
        return s;
    }
};

// tia leads and takes up mor's offer in the first room: his word, then the
// room entered again with mor leading and tia standing in the house.
TEST_F(RestHouseChapter8, AnOfferTakenMakesTheMemberTheLeader) {
    Own(2);
    Enter(4, 330, 270);
    ASSERT_EQ(ActorTable[8].Key, "pmor");
    ASSERT_TRUE(Touch(sys::VK_RIGHT)) << "mor touched";
    EXPECT_EQ(dataMAP1::SwapCandidate, 2);
    const std::vector<std::string> before = PlayToQuestion();
    ASSERT_EQ(before.size(), 1u) << "his greeting";
    EXPECT_EQ(KAIWA::QuestionKind, 3);
    const std::string offer = ShownText();
    EXPECT_EQ(offer, dataMAP1::EventQueue[static_cast<size_t>(dataMAP1::EventCursor)].Text);

    Passes(3);
    Tap('Z');  // "キャラ変更する"
    const std::vector<std::string> after = PlayScene(false);
    ASSERT_EQ(after.size(), 2u) << "the offer, waiting for the key after the answer; mor's word";
    EXPECT_EQ(after[0], offer);
    EXPECT_EQ(hensu::LeaderIndex, 2);
    EXPECT_EQ(ActorTable[1].Key, "mor");
    EXPECT_EQ(modMAP::RoomX, 4);
    EXPECT_NE(Standing().find("7:ptia "), std::string::npos) << Standing();
    EXPECT_EQ(Standing().find("pmor"), std::string::npos) << Standing();
}

// cro's offer turned down with the second row, and cancelled: her farewell,
// then she turns to -x and takes her stance; tia still leads. (She stands
// against the wall, so tia comes from her left: she is turned the other way
// by hand before each of her turns.)
TEST_F(RestHouseChapter8, AnOfferTurnedDownOrCancelledKeepsTheLeader) {
    Own(3);
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "second row");
        Enter(5, 700, 440);
        ASSERT_EQ(ActorTable[9].Key, "pcro");
        ActorTable[9].Facing = 1;
        ASSERT_TRUE(Touch(sys::VK_RIGHT)) << "cro touched; the leader at " << ActorX[1] << ", " << ActorY[1];
        EXPECT_EQ(dataMAP1::SwapCandidate, 3);
        ASSERT_EQ(PlayToQuestion().size(), 1u);
        EXPECT_EQ(ActorTable[9].Facing, 0) << "she turned to the leader at her left";
        ActorTable[9].Facing = 1;
        EXPECT_EQ(FILELOAD::SkillStepTable[9][1].P3, 502) << "her own motion";
        const std::string offer = ShownText();

        Passes(3);
        if (cancel) {
            Tap('X');
        } else {
            Tap(sys::VK_DOWN);
            EXPECT_EQ(KAIWA::ChoiceCursor, 2);
            Tap('Z');  // "キャラ変更しない"
        }
        const std::vector<std::string> after = PlayScene(false);
        ASSERT_EQ(after.size(), 2u) << "the offer, waiting for the key after the answer; her farewell";
        EXPECT_EQ(after[0], offer);
        EXPECT_EQ(hensu::LeaderIndex, 1);
        EXPECT_EQ(ActorTable[1].Key, "tia");
        EXPECT_EQ(ActorTable[9].Facing, 0);
        EXPECT_EQ(FILELOAD::SkillStepTable[9][1].P3, 501) << "her stance";
        EXPECT_EQ(FILELOAD::SkillStepTable[1][1].P3, 100) << "tia's closing motion";
        Passes(30);
        EXPECT_EQ(ActorTable[9].Facing, 0) << "she keeps it";
    }
}

// las heals a poisoned, hurt tia: the talk ends at the answer, tia stands in
// her stance, and las's technique heals her with its HEAL step. Turned
// down, the rest of the scene plays and tia stays as she was.
TEST_F(RestHouseChapter8, LasHealsOnRequest) {
    Own(7);
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "回復して" : "不要");
        Enter(4, 620, 270);
        ASSERT_EQ(ActorTable[6].Key, "plas");
        ActorTable[1].Hp = ActorTable[1].MaxHp / 2;
        PoisonFlag[1] = 1;
        ASSERT_TRUE(Touch(sys::VK_RIGHT)) << "las touched";
        ASSERT_EQ(PlayToQuestion().size(), 1u) << "her welcome";
        EXPECT_EQ(KAIWA::QuestionKind, 2);
        const int32_t hurt = ActorTable[1].Hp;
        ASSERT_LT(hurt, ActorTable[1].MaxHp);
        Passes(3);
        if (yes) {
            sys::InjectKey('Z', true);
            FormVM::RendPass();
            EXPECT_EQ(hensu::TalkMode, 0) << "the talk ends at once";
            EXPECT_EQ(acKYOTU::ActionState, "ATKPOSE");
            EXPECT_EQ(FILELOAD::SkillStepTable[1][1].P3, 301) << "tia's stance";
            EXPECT_EQ(ActorTable[6].State, 5);
            sys::InjectKey('Z', false);
            Passes(60);
            EXPECT_EQ(ActorTable[1].Hp, ActorTable[1].MaxHp) << "healed";
            EXPECT_EQ(PoisonFlag[1], 0);
            EXPECT_EQ(hensu::TalkMode, 0);
            EXPECT_NE(FILELOAD::SkillStepTable[1][1].P3, 302) << "the scene's last motion never played";
        } else {
            Tap(sys::VK_DOWN);
            Tap('Z');
            EXPECT_EQ(hensu::TalkMode, 1) << "the scene goes on";
            EXPECT_EQ(FILELOAD::SkillStepTable[6][1].P3, 601) << "her reply";
            EXPECT_EQ(acKYOTU::ActionState, "");
            PlayScene(false);
            EXPECT_EQ(FILELOAD::SkillStepTable[1][1].P3, 302) << "tia's motion after the question";
            EXPECT_LE(ActorTable[1].Hp, hurt);
            EXPECT_EQ(PoisonFlag[1], 1);
        }
    }
}

// mit's report message by message; the collection's line, which runs on
// into the list, and the trade's opening line, which runs into the next,
// wait for no key.
TEST_F(RestHouseChapter8, MitsReportMessageByMessage) {
    hensu::StoryFlags[66] = 1;
    hensu::StoryFlags[67] = 1;
    FILESYSTEM::CastTable[1].Kills = 42;
    const int16_t wanted[5][2] = {{}, {16, 2}, {16, 11}, {16, 12}, {16, 13}};
    for (size_t i = 1; i <= 4; ++i) {
        dataMAP1::TradeWantClass[i] = wanted[i][0];
        dataMAP1::TradeWantNumber[i] = wanted[i][1];
        dataMAP1::TradeWantCount[i] = 1;
        dataMAP1::TradeRewardNumber[i] = 10;
        dataMAP1::TradeRewardCount[i] = 2;
        DATAWEPITEM::WeaponTable[16][static_cast<size_t>(wanted[i][1])].Owned = i == 1 ? 1 : 0;
    }
    DATAWEPITEM::WeaponTable[15][10].Owned = 0;
    DATAWEPITEM::WeaponTable[16][19].Owned = 0;
    Enter(5, 680, 390);
    ASSERT_EQ(ActorTable[5].Key, "pmit");
    ASSERT_TRUE(Touch(sys::VK_RIGHT)) << "mit touched";
    EXPECT_EQ(DATAWEPITEM::WeaponTable[16][19].Owned, 1) << "traded as queued";
    EXPECT_EQ(DATAWEPITEM::WeaponTable[15][10].Owned, 2);
    EXPECT_EQ(DATAWEPITEM::WeaponTable[16][2].Owned, 0);

    std::vector<std::string> waiting;
    for (const std::string& text : QueuedMessages())
        if (text.back() != 'D') waiting.push_back(text);
    ASSERT_EQ(QueuedMessages().size(), 7u);
    const std::vector<std::string> shown = PlayScene(false);
    EXPECT_EQ(shown, waiting);
    EXPECT_NE(shown[1].find("42匹！"), std::string::npos) << shown[1];
    EXPECT_EQ(hensu::FieldState, 0);
}

}  // namespace
