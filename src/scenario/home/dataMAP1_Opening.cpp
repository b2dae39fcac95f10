// A new game's first minutes in the home forest: the first dream entered from
// the start room, tia's monologue on waking in the clearing, the two notices
// (the signboard to the rest house, the training ground) and the record book,
// the map's save point.
#include "field/modMAP.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

constexpr auto TiaLeads = LeaderIs<1>;

// ---- the first dream ----

// Command 222 with argument 0: the stage of the story's state, the first
// dream while no recollection was seen and the chapter is below 2.
constexpr SceneLine kOpeningRecollection[] = {
    {222, 0},
};

// ---- the arrival ----

constexpr SceneLine Tia(const char* text) { return Say1(kFaceLeft, "tiaF5", text); }

constexpr SceneLine kDreamArrival[] = {
    Only(TiaLeads, LeaderMotion("tiaTOKU1")),  // 1
    CloseWindow(1),                            // 2
    CloseWindow(2),                            // 3
    Tia("D"),                                  // 4: the window opens with her face and goes on
    Tia("PE　ここは……わたしの夢の中なの？"),    // 5
    Tia("E　わたしの探しているものは、E　ここにあるのかな……。"),  // 6
    Tia("PE　……。"),                            // 7
    {9, 1},                                    // 8: she turns to +x, toward the signboard
    Tia("PE　あれは……？"),                      // 9
    LeaderMotion("tiakam1"),                   // 10
};

// ---- the notices ----

constexpr SceneLine Notice(int16_t side, const char* text) { return Say1(side, "damF1", text); }

// The signboard: three line breaks, twelve ideographic spaces, the rest
// house's name, one ideographic space and the arrow.
constexpr SceneLine kRestHouseSign[] = {
    Notice(kFaceRight, "PEEE　　　　　　　　　　　　安らぎの家　⇒"),
};

// The training ground: its name after eight ideographic spaces, then the
// invitation after one.
constexpr SceneLine kTrainingSign[] = {
    Notice(kFaceLeft, "PE　　　　　　　　練習場"),
    Notice(kFaceRight, "PE　連続技の練習にどうぞ。"),
};

// ---- the record book ----

constexpr size_t kRecordBookHintFlag = 83;  // StoryFlags: the hint was shown

constexpr SceneLine kRecordBookHint = Notice(kFaceRight, "PE　記録の書を手に取ると、E　冒険を記録できます。");
constexpr SceneLine kSaveScreen = {224};

// The party starts with ten healing items, whatever it carried.
constexpr int16_t kStartingHealing = 10;

}  // namespace

void SceneOpeningRecollection() { WriteScene(kOpeningRecollection); }

void SceneDreamArrival() {
    WriteScene(kDreamArrival);
    DATAWEPITEM::WeaponTable[15][1].Owned = kStartingHealing;
}

void SceneRestHouseSign() { WriteScene(kRestHouseSign); }

void SceneTrainingSign() { WriteScene(kTrainingSign); }

void UseRecordBook() {
    SceneWriter w;
    int16_t& hintShown = hensu::StoryFlags[kRecordBookHintFlag];
    if (hintShown == 0) {
        hintShown = 1;
        w.Add(kRecordBookHint);
    }
    // From now on the book lies in its room on every entry, not once the
    // room is cleared.
    modMAP::CurrentRoom().ItemPending = 0;
    w.Add(kSaveScreen);
    w.End();
}

}  // namespace dataMAP1
