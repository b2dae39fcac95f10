#include "events/dataKAISOU.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/home/dataMAP1.h"

namespace dataKAISOU {

int16_t SavedRoomX = 0;
int16_t SavedRoomY = 0;
int16_t SavedPlayerX = 0;
int16_t SavedPlayerY = 0;
int16_t SavedLeader = 0;
int16_t SavedCompanion = 0;
int16_t RecollectionFinal = 0;
int16_t RecollectionTint = 0;
int16_t StagePending = 0;

namespace {

constexpr size_t kSeenFlag = 82;  // StoryFlags: the recollections seen
constexpr size_t kChapter = 1;    // ProgressCounters: the chapter

// A tile of the stage: the texture slot (0: no tile), its source rectangle
// and where it is drawn.
struct Tile {
    int16_t slot, left, top, right, bottom, x, y;
};

// A member of a stage's cast, written into MonsterTypes(type) (type 0: none).
// Small: the size words 30, 24, 44, 30, 24, 124, and Blink and Floating kept.
struct CastMember {
    int16_t type;
    std::string_view key;
    std::string_view name;
    bool small;
};

struct StageRow {
    std::string_view backdrop, layer1, layer2;
    int16_t look, outdoorLight;
    std::string_view bgm;
    Tile back;   // layer 1, behind the actors
    Tile front;  // layer 2, in front of them
    std::array<CastMember, 4> cast;
};

constexpr std::string_view kTia = FILESYSTEM::PersonName[1];
constexpr std::string_view kAttendant = "従者";
constexpr std::string_view kAdviser = "顧問";
constexpr std::string_view kGranddaughter = "顧問の孫娘";
constexpr std::string_view kSoldier = "兵士";
constexpr std::string_view kRecruit = "新兵";

// Every stage: exits closed, no label, badge or title, the automatic event,
// no enemies, respawn delay 500, the floor (columns 0 to 104, rows 0 to 48,
// height 0) and the back wall (rows 0 to 15, height 500).
//
// backdrop, layer 1, layer 2, look, outdoor light, music,
// back tile {slot, left, top, right, bottom, x, y}, front tile, cast {type, key, name, small}
constexpr StageRow kStages[] = {
    // prologue
    {"epb1.vbg", "", "", 1, 0, "se-non",
     {3, 0, 0, 640, 512, 0, 0}, {3, 0, 0, 10, 10, 0, 0},
     {}},
    // opening
    {"ZI-M4.vbg", "SH-M4.vbn", "SH-M5.vbg", 9, 1, "ending",
     {3, 0, 0, 1024, 512, 0, 0}, {1, 0, 0, 1024, 128, -30, 340},
     {{{23, "ktib", kTia, false}, {24, "kolb", kAttendant, false}}}},
    // recollection 1
    {"ZI-M1.vbg", "", "", 1, 0, "kaisou",
     {3, 0, 0, 1024, 512, 0, -30}, {},
     {{{23, "ktia", kTia, false}, {24, "koli", kAttendant, false}, {25, "kbra", kAdviser, false},
       {26, "kmit", kGranddaughter, true}}}},
    // recollection 2
    {"ZI-M4.vbg", "SH-M4.vbn", "SH-M5.vbg", 9, 1, "kaisou",
     {3, 0, 0, 1024, 512, 0, 0}, {1, 0, 0, 1024, 512, -30, 340},
     {{{23, "ktia", kTia, false}, {24, "koli", kAttendant, false}, {25, "kbra", kAdviser, false}}}},
    // recollection 3
    {"ZI-M4.vbg", "SH-M4.vbn", "SH-M5.vbg", 9, 1, "ending",
     {3, 0, 0, 1024, 512, 0, 0}, {1, 0, 0, 1024, 512, -30, 340},
     {{{23, "ktia", kTia, false}, {24, "koli", kAttendant, false}}}},
    // recollection 4
    {"ZI-M2.vbg", "", "", 1, 0, "kaisou",
     {3, 0, 0, 1024, 512, 0, -30}, {},
     {{{23, "ktia", kTia, false}, {24, "kolc", kAttendant, false}, {25, "kbra", kAdviser, false}}}},
    // recollection 5
    {"ZI-M4.vbg", "SH-M4.vbn", "SH-M5.vbg", 9, 1, "kaisou",
     {3, 0, 0, 1024, 512, 0, 0}, {1, 0, 0, 1024, 512, -30, 340},
     {{{23, "ktia", kTia, false}, {24, "koli", kAttendant, false}, {25, "kand", kSoldier, false},
       {26, "kaug", kRecruit, false}}}},
    // recollection 6
    {"ZI-M4.vbg", "SH-M4.vbn", "SH-M5.vbg", 9, 1, "kaisou",
     {3, 0, 0, 1024, 512, 0, 0}, {1, 0, 0, 1024, 512, -30, 340},
     {{{23, "ktib", kTia, false}, {24, "koli", kAttendant, false}, {25, "kand", kSoldier, false}}}},
    // waking up
    {"ZI-M4.vbg", "SH-M4.vbn", "SH-M5.vbg", 9, 1, "ending",
     {3, 0, 0, 1024, 512, 0, 0}, {1, 0, 0, 1024, 128, -30, 340},
     {{{25, "ktia", kTia, false}, {24, "koli", kAttendant, false}}}},
};

constexpr std::array<int16_t, 7> kCastSizes = {0, 30, 24, 44, 30, 20, 224};
constexpr std::array<int16_t, 7> kSmallCastSizes = {0, 30, 24, 44, 30, 24, 124};

void AddTile(int16_t list, const Tile& t) {
    if (t.slot != 0) modMAP::AddRoomTile(list, t.slot, t.left, t.top, t.right, t.bottom, t.x, t.y);
}

void BuildStage(const StageRow& s) {
    using namespace modMAP;
    // The room keeps nothing of the stage built here before: a second stage
    // in the same map would otherwise add its tiles and boxes to the first
    // one's, the build room being the same.
    RoomRecord& room = BuildRoom();
    room = RoomRecord{};
    BeginRoomBuild();
    room.AutoEvent = 1;
    room.MaxEnemies = 0;
    room.RespawnDelay = 500;
    room.Backdrop = s.backdrop;
    room.Layer[1] = s.layer1;
    room.Layer[2] = s.layer2;
    room.Look = s.look;
    room.OutdoorLight = s.outdoorLight;
    room.Bgm = s.bgm;
    AddTile(1, s.back);
    AddTile(2, s.front);
    AddHeightBox(0, 104, 0, 48, 0);
    AddHeightBox(0, 104, 0, 15, 500);

    for (const CastMember& m : s.cast) {
        if (m.type == 0) continue;
        MonsterType& t = MonsterTypes[static_cast<size_t>(m.type)];
        t.Name = m.name;
        t.Key = m.key;
        t.Key2 = "kaisou";
        t.WeaponKey = "W000";
        t.DrawStyle = 0;
        t.Sizes = m.small ? kSmallCastSizes : kCastSizes;
        if (!m.small) {
            t.Blink = 0;
            t.Floating = 0;
        }
    }
}

// The interludes in the order of kStages.
struct Recollection {
    void (*stage)();
    void (*scene)();
};
constexpr Recollection kRecollections[] = {
    {StageRecollectionPrologue, SceneRecollectionPrologue},
    {StageRecollectionOpening, SceneRecollectionOpening},
    {StageRecollection1, SceneRecollection1},
    {StageRecollection2, SceneRecollection2},
    {StageRecollection3, SceneRecollection3},
    {StageRecollection4, SceneRecollection4},
    {StageRecollection5, SceneRecollection5},
    {StageRecollection6, SceneRecollection6},
    {StageWakingUp, SceneWakingUp},
};
constexpr int kPrologue = 0;
constexpr int kOpening = 1;
constexpr int kWakingUp = 8;
constexpr int kNone = -1;

// The interlude that the argument and the story's state call for.
int Choose(int16_t finalArg) {
    if (finalArg > 0) return kWakingUp;
    if (finalArg < 0) return kNone;
    const int16_t seen = hensu::StoryFlags[kSeenFlag];
    const int16_t chapter = hensu::ProgressCounters[kChapter];
    if (seen == 0 && chapter < 2) return kPrologue;
    if (seen == 0 && chapter > 6) return kOpening;
    if (seen >= 1 && seen <= 6) return kOpening + seen;
    return kNone;
}

}  // namespace

bool EnterRecollection(int16_t arg) {
    using namespace ActorSlots;
    const int r = Choose(arg);
    if (r == kNone) {
        // Without a stage the room entry that follows would send the scene
        // holding this command back to its start, which enters it again
        // without end: the interlude is refused and that scene goes on.
        std::fprintf(stderr,
                     "recollection not entered: no stage for argument %d with %d recollections seen in chapter %d\n",
                     arg, hensu::StoryFlags[kSeenFlag], hensu::ProgressCounters[kChapter]);
        return false;
    }
    modMAP::SaveMapState();
    SavedRoomX = modMAP::RoomX;
    SavedRoomY = modMAP::RoomY;
    SavedPlayerX = vb::CIntHeld(ActorX[1]);
    SavedPlayerY = vb::CIntHeld(ActorY[1]);
    SavedLeader = hensu::LeaderIndex;
    SavedCompanion = hensu::CompanionIndex;
    hensu::CompanionIndex = 0;
    ActorX[1] = 100;
    ActorY[1] = 20;
    modMAP::BuildCursorX = 0;
    modMAP::BuildCursorY = 0;
    RecollectionFinal = arg;
    kRecollections[static_cast<size_t>(r)].stage();
    modMAP::RoomX = 0;
    modMAP::RoomY = 0;
    StagePending = 1;
    return true;
}

void PlayRecollectionScene() {
    // Room (0, 0) entered without a stage just built (a saved game standing
    // there, the stage entered again) plays nothing: its scene would lead
    // back to the saved place, which is the stage itself when nothing was
    // saved, and so on without end.
    if (StagePending == 0) return;
    StagePending = 0;
    const int r = Choose(RecollectionFinal);
    // No scene: the cursor stays, or the running scene would start again.
    if (r == kNone) return;
    dataMAP1::EventCursor = 0;
    kRecollections[static_cast<size_t>(r)].scene();
}

void LeaveRecollection() {
    using namespace ActorSlots;
    modMAP::RoomX = SavedRoomX;
    modMAP::RoomY = SavedRoomY;
    ActorX[1] = SavedPlayerX;
    ActorY[1] = SavedPlayerY;
    hensu::LeaderIndex = SavedLeader;
    hensu::CompanionIndex = SavedCompanion;
    int16_t& seen = hensu::StoryFlags[kSeenFlag];
    int16_t& chapter = hensu::ProgressCounters[kChapter];
    if (chapter >= 7 && chapter <= 10 && seen < 32767) ++seen;
    modMAP::SkipRoomItemOnce = 1;
    if (seen == 6) chapter = 9;
}

void StageRecollectionPrologue() { BuildStage(kStages[0]); }
void StageRecollectionOpening() { BuildStage(kStages[1]); }
void StageRecollection1() { BuildStage(kStages[2]); }
void StageRecollection2() { BuildStage(kStages[3]); }
void StageRecollection3() { BuildStage(kStages[4]); }
void StageRecollection4() { BuildStage(kStages[5]); }
void StageRecollection5() { BuildStage(kStages[6]); }
void StageRecollection6() { BuildStage(kStages[7]); }
void StageWakingUp() { BuildStage(kStages[8]); }

void ResetKaisou() {
    SavedRoomX = 0;
    SavedRoomY = 0;
    SavedPlayerX = 0;
    SavedPlayerY = 0;
    SavedLeader = 0;
    SavedCompanion = 0;
    RecollectionFinal = 0;
    RecollectionTint = 0;
    StagePending = 0;
}

}  // namespace dataKAISOU
