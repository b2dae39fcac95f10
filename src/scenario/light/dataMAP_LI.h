// The light temple: its block maze, the pictures drawn from it, its events.
//
// Not built yet: the maze writes no height boxes and draws nothing.
#pragma once

namespace dataMAP_LI {

// Write the current room's height boxes from its 5 x 5 block maze (rooms of
// "光神殿"; rooms of "光神殿2" with RoomX above 0).
void BuildLightTempleGrid();
void BuildLightTempleGrid2();
// Draw the maze into BackdropTarget, and its two block layers into
// LayerTextures 1 and 2.
void RenderLightTempleBackdrop();
void RenderLightTempleLayer1();
void RenderLightTempleLayer2();

}  // namespace dataMAP_LI
