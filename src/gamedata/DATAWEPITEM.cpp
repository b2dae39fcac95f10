#include "gamedata/DATAWEPITEM.h"

namespace DATAWEPITEM {

void InitWeaponTable() {}

}  // namespace DATAWEPITEM
