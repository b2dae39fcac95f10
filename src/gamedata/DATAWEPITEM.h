// The weapon and item master table.
#pragma once

namespace DATAWEPITEM {

// Fills the table with its constant data; the owned counts and the shop
// stock are left as they are.
void InitWeaponTable();

}  // namespace DATAWEPITEM
