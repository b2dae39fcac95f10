// The action module of the playable character "ril".
//
// Not built yet: the character neither moves nor is drawn while leading.
#pragma once

namespace actRILL {

// The leader's per-frame update and drawing (slot 1).
void ActMain();
// The leader's input procedure.
void ActInput();

}  // namespace actRILL
