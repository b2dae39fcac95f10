// The leader fixture with mor, cro, liv or ril leading: the four characters'
// keys, indexes and procedures, and helpers to run their update and input.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "../actors/LeaderFixture.h"
#include "actors/acKYOTU_Character.h"
#include "gamedata/DATAWEPITEM.h"
#include "party/actCROW.h"
#include "party/actLIVE.h"
#include "party/actMORI.h"
#include "party/actRILL.h"
#include "screens/modCASTSET.h"
#include "shell/FormVM.h"
#include "support/RecordingMixer.h"

namespace charactertest {

using namespace leadertest;
using namespace acKYOTU;

struct Character {
    const char* key;
    int16_t index;  // LeaderIndex
    void (*stand)();
    void (*walk)(int16_t, int16_t);
    void (*guard)() = nullptr;
    void (*jump)() = nullptr;
    void (*hit)() = nullptr;
    void (*collapse)() = nullptr;
};
#define CHARACTERTEST_ROW(key, index, m) \
    {key, index, m::ActStand, m::ActWalk, m::ActGuard, m::ActJump, m::ActHit, m::ActCollapse}
inline constexpr Character kFour[] = {
    CHARACTERTEST_ROW("mor", 2, actMORI),
    CHARACTERTEST_ROW("cro", 3, actCROW),
    CHARACTERTEST_ROW("liv", 4, actLIVE),
    CHARACTERTEST_ROW("ril", 5, actRILL),
};
#undef CHARACTERTEST_ROW

// The sounds played while it lives, by name, through a recording sound
// device; the sounds named are written into the game folder so that they
// load.
class SoundLog {
public:
    SoundLog(const testsupport::ScratchFolder& folder, std::initializer_list<std::string> names) {
        DX3DM::ReleaseSound();
        for (const std::string& n : names) folder.Write("def/" + n + ".vrw", "RIFF");
    }
    ~SoundLog() { DX3DM::ReleaseSound(); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    // The names played since the last call, in order.
    std::vector<std::string> Take() {
        std::vector<std::string> played;
        for (const std::string& c : mixer_.Take()) {
            const size_t arrow = c.find(" -> ");
            if (c.rfind("load def/", 0) == 0 && arrow != std::string::npos) {
                const std::string file = c.substr(9, arrow - 9);
                handles_[std::stoi(c.substr(arrow + 4))] = file.substr(0, file.size() - 4);  // without ".vrw"
            } else if (c.rfind("play ", 0) == 0) {
                played.push_back(handles_[std::stoi(c.substr(5))]);
            }
        }
        return played;
    }
    // How often a list of plays holds the sound.
    static int Count(const std::vector<std::string>& played, const std::string& name) {
        int n = 0;
        for (const std::string& p : played) n += p == name;
        return n;
    }

private:
    testsupport::RecordingMixer mixer_;
    std::map<int, std::string> handles_;
};

class CharacterTest : public LeaderTest {
protected:
    // Makes the character the leader of slot 1 (key, picture key, index).
    void Lead(const Character& c) {
        hensu::LeaderIndex = c.index;
        ActorTable[1].Key = c.key;
        ActorTable[1].Key2 = FILESYSTEM::CastTable[c.index].SpriteKey;
        module = ModuleByKey(c.key);
        ASSERT_NE(module, nullptr);
    }
    void Main() { module->ActMain(); }

    // Runs `body` once for each of the four, each on a fresh fixture.
    void ForEachOfTheFour(const std::function<void(const Character&)>& body) {
        for (const Character& c : kFour) {
            SCOPED_TRACE(c.key);
            SetUp();
            Lead(c);
            body(c);
            TearDown();
        }
    }
    // Runs `body` for the character of the key on a fresh fixture.
    void WithCharacter(std::string_view key, const std::function<void(const Character&)>& body) {
        for (const Character& c : kFour)
            if (key == c.key) {
                SetUp();
                Lead(c);
                body(c);
                TearDown();
            }
    }

    // A sound of the given name has been played in the group since the set-up.
    static bool Played(int group, const std::string& name) {
        for (const std::string& s : DX3DM::SoundNameCache[group])
            if (s == "\\def\\" + name) return true;
        return false;
    }
    static void ForgetSounds() {
        for (auto& g : DX3DM::SoundNameCache) g.fill("");
    }

    // The collapse's effect "effsin1" with a picture, so that its instances
    // start and last.
    void ReadyImpactEffect() {
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "templ" / "ef" / "p.vnn", 16, 16, 0xFF808080u));
        folder.Write("stk/ef/effsin1.vrf", "\"p.vnn\"\r\nt,0,0,16,16,0,0,1,1,FFFF,900\r\n");
    }
    // The leader's effect instances in use.
    static int EffectInstances() {
        int n = 0;
        for (int i = 1; i <= 10; ++i) n += EffectInstanceTable[1][i].Mode != 0;
        return n;
    }

    // A walking step of n pixels scaled by the leader's factor.
    static float Scaled(int n) { return static_cast<float>(vb::CInt(static_cast<float>(n) * ActorTable[1].KnockbackResist)); }

    const CharacterModule* module = nullptr;
};

// The character of the parameter made leader by the party set-up, with its
// pictures, in the fixture room entered, for runs of the main loop. The
// character's scripts are written by WriteScripts, before the set-up.
class CharacterLoop : public CharacterTest, public ::testing::WithParamInterface<Character> {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        DATAWEPITEM::InitWeaponTable();
        const Character& c = GetParam();
        const Records::CastRecord& r = FILESYSTEM::CastTable[c.index];
        WriteScripts(c.key, r);
        for (const std::string& file : {"templ/ch/fig" + r.SpriteKey + "1.vnn", "templ/ch/sts" + r.SpriteKey + ".vnn",
                                        "bcag/cgc/" + DATAWEPITEM::WeaponTable[r.WeaponClass][r.WeaponNumber].Code +
                                            ".vwn"})
            ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / file, 2, 2, 0xFF808080u));
        DX3DM::TextureSlots[10].reset();
        DX3DM::TextureSlots[11].reset();

        hensu::LeaderIndex = c.index;
        modCASTSET::ResetLeaderState();
        modCASTSET::ApplyEquipmentStats();
        modCASTSET::LoadCastPortraits();
        modCASTSET::LoadWeaponPicture();
        modMAP::EnterRoom();
        FormVM::GameMode = 1;
    }
    void TearDown() override {
        FormVM::ResetForTests();
        DX3DM::TextureSlots[65].reset();
        CharacterTest::TearDown();
    }
    virtual void WriteScripts(const std::string& key, const Records::CastRecord& r) = 0;
    std::string Key() const { return GetParam().key; }
};

}  // namespace charactertest
