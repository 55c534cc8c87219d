/*
 * Checks which texts the number parsers accept under different NumberStyles flags. A parsed number
 * comes back in an optional, which is empty when the text is refused.
 */
#include "engine/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::NumberStyles;

TEST(Parse, IntegersTakeSignsAndWhiteSpaceOnly) {
    EXPECT_EQ(engine::TryParseInt32(" -42 "), -42);
    EXPECT_EQ(engine::TryParseInt32("+7"), 7);
    EXPECT_EQ(engine::TryParseInt32("2147483647"), 2147483647);
    EXPECT_EQ(engine::TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // 2147483648 is one past the int32 maximum and must be refused, not wrapped to a negative
    // number.
    for (const char* bad : {"", " ", "-", "2147483648", "1.0", "1,000", "1e3", "0x10", "12a", "--1", "(1)"})
        EXPECT_FALSE(engine::TryParseInt32(bad).has_value()) << bad;
    EXPECT_EQ(engine::TryParseInt32("1,000", NumberStyles::Integer | NumberStyles::AllowThousands), 1000);
    EXPECT_EQ(engine::TryParseInt32("(12)", NumberStyles::Any), -12);
    // A fraction is accepted for an integer only when it is zero: 12.00 gives 12, but 12.5 is
    // refused, not rounded.
    EXPECT_EQ(engine::TryParseInt32("12.00", NumberStyles::Any), 12);
    EXPECT_FALSE(engine::TryParseInt32("12.5", NumberStyles::Any).has_value());
}

TEST(Parse, FloatingPointStyles) {
    EXPECT_EQ(engine::TryParseDouble("1.5"), 1.5);
    // The default style takes groups and exponents together: -1,234.5 times 100 is -123450.
    EXPECT_EQ(engine::TryParseDouble(" -1,234.5e2 "), -123450.0);
    EXPECT_EQ(engine::TryParseDouble(".5"), 0.5);
    EXPECT_EQ(engine::TryParseDouble("5."), 5.0);
    EXPECT_EQ(engine::TryParseFloat("0.1"), 0.1f);
    // Unlike integers, doubles out of range still parse: too large gives infinity with its sign,
    // too small gives 0.
    EXPECT_EQ(engine::TryParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(engine::TryParseDouble("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(engine::TryParseDouble("1e-400"), 0.0);
    EXPECT_TRUE(std::isnan(*engine::TryParseDouble("NaN")));
    EXPECT_EQ(engine::TryParseFloat("-infinity"), -std::numeric_limits<float>::infinity());
    // Every style: parentheses, currency sign, trailing sign.
    EXPECT_EQ(engine::TryParseDouble("(\xC2\xA4" "1,234.50)", NumberStyles::Any), -1234.5);
    EXPECT_EQ(engine::TryParseDouble("12.5-", NumberStyles::Any), -12.5);
    // Even with every style allowed, an exponent needs digits on both sides and parentheses must
    // come in pairs.
    for (const char* bad : {"", "1.2.3", "1e", "e5", "abc", "1 5", "(1.5", "1.5)"})
        EXPECT_FALSE(engine::TryParseDouble(bad, NumberStyles::Any).has_value()) << bad;
    // Groups need AllowThousands and at least one digit before them.
    EXPECT_FALSE(engine::TryParseDouble("1,5", NumberStyles::Float).has_value());
    EXPECT_FALSE(engine::TryParseDouble(",5").has_value());
}
