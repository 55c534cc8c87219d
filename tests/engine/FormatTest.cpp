/*
 * Pins down the text produced for numbers, strings and time spans, and the results of the rounding
 * helpers. Rows of value, format and expected text go through ToString; strings with numbered
 * items go through Format, which applies the same formats inside braces. The rounding rule depends
 * on the form: custom patterns round halves away from zero on the shortened decimal digits, while
 * F works on the exact binary value. Bad formats, and formats that do not suit the argument's
 * type, must throw FormatError.
 */
#include "engine/Format.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Rounding.h"

using engine::Format;
using engine::FormatArg;
using engine::FormatError;
using engine::TimeSpan;
using engine::ToString;

namespace {

struct Case {
    // The type of the literal matters as much as its value: 0.1 and 0.1f become different kinds of
    // argument and keep a different number of digits.
    FormatArg value;
    const char* format;
    std::string expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
}

}  // namespace

// 1005 / 1000.0 is stored just below 1.005. Cut to fifteen digits it is 1.005 again, a tie, and so
// gives 1.01.
TEST(Format, CustomPatternsRoundHalfAwayOnFifteenDigits) {
    // Each comma right before the point divides by a thousand, so "0,,.0" turns 1234567 into 1.2.
    // The section is chosen after rounding: -0.001 becomes 0.00 in the negative section and so
    // falls through to "zero".
    ExpectAll({
        // Short amounts: the quotient in "0.00" (1.005 is 1.00499999… in binary).
        {1005 / 1000.0, "0.00", "1.01"},
        {1234 / 1000.0, "0.00", "1.23"},
        {1235 / 1000.0, "0.00", "1.24"},
        {999999 / 1000.0, "0.00", "1000.00"},
        {2147483647 / 1e9, "0.00", "2.15"},
        {-1000 / 1000.0, "0.00", "-1.00"},
        {0.0, "0.00", "0.00"},
        {-0.001, "0.00", "0.00"},  // rounds to zero: no sign
        {0.05, "0.00", "0.05"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1e300, "0", "1" + std::string(300, '0')},
        {1.0 / 3, "0.000000000000000000", "0.333333333333333000"},
        // Floats keep 7 digits.
        {1.0000001f, "0.0000000", "1.0000000"},
        // Integers are exact.
        {5, "00", "05"},
        {123, "00000", "00123"},
        {1234567, "#,##0", "1,234,567"},
        {-1234567, "#,##0.00", "-1,234,567.00"},
        {0, "#,#", ""},
        {1234567, "0,,.0", "1.2"},
        {3.14159, "#.##", "3.14"},
        {0.4, "#.##", ".4"},
        {1.0, "0.##", "1"},
        {0.1234, "0.0%", "12.3%"},
        {12345, "0.00E+0", "1.23E+4"},
        {0.000123, "0.0e0", "1.2e-4"},
        {-5, "pos;neg", "neg"},
        {0, "pos;neg;zero", "zero"},
        {-0.001, "0.00;(0.00);zero", "zero"},
        {-12, "0;(0)", "(12)"},
        {5, "'#'0\\%", "#5%"},
        {-5, "[0]", "-[5]"},
    });
}

// Doubles switch to an exponent at 1E+15, floats at 1E+07. 0.15f * 100.0f is slightly above 15 as
// a float, and seven digits hide that; "R" keeps whatever digits are needed to read the same float
// back. NaN, infinities, booleans and strings ignore the format.
TEST(Format, GeneralFormIsShortestForDoublesAndSevenDigitsForFloats) {
    ExpectAll({
        {15.0, "", "15"},
        {1.5, "", "1.5"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-0.0, "", "0"},
        {12.5f, "", "12.5"},
        {100.0f, "", "100"},
        {0.15f * 100.0f, "", "15"},
        {1e7f, "", "1E+07"},
        {0.1f, "R", "0.1"},
        {1.0000001f, "R", "1.0000001"},
        {12345.678, "G3", "1.23E+04"},
        {12345, "G3", "1.23E+04"},
        {std::numeric_limits<double>::quiet_NaN(), "0.00", "NaN"},
        {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
        {std::numeric_limits<std::int32_t>::min(), "", "-2147483648"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        {true, "D2", "True"},
        {"text", "0.00", "text"},
    });
}

// The number after D counts digits without the sign, so -5 with "D3" is -005. X shows the two's
// complement at the argument's own width: eight digits for an int, sixteen for a 64-bit value.
TEST(Format, StandardFormats) {
    // In the currency row the literal is split in two because a hex escape runs on as long as hex
    // digits follow; joined, it would swallow the 1.
    ExpectAll({
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {0.125f, "P1", "12.5 %"},
        {1500.0f, "P1", "150,000.0 %"},
        {-0.5, "P0", "-50 %"},
        {0.375f * 100, "F1", "37.5"},
        {1234.5678, "N", "1,234.57"},
        {-1234.5678, "N0", "-1,235"},
        {1234, "N1", "1,234.0"},
        // F rounds the exact binary value: ties to even, 1.005 stays below the tie.
        {0.125, "F2", "0.12"},
        {0.375, "F2", "0.38"},
        {1.005, "F2", "1.00"},
        {-0.001, "F2", "0.00"},
        {1e20, "F2", "100000000000000000000.00"},
        {12345.678, "E", "1.234568E+004"},
        {12345, "e2", "1.23e+004"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        {1.5, "C", "\xC2\xA4" "1.50"},
    });
}

TEST(Format, CompositeFormats) {
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 3), "01:02:03");
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 24, 0, 5), "24:00:05");
    EXPECT_EQ(Format("{0}/{1}", 12.5f, 100.0f), "12.5/100");
    EXPECT_EQ(Format("{1} {0} {1}", "a", "b"), "b a b");
    // Doubled braces stand for one literal brace. The text splits into {{, {0}, }}, a space, }}
    // and {{, which gives {7} }{.
    EXPECT_EQ(Format("{{{0}}} }}{{", 7), "{7} }{");
    // A positive width pads on the left, a negative one on the right. The format is applied before
    // the padding: 1.25 becomes 1.3, which already fills its three places.
    EXPECT_EQ(Format("[{0,5}|{1,-4}|{2,3:0.0}]", 42, "ab", 1.25), "[   42|ab  |1.3]");
    EXPECT_EQ(Format("{0,3}", "\xE4\xB8\xAD"), "  \xE4\xB8\xAD");  // pads by characters
    EXPECT_EQ(Format("{0} {1} {2}", true, std::string("s"), 'c'), "True s c");
    EXPECT_EQ(Format("no items"), "no items");
    const std::vector<FormatArg> args{1, "x"};
    EXPECT_EQ(engine::FormatArgs("{1}{0}", args), "x1");
}

TEST(Format, ErrorsAreCatchable) {
    // "{1}" is well formed, but with a single argument the index is out of range.
    for (const char* bad : {"{", "}", "a{0", "{1}", "{a}", "{0:D2", "{0,}", "{0:{}", "{-1}", "{ 0}", "x}y"})
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
    EXPECT_THROW(Format("{0}"), FormatError);
    // D and X take integers only, even when a double such as 2.0 is whole, and R refuses an
    // integer.
    EXPECT_THROW(ToString(1.5, "D2"), FormatError);
    EXPECT_THROW(ToString(1, "R"), FormatError);
    EXPECT_THROW(ToString(1, "Z"), FormatError);
    EXPECT_THROW(ToString(1, "D1000"), FormatError);
    EXPECT_THROW(Format("{0:X}", 2.0), FormatError);
}

TEST(Format, TimeSpans) {
    const TimeSpan t(1, 5, 3, 7);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 5);
    EXPECT_EQ(t.ToString(), "1.05:03:07");
    EXPECT_EQ(t.ToString("hh\\:mm\\:ss"), "05:03:07");
    EXPECT_EQ(Format("{0:mm\\:ss}", TimeSpan(0, 1, 2, 3)), "02:03");
    // 3725.25 seconds are 1 hour, 2 minutes and 5.25 seconds. "g" leaves out the zero days and
    // trailing zeros, "G" writes both.
    EXPECT_EQ(TimeSpan::FromSeconds(3725.25).ToString("g"), "1:02:05.25");
    EXPECT_EQ(TimeSpan::FromSeconds(3725.25).ToString("G"), "0:01:02:05.2500000");
    // The percent sign marks a lone letter as a custom pattern; a bare one such as "g" names a
    // standard format.
    EXPECT_EQ(TimeSpan(0, 0, 59).ToString("%s"), "59");
    EXPECT_EQ(TimeSpan::FromSeconds(3725.25).ToString("h'h 'm'm 'ss\\.ff"), "1h 2m 05.25");
    // Negative spans: components are zero or negative; custom patterns carry no sign.
    const TimeSpan neg = TimeSpan::FromSeconds(-75.5);
    // -75.5 seconds split toward zero into -1 minute, -15 seconds and -500 milliseconds.
    EXPECT_EQ(neg.Minutes(), -1);
    EXPECT_EQ(neg.Seconds(), -15);
    EXPECT_EQ(neg.ToString(), "-00:01:15.5000000");
    EXPECT_EQ(neg.ToString("mm\\:ss"), "01:15");
    EXPECT_THROW(TimeSpan(0, 1, 2).ToString("mm:ss"), FormatError);  // literals must be escaped
    EXPECT_THROW(TimeSpan(0, 1, 2).ToString("hhh"), FormatError);
}

TEST(Rounding, HalfToEvenAndAwayFromZero) {
    struct R {
        double value, even, away;
    };
    // Doubles near 1e17 are 16 apart, so the last row's value is 1e17 itself: numbers too large
    // for a fraction must come back unchanged.
    for (const R& r : {R{0.5, 0, 1}, R{1.5, 2, 2}, R{2.5, 2, 3}, R{-2.5, -2, -3}, R{-0.5, -0.0, -1}, R{2.4999, 2, 2},
                       R{1e17 + 1, 1e17, 1e17}}) {
        // -0.0 equals 0.0 in this comparison, so the sign of a zero result is not checked.
        EXPECT_EQ(engine::RoundToEven(r.value), r.even) << r.value;
        EXPECT_EQ(engine::RoundAwayFromZero(r.value), r.away) << r.value;
        EXPECT_EQ(engine::RoundToEven(static_cast<float>(r.value)), static_cast<float>(r.even)) << r.value;
    }
    // 1.25 is exact in binary, so this is a true tie.
    EXPECT_EQ(engine::RoundToEven(1.25, 1), 1.2);
    EXPECT_EQ(engine::RoundAwayFromZero(1.25, 1), 1.3);
    EXPECT_EQ(engine::RoundToInt(0.5f), 0);
    EXPECT_EQ(engine::RoundToInt(3.5f), 4);
    EXPECT_EQ(engine::RoundToInt(-3.5f), -4);
    // Casting such a float straight to int is undefined in C++, so fixed results are pinned for
    // too large values and for NaN.
    EXPECT_EQ(engine::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::RoundToInt(std::numeric_limits<float>::quiet_NaN()), std::numeric_limits<int>::min());
}
