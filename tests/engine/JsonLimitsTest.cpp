// The one nesting limit for outside JSON: what counts as a level, and a reader that treats a
// text past it as damaged.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Files.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

std::string Nested(int levels, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(levels), '[') + inner + std::string(static_cast<std::size_t>(levels), ']');
}

TEST(JsonLimits, LevelsAreBracketsOutsideStrings) {
    const int max = engine::kJsonMaxDepth;
    const struct {
        std::string text;
        bool tooDeep;
    } cases[] = {
        {Nested(max), false},
        {Nested(max + 1), true},
        {R"({"a":)" + Nested(max - 1) + "}", false},
        {R"({"a":)" + Nested(max) + "}", true},
        {"[" + std::string(1000, '"') + "]", false},                   // empty strings
        {R"(["[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])", false},          // brackets in a string
        {"[\"\\\"" + Nested(max + 1) + "\"]", false},                 // still in the string after \"
        {"[\"\\\\\"" + Nested(max + 1) + "]", true},                  // \\ ends the escape, then the quote closes
        {std::string(200, ']') + Nested(max), false},                 // stray closers go no lower than 0
        {"[1,2]" + Nested(max), false},                               // siblings do not add up
        {std::string(100000, '{'), true},                             // not JSON, still too deep
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::JsonNestsTooDeep(c.text), c.tooDeep) << c.text.substr(0, 60);
    }
    EXPECT_TRUE(engine::ParseJsonWithinLimit(Nested(max + 1)).is_discarded());
    EXPECT_TRUE(engine::ParseJsonWithinLimit("{not json").is_discarded());
    EXPECT_EQ(engine::ParseJsonWithinLimit<nlohmann::ordered_json>(R"({"b":1,"a":[2]})").dump(), R"({"b":1,"a":[2]})");
}

TEST(JsonLimits, APreferencesFileNestedTooDeepIsKeptAsideLikeAnyDamagedOne) {
    const auto file = std::filesystem::path(engine::Files::PathInData("deep-prefs.json"));
    ASSERT_TRUE(engine::Files::WriteAtomic(file, R"({"a":)" + Nested(100000) + R"(,"b":1})"));
    engine::LogCapture quiet;
    {
        engine::PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("b"));
    }
    EXPECT_TRUE(engine::Files::Exists(file.string() + ".corrupt"));
    engine::Files::DeleteFile(file.string() + ".corrupt");
    engine::Files::DeleteFile(file);
}

}  // namespace
