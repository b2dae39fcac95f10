// The dark temple (map 33).
#pragma once

namespace dataMAP_YA {

// The black crystal's warp: the first of the temple's fixed room-to-room
// warps that starts in the current room moves the party to its target room,
// the leader at (800, 280).
void DarkTempleWarp();

}  // namespace dataMAP_YA
