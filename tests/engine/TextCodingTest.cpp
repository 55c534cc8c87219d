// Base64 in both alphabets with its strict and lenient readers, and UTF-8 decoding with the
// replacement of malformed sequences, validation and encoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/Utf8.h"

using engine::Base64;
using engine::Utf8;

namespace {

TEST(Base64, EncodesBothAlphabetsAndReadsBack) {
    struct Case {
        std::string plain, standard, url;
    };
    // The last row reaches the two characters in which the alphabets differ: FB FF FE splits into
    // the six-bit values 62, 63, 63, 62, giving +//+ in the standard form and -__- in the URL one.
    // The rows before it cover the remainders of the length by three, hence two, one or no padding
    // signs.
    const Case cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"fo", "Zm8=", "Zm8"},
        {"foo", "Zm9v", "Zm9v"},
        {"foob", "Zm9vYg==", "Zm9vYg"},
        {"test-key:", "dGVzdC1rZXk6", "dGVzdC1rZXk6"},
        {"\xfb\xff\xfe", "+//+", "-__-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(c.plain), c.standard);
        EXPECT_EQ(Base64::EncodeUrl(c.plain), c.url);
        EXPECT_EQ(Base64::Decode(c.standard), c.plain) << c.standard;
        EXPECT_EQ(Base64::DecodeAny(c.standard), c.plain) << c.standard;
        EXPECT_EQ(Base64::DecodeAny(c.url), c.plain) << c.url;
    }
}

TEST(Base64, TheStrictReaderTakesOnlyTheStandardFormTheLenientOneEitherAlphabet) {
    // Strict: whole groups, padding at the end only, the standard alphabet.
    for (const char* bad : {"Zg=", "Zg", "Zg==Zg==", "Z===", "Zm9v\n", "Zm-v", "Zm_v", "Z=g=", "a*b="})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    // Lenient: either alphabet, padded or not; never a stray character, inner padding or a
    // length no encoder writes.
    EXPECT_EQ(Base64::DecodeAny("-_8"), std::string("\xfb\xff"));
    EXPECT_EQ(Base64::DecodeAny("+/8="), std::string("\xfb\xff"));
    // "Z" and "Zm9vY" leave one character over after whole groups of four, and its six bits cannot
    // fill a byte.
    for (const char* bad : {"a*b", "Z", "Zm9vY", "Zg=a", "Zg=", "Z===", " Zg=="}) EXPECT_FALSE(Base64::DecodeAny(bad)) << bad;
}

TEST(Utf8, DecodesAndReplacesMalformedSequencesAsFarAsTheyLookedRight) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> codePoints;
    };
    const char32_t R = Utf8::kReplacement;
    // One replacement stands for as many bytes as formed a valid beginning, and reading goes on at
    // the byte that broke it. E2 82 is cut off after two good bytes and gives one; E0 may not be
    // followed by 80, so E0 80 AF gives three. Some literals are split before a "b" because the
    // hex escape would take it as a further digit.
    const Case cases[] = {
        {"ascii and every length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {U'a', 0xE9, 0x20AC, 0x1F600}},
        {"a stray continuation byte", "a\x80" "b", {U'a', R, U'b'}},
        {"a cut-off sequence at the end", "a\xE2\x82", {U'a', R}},
        {"a broken sequence keeps the byte that broke it", "\xE2\x82" "b", {R, U'b'}},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAF", {R, R, R, R, R}},
        {"surrogates", "\xED\xA0\x80", {R, R, R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"a lead byte that starts nothing", "\xFF" "a", {R, U'a'}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> decoded;
        // Next moves i forward itself, by at least one byte even on malformed input, or this loop
        // would not end.
        for (std::size_t i = 0; i < c.text.size();) decoded.push_back(Utf8::Next(c.text, i));
        EXPECT_EQ(decoded, c.codePoints) << c.name;
        EXPECT_EQ(Utf8::Length(c.text), c.codePoints.size()) << c.name;
        // Validity is expected by row name, so renaming the first row breaks this check.
        EXPECT_EQ(Utf8::IsValid(c.text), std::string(c.name) == "ascii and every length") << c.name;
    }
    EXPECT_TRUE(Utf8::IsValid("\xEF\xBF\xBD"));  // U+FFFD itself is well-formed
    EXPECT_TRUE(Utf8::IsValid(""));
}

TEST(Utf8, EncodesEveryLengthAndReplacesWhatIsNoCharacter) {
    std::string out;
    for (char32_t cp : {char32_t(U'a'), char32_t(0xE9), char32_t(0x20AC), char32_t(0x1F600)}) Utf8::Append(out, cp);
    EXPECT_EQ(out, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    std::string replaced;
    // A surrogate and a value past U+10FFFF have no encoding; each becomes the three bytes of
    // U+FFFD.
    Utf8::Append(replaced, 0xD800);
    Utf8::Append(replaced, 0x110000);
    EXPECT_EQ(replaced, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
