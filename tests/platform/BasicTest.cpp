/*
 * Pins down the rounding, division, number reading, number writing, random and text functions of
 * the vb namespace by known answers. The conversions are also compared with ReferenceHalfEven, a
 * slower rounding written out here, over values gathered around the ends of both integer widths.
 * The failing conversions raise RuntimeError, while the held ones clamp. The tests are independent
 * except for the random generator, whose seed and hook outlive a call, so the test that sets a
 * hook clears it at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <vector>

#include "platform/Basic.h"

namespace {

struct RoundCase {
    double in;
    // Serves as the answer for CInt and CLng alike, so a case belongs here only if its result fits
    // 16 bits.
    int32_t out;
};

TEST(Basic, CIntAndCLngRoundHalfToEven) {
    const RoundCase cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},     {-0.5, 0},   {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {0.0, 0},   {32767.4, 32767}, {-32768.4, -32768},
        {1e-300, 0},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(vb::CInt(c.in), c.out) << c.in;
        EXPECT_EQ(vb::CLng(c.in), c.out) << c.in;
    }
    // The input lies above the largest int32_t but rounds back into range, so the limit must be
    // applied after rounding, not before.
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(vb::CLng(-2147483648.4), INT32_MIN);
}

// Round half to even the plain way, by floor and the fraction above it.
double ReferenceHalfEven(double v) {
    // Floor keeps the fraction in 0 to 1 for negatives too: -2.5 gives r = -3 and diff = 0.5, and
    // as -3 is odd the answer is -2.
    const double r = std::floor(v);
    const double diff = v - r;
    if (diff > 0.5) return r + 1.0;
    if (diff < 0.5) return r;
    // fmod takes the sign of r, so an odd negative gives -1; comparing with 0 works for both
    // signs.
    return std::fmod(r, 2.0) == 0.0 ? r : r + 1.0;
}

// The integer rounding gives the plain rounding's whole number wherever the
// result fits: halves and the values beside them, fractions, both signs, up
// to the ends of both widths and magnitudes where doubles hold no fraction
// any more.
TEST(Basic, ConversionsRoundAsRoundHalfEven) {
    std::vector<double> values;
    for (double base : {0.0, 1.0, 2.0, 3.0, 1234.0, 32766.0, 32767.0, 65535.0, 1048576.0, 2147483646.0,
                        2147483647.0}) {
        for (double part : {0.0, 0.25, 0.5, 0.75, 0.9999999999})
            for (double v : {base + part, std::nextafter(base + part, 0.0), std::nextafter(base + part, 1e300)})
                values.insert(values.end(), {v, -v});
    }
    // The first value is 2^52 - 0.5, the largest double that still has a half; its floor is odd,
    // so it rounds up to 2^52.
    for (double v : {4503599627370495.5, 1e15 + 0.5, 2251799813685248.5, 3.5e15})
        values.insert(values.end(), {v, -v});
    for (double v : values) {
        const double whole = ReferenceHalfEven(v);
        EXPECT_EQ(vb::RoundedWhole(v), static_cast<int64_t>(whole)) << std::setprecision(20) << v;
        EXPECT_EQ(vb::RoundHalfEven(v), whole) << std::setprecision(20) << v;
        // The rounded value decides, and the range is lopsided: 32767.5 becomes 32768 and must
        // throw, while -32767.5 becomes -32768 and fits.
        if (whole >= -32768 && whole <= 32767) {
            EXPECT_EQ(vb::CInt(v), whole) << std::setprecision(20) << v;
        } else {
            EXPECT_THROW(vb::CInt(v), vb::RuntimeError) << std::setprecision(20) << v;
        }
        if (whole >= INT32_MIN && whole <= INT32_MAX) {
            EXPECT_EQ(vb::CLng(v), whole) << std::setprecision(20) << v;
        } else {
            EXPECT_THROW(vb::CLng(v), vb::RuntimeError) << std::setprecision(20) << v;
        }
    }
    for (double v : {4503599627370496.0, -4503599627370496.0, 1e300, std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(vb::CInt(v), vb::RuntimeError) << v;
        EXPECT_THROW(vb::CLng(v), vb::RuntimeError) << v;
        EXPECT_EQ(vb::RoundHalfEven(v), v) << v;
        EXPECT_EQ(vb::RoundHalfEven(-v), -v) << v;
    }
    // Past the conversions' range the double rounding still answers as the
    // plain one does, and keeps a zero's sign and a value that is no number.
    for (double v : {4503599627370497.0, 9007199254740993.0, -1e20})
        EXPECT_EQ(vb::RoundHalfEven(v), ReferenceHalfEven(v)) << std::setprecision(20) << v;
    // -0.0 == 0.0 holds, so an equality check would miss a lost sign. The -0.4 below gives a
    // positive zero, as the reference does with -1 + 1.
    EXPECT_TRUE(std::signbit(vb::RoundHalfEven(-0.0)));
    EXPECT_FALSE(std::signbit(vb::RoundHalfEven(-0.4)));
    EXPECT_TRUE(std::isnan(vb::RoundHalfEven(std::nan(""))));
}

TEST(Basic, ConversionsOutOfRangeRaiseOverflow) {
    for (double v : {32767.5, -32768.6, 1e10, std::nan("")}) {
        // Caught by hand because EXPECT_THROW checks the type alone, and the error number matters
        // here.
        try {
            vb::CInt(v);
            ADD_FAILURE() << v;
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.Number(), vb::ErrOverflow);
        }
    }
    EXPECT_THROW(vb::CLng(2147483647.5), vb::RuntimeError);
    EXPECT_THROW(vb::I16(32768), vb::RuntimeError);
    EXPECT_EQ(vb::I16(-32768), -32768);
}

// Rounding comes first, then clamping to the width: 32767.5 becomes 32768, which the 32-bit form
// keeps and the 16-bit form holds at 32767. NaN gives 0 in both.
TEST(Basic, HeldConversionsStayWithinTheirWidths) {
    struct Case {
        double v;
        int16_t i16;
        int32_t i32;
    } cases[] = {
        {2.5, 2, 2},           {-3.5, -4, -4},          {32767.5, 32767, 32768}, {-1e9, -32768, -1000000000},
        {1e12, 32767, INT32_MAX}, {-1e12, -32768, INT32_MIN}, {std::nan(""), 0, 0},
        {-std::numeric_limits<double>::infinity(), -32768, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vb::CIntHeld(c.v), c.i16) << c.v;
        EXPECT_EQ(vb::CLngHeld(c.v), c.i32) << c.v;
    }
}

// The two differ only for negatives with a fraction: -2.7 goes to -2 towards zero, but to -3
// downwards.
TEST(Basic, FixTruncatesIntFloors) {
    struct {
        double in, fix, flr;
    } cases[] = {{2.7, 2, 2}, {-2.7, -2, -3}, {-0.5, 0, -1}, {3.0, 3, 3}, {-3.0, -3, -3}};
    for (auto& c : cases) {
        EXPECT_EQ(vb::Fix(c.in), c.fix) << c.in;
        EXPECT_EQ(vb::Int(c.in), c.flr) << c.in;
    }
}

TEST(Basic, IntegerDivisionAndModRoundOperandsFirst) {
    EXPECT_EQ(vb::IDiv(7, 2), 3);
    EXPECT_EQ(vb::IDiv(-7, 2), -3);
    // Dividing first would give 3.75 and then 3.
    EXPECT_EQ(vb::IDiv(7.5, 2), 4);  // 7.5 rounds to 8
    EXPECT_EQ(vb::Mod(-7, 3), -1);   // sign of the dividend
    EXPECT_EQ(vb::Mod(7, -3), 1);
    EXPECT_EQ(vb::Mod(2.5, 2), 0);   // 2.5 rounds to 2
    EXPECT_THROW(vb::Mod(1, 0.4), vb::RuntimeError);  // 0.4 rounds to 0
}

TEST(Basic, ValReadsTheLeadingNumber) {
    // Blanks between digits are skipped, and text with no leading number gives 0 instead of an
    // error. Four hex digits read as a signed 16-bit value, so &HFFFF is -1, while &H10000 is
    // 65536.
    struct {
        const char* text;
        double value;
    } cases[] = {{"12", 12},     {"  12abc", 12}, {"1 2", 12},  {"-3.5", -3.5}, {"", 0},
                 {"abc", 0},     {"&H1F", 31},    {"&HFFFF", -1}, {"&H10000", 65536}, {"1e3", 1000},
                 {".5", 0.5},    {"+7", 7}};
    for (auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.value) << c.text;
}

// A 0 in the picture pads and a # does not; longer numbers keep all their digits, and the minus
// sign comes on top of the padded width.
TEST(Basic, FormatNumberPictures) {
    EXPECT_EQ(vb::FormatNumber(7, "000"), "007");
    EXPECT_EQ(vb::FormatNumber(1234, "000"), "1234");
    EXPECT_EQ(vb::FormatNumber(7, "##0"), "7");
    EXPECT_EQ(vb::FormatNumber(0, "##0"), "0");
    EXPECT_EQ(vb::FormatNumber(-5, "00"), "-05");
}

TEST(Basic, RndStaysBelowOneAndCanBeReplaced) {
    // A fixed seed makes the draws repeatable, so the spread checks after the loop cannot fail by
    // chance.
    vb::RandomizeSeed(42);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        float r = vb::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    // the same seed gives the same numbers
    vb::RandomizeSeed(7);
    float a = vb::Rnd();
    vb::RandomizeSeed(7);
    EXPECT_EQ(vb::Rnd(), a);
    // a hook replaces the generator; a hook returning 1 still stays below 1
    vb::SetRndHook([] { return 1.0f; });
    // A result of exactly 1 would let Int(Rnd() * n) reach n, one past the last choice.
    EXPECT_LT(vb::Rnd(), 1.0f);
    vb::SetRndHook([] { return 0.25f; });
    EXPECT_EQ(vb::Int(vb::Rnd() * 4), 1);
    // Without this the 0.25 hook would stay in force for later callers in the same process.
    vb::SetRndHook({});
}

TEST(Basic, TextSlicesCountCharactersNotBytes) {
    const std::string s = "七つの神殿";
    EXPECT_EQ(vb::Len(s), 5u);
    EXPECT_EQ(vb::Left(s, 2), "七つ");
    // Positions count from 1, so 3 is the third character, though it starts at byte 6 in UTF-8.
    EXPECT_EQ(vb::Mid(s, 3, 1), "の");
    EXPECT_EQ(vb::Mid(s, 4), "神殿");
    EXPECT_EQ(vb::Right(s, 2), "神殿");
    EXPECT_EQ(vb::Left("ATKN1", 3), "ATK");
    // A start past the end gives empty text, not an error.
    EXPECT_EQ(vb::Mid("abc", 10), "");
}

TEST(Basic, NumberTextIsPlainDecimal) {
    EXPECT_EQ(vb::NumberText(int64_t{-12}), "-12");
    EXPECT_EQ(vb::NumberText(0.5), "0.5");
    // The float must be written as a float: widened to double, 0.1f is about 0.10000000149.
    EXPECT_EQ(vb::NumberText(0.1f), "0.1");
    EXPECT_EQ(vb::NumberText(3.0f), "3");
    EXPECT_EQ(vb::NumberText(-2.25), "-2.25");
}

}  // namespace
