// The south-eastern forest (map 4).
#pragma once

namespace dataMAP4 {

// Event command 201: the creature in actor slot 6 joins the party as its
// companion and takes the companion's slot 4.
void JoinCompanionFromSlot6();

}  // namespace dataMAP4
