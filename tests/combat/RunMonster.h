// The training monster of the fights through the main loop, with its stance
// script (cell 10, held) written into the test's folder.
#pragma once

#include "actors/LeaderFixture.h"
#include "FightFixture.h"

namespace leadertest {

inline ActorRecord& SpawnRunMonster(const testsupport::ScratchFolder& folder, int16_t slot, int16_t sheet) {
    folder.Write("stk/kcaskam1.vrn", Hy(10, 40) + "RET,0,0\n");
    return fighttest::SpawnTrainingMonster(slot, sheet, 340);
}

}  // namespace leadertest
