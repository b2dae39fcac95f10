// The home forest's scenes that are not written yet. Each ends at once, so a
// touch or an entry that queues one plays nothing; the rule that queued it
// still makes its own changes. Whoever writes a scene takes its line out of
// here.
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

// STAND-IN (home forest scenes): the end mark at entry 1, nothing before it.
void WriteUnwrittenScene() {
    SceneWriter w;
    w.End();
}

}  // namespace

void SceneQuarrelOverheard() { WriteUnwrittenScene(); }
void SceneVisitorNoticed() { WriteUnwrittenScene(); }
void SceneStaffsRestored() { WriteUnwrittenScene(); }
void SceneStaffQuestBegins() { WriteUnwrittenScene(); }
void SceneRilCaught() { WriteUnwrittenScene(); }
void SceneWindStaffReport() { WriteUnwrittenScene(); }
void SceneCroOffersHelp() { WriteUnwrittenScene(); }

}  // namespace dataMAP1
