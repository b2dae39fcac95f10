// The home forest's events without the main loop: a scratch game folder, the
// party and the item table of a fresh game, map 1's monster types, tia
// leading at (300, 300) on level ground, and the queue rendered as text.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"
#include "support/Headless.h"

namespace hometest {

using namespace ActorSlots;

class HomeEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        FILESYSTEM::InitCharacters();
        DATAWEPITEM::InitWeaponTable();
        dataMAP1::SetMapMonsters();
        for (auto& column : modMAP::HeightGrid) column.fill(0);
        hensu::LeaderIndex = 1;
        ActorTable[1].Key = "tia";
        ActorTable[1].State = 1;
        ActorTable[1].Hp = ActorTable[1].MaxHp = 80;
        ActorX[1] = 300;
        ActorY[1] = 300;
        modMAP::RoomX = 4;
        modMAP::RoomY = 3;
        testing::internal::CaptureStderr();  // the fixture has no pictures or scripts
    }
    void TearDown() override {
        testing::internal::GetCapturedStderr();
        dataMAP1::RuleFiredHook = nullptr;
        hensu::ResetGameState();
    }

    // The scene from entry 1 to its end mark: "kind" or "kind:name" for
    // each command, separated by spaces; "!" when no end mark comes.
    static std::string Listing() {
        std::string out;
        for (size_t i = 1; i < dataMAP1::EventQueue.size(); ++i) {
            const dataMAP1::EventCommand& c = dataMAP1::EventQueue[i];
            if (c.Kind == 0) return out;
            if (!out.empty()) out += ' ';
            out += std::to_string(c.Kind);
            if (!c.Name.empty()) out += ":" + c.Name;
        }
        return out + " !";
    }
    // The number of commands before the end mark.
    static int Count() {
        int n = 0;
        while (n + 1 < static_cast<int>(dataMAP1::EventQueue.size()) &&
               dataMAP1::EventQueue[static_cast<size_t>(n + 1)].Kind != 0)
            ++n;
        return n;
    }
    static void ClearQueue() {
        dataMAP1::EventQueue.fill({});
        for (auto& c : dataMAP1::EventQueue) c.Kind = 99;  // no end mark anywhere
    }
    // The room and the story a case names: its room, chapter, leader and
    // the flags 81, 82 and 84 the rest house reads.
    template <typename Case>
    static void Story(const Case& c) {
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        hensu::ProgressCounters[1] = c.chapter;
        hensu::LeaderIndex = c.leader;
        hensu::StoryFlags[81] = c.f81;
        hensu::StoryFlags[82] = c.f82;
        hensu::StoryFlags[84] = c.f84;
    }
    static int16_t& Healing() { return DATAWEPITEM::WeaponTable[15][1].Owned; }

    testsupport::ScratchFolder folder;
};

// A parameterised case's name from its `what`: letters and digits kept,
// everything else an underscore.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& row) const {
        std::string name;
        for (const char* p = row.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    }
};

}  // namespace hometest
