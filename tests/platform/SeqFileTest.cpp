/*
 * Checks a writer and a reader of comma-separated text by comparing exact text, reading back what
 * was written and feeding in damaged input. The writer turns each call into one line, while the
 * reader moves a single position forward over values and does not care where the lines were split.
 * Values must therefore be read in the order they were written, each into a variable of a fitting
 * type, because the target type decides the conversion and the range. The first failure sticks to
 * the reader and carries an error number and a message. Apart from the save test, all of this
 * happens in memory.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Basic.h"
#include "platform/Files.h"
#include "platform/SeqFile.h"
#include "support/Headless.h"

namespace {

// Values of one call are joined by commas and the line ends in CRLF. Strings are quoted, so the
// comma inside the second one does not split it.
TEST(SeqFile, WriterLayout) {
    seqfile::Writer w;
    w.Write(int32_t{10000});
    w.Write(false);
    w.Write(int16_t{1}, int16_t{2}, int16_t{-3});
    w.Write(std::string("森, 入口"), 2.5f, true);
    w.Write(0.125);
    EXPECT_EQ(w.Text(), "10000\r\n#FALSE#\r\n1,2,-3\r\n\"森, 入口\",2.5,#TRUE#\r\n0.125\r\n");
}

TEST(SeqFile, RoundTripOfEveryKind) {
    seqfile::Writer w;
    w.Write(int16_t{-32768}, int32_t{2147483647}, 1.5f, 0.1, std::string("七つの神殿"), true, false);
    w.Write(std::string(""), std::string("a,b"), int16_t{7});
    auto r = seqfile::Reader::FromText(w.Text());
    int16_t a, g;
    int32_t b;
    float c;
    double d;
    std::string e, empty, comma;
    bool t, f;
    // One call reads all ten values, though the writer put seven on the first line and three on
    // the second.
    ASSERT_TRUE(r.ReadValues(a, b, c, d, e, t, f, empty, comma, g)) << r.Error();
    EXPECT_EQ(a, -32768);
    EXPECT_EQ(b, 2147483647);
    EXPECT_EQ(c, 1.5f);
    EXPECT_EQ(d, 0.1);
    EXPECT_EQ(e, "七つの神殿");
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(comma, "a,b");
    EXPECT_EQ(g, 7);
    // The final line end is used up with the last value; it does not count as one more empty
    // value.
    EXPECT_TRUE(r.Eof());
    EXPECT_FALSE(r.Failed());
}

// A line end separates values just as a comma does, and CRLF counts as one end, or an empty value
// would appear between 2 and 3. The last text also shows that the final line end may be missing.
TEST(SeqFile, ValuesAreReadAcrossLineEnds) {
    // LF-only and CR-only files read the same as CRLF ones.
    for (const char* text : {"1,2\r\n3\r\n", "1,2\n3\n", "1,2\r3\r", "1\n2\n3"}) {
        auto r = seqfile::Reader::FromText(text);
        int16_t x, y, z;
        ASSERT_TRUE(r.ReadValues(x, y, z)) << text;
        EXPECT_EQ(x * 100 + y * 10 + z, 123) << text;
    }
}

TEST(SeqFile, ShortFileFailsAndStaysFailed) {
    auto r = seqfile::Reader::FromText("5\r\n6\r\n");
    // The starting values 99 and 98 reveal any write to a variable whose read failed.
    int16_t a = 0, b = 0, c = 99, d = 98;
    EXPECT_TRUE(r.Read(a));
    EXPECT_TRUE(r.Read(b));
    EXPECT_FALSE(r.Read(c));
    EXPECT_EQ(c, 99);  // untouched
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.ErrorNumber(), vb::ErrInputPastEnd);
    EXPECT_NE(r.Error().find("past end"), std::string::npos);
    // A failed reader refuses further reads, so a caller may check once after a whole series.
    EXPECT_FALSE(r.Read(d));
    EXPECT_EQ(d, 98);
}

// A number must use up its whole text, so 1.5x is not taken as 1.5, and nan is refused although
// common number parsers accept it. The bad value sits on the second line, hence t.txt:2 in the
// message.
TEST(SeqFile, GarbledValuesFailWithTheirLine) {
    struct {
        const char* text;
        int error;
    } cases[] = {
        {"1\r\nabc\r\n", vb::ErrTypeMismatch},
        {"1\r\n40000\r\n", vb::ErrOverflow},  // read into 16 bits
        {"1\r\n1.5x\r\n", vb::ErrTypeMismatch},
        {"1\r\nnan\r\n", vb::ErrTypeMismatch},
    };
    for (auto& c : cases) {
        auto r = seqfile::Reader::FromText(c.text, "t.txt");
        int16_t a = 0, b = 0;
        EXPECT_TRUE(r.Read(a));
        EXPECT_FALSE(r.Read(b)) << c.text;
        EXPECT_EQ(r.ErrorNumber(), c.error) << c.text;
        EXPECT_NE(r.Error().find("t.txt:2"), std::string::npos) << r.Error();
    }
}

TEST(SeqFile, NumbersConvertAsTheRuntimeDoes) {
    // The fourth value is the nothing between two commas, which reads as 0. The spaces around -4
    // are ignored.
    auto r = seqfile::Reader::FromText("2.5,3.5,#TRUE#,,&H10, -4 \r\n");
    int16_t a, b, t, empty, hex, neg;
    ASSERT_TRUE(r.ReadValues(a, b, t, empty, hex, neg)) << r.Error();
    EXPECT_EQ(a, 2);  // halves to even
    EXPECT_EQ(b, 4);
    EXPECT_EQ(t, -1);
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(hex, 16);
    EXPECT_EQ(neg, -4);
}

TEST(SeqFile, UnclosedQuoteAndTrailingComma) {
    auto r = seqfile::Reader::FromText("\"abc\r\n");
    std::string s;
    EXPECT_TRUE(r.Read(s));  // reads to the end, never hangs
    EXPECT_FALSE(r.Read(s));
    auto r2 = seqfile::Reader::FromText("1,\r\n2\r\n");
    int16_t a, b, c;
    ASSERT_TRUE(r2.ReadValues(a, b, c));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);  // the empty value after the comma
    EXPECT_EQ(c, 2);
}

TEST(SeqFile, SaveWritesBesideAndReplaces) {
    // Must live for the whole test, since the game paths below resolve into it.
    testsupport::ScratchFolder dir;
    auto file = gamefs::Resolve("\\SAVE\\x.txt");
    gamefs::MakeDirs(file.parent_path());
    seqfile::Writer w;
    w.Write(int16_t{1});
    ASSERT_TRUE(w.Save(file));
    seqfile::Writer w2;
    w2.Write(int16_t{2});
    ASSERT_TRUE(w2.Save(file));
    seqfile::Reader r;
    ASSERT_TRUE(r.Open(file, gamefs::limits::kSettings));
    int16_t v;
    ASSERT_TRUE(r.Read(v));
    EXPECT_EQ(v, 2);
    // nothing but the file itself is left in the folder
    EXPECT_EQ(gamefs::ListFiles(file.parent_path()).size(), 1u);
    // A reader that could not open its file already counts as failed.
    seqfile::Reader missing;
    EXPECT_FALSE(missing.Open(gamefs::Resolve("\\SAVE\\none.txt"), gamefs::limits::kSettings));
    EXPECT_TRUE(missing.Failed());
}

TEST(SeqFile, ExtremeValuesReadBackAsWritten) {
    using F = std::numeric_limits<float>;
    using D = std::numeric_limits<double>;
    // 16777217 is 2^24 + 1, which a single cannot hold, so the literal is already rounded to
    // 16777216 before it is written.
    const float floats[] = {F::max(), F::lowest(), F::min(), F::denorm_min(), -F::denorm_min(), F::epsilon(),
                            1e7f, 16777217.0f, 0.1f, 3.0e38f};
    const double doubles[] = {D::max(), D::lowest(), D::min(), D::denorm_min(), D::epsilon(), 0.1, 1e15, 1e300};
    // 2^53 + 1 has no exact double, so 64-bit values must not pass through one on the way out or
    // back.
    const int64_t longs[] = {INT64_MAX, INT64_MIN, INT64_MAX - 1, INT64_MIN + 1, (int64_t{1} << 53) + 1, 0};
    seqfile::Writer w;
    for (float v : floats) w.Write(v);
    for (double v : doubles) w.Write(v);
    for (int64_t v : longs) w.Write(v);
    w.Write(int16_t{INT16_MIN}, int16_t{INT16_MAX}, int32_t{INT32_MIN}, int32_t{INT32_MAX});
    auto r = seqfile::Reader::FromText(w.Text());
    for (float v : floats) {
        float got = 0;
        ASSERT_TRUE(r.Read(got)) << v << ": " << r.Error();
        EXPECT_EQ(got, v);
    }
    for (double v : doubles) {
        double got = 0;
        ASSERT_TRUE(r.Read(got)) << v << ": " << r.Error();
        EXPECT_EQ(got, v);
    }
    for (int64_t v : longs) {
        int64_t got = 0;
        ASSERT_TRUE(r.Read(got)) << v << ": " << r.Error();
        EXPECT_EQ(got, v);
    }
    int16_t a = 0, b = 0;
    int32_t c = 0, d = 0;
    ASSERT_TRUE(r.ReadValues(a, b, c, d)) << r.Error();
    EXPECT_EQ(a, INT16_MIN);
    EXPECT_EQ(b, INT16_MAX);
    EXPECT_EQ(c, INT32_MIN);
    EXPECT_EQ(d, INT32_MAX);
    EXPECT_TRUE(r.Eof());
}

// The range is judged after rounding to the target type. 3.4028235e+38 lies slightly above the
// exact largest single, about 3.40282347e+38, but rounds to it and passes; 3.4028236e+38 is nearer
// to 2^128 and fails.
TEST(SeqFile, NumbersJustBeyondATypeAreOutOfRange) {
    struct Case {
        const char* text;
        char type;  // s single, l 64-bit, i 16-bit
        bool ok;
    } cases[] = {
        {"3.4028235e+38", 's', true},  // the largest single, as the writer writes it
        {"3.4028236e+38", 's', false},
        {"-3.4028236e38", 's', false},
        {"1e-50", 's', true},  // too small: 0
        {"9223372036854775807", 'l', true},
        {"9223372036854775808", 'l', false},
        {"-9223372036854775809", 'l', false},
        {"9.2233720368547758e18", 'l', false},  // 2^63 through a double
        {"+42", 'l', true},
        {"1.5e3", 'l', true},
        {"32767.5", 'i', false},  // rounds to 32768
        {"-32768.5", 'i', true},  // rounds to the even -32768
    };
    for (const Case& c : cases) {
        auto r = seqfile::Reader::FromText(c.text);
        float f;
        int64_t l;
        int16_t i;
        bool ok = c.type == 's' ? r.Read(f) : c.type == 'l' ? r.Read(l) : r.Read(i);
        EXPECT_EQ(ok, c.ok) << c.text << " " << r.Error();
        // A number that is well formed but too large must report overflow, not a type mismatch.
        if (!c.ok) {
            EXPECT_EQ(r.ErrorNumber(), vb::ErrOverflow) << c.text;
        }
    }
}

// The reader ends a string at the next double quote. Written unchanged, the text would end after
// "say " and throw off the 5 behind it, so the writer gives up the exact character to keep the
// values in step.
TEST(SeqFile, AQuoteInAStringIsWrittenAsASingleQuote) {
    seqfile::Writer w;
    w.Write(std::string("say \"hi\""), int16_t{5});
    EXPECT_EQ(w.Text(), "\"say 'hi'\",5\r\n");
    auto r = seqfile::Reader::FromText(w.Text());
    std::string s;
    int16_t n = 0;
    ASSERT_TRUE(r.ReadValues(s, n));
    EXPECT_EQ(s, "say 'hi'");
    EXPECT_EQ(n, 5);  // the values after it keep their places
}

}  // namespace
