// Item actors on flat ground beside the leader (tia, slot 1, at (500, 300)):
// the shadow, glow and item sheet slots filled so that their drawing is
// recorded, the sparkle's effect and the pickup sounds in the game folder, a
// recording sound device, and a scripted random source.
#pragma once

#include <string>
#include <vector>

#include "HitFixture.h"
#include "actors/acKYOTU.h"
#include "combat/modITEMDISPLAY.h"
#include "gamedata/DATAWEPITEM.h"
#include "platform/ConfigFile.h"
#include "support/RecordingMixer.h"

namespace itemtest {

using namespace hittest;

inline constexpr int kGlow = 101;
inline constexpr int kItemSheet = 142;

class ItemTest : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        for (int slot : {kGlow, kItemSheet})
            DX3DM::TextureSlots[slot] = gfx::CreateTexture(2, 2, px.data(), "t" + std::to_string(slot));
        DATAWEPITEM::InitWeaponTable();
        // The pop-up's page, composed by every pickup that shows it.
        savedPage_ = DX3DM::PageTextureC;
        DX3DM::PageTextureC = gfx::CreateRenderTarget(256, 128, "PageTextureC");
        folder.Write("stk/ef/EFFheal1.vrf", "\"normal1.vnn\"\r\nt,0,0,16,16,0,0,1,1,FFFF,3\r\n");
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "templ" / "ef" / "normal1.vnn", 16, 16, 0xFF808080u));
        for (const char* name : {"kira1", "power1", "flash3", "coinA", "warp1", "yoke1"})
            folder.Write(std::string("def/") + name + ".vrw", "RIFF");
        DX3DM::ReleaseSound();
        ConfigFile::SeVolume = -600;     // effects at -200
        ConfigFile::VoiceVolume = -900;  // voices at -300
        ActorRecord& leader = ActorTable[1];
        leader.Hp = 50;
        leader.MaxHp = 80;
        for (int16_t s = 5; s <= 10; ++s) ActorTable[s] = ActorRecord{};
        rnd.Script({}, 0);
    }
    void TearDown() override {
        DX3DM::ReleaseSound();
        DX3DM::PageTextureC = savedPage_;
        for (int slot : {kGlow, kItemSheet}) DX3DM::TextureSlots[slot].reset();
        ConfigFile::SeVolume = 0;
        ConfigFile::VoiceVolume = 0;
        ConfigFile::Difficulty = 0;
        HitTest::TearDown();
    }

    // An item actor of (cls, number) lying on the ground at (x, y), its
    // fall over.
    ActorRecord& Item(int16_t slot, int16_t cls, int16_t number, float x = 500, float y = 300) {
        ActorRecord& a = ActorTable[slot];
        a = ActorRecord{};
        a.State = StateItem;
        a.ItemClass = cls;
        a.ItemNumber = number;
        ActorX[slot] = x;
        ActorY[slot] = y;
        ActorHeight[slot] = 0;
        ActorJumpOffset[slot] = 0;
        DropVelocityX[slot] = 0;
        DropVelocityY[slot] = 0;
        DropSpin[slot] = 0;
        RoomItemActor[slot] = 0;
        return a;
    }

    // The sounds played since the last call: "file group volume", where the
    // group is the one whose cache holds the sound.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (const std::string& c : mixer.Take()) {
            const size_t arrow = c.find(" -> ");
            if (c.rfind("load ", 0) == 0) files_[c.substr(arrow + 4)] = c.substr(5, arrow - 5);
            if (c.rfind("volume ", 0) == 0) {
                const size_t gap = c.find(' ', 7);
                volumes_[c.substr(7, gap - 7)] = c.substr(gap + 1);
            }
            if (c.rfind("play ", 0) != 0) continue;
            const std::string handle = c.substr(5);
            const std::string& file = files_[handle];
            // "def/kira1.vrw" is cached as "\def\kira1".
            const std::string cached = "\\def\\" + file.substr(4, file.size() - 8);
            int group = -1;
            for (int g = 0; g < 16; ++g)
                for (const std::string& name : DX3DM::SoundNameCache[static_cast<size_t>(g)])
                    if (name == cached) group = g;
            out.push_back(file + " " + std::to_string(group) + " " + volumes_[handle]);
        }
        return out;
    }
    // The texts composed into the item pop-up's page since the recording
    // was cleared.
    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> out;
        for (const DX3DM::DrawCall& c : calls)
            if (c.kind == DX3DM::DrawCall::Text && c.target == "PageTextureC" && c.color != 0xFF000000u)
                out.push_back(c.text);
        return out;
    }
    // Sparkles of the heal effect left by slot 1 since the start.
    int Sparkles() const {
        int n = 0;
        for (int i = 1; i <= 10; ++i) n += EffectInstanceTable[1][static_cast<size_t>(i)].Mode != 0;
        return n;
    }

    testsupport::RecordingMixer mixer;

private:
    DX3DM::TexturePtr savedPage_;
    std::map<std::string, std::string> files_, volumes_;
};

}  // namespace itemtest
