// Number and text semantics of the original language runtime, in one place.
//
// Every module uses these instead of C++'s own conversions:
//   - CInt / CLng round to the nearest integer, halves to the even one, and
//     raise an overflow error outside 16 / 32 bits. Assigning a fractional
//     value to an integer variable in the game's formulas means CInt or CLng,
//     never a C++ truncating cast.
//   - Fix drops the fraction (toward zero), Int floors.
//   - Rnd is the one random generator: uniform in [0, 1), never 1.0.
//   - Booleans stored in 16 bits are -1 (true) and 0 (false).
//   - Colours are unsigned 32-bit ARGB; -1 is opaque white.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vb {

// A run-time error of the game logic (what the original runtime raised).
// Frame procedures catch it as their error handlers do.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

enum ErrorNumber : int {
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrFileNotFound = 53,
    ErrInputPastEnd = 62,
};

[[noreturn]] void RaiseError(int number);
// The message a frame procedure shows for an error that reached it:
// "Run-time error 6: Overflow", or "Run-time error: ..." for other faults.
std::string ErrorText(const std::exception& e);

inline constexpr int16_t True = -1;
inline constexpr int16_t False = 0;
inline int16_t Bool16(bool b) { return b ? True : False; }

// Round half to even, as the runtime does on every conversion to an integer,
// in integers: the part toward zero, and the fraction left (exact below 2^52)
// moving it one away from zero past a half, or at a half to the even
// neighbour. Conversions to integers are everywhere in the game's formulas
// and drawing. Only for |v| < 2^52.
inline constexpr double kWholeRange = 4503599627370496.0;  // 2^52
inline int64_t RoundedWhole(double v) {
    int64_t t = static_cast<int64_t>(v);
    const double frac = v - static_cast<double>(t);
    if (frac > 0.5) ++t;
    else if (frac < -0.5) --t;
    else if (frac == 0.5) t += t & 1;
    else if (frac == -0.5) t -= t & 1;
    return t;
}

// The same as a double, for any value: from 2^52 on every double is whole
// already, and a value that is no number or infinite stays as it is (so does
// a zero, with its sign).
inline double RoundHalfEven(double v) {
    if (!(v > -kWholeRange && v < kWholeRange) || v == 0.0) return v;
    return static_cast<double>(RoundedWhole(v));
}

inline int16_t CInt(double v) {
    // Beyond the range (or no number) the rounded value cannot fit either.
    if (!(v > -kWholeRange && v < kWholeRange)) RaiseError(ErrOverflow);
    const int64_t r = RoundedWhole(v);
    if (r < -32768 || r > 32767) RaiseError(ErrOverflow);
    return static_cast<int16_t>(r);
}

inline int32_t CLng(double v) {
    if (!(v > -kWholeRange && v < kWholeRange)) RaiseError(ErrOverflow);
    const int64_t r = RoundedWhole(v);
    if (r < INT32_MIN || r > INT32_MAX) RaiseError(ErrOverflow);
    return static_cast<int32_t>(r);
}

// The same roundings for a field that must not overflow: values beyond its
// range are held at its ends (a value that is no number gives 0). For this
// game's own guards against odd data, never for the game's formulas.
inline int16_t CIntHeld(double v) {
    if (std::isnan(v)) return 0;
    return CInt(v < -32768.0 ? -32768.0 : v > 32767.0 ? 32767.0 : v);
}
inline int32_t CLngHeld(double v) {
    if (std::isnan(v)) return 0;
    return CLng(v < -2147483648.0 ? -2147483648.0 : v > 2147483647.0 ? 2147483647.0 : v);
}

inline double Fix(double v) { return std::trunc(v); }
inline double Int(double v) { return std::floor(v); }

// A 16-bit integer variable assigned an integer result: out of range is an
// overflow, as in the runtime (no silent wrap).
inline int16_t I16(int64_t v) {
    if (v < -32768 || v > 32767) RaiseError(ErrOverflow);
    return static_cast<int16_t>(v);
}
inline int32_t I32(int64_t v) {
    if (v < INT32_MIN || v > INT32_MAX) RaiseError(ErrOverflow);
    return static_cast<int32_t>(v);
}

// Integer division and Mod round both operands first, then truncate; the
// sign of Mod follows the dividend. Division by zero raises an error.
int32_t IDiv(double a, double b);
int32_t Mod(double a, double b);

// Colour helpers (ARGB).
inline constexpr uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | ((r & 255u) << 16) | ((g & 255u) << 8) | (b & 255u);
}
inline constexpr uint32_t ColorOf(int64_t v) { return static_cast<uint32_t>(v); }

// ---- random numbers ----
// Uniform in [0, 1), single precision, never 1.0.
float Rnd();
// Seeds the generator from the clock (start-up) or from a number (tests and
// reproducible runs).
void Randomize();
void RandomizeSeed(uint64_t seed);
// Replaces the generator (tests); an empty function restores the real one.
void SetRndHook(std::function<float()> hook);

// ---- text ----
// Reads a number from the start of a text: spaces are skipped, "&H" starts a
// hexadecimal number, anything that is not a number ends it; no number is 0.
double Val(std::string_view text);

// Formats a whole number with a picture of "0" (forced digit) and "#"
// (optional digit) characters, e.g. "000" -> 007, "##0" -> 7.
std::string FormatNumber(int64_t value, std::string_view picture);

// The number written as text the way the runtime's Str would, without the
// leading blank of positive numbers: plain decimal, shortest exact form.
std::string NumberText(double value);
std::string NumberText(float value);
std::string NumberText(int64_t value);

// Number of characters (not bytes) of a UTF-8 text, and the slices the
// runtime's Left / Mid / Right give, counted in characters.
size_t Len(std::string_view text);
std::string Left(std::string_view text, size_t count);
std::string Mid(std::string_view text, size_t start1, size_t count = std::string::npos);
std::string Right(std::string_view text, size_t count);

}  // namespace vb
