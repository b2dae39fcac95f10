// Small white pictures in texture slots for the time a test runs, so that
// what is drawn from those slots is recorded; the slots are emptied again.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/DX3DM.h"
#include "platform/Gfx.h"

namespace testsupport {

class PlaceholderTextures {
public:
    explicit PlaceholderTextures(std::initializer_list<int> slots) : slots_(slots) {}
    ~PlaceholderTextures() { Release(); }
    PlaceholderTextures(const PlaceholderTextures&) = delete;
    PlaceholderTextures& operator=(const PlaceholderTextures&) = delete;

    void Create() const {
        const std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        for (int slot : slots_)
            DX3DM::TextureSlots[slot] = gfx::CreateTexture(2, 2, px.data(), "placeholder" + std::to_string(slot));
    }
    void Release() const {
        for (int slot : slots_) DX3DM::TextureSlots[slot].reset();
    }

private:
    std::vector<int> slots_;
};

}  // namespace testsupport
