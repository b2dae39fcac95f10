// The event queue's writer and the home forest's record book.
#include <gtest/gtest.h>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"

namespace {

using dataMAP1::EventQueue;

class EventQueueTest : public ::testing::Test {
protected:
    void SetUp() override { hensu::ResetGameState(); }
    void TearDown() override { hensu::ResetGameState(); }
};

// Indices 0 to 145 are written, in the argument order kind, param, name, a,
// b, text; any other writes nothing anywhere and is named.
TEST_F(EventQueueTest, SetEventCommandKeepsWithinTheQueue) {
    for (int16_t index : {0, 1, 145}) {
        dataMAP1::SetEventCommand(index, 7, 5, "tiakam1", -3, 310, "PEあ");
        const dataMAP1::EventCommand& c = EventQueue[static_cast<size_t>(index)];
        EXPECT_EQ(c.Kind, 7);
        EXPECT_EQ(c.Param, 5);
        EXPECT_EQ(c.Name, "tiakam1");
        EXPECT_EQ(c.A, -3);
        EXPECT_EQ(c.B, 310);
        EXPECT_EQ(c.Text, "PEあ");
    }
    const auto before = EventQueue;
    for (int16_t index : {-1, 146, 32767, -32768}) {
        testing::internal::CaptureStderr();
        dataMAP1::SetEventCommand(index, 1, 1, "x", 1, 1, "x");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::to_string(index)), std::string::npos) << err;
        for (size_t i = 0; i < EventQueue.size(); ++i) EXPECT_EQ(EventQueue[i].Kind, before[i].Kind) << index;
    }
}

// The record book, its hint shown before, queues the save screen and the
// end from index 1, and its item is placed on entry from now on.
TEST_F(EventQueueTest, TheRecordBookQueuesTheSaveScreen) {
    hensu::StoryFlags[83] = 1;
    modMAP::RoomX = 2;
    modMAP::RoomY = 3;
    modMAP::CurrentRoom().ItemPending = 1;
    dataMAP1::SetEventCommand(3, 1, 1, "", 70, 320, "P古い");
    dataMAP1::UseRecordBook();
    EXPECT_EQ(EventQueue[1].Kind, 224);
    EXPECT_EQ(EventQueue[2].Kind, 0);
    EXPECT_EQ(EventQueue[3].Text, "P古い") << "behind the end the queue keeps what it held";
    EXPECT_EQ(modMAP::CurrentRoom().ItemPending, 0);
}

}  // namespace
