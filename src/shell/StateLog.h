// The state log of test runs (--state-log FILE): what a run's replay reached,
// for tests that see the game only from outside. One line per main-loop pass
// and one as each room entry begins, each "PASS WHAT key=value ...":
//
//   mode     the game mode            map, room  map number; room x,y
//   x, y     the leader's place       action     the leader's action state
//   leader   LeaderIndex              companion  CompanionIndex
//   chapter  ProgressCounters(1)      talk       TalkMode
//   cursor   EventCursor              windows    message windows 1,2 open (0/1)
//   file     FileScreenMode           hp         the leader's hit points
//   healing  healing items carried    money      the party's money
//   level    the leader's level       staffs     the six temple staffs carried,
//                                                 fire,water,wind,ground,light,dark
//   flags    every story flag 1 to 200 not 0, as index:value,...  ("-" none)
//   actors   slots 4 to 10 in use, as slot:key:state:hp,...  ("-" none)
//
// WHAT is "frame" (after the pass's frame) or "enter" (a room entry, the
// room and the leader's place already set). Two more lines carry only what
// a save keeps (DescribeSaved: map to flags): "save" once a save into a slot
// is whole on the disk, and "load" as the room of a loaded slot is entered,
// just before its "enter" line; a load that goes on from a save gives the
// save's line again. Nothing of it changes the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace StateLog {

// The fields of the current state, as the log writes them after WHAT.
std::string Describe();
// The part of them that a save keeps, as the save and load lines write it.
std::string DescribeSaved();

// Opens the log (written beside its file and renamed over it by Close) and
// starts writing the room entries; false with a message on stderr when it
// cannot be written.
bool Open(const std::filesystem::path& file);
// The line of a pass, after its frame; nothing while the log is not open.
void WritePass();
// Ends the log; false when it could not be written whole.
bool Close();

}  // namespace StateLog
