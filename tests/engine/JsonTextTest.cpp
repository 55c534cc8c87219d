// The fast JSON writer gives exactly nlohmann's compact text, escapes and broken UTF-8
// included, and the preferences file keeps nlohmann's tab-indented layout.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/PlayerPrefs.h"

namespace {

using Ordered = nlohmann::ordered_json;

TEST(JsonText, SameTextAsNlohmann) {
    // The integers include the lowest int64 and the highest uint64, which no single 64-bit type
    // can hold, so signed and unsigned numbers must each print exactly.
    const Ordered values[] = {
        Ordered::parse(R"({"b":1,"a":[true,false,null],"c":{"d":-9223372036854775808,"e":18446744073709551615}})"),
        Ordered::parse(R"({"f":0.1,"g":1.0,"h":-2.5e-300,"i":1e21,"j":[],"k":{}})"),
        Ordered(std::string("quote \" back \\ tab \t nl \n bell \x07 del \x7f")),
        Ordered(std::string("Ünïcode and 中文")),
        Ordered(std::string("broken \xff\xfe utf-8 \xc3")),
        Ordered(std::string("")),
        Ordered::array({Ordered::object(), Ordered::array(), 0, -1, std::numeric_limits<int64_t>::max()}),
    };
    for (const auto& v : values) {
        // An indent of -1 asks nlohmann for compact text, false leaves non-ASCII letters
        // unescaped, and replace puts U+FFFD where UTF-8 is broken instead of throwing.
        EXPECT_EQ(engine::JsonText(v), v.dump(-1, ' ', false, Ordered::error_handler_t::replace));
    }
    // Keys need the same escaping and repair as string values, so this one holds both a broken
    // byte and a quote.
    const auto key = Ordered{{std::string("k\xff\"y"), 1}};
    EXPECT_EQ(engine::JsonText(key), key.dump(-1, ' ', false, Ordered::error_handler_t::replace));
}

TEST(JsonText, PreferencesFileKeepsItsLayout) {
    const auto file = std::filesystem::path(engine::Files::PathInData("layout-prefs.json"));
    // A file left by an earlier run would add its keys to the exact text compared below.
    engine::Files::DeleteFile(file);
    {
        engine::PreferenceStore store(file);
        store.Save();
    }
    {
        engine::PreferenceStore store(file);
        store.SetInt("n", -3);
        store.SetFloat("f", 0.25f);
        store.SetString("s \"quoted\"", "v\tw");
        store.Save();
    }
    EXPECT_EQ(engine::Files::ReadAllText(file), "{\n\t\"n\": -3,\n\t\"f\": 0.25,\n\t\"s \\\"quoted\\\"\": \"v\\tw\"\n}");
    {
        engine::PreferenceStore store(file);
        // JSON has no NaN literal, so the value must survive being saved and then read back by a
        // new store.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.Save();
    }
    engine::PreferenceStore back(file);
    EXPECT_EQ(back.GetInt("n"), -3);
    EXPECT_EQ(back.GetString("s \"quoted\""), "v\tw");
    EXPECT_TRUE(std::isnan(back.GetFloat("nan")));
    engine::Files::DeleteFile(file);
}

}  // namespace
