// The home forest (map 1): its monster table, its rooms and their geometry,
// the answers of its questions; and the event queue every scene of the game
// is written into.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// ---- the answers of the home forest's questions, and its scene helpers ----
// Question 2 ("回復して" / "不要"): the healer heals and the talk ends, or
// the scene goes on.
void AnswerHealYes();
void AnswerHealNo();
// Question 3: the reply to a change of leader, or to keeping the leader,
// written into the queue right after EventCursor.
void AnswerChangeLeader();
void AnswerKeepLeader();
// Event command 207: liv joins the scene in slot 8.
void PlaceLivInScene();
// Picking up the record book: queues the save screen and the end from index
// 1; the caller starts the scene.
void UseRecordBook();
// Until the home forest's scenes are written, the answers count their calls.
extern int32_t AnswerHealYesCalls;
extern int32_t AnswerHealNoCalls;
extern int32_t AnswerChangeLeaderCalls;
extern int32_t AnswerKeepLeaderCalls;

// 1 after the dispatcher queued one of pam's scenes; pam clears it when she
// plays her cue, and greets the party only while it is 0.
extern int16_t PamCuePending;

// Empties the queue and clears pam's cue (program start; tests).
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

}  // namespace dataMAP1
