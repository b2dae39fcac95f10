// The water temple's events without the main loop: the dispatcher over
// rooms, the staff held or placed, counter 6, the candles, flag 78 and the
// trigger; the statue, and the guardian with its attendants; the pedestal
// placed on entry; each scene's commands for every leader and another, with
// what it sets as it is queued.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "scenario/common/TempleEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/temples/dataMAP_MI.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

// Runs against map 23, the same number the dispatcher test rebuilds for its rows. The tests write
// the counts, flags and room directly, call `MapEvent`, `RoomEnterHook` or a scene writer, then
// read back the globals and the event queue. No queued command is played here, so what shows up is
// either set while the scene is queued or still waiting as a command.
class WaterTempleEvents : public templetest::EventsTest<23> {
protected:
    // Slot 30 is global and outlives the test. The staff scene leaves a picture in it, so it is
    // released before the base fixture tears down.
    void TearDown() override {
        DX3DM::TextureSlots[30].reset();
        EventsTest::TearDown();
    }
    // Returns a reference into the weapon table, so `Staffs() = 1` changes the very count the
    // scenes read and take from. `Candles` works the same way on column 10.
    static int16_t& Staffs() { return DATAWEPITEM::WeaponTable[17][2].Owned; }
    static int16_t& Candles() { return DATAWEPITEM::WeaponTable[17][10].Owned; }
};

// tia's listings of the six scenes.
const templetest::SceneListings kScenes = {
    {"arrival", "7:tiaTOKU1 2:tiaF5 7:tiacom1"},
    {"no staff", "7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1 -2 41 47"},
    {"sealed", "2:tiaF5 7:tiaTOKU1 2:tiaF5 -2 41 2:tiaF5 2:tiaF5 7:tiacom1 2:damF1 2:damF1"},
    {"missing", "2:tiaF5 2:damF1 2:damF1"},
    {"guardian", "206 206 206 5:gear 2:damF1 25 7:tiacomB1 18:comB1"},
    {"staff", "2:tiaF5 2:tiaF5 7:tiacom1 19:flash2 17 -2 41 2:tiaF4 7:tiawin1 -2 15 41 13 41 222"},
};

// Turns a listing back into a scene's short name. The listings in `kScenes` are those of leader 1,
// so this works only while that leader is in front.
std::string SceneName(const std::string& listing) { return templetest::SceneName(kScenes, listing); }

// "" nothing (EventResult -1); "statue" stood, nothing played; "keep"
// EventResult as the switchboard left it.
TEST_F(WaterTempleEvents, DispatcherByRoomStaffCounterCandlesFlagAndTrigger) {
    // The first eight fields are the state set before the call, `result` is the expected outcome.
    // `flag94` is 2 once the staff is placed.
    struct Case {
        int16_t x, y;
        int16_t staffs, flag94, counter, candles, flag78, trigger;
        const char* result;
    };
    // In (5, 5) the candles are asked first: four or more give "staff" unless the counter is 3.
    // With fewer, the counter picks the scene: 0 or 1 "sealed", 2 "missing", 3 nothing. So {5, 5,
    // 1, 0, 2, 3, 0, 5} is "missing", and a fourth candle makes the same row "staff".
    const Case cases[] = {
        {10, 5, 0, 0, 0, 0, 0, 0, "no staff"},
        {10, 5, 0, 0, 2, 4, 1, 0, "no staff"},  // whatever the counter
        {10, 5, 0, 1, 1, 0, 0, 5, "no staff"},  // on any trigger
        {10, 5, 1, 0, 0, 0, 0, 0, "arrival"},
        {10, 5, 1, 0, 1, 0, 0, 0, ""},
        {10, 5, 1, 0, 3, 4, 1, 0, ""},
        {10, 5, 0, 2, 3, 4, 1, 0, ""},  // the staff placed
        {10, 5, 0, 2, 0, 0, 0, 0, "arrival"},
        {5, 5, 1, 0, 0, 0, 0, 5, "sealed"},
        {5, 5, 1, 0, 1, 3, 0, 0, "sealed"},
        {5, 5, 1, 0, 2, 3, 0, 5, "missing"},
        {5, 5, 1, 0, 2, 3, 1, -2, "missing"},
        {5, 5, 1, 0, 3, 3, 0, 5, ""},
        {5, 5, 1, 0, 0, 4, 0, 5, "staff"},  // four candles: the staff even before the inscription
        {5, 5, 1, 0, 2, 4, 0, 5, "staff"},
        {5, 5, 1, 0, 2, 9, 1, 5, "staff"},  // flag 78 is not asked
        {5, 5, 0, 2, 3, 4, 1, 5, ""},
        {5, 4, 1, 0, 2, 3, 0, 0, "statue"},
        {4, 5, 1, 0, 0, 0, 0, 0, "statue"},
        {6, 5, 1, 0, 2, 3, 0, 5, ""},  // the statue touched
        {5, 6, 1, 0, 2, 3, 0, -2, ""},
        {5, 4, 1, 0, 2, 4, 0, 0, "guardian"},
        {4, 5, 1, 0, 2, 4, 0, 0, "guardian"},
        {6, 5, 1, 0, 2, 9, 0, 0, "guardian"},
        {5, 6, 1, 0, 2, 4, 0, 0, "guardian"},
        {5, 6, 1, 0, 2, 4, 0, 5, ""},  // a touch never starts the fight
        {5, 4, 1, 0, 2, 4, 1, 0, ""},
        {5, 4, 1, 0, 2, 3, 1, 0, ""},
        {1, 1, 1, 0, 2, 4, 0, 0, "keep"},
        {9, 5, 0, 0, 0, 0, 0, 0, "keep"},
        {5, 3, 1, 0, 2, 4, 0, -2, "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") staffs " << c.staffs << " flag94 "
                                        << c.flag94 << " counter " << c.counter << " candles " << c.candles
                                        << " flag78 " << c.flag78 << " trigger " << c.trigger);
        // The queue and the actor slots are global, so what one row leaves behind has to go before
        // the next. Slots 5 to 7 are the ones the statue and the guardian's group use.
        ClearQueue();
        for (int slot = 5; slot <= 7; ++slot) ActorTable[static_cast<size_t>(slot)] = {};
        // Rebuilding gives fresh room records. The guardian rows set boss type 19 in (5, 4), and
        // the later rows for that room expect it not to be 19.
        modMAP::BuildMapByNumber(23);
        At(c.x, c.y);
        Staffs() = c.staffs;
        Candles() = c.candles;
        hensu::StoryFlags[94] = c.flag94;
        hensu::ProgressCounters[6] = c.counter;
        hensu::StoryFlags[78] = c.flag78;
        // 7 is a marker that differs from the dispatcher's -1. If it is still there the dispatcher
        // left the result alone, and `SceneQueued` then tells a started scene from "keep".
        modMAP::EventResult = 7;
        int16_t trigger = c.trigger;
        dataMAP_MI::MapEvent(trigger);
        const std::string want = c.result;
        const modMAP::RoomRecord& room = modMAP::CurrentRoom();
        if (want == "keep") {
            EXPECT_EQ(modMAP::EventResult, 7);
            EXPECT_EQ(dataMAP1::SceneQueued, 0);
        } else if (want.empty() || want == "statue") {
            EXPECT_EQ(modMAP::EventResult, -1);
            EXPECT_EQ(dataMAP1::SceneQueued, 0) << "nothing written, nothing replayed";
            // 99 is the kind the first command holds while no scene has been written over it.
            EXPECT_EQ(EventQueue[1].Kind, 99);
        } else {
            EXPECT_EQ(modMAP::EventResult, 7) << "left for the switchboard to start the scene";
            EXPECT_EQ(dataMAP1::SceneQueued, 1);
            EXPECT_EQ(SceneName(Listing()), want);
        }
        // Checked both ways: the statue and guardian rows must fill slot 5, and the other rows
        // must leave it empty.
        EXPECT_EQ(ActorTable[5].State != 0, want == "statue" || want == "guardian");
        if (want == "statue") {
            EXPECT_EQ(room.BossType, 21);
            EXPECT_EQ(ActorTable[5].Key, "zbib");
            EXPECT_EQ(ActorTable[5].MaxHp, 0) << "an event actor";
            EXPECT_EQ(ActorTable[5].Facing, 1);
            EXPECT_EQ(ActorX[5], 650.0f);
            EXPECT_EQ(ActorY[5], 280.0f);
            EXPECT_EQ(ActorHeight[5], 0.0f);
        }
        // The listing alone would not show that the fight was set up, so the room record and the
        // three slots are checked too. Exact places are left to the next test.
        if (want == "guardian") {
            EXPECT_EQ(room.BossType, 19);
            EXPECT_EQ(room.RespawnDelay, 500);
            EXPECT_EQ(modMAP::BuildCursorX, c.x);
            EXPECT_EQ(modMAP::BuildCursorY, c.y);
            EXPECT_EQ(ActorTable[5].Key, "zbis");
            EXPECT_EQ(ActorTable[6].Name, "アーマーセイレーンお供");
            EXPECT_EQ(ActorTable[7].Name, "アーマーセイレーンお供");
        } else {
            EXPECT_NE(room.BossType, 19);
        }
        // True for the four rooms that share a side with the pedestal's room (5, 5): (5, 4), (5,
        // 6), (4, 5) and (6, 5). There flag 78 may change only when the guardian starts; a touch
        // with four candles leaves it at 0.
        const bool beside = (c.x == 5 && (c.y == 4 || c.y == 6)) || (c.y == 5 && (c.x == 4 || c.x == 6));
        if (beside) {
            EXPECT_EQ(hensu::StoryFlags[78], want == "guardian" ? 1 : c.flag78);
        }
    }
}

// The guardian and its attendants at their places, facing, and the party
// turned; the room's lock is the scene's command 25.
TEST_F(WaterTempleEvents, TheGuardianFightPlacesTheThreeAndLocksTheRoom) {
    At(5, 4);
    Candles() = 4;
    // Both facings start opposite to what is expected, and the height starts off the ground, so
    // the checks below pass only if the scene sets them.
    ActorTable[1].Facing = 0;
    ActorTable[4].Facing = 1;
    ActorHeight[5] = -40;
    int16_t trigger = 0;
    dataMAP_MI::MapEvent(trigger);
    // Stops here on another scene, because the fixed queue positions below hold only for the
    // guardian's listing. Commands count from 1: the three 206 are 1 to 3, 5:gear is 4, the title
    // 5 and the lock 6.
    ASSERT_EQ(SceneName(Listing()), "guardian");
    EXPECT_EQ(ActorTable[5].Facing, 1);
    EXPECT_EQ(ActorHeight[5], 0.0f);
    EXPECT_EQ(ActorTable[6].Facing, 1);
    EXPECT_EQ(ActorX[6], 650.0f);
    EXPECT_EQ(ActorY[6], 200.0f);
    EXPECT_EQ(ActorTable[7].Facing, 1);
    EXPECT_EQ(ActorX[7], 680.0f);
    EXPECT_EQ(ActorY[7], 430.0f);
    EXPECT_EQ(ActorTable[1].Facing, 1);
    EXPECT_EQ(ActorTable[4].Facing, 0);
    struct Move {
        size_t at;
        int16_t slot, x, y;
    };
    // For a 206 command `Param` is the actor slot and `A`, `B` its target. Slots 1 and 4 are the
    // party's, slot 5 the guardian.
    for (const Move& m : {Move{1, 1, 380, 270}, Move{2, 4, 400, 280}, Move{3, 5, 600, 270}}) {
        EXPECT_EQ(EventQueue[m.at].Param, m.slot);
        EXPECT_EQ(EventQueue[m.at].A, m.x);
        EXPECT_EQ(EventQueue[m.at].B, m.y);
    }
    const dataMAP1::EventCommand& title = EventQueue[5];
    EXPECT_EQ(title.Param, 2);
    EXPECT_EQ(title.A, 50);
    EXPECT_EQ(title.B, 210);
    // The wide space takes more than one byte in a `std::string`, so it is appended fifteen times
    // instead of using the constructor that repeats a single char.
    std::string spaces;
    for (int i = 0; i < 15; ++i) spaces += "　";
    EXPECT_EQ(title.Text, "PEEES" + spaces + "水の神殿守護者");
    EXPECT_EQ(EventQueue[6].Kind, 25);
    // Already set while the scene is only queued. With the flag at 1 the dispatcher no longer
    // starts the fight in the rooms beside the pedestal.
    EXPECT_EQ(hensu::StoryFlags[78], 1);
}

TEST_F(WaterTempleEvents, ThePedestalStandsUntilTheStaffIsPlaced) {
    struct Case {
        int16_t x, y, flag94;
        bool placed;
    };
    // Flag 94 at 0 or 1 still places the pedestal, 2 does not, and rooms other than (5, 5) get
    // none even at 0.
    for (const Case& c : {Case{5, 5, 0, true}, Case{5, 5, 1, true}, Case{5, 5, 2, false}, Case{5, 4, 0, false},
                          Case{4, 4, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") flag94 " << c.flag94);
        // Without this the pedestal of the second row would still stand in slot 5 and fail the
        // third, which expects none. The height of -30 shows that the hook sets it back to 0.
        ActorTable[5] = {};
        ActorHeight[5] = -30;
        At(c.x, c.y);
        hensu::StoryFlags[94] = c.flag94;
        dataMAP_MI::RoomEnterHook();
        EXPECT_EQ(ActorTable[5].State != 0, c.placed);
        if (!c.placed) continue;
        EXPECT_EQ(ActorTable[5].Name, "台座");
        EXPECT_EQ(ActorTable[5].MaxHp, 0);
        EXPECT_EQ(ActorX[5], 512.0f);
        EXPECT_EQ(ActorY[5], 268.0f);
        EXPECT_EQ(ActorHeight[5], 0.0f);
    }
}

// ---- the scenes by leader ----

struct SceneCase {
    void (*write)();
    // Indexed with leader - 1 and no bounds check for leaders 1 to 6, so a new scene needs all six
    // entries.
    std::vector<std::string> byLeader;  // listings for leaders 1 to 5, then another
};

TEST_F(WaterTempleEvents, ScenesByLeader) {
    // Each word is one command: its kind, for some followed by a colon and a name. The sixth
    // leader has no lines of its own but keeps the shared commands, so "no staff" shrinks to "-2
    // 41 47" and the arrival to an empty listing, which still counts as queued.
    const SceneCase scenes[] = {
        {dataMAP_MI::SceneWaterArrival,
         {kScenes.at("arrival"), "2:morF1", "2:croF1", "2:livF1 2:livF1", "2:rilF1", ""}},
        {dataMAP_MI::SceneWaterNoStaff,
         {kScenes.at("no staff"), "2:morF1 2:morF1 -2 41 47", "2:croF1 2:croF1 -2 41 47", "2:livF1 2:livF1 -2 41 47",
          "2:rilF1 2:rilF1 -2 41 47", "-2 41 47"}},
        {dataMAP_MI::SceneWaterPedestalSealed,
         {kScenes.at("sealed"), "2:morF1 2:morF1 -2 41 2:morF1 2:damF1 2:damF1",
          "2:croF1 2:croF1 -2 41 2:croF1 2:damF1 2:damF1",
          "2:livF1 2:livF1 2:livF4 -2 41 2:livF1 2:livF1 2:damF1 2:damF1",
          "2:rilF1 2:rilF1 -2 41 2:rilF1 2:damF1 2:damF1", "-2 41 2:damF1 2:damF1"}},
        {dataMAP_MI::SceneWaterCandlesMissing,
         {kScenes.at("missing"), "2:morF1 2:damF1 2:damF1", "2:croF1 2:damF1 2:damF1", "2:livF1 2:damF1 2:damF1",
          "2:rilF1 2:damF1 2:damF1", "2:damF1 2:damF1"}},
        {dataMAP_MI::SceneWaterGuardian,
         {kScenes.at("guardian"), "206 206 206 5:gear 2:damF1 25 7:morcomB1 18:comB1",
          "206 206 206 5:gear 2:damF1 25 7:crocomB1 18:comB1", "206 206 206 5:gear 2:damF1 25 7:livcomB1 18:comB1",
          "206 206 206 5:gear 2:damF1 25 7:rilcomB1 18:comB1", "206 206 206 5:gear 2:damF1 25 7:othcomB1 18:comB1"}},
        {dataMAP_MI::SceneWaterStaff,
         {kScenes.at("staff"), "2:morF1 2:morF1 19:flash2 17 -2 41 2:morF1 7:morwin1 -2 15 41 13 41 222",
          "2:croF1 2:croF1 19:flash2 17 -2 41 2:croF1 7:crowin1 -2 15 41 13 41 222",
          "2:livF1 2:livF1 19:flash2 17 -2 41 2:livF1 7:livwin1 -2 15 41 13 41 222",
          "2:rilF1 2:rilF1 2:rilF1 19:flash2 17 -2 41 2:rilF1 7:rilwin1 7:rilwin1 -2 15 41 13 41 222",
          "19:flash2 17 -2 41 7:othwin1 -2 15 41 13 41 222"}},
    };
    for (const SceneCase& s : scenes)
        for (int16_t leader = 1; leader <= 6; ++leader) {
            SCOPED_TRACE(testing::Message() << "leader " << leader << ": " << s.byLeader[static_cast<size_t>(leader - 1)]);
            ClearQueue();
            Leader(leader);
            // Given back each round, since the staff scene takes it as it is queued.
            Staffs() = 1;
            s.write();
            EXPECT_EQ(Listing(), s.byLeader[static_cast<size_t>(leader - 1)]);
            EXPECT_EQ(dataMAP1::SceneQueued, 1);
            // Walks from command 1 to the end mark, kind 0, checking the values a listing does not
            // show. For the empty arrival scene the loop body never runs.
            for (size_t i = 1; EventQueue[i].Kind != 0; ++i) {
                const dataMAP1::EventCommand& c = EventQueue[i];
                SCOPED_TRACE(i);
                // An `A` of 70 marks a spoken line; the guardian's title stands at 50 and goes to
                // the other branch.
                if (c.Kind == 2 && c.A == 70) {
                    EXPECT_EQ(c.B, 320);
                    EXPECT_EQ(c.Param, 2);
                    // Leader 5 opens the staff scene with three lines, and the third carries on
                    // the second's text, so it alone has no leading "P".
                    const bool continues = leader == 5 && s.write == dataMAP_MI::SceneWaterStaff && i == 3;
                    EXPECT_EQ(c.Text.rfind("P", 0) == 0, !continues) << c.Text;
                } else if (c.Kind == 2) {
                    EXPECT_EQ(s.write, dataMAP_MI::SceneWaterGuardian) << "only the title stands elsewhere";
                }
                if (c.Kind == -2) {
                    EXPECT_EQ(c.Param, 1);
                    EXPECT_EQ(c.A, 1000);
                    EXPECT_TRUE(c.Name.empty());
                    EXPECT_TRUE(c.Text.empty());
                }
                if (c.Kind == 41) {
                    EXPECT_TRUE(c.A == 30 || c.A == 90 || c.A == 120) << c.A;
                }
                if (c.Kind == 47) {
                    EXPECT_EQ(c.Param, 2) << "the warp to the coast";
                }
                // `Param` is the story flag and `A` its new value. Flag 94 at 2 is what keeps the
                // pedestal away on later entries and stops the "no staff" scene in (10, 5).
                if (c.Kind == 17) {
                    EXPECT_EQ(c.Param, 94);
                    EXPECT_EQ(c.A, 2);
                }
                if (c.Kind == 15) {
                    EXPECT_EQ(c.A, 1000);
                }
                if (c.Kind == 222) {
                    EXPECT_EQ(c.Param, 0);
                    EXPECT_EQ(EventQueue[i + 1].Kind, 0);
                    EXPECT_EQ(EventQueue[i + 2].Kind, 0) << "two end marks";
                }
            }
        }
}

// What each scene sets as it is queued.
TEST_F(WaterTempleEvents, ScenesSetTheirStateAsTheyAreQueued) {
    struct Case {
        void (*write)();
        int16_t counter, flag78, staffs;
    };
    // The counter starts at 9, which no scene writes, so 9 here means left alone. The written
    // values steer the dispatcher: 1 ends the arrival, 2 turns "sealed" into "missing", 3 silences
    // the pedestal.
    const Case cases[] = {
        {dataMAP_MI::SceneWaterArrival, 1, 0, 1},       {dataMAP_MI::SceneWaterNoStaff, 9, 0, 1},
        {dataMAP_MI::SceneWaterPedestalSealed, 2, 0, 1}, {dataMAP_MI::SceneWaterCandlesMissing, 9, 0, 1},
        {dataMAP_MI::SceneWaterGuardian, 9, 1, 1},       {dataMAP_MI::SceneWaterStaff, 3, 0, 0},
    };
    for (const Case& c : cases) {
        ClearQueue();
        hensu::ProgressCounters[6] = 9;
        hensu::StoryFlags[78] = 0;
        hensu::StoryFlags[94] = 0;
        Staffs() = 1;
        Candles() = 4;
        c.write();
        EXPECT_EQ(hensu::ProgressCounters[6], c.counter);
        EXPECT_EQ(hensu::StoryFlags[78], c.flag78);
        EXPECT_EQ(Staffs(), c.staffs);
        EXPECT_EQ(Candles(), 4) << "the candles stay";
        // The staff's count drops at queueing, but flag 94 waits until command 17 is played.
        EXPECT_EQ(hensu::StoryFlags[94], 0) << "the staff's flag is the scene's own command";
    }
}

// The staff scene lights the room at once, spins the pedestal's light, plays
// its sound and loads the light's picture into slot 30.
TEST_F(WaterTempleEvents, TheStaffSceneLightsThePedestalAsItIsQueued) {
    // The scene loads this picture from the game folder, so the test writes its own there first.
    // The folder is made beforehand because the save needs it to exist.
    const std::filesystem::path picture = gamefs::Resolve("\\bcag\\cgc\\WT01.vwn");
    gamefs::MakeDirs(picture.parent_path());
    std::vector<uint32_t> px(64 * 64, 0xFF3060C0u);
    ASSERT_TRUE(gfx::SavePng(picture, px, 64, 64, false));
    At(5, 5);
    Candles() = 4;
    Staffs() = 1;
    // The spin and the cached sound names are cleared first, so the values found afterwards come
    // from this scene.
    NewSystem::PedestalSpin = 0;
    DX3DM::SoundNameCache[0].fill("");
    int16_t trigger = 5;
    dataMAP_MI::MapEvent(trigger);
    ASSERT_EQ(SceneName(Listing()), "staff");
    EXPECT_EQ(modMAP::CurrentRoom().OutdoorLight, 2);
    EXPECT_GT(NewSystem::PedestalSpin, 0.0);
    EXPECT_EQ(DX3DM::SoundNameCache[0][10], "\\def\\warp2");
    // Ends the test if the slot is empty, because the next line asks for the name of the texture
    // in it.
    ASSERT_TRUE(DX3DM::TextureSlots[30]);
    EXPECT_NE(gfx::Name(DX3DM::TextureSlots[30].get()).find("WT01.vwn"), std::string::npos);
    EXPECT_EQ(Staffs(), 0);
}

}  // namespace
