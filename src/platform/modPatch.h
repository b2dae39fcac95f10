// Patch folders found at start-up are merged into the game's folders: the
// files of "\PAC\stkchange\", "\PAC\cgcchange\", "\PAC\effchange\" and
// "\PAC\chchange\" replace those of "\STK\", "\bcag\CGC\", "\angcg\ef\" and
// "\angcg\ch\", and the emptied patch folders are removed.
//
// A file leaves its patch folder only after its copy is in place; one that
// cannot be copied stays there (and is named on stderr) to be tried again at
// the next start.
#pragma once

#include <cstdint>

namespace modPatch {

// 0 nothing to do, 1 the patch folder holds something, 10 a subfolder was
// copied, -10 a subfolder test failed before anything was copied.
extern int16_t PatchStatus;

void ApplyPatches();
// Sets PatchStatus from the state of "\PAC\".
void ProbePatchFolder();
// Handles the four pairs in order.
void ApplyPatchPairs();
// One pair (0 to 3): tests its patch subfolder and copies it when it holds
// something.
void CheckPatchSubfolder(int pair);
void CopyPatchFolder(int pair);

}  // namespace modPatch
