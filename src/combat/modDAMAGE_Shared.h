// What the hit and damage code of modDAMAGE shares between its files.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Basic.h"

namespace modDAMAGE {

// The one enemy whose hits count the leader's facing the other way round and
// that can never be side-stepped.
inline constexpr std::string_view kShadowName = "シャドウ";

// Raises a counter, held within its width.
inline void AddHeld(int16_t& v, int32_t by) { v = vb::CIntHeld(int32_t{v} + by); }
inline void AddHeld(int32_t& v, double by) { v = vb::CLngHeld(v + by); }

}  // namespace modDAMAGE
