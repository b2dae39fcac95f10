// The home forest (map 1): its monster table, its rooms and their geometry,
// its event dispatcher, room-entry hook and scenes, the answers of its
// questions; and the event queue every scene of the game is written into.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"

namespace dataMAP1 {

// One event command of a scene.
struct EventCommand {
    int16_t Kind = 0;   // command kind; 0 ends the scene
    std::string Name;   // face, motion, music, sound or picture name, by kind
    int16_t A = 0;      // first number (x, frames, value, facing, by kind)
    int16_t B = 0;      // second number (y)
    int16_t Param = 0;  // actor slot, window style, index, destination
    std::string Text;   // message text with its in-text codes
};

// The scene being played, 0 to 145. Index 0 is never run; a scene occupies
// 1 to n and ends with a record of kind 0 at n + 1. Never cleared.
extern std::array<EventCommand, 146> EventQueue;

// The index of the command started last; a scene starts at 0 and the
// runner raises it before it reads a command. An answer writes its reply
// into the records after it.
extern int16_t EventCursor;

// Writes EventQueue(index) and marks the queue as holding a scene to play
// (SceneQueued). An index outside 0 to 145 writes nothing and is named on
// stderr.
void SetEventCommand(int16_t index, int16_t kind, int16_t param, const std::string& name, int16_t a, int16_t b,
                     const std::string& text);
// The same for a record of which only the kind and number are written (the
// warp by place): its name, numbers and text keep what the record held.
void SetEventKindAndParam(int16_t index, int16_t kind, int16_t param);

// 1 once a scene has been written since the last one started or ended, or
// was declined: StartMapEvent plays the queue only then, so an old scene is
// never played again. The runner clears it whenever it goes on, for what it
// plays is the running scene. A scene that writes its records field by field
// sets it itself.
extern int16_t SceneQueued;

// The talk hook of the room spawner and the leader's recovery. No talk is
// ever given a name, and no talk is read from a file: it does nothing.
void StartTalk(const std::string& name);

// ---- the home forest's map ----

// Fills MonsterTypes 1 to 26 for the home forest: the four pets, the
// forest's monsters, the cactus ball and the training dummy in full; the
// people, the sign and the navigation marker only in the fields that place
// them; type 10 not at all. Then scales the hit points and think ranges of
// types 1 to 26 by the difficulty (those it does not write again on every
// build, held within their fields).
void SetMapMonsters();
// Builds map 1 into RoomGrid from its map-state file "MP1": the extent and
// name, every room's defaults and encounter list (x, y 0 to 15), the start
// room (6, 6) on level ground, the 25 rooms with their props, tiles and
// height boxes, the rest house's automatic event by the story, the
// technique books by their flags, the first build's wound salves and the
// record book of the clearing (3, 3). Enters no room.
void BuildMap();
// Adds the props, tiles and height boxes of room (x, y) at the build
// cursor, which the caller has put on the room; rooms without any add none.
void BuildRoomGeometry(int16_t x, int16_t y);

// ---- the home forest's events ----

// The event dispatcher of map 1: every rule of the room, trigger and story
// that holds queues its scene (the last one written plays; what the earlier
// ones changed directly stays changed). No rule: EventResult -1. Triggers
// 5 to 10 are touches of the actor in that slot, 0 a room's automatic event
// (or the key item picked up), -2 a room cleared.
void MapEvent(int16_t& trigger);
// Called with the rule's number (1 to 29) as each rule queues its scene;
// null in the game (tests follow the rules with it).
extern void (*RuleFiredHook)(int16_t rule);
// Stands the room's people, pets, signs and (in chapter 4) the navigation
// marker in slots 5 to 9 on every room entry; starts nothing.
void RoomEnterHook();
// The navigation marker (type 25) in slot 5 at one edge of the room: side 1
// top, 2 left, 3 bottom, 4 right, 5 top left; with Hp 1 and MaxHp 0. A side
// outside 1 to 5 places it where slot 5 stands. The south-east forest uses
// it too.
void PlaceGuideNpc(int16_t& side);
// The party member whose offer to lead was queued last (1 tia to 5 ril); the
// answers to the offer read it.
extern int16_t SwapCandidate;

// ---- the scene shape ----
// The scene shape every map writes with (scenario/common/MapFrame.h), by
// the names the home forest's scenes have always used.
using MapFrame::CloseWindow;
using MapFrame::CompanionMotion;
using MapFrame::kFaceLeft;
using MapFrame::kFaceRight;
using MapFrame::kWindow1X;
using MapFrame::kWindow1Y;
using MapFrame::kWindow2X;
using MapFrame::kWindow2Y;
using MapFrame::LeaderIs;
using MapFrame::LeaderMotion;
using MapFrame::Only;
using MapFrame::Say1;
using MapFrame::Say2;
using MapFrame::SayAt;
using MapFrame::SceneLine;
using MapFrame::SceneWriter;
using MapFrame::WaitFrames;
using MapFrame::WarpByPlace;
using MapFrame::WriteScene;

// ---- the scenes of the home forest ----
// Each writes its whole list from entry 1 and its end mark; what a scene
// changes directly (items, flags, actors, the companion) changes as it is
// queued, before its first command plays.

// The touched pet (slot 6, 8 or 9) plays its reaction if it is idle.
void ScenePetReaction(int16_t& slot);
// pam welcomes tia: the dog in slot 6 becomes the companion where it
// stands, the healing items become 10, and the scene takes the chapter to 4.
// The north-east forest queues it too.
void SceneRestHouseWelcome();
// las welcomes the party and offers to heal a leader who needs it.
void SceneHealerWelcome();
// pam's service (the shop, bonus points and companion question, the hints
// of the staffs carried), or once under mor's lead her gift of gloves.
void ScenePamService();
// pam tops the healing items up to 10 (set, also from above), or cheers the
// party on when it carries exactly 10.
void ScenePamRefill();
void ScenePamCheer();

// ---- the rest house's story, chapters 5 to 10 ----
// Chapter 5: the cat home, the legend, the quake and the ground staff; the
// staff, supplies (counts held at 32,767), the cat as a partner and a full
// leader as queued; its command takes the chapter to 6.
void SceneStaffQuestBegins();
// Chapter 7: the leader's line on noticing cro (story flag 84 := 1); cro's
// offer by leader (the fire staff, the stronger salve, cro for sale, flag 84
// := 2); the quarrel overheard; ril caught (the water staff, ril for sale,
// flag 81 := 5), whose command takes the chapter to 8.
void SceneVisitorNoticed();
void SceneCroOffersHelp();
void SceneQuarrelOverheard();
void SceneRilCaught();
// Chapter 8: mor and liv (slots 7 and 8, placed first) bring the wind staff;
// both become for sale, flag 81 := 6.
void SceneWindStaffReport();
// Chapter 9: the staffs restored, els at night, the journey's start. The
// leader's line and liv's and ril's by their levels; then tia leads (the
// outgoing leader's state stored), the supplies, full Hp and chapter 10, all
// as queued.
void SceneStaffsRestored();

// ---- the party members' offers to lead ----
// A member standing in the rest house greets the leader and offers to take
// over (question 3 on the offer); its reply comes from AnswerChangeLeader or
// AnswerKeepLeader. tia's offer is for a leader at half its strength or
// less; under ril's lead mor's scene draws one number, and on 0 (of 30) ril
// teases him instead and nothing is asked.
void SceneSwapOfferTia();
void SceneSwapOfferMor();
void SceneSwapOfferCro();
void SceneSwapOfferLiv();
void SceneSwapOfferRil();

// ---- a new game's first minutes, the notices and the record book ----
// The start room in chapter 0: command 222, the first dream; its end leads to
// the clearing (3, 3), tia alone.
void SceneOpeningRecollection();
// tia wakes in the clearing (the dispatcher has made the chapter 1): her
// monologue, the opening motion only while she leads; the healing items
// become 10, whatever they were.
void SceneDreamArrival();
// The signboard to the rest house, and the training ground's notice.
void SceneRestHouseSign();
void SceneTrainingSign();

// ---- the answers of the home forest's questions, and its scene helpers ----
// Question 2 ("回復して" / "不要"): the healer heals and the talk ends, or
// the scene goes on.
void AnswerHealYes();
void AnswerHealNo();
// Question 3: the reply of the member who offered (SwapCandidate) to a change
// of leader (its word and command 46 with it), or to keeping the leader (a
// farewell, its turn and stance, the leader's motion), written into the queue
// right after EventCursor with its own end mark.
void AnswerChangeLeader();
void AnswerKeepLeader();
// Event command 207: liv's fighting figure (type 21) joins the scene in
// slot 8 at (100, 310), looking to +x.
void PlaceLivInScene();
// Picking up the record book: from index 1 the hint the first time (story
// flag 83 then set), the save screen, the end; the room's item is placed on
// every entry from now on. The caller starts the scene.
void UseRecordBook();
// The answers count their calls (tests follow the choices by them).
extern int32_t AnswerHealYesCalls;
extern int32_t AnswerHealNoCalls;
extern int32_t AnswerChangeLeaderCalls;
extern int32_t AnswerKeepLeaderCalls;

// 1 after the dispatcher queued one of pam's scenes; pam clears it when she
// plays her cue, and greets the party only while it is 0.
extern int16_t PamCuePending;

// Empties the queue and clears pam's cue and the swap candidate (program
// start; tests).
void ResetDataMap1();

// The four trade requests of the rest house (entries 1 to 4): the wanted
// item's cell of WeaponTable and count, the reward (a usable item, class 15)
// and its count, and the title class the roll gives. Saved with the game; a
// new game does not clear them.
extern std::array<int16_t, 5> TradeWantClass;
extern std::array<int16_t, 5> TradeWantNumber;
extern std::array<int16_t, 5> TradeWantCount;
extern std::array<int16_t, 5> TradeRewardCount;
extern std::array<int16_t, 5> TradeRewardNumber;
extern std::array<int16_t, 5> TradeTitleClass;
// Empties the requests (program start; tests).
void ResetTradeRequests();

// ---- mit's report and trades ----
// mit reports the kills of the leader and the companion and lists her four
// requests as they stand (on the first talk, story flag 66 still 0, after
// drawing all four), then trades every request the party can fulfil: the
// wanted items go, the cookies of the reward (at least one) and an errand
// certificate (16, 19) come, and the request is drawn anew at once. After
// the trades a count of certificates at a milestone (5 to 60 by fives)
// brings a piece of armour. The counts hold within their 16 bits.
void SceneMitReport();
// Draws a new request for slot i (1 to 4) from the table of fourteen kinds,
// again while another slot wants the same item number (of any class).
void RollTradeRequest(int16_t& i);

}  // namespace dataMAP1
