// The replay of a new game's first minutes (tests/replays/opening.keys) and
// what it must reach at each point, for the whole-program runs that go on
// from it: run ReplayKeys("opening.keys") followed by keys of their own from
// kOpeningDone on, with kOpeningSeed, and check ExpectOpening first.
//
// The replay: the title's New game; the start room (6, 6) at (560, 280) in
// chapter 0, whose event enters the first dream in room (0, 0) in the same
// pass; the dream's 21 messages, each answered by its decide key once typed
// out; the dream left for the clearing (3, 3) at (600, 280), tia leading, no
// companion; the monologue's four messages (decide keys at 2650, 2800,
// 2950, 3100); chapter 1
// and ten healing items; right into the rest house (4, 3), where chapter 1's
// people and pets stand, and back; onto the record book: its hint (story
// flag 83), then the save screen in save mode; a save into slot 1; the
// screen left. From kOpeningDone on the leader stands in the clearing near
// (582, 280), in control.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "support/Replay.h"

namespace hometest {

inline constexpr uint64_t kOpeningSeed = 1;
inline constexpr int64_t kOpeningDone = 4100;
// The passes at which the first dream's decide keys go down, and the queue
// entry of the message each one answers; the pass at which the dream leads
// on to the clearing.
inline constexpr int64_t kDreamKeys[] = {110,  263,  332,  421,  579,  696,  777,  842,  963,  1100, 1233,
                                         1314, 1447, 1580, 1649, 1786, 1899, 2107, 2252, 2377, 2442};
inline constexpr int kDreamMessages[] = {5, 7, 8, 10, 16, 17, 18, 19, 20, 21, 22,
                                         23, 24, 25, 26, 27, 28, 31, 32, 34, 35};
inline constexpr int64_t kDreamDone = 2531;
// The passes at which the monologue's decide keys go down, and the queue
// entry of the message each one answers (tia leads: the opening motion is
// entry 1).
inline constexpr int64_t kMonologueKeys[] = {2650, 2800, 2950, 3100};
inline constexpr int kMonologueMessages[] = {5, 6, 7, 9};

inline void ExpectOpening(const testsupport::ReplayRun& run) {
    using testsupport::StateLine;
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    ASSERT_FALSE(run.log.empty()) << "the state log";

    // The new game's start room and the first dream's stage in one pass;
    // the clearing once the dream has played.
    const int start = run.Find([](const StateLine& l) { return l.what == "enter"; });
    ASSERT_GE(start, 0) << "a room entered";
    ASSERT_LT(static_cast<size_t>(start + 1), run.log.size());
    const StateLine& startRoom = run.log[static_cast<size_t>(start)];
    const StateLine& stage = run.log[static_cast<size_t>(start + 1)];
    const int back = run.Find([](const StateLine& l) { return l.what == "enter" && !l.InRoom(0, 0); }, start + 2);
    ASSERT_GE(back, 0) << "a room entered after the dream";
    const StateLine& clearing = run.log[static_cast<size_t>(back)];
    EXPECT_EQ(startRoom.Int("map"), 1);
    EXPECT_TRUE(startRoom.InRoom(6, 6)) << startRoom.Get("room");
    EXPECT_EQ(startRoom.Num("x"), 560);
    EXPECT_EQ(startRoom.Num("y"), 280);
    EXPECT_EQ(startRoom.Int("chapter"), 0);
    EXPECT_EQ(startRoom.Int("talk"), 0);
    EXPECT_EQ(stage.what, "enter");
    EXPECT_TRUE(stage.InRoom(0, 0)) << "the first dream's stage: " << stage.Get("room");
    EXPECT_EQ(stage.Num("x"), 100);
    EXPECT_EQ(stage.Num("y"), 20);
    EXPECT_EQ(stage.Int("companion"), 0);
    EXPECT_EQ(stage.Int("talk"), 1) << "entered by the start room's scene";
    EXPECT_EQ(clearing.what, "enter");
    EXPECT_TRUE(clearing.InRoom(3, 3)) << "left for the clearing: " << clearing.Get("room");
    EXPECT_EQ(clearing.Num("x"), 600);
    EXPECT_EQ(clearing.Num("y"), 280);
    EXPECT_EQ(clearing.Int("leader"), 1);
    EXPECT_EQ(clearing.Int("companion"), 0);
    EXPECT_EQ(clearing.Int("chapter"), 0) << "the dream changes no chapter";
    EXPECT_EQ(startRoom.pass, stage.pass);
    EXPECT_EQ(clearing.pass, kDreamDone);

    // The dream: each key answers its message, which waited for it.
    for (size_t k = 0; k < std::size(kDreamKeys); ++k) {
        SCOPED_TRACE(kDreamKeys[k]);
        const StateLine* before = run.Frame(kDreamKeys[k] - 1);
        const StateLine* after = run.Frame(kDreamKeys[k] + 2);
        ASSERT_TRUE(before && after);
        EXPECT_TRUE(before->InRoom(0, 0));
        EXPECT_EQ(before->Int("talk"), 1);
        EXPECT_EQ(before->Int("cursor"), kDreamMessages[k]) << "the message waits for its key";
        EXPECT_EQ(before->Get("windows"), "0,1") << "in window 2";
        EXPECT_NE(after->Int("cursor"), kDreamMessages[k]);
    }

    // The monologue: each key answers its message; the chapter is 1 and the
    // healing items 10 from the first frame on.
    const int first = run.Find([](const StateLine& l) { return l.what == "frame"; }, back);
    ASSERT_GE(first, 0);
    const StateLine& arrived = run.log[static_cast<size_t>(first)];
    EXPECT_TRUE(arrived.InRoom(3, 3));
    EXPECT_EQ(arrived.Int("chapter"), 1);
    EXPECT_EQ(arrived.Int("healing"), 10);
    EXPECT_EQ(arrived.Int("talk"), 1);
    for (size_t k = 0; k < std::size(kMonologueKeys); ++k) {
        SCOPED_TRACE(kMonologueKeys[k]);
        const StateLine* before = run.Frame(kMonologueKeys[k] - 1);
        const StateLine* after = run.Frame(kMonologueKeys[k] + 6);
        ASSERT_TRUE(before && after);
        EXPECT_EQ(before->Int("talk"), 1);
        EXPECT_EQ(before->Int("cursor"), kMonologueMessages[k]) << "the message waits for its key";
        EXPECT_EQ(before->Get("windows"), "1,0");
        if (k + 1 < std::size(kMonologueKeys))
            EXPECT_EQ(after->Int("cursor"), kMonologueMessages[k + 1]);
        else
            EXPECT_EQ(after->Int("talk"), 0) << "the monologue ended";
    }
    const StateLine* awake = run.Frame(kDreamDone + 659);
    ASSERT_TRUE(awake);
    EXPECT_TRUE(awake->InRoom(3, 3));
    EXPECT_EQ(awake->Num("x"), 600);
    EXPECT_EQ(awake->Num("y"), 280);
    EXPECT_EQ(awake->Int("leader"), 1);
    EXPECT_EQ(awake->Int("companion"), 0);
    EXPECT_EQ(awake->Int("chapter"), 1);
    EXPECT_EQ(awake->Int("healing"), 10);
    EXPECT_EQ(awake->Int("talk"), 0);
    EXPECT_EQ(awake->Flag(83), 0) << "no hint yet";

    // Into the rest house, where chapter 1's people and pets stand.
    const int house = run.Find([](const StateLine& l) { return l.what == "frame" && l.InRoom(4, 3); }, first);
    ASSERT_GE(house, 0) << "into the rest house";
    const StateLine& inHouse = run.log[static_cast<size_t>(house)];
    EXPECT_LT(inHouse.Num("x"), 100) << "at its left edge";
    EXPECT_EQ(inHouse.Num("y"), 280);
    for (const auto& [slot, key] : {std::pair{5, "pam"}, {6, "zinu"}, {8, "ztyo"}, {9, "zhit"}})
        EXPECT_EQ(inHouse.Actor(slot).rfind(std::string(key) + ":", 0), 0u) << slot << " " << inHouse.Actor(slot);

    // Back in the clearing: the record book lies there on entry.
    const int again = run.Find([](const StateLine& l) { return l.what == "frame" && l.InRoom(3, 3); }, house);
    ASSERT_GE(again, 0) << "back in the clearing";
    const StateLine& returned = run.log[static_cast<size_t>(again)];
    EXPECT_GT(returned.Num("x"), 900) << "at its right edge";
    EXPECT_NE(returned.Actor(6).find(":-176:"), std::string::npos) << "the book: " << returned.Actor(6);
    EXPECT_EQ(returned.Int("chapter"), 1);

    // The book: its hint once, then the save screen in save mode.
    const int hint = run.Find([](const StateLine& l) { return l.Flag(83) == 1; }, again);
    ASSERT_GE(hint, 0) << "the hint shown";
    const StateLine& hinted = run.log[static_cast<size_t>(hint)];
    EXPECT_TRUE(hinted.InRoom(3, 3));
    EXPECT_LT(std::fabs(hinted.Num("x") - 540), 45) << "on the book";
    EXPECT_EQ(hinted.Int("mode"), 1);
    EXPECT_EQ(hinted.Int("talk"), 1);
    EXPECT_EQ(hinted.Int("cursor"), 1) << "the hint is the scene's first command";
    EXPECT_EQ(hinted.Actor(6), "") << "the book's actor is taken up";
    const int screen = run.Find([](const StateLine& l) { return l.Int("mode") == 11; }, hint);
    ASSERT_GE(screen, 0) << "the save screen";
    EXPECT_EQ(run.log[static_cast<size_t>(screen)].Int("file"), 2) << "in save mode";
    EXPECT_GT(run.log[static_cast<size_t>(screen)].pass, hinted.pass + 100) << "after the hint's key";

    // Left again: the clearing, in control, no second book.
    const StateLine* done = run.Frame(kOpeningDone);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->Int("mode"), 1);
    EXPECT_TRUE(done->InRoom(3, 3));
    EXPECT_EQ(done->Int("talk"), 0);
    EXPECT_EQ(done->Int("chapter"), 1);
    EXPECT_EQ(done->Int("healing"), 10);
    EXPECT_EQ(done->Flag(83), 1);
    EXPECT_EQ(done->Actor(6), "");
}

}  // namespace hometest
