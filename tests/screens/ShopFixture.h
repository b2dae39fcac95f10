// The shop run frame by frame: the menu pages' fixture (plain pictures, fresh
// page textures, the item table at its start, the draws recorded per
// target) with the talk window's pictures, the shop's sounds in the game
// folder and a recording sound device, and an empty stock and bag.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "gamedata/FILESYSTEM.h"
#include "screens/modShop.h"
#include "screens/modmenuMAIN.h"

namespace shoptest {

using namespace menutest;

// The shopkeeper's message of these lines.
inline std::string Message(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += (s.empty() ? "" : "\r") + std::string(l);
    return s;
}

inline const char* const kSounds[] = {"item", "kira1", "kira2", "comm1", "can1", "beep1", "cash"};

class ShopTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        DX3DM::ReleaseSound();
        for (const char* s : kSounds) folder.Write(std::string("def/") + s + ".vrw", "RIFF");
        std::vector<uint32_t> px(512 * 256, 0xFFFFFFFFu);
        for (int slot : {6, 7, 8})
            DX3DM::TextureSlots[slot] = gfx::CreateTexture(512, 256, px.data(), "slot" + std::to_string(slot));
        FormVM::GameMode = 1;
    }
    void TearDown() override {
        for (int slot : {6, 7, 8}) DX3DM::TextureSlots[slot].reset();
        DX3DM::ReleaseSound();
        MenuTest::TearDown();
    }

    // The sounds played since the last call, as "group name".
    std::vector<std::string> Sounds() { return sounds.Take(); }

    static Records::WeaponRecord& Item(int cls, int n) { return DATAWEPITEM::WeaponTable[cls][n]; }
    static void Own(int cls, int n, int16_t count = 1) { Item(cls, n).Owned = count; }
    static void Stock(int cls, int n, int16_t count = 1) { Item(cls, n).Stock = count; }
    // Items 1 to `count` of a class, each in stock and owned once.
    static void Fill(int cls, int count) {
        for (int n = 1; n <= count; ++n) {
            if (Item(cls, n).Name.empty()) Item(cls, n).Name = std::to_string(cls) + "-" + std::to_string(n);
            Stock(cls, n);
            Own(cls, n);
        }
    }
    // Opens the shop, lets go of every key and runs a frame, so that its
    // latches are free; forgets what that drew and played.
    void OpenReleased() {
        modShop::OpenShop();
        modShop::ShopFrame();
        calls.clear();
        Sounds();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) modShop::ShopFrame();
    }
    // Holds the key for one frame, then lets it go for one.
    void Tap(int vk) {
        Hold(vk);
        modShop::ShopFrame();
        Release(vk);
        modShop::ShopFrame();
    }
    // Opens a list level from the main rows (1 buy, 2 sell, 3 convert).
    void Enter(int16_t row) {
        modShop::ShopMainRow = row;
        modShop::ShopMainConfirm();
        calls.clear();
        Sounds();
    }
    // A plain white picture in a texture slot.
    static void Texture(int slot) {
        std::vector<uint32_t> px(256 * 256, 0xFFFFFFFFu);
        DX3DM::TextureSlots[static_cast<size_t>(slot)] = gfx::CreateTexture(256, 256, px.data(), "face");
    }
    // Something was drawn into the page since the last look.
    bool Composed(const std::string& target) { return !Take(target).empty(); }

    MenuSounds sounds;
};

}  // namespace shoptest
