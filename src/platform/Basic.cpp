/*
 * Gives the game's formulas their integer division, random numbers, and conversions between
 * numbers and text, with arithmetic failures thrown as numbered errors through RaiseError. IDiv
 * and Mod pass both operands through CLng, so a value outside 32 bits raises overflow before any
 * dividing. Rnd, the seeding calls and SetRndHook share one engine and one hook. Left, Mid and
 * Right turn character counts into byte positions through ByteOffset before they cut the text.
 */
#include "platform/Basic.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>

namespace vb {

std::string ErrorText(const std::exception& e) {
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return "Run-time error " + std::to_string(r->Number()) + ": " + e.what();
    return std::string("Run-time error: ") + e.what();
}

void RaiseError(int number) {
    const char* text = "Application-defined or object-defined error";
    switch (number) {
        case ErrOverflow: text = "Overflow"; break;
        case ErrSubscript: text = "Subscript out of range"; break;
        case ErrDivisionByZero: text = "Division by zero"; break;
        case ErrTypeMismatch: text = "Type mismatch"; break;
        case ErrFileNotFound: text = "File not found"; break;
        case ErrInputPastEnd: text = "Input past end of file"; break;
        default: break;
    }
    // An unlisted number keeps the general text but its own number: 5 reaches ErrorText as
    // "Run-time error 5: Application-defined or object-defined error".
    throw RuntimeError(number, text);
}

int32_t IDiv(double a, double b) {
    // IDiv(7.5, 2.5) becomes 8 / 2 = 4, because halves go to the even neighbour.
    int32_t x = CLng(a), y = CLng(b);
    if (y == 0) RaiseError(ErrDivisionByZero);
    // The quotient 2147483648 does not fit in 32 bits, and C++ leaves that division undefined, so
    // it must be caught first.
    if (x == INT32_MIN && y == -1) RaiseError(ErrOverflow);
    return x / y;
}

int32_t Mod(double a, double b) {
    int32_t x = CLng(a), y = CLng(b);
    if (y == 0) RaiseError(ErrDivisionByZero);
    // INT32_MIN % -1 is undefined in C++ too, but the remainder by -1 is 0 for every dividend, so
    // no error is needed.
    if (y == -1) return 0;
    return x % y;
}

// ---- random numbers ----
namespace {
// Inlined into Rnd, which the particles call hundreds of times a frame.
[[gnu::always_inline]] inline std::mt19937_64& Engine() {
    // The fixed seed makes each run draw the same sequence until Randomize or RandomizeSeed is
    // called.
    static std::mt19937_64 engine{0x5eed};
    return engine;
}
[[gnu::always_inline]] inline std::function<float()>& Hook() {
    static std::function<float()> hook;
    return hook;
}
}  // namespace

float Rnd() {
    if (Hook()) {
        float v = Hook()();
        // The negated test also turns NaN from a hook into 0.
        if (!(v >= 0.0f)) v = 0.0f;
        if (v >= 1.0f) v = std::nextafter(1.0f, 0.0f);
        return v;
    }
    // 24 random bits: every value is exact in single precision and below 1.
    uint64_t bits = Engine()() >> 40;
    // The divisor is 2^24, so the largest result is 16777215 / 16777216.
    return static_cast<float>(bits) / 16777216.0f;
}

void Randomize() {
    auto now = std::chrono::system_clock::now().time_since_epoch().count();
    Engine().seed(static_cast<uint64_t>(now));
}

void RandomizeSeed(uint64_t seed) { Engine().seed(seed); }

void SetRndHook(std::function<float()> hook) { Hook() = std::move(hook); }

// ---- text ----
double Val(std::string_view text) {
    // The runtime ignores blanks, tabs and line feeds anywhere in the number.
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
        uint64_t v = 0;
        size_t i = 2, digits = 0;
        // Stopping at 16 digits keeps v within 64 bits; "&H" without a digit falls through to 0.
        for (; i < s.size() && digits < 16; ++i, ++digits) {
            char c = s[i];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else break;
            v = v * 16 + static_cast<uint64_t>(d);
        }
        // up to 4 digits is a 16-bit value, up to 8 a 32-bit one (signed)
        if (digits <= 4) return static_cast<int16_t>(static_cast<uint16_t>(v));
        // The count of digits typed, not the value, picks the width: &HFFFF is -1, while &H0FFFF
        // is 65535.
        if (digits <= 8) return static_cast<int32_t>(static_cast<uint32_t>(v));
        return static_cast<double>(v);
    }
    // decimal: sign, digits, point, digits, exponent
    size_t i = 0;
    // Only checked characters are collected, so strtod never meets forms it would accept itself,
    // such as "inf" or "nan".
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num.push_back(s[i++]); any = true; }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num.push_back(s[i++]); any = true; }
    }
    if (!any) return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        // strtod does not know the D exponent, so it is rewritten as e: "1D3" gives 1000. The
        // exponent is joined only once it has a digit, so "12e" stays 12.
        std::string exp = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') { exp.push_back(s[j++]); expDigits = true; }
        if (expDigits) num += exp;
    }
    return std::strtod(num.c_str(), nullptr);
}

std::string FormatNumber(int64_t value, std::string_view picture) {
    bool negative = value < 0;
    // Adding 1 before negating avoids overflow at INT64_MIN; for -5 it gives 4 + 1 = 5.
    uint64_t mag = negative ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
    std::string digits = std::to_string(mag);
    size_t forced = 0;
    for (char c : picture)
        if (c == '0') ++forced;
    // Zero without a forced digit gives an empty text, as with "##".
    if (mag == 0 && forced == 0) digits.clear();
    while (digits.size() < forced) digits.insert(digits.begin(), '0');
    return negative ? "-" + digits : digits;
}

std::string NumberText(int64_t value) { return std::to_string(value); }

std::string NumberText(double value) {
    // The bound keeps the cast within int64_t, and infinities and NaN go on to to_chars.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<int64_t>(value));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string NumberText(float value) {
    // A separate float version keeps the text short: 0.1f gives "0.1", where widening to double
    // first would give 0.10000000149011612.
    if (value == std::trunc(value) && std::fabs(value) < 1e7f) return std::to_string(static_cast<int64_t>(value));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

namespace {
// Byte offset of the character with the given index (0-based), or size.
size_t ByteOffset(std::string_view text, size_t chars) {
    size_t i = 0;
    while (i < text.size() && chars > 0) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length, as 0xE3 >> 4 is 14 and means 3 bytes; a stray
        // continuation byte counts as one character.
        size_t step = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        i += step;
        --chars;
    }
    // A character cut off at the end can carry i past the text, and substr would throw on such an
    // offset.
    return i < text.size() ? i : text.size();
}
}  // namespace

size_t Len(std::string_view text) {
    size_t n = 0;
    for (char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Left(std::string_view text, size_t count) {
    return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string Mid(std::string_view text, size_t start1, size_t count) {
    if (start1 < 1) start1 = 1;
    // Mid("abcdef", 3, 2) skips two characters and returns "cd"; a start past the end gives an
    // empty text.
    size_t from = ByteOffset(text, start1 - 1);
    std::string_view rest = text.substr(from);
    if (count == std::string::npos) return std::string(rest);
    return std::string(rest.substr(0, ByteOffset(rest, count)));
}

std::string Right(std::string_view text, size_t count) {
    size_t n = Len(text);
    // Without this return, n - count would wrap round, both being unsigned.
    if (count >= n) return std::string(text);
    return std::string(text.substr(ByteOffset(text, n - count)));
}

}  // namespace vb
