// Fixed-size numbers in the bytes of a file: little-endian (RIFF, BMP, TGA)
// and big-endian (PNG, JPEG). Readers take an offset the caller has checked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bytes {

inline uint32_t U8(std::string_view d, size_t i) { return static_cast<uint8_t>(d[i]); }
inline uint32_t Le16(std::string_view d, size_t i) { return U8(d, i) | U8(d, i + 1) << 8; }
inline uint32_t Le32(std::string_view d, size_t i) { return Le16(d, i) | Le16(d, i + 2) << 16; }
inline uint32_t Be16(std::string_view d, size_t i) { return U8(d, i) << 8 | U8(d, i + 1); }
inline uint32_t Be32(std::string_view d, size_t i) { return Be16(d, i) << 16 | Be16(d, i + 2); }

// The low `count` bytes of v, lowest first / highest first.
inline std::string LittleEndian(uint64_t v, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 255));
    return s;
}
inline std::string BigEndian(uint64_t v, int count) {
    std::string s;
    for (int i = count - 1; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 255));
    return s;
}

}  // namespace bytes
