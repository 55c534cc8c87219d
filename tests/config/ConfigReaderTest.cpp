// Reading rules of the configuration document: key matching, absent keys and nulls, number
// conversions, the sheet keys and the record keys that break the naming rule.
#include <gtest/gtest.h>

#include <string>

#include "config/ConfigReader.h"

using namespace QuickType;

namespace {

// Reads a text that is expected to be valid and hands over its root. A failure is recorded with
// the reader's error and the test goes on with an empty object, since a function that returns a
// value cannot use the ASSERT macros. Callers therefore check a sheet's size before they index
// into it.
ConfigObject ReadOk(const std::string& text) {
    ConfigReadResult r = ConfigReader::Read(text);
    EXPECT_TRUE(r.ok()) << r.error.ToString();
    return r.ok() ? std::move(*r.root) : ConfigObject{};
}

TEST(ConfigReader, KeysMatchExactlyOrIgnoringCaseAndUnknownKeysAreSkipped) {
    // The unknown member "junk" holds nested lists and a null, and the reader must step over the
    // whole value: "name" after it is still read.
    ConfigObject root = ReadOk(R"({
        "Prop": [{"ID": 7, "Type": 2, "junk": {"deep": [1, [null, "x"]]}, "name": "p7"}],
        "Monster": [{"id": "m1", "hp": 30}],
        "NoSuchSheet": [{"id": 1}],
        "buff": [{"id": 4}]
    })");
    ASSERT_EQ(root.Prop.size(), 1u);
    EXPECT_EQ(root.Prop[0].Id, 7);
    EXPECT_EQ(root.Prop[0].Type, 2);
    EXPECT_EQ(root.Prop[0].Name, "p7");
    ASSERT_EQ(root.Monster.size(), 1u);  // "Monster" reaches the sheet keyed "monster"
    EXPECT_EQ(root.Monster[0].Id, "m1");
    EXPECT_EQ(root.Monster[0].Hp, 30);
    // The lower-case "buff" reaches the sheet whose own key is "Buff", the reverse of the
    // "Monster" case.
    ASSERT_EQ(root.Buff.size(), 1u);
    EXPECT_EQ(root.Buff[0].Id, 4);
}

TEST(ConfigReader, AbsentKeysLeaveInitialValuesAndNullMeansNoValue) {
    // Text and list fields tell three states apart: absent or null has no value, while "" and []
    // have a value that is empty. Number fields have no such state and keep their zero.
    ConfigObject root = ReadOk(R"({
        "Skill": [{}, {"prefab": null, "splitSkill": null, "anim": "", "passRatio": 1}],
        "Trap": [{"prefab": []}],
        "Equip": null
    })");
    ASSERT_EQ(root.Skill.size(), 2u);
    const Skill& empty = root.Skill[0];
    EXPECT_EQ(empty.Id, 0);
    EXPECT_EQ(empty.CdAtk, 0.0f);
    EXPECT_FALSE(empty.Prefab.has_value());
    EXPECT_FALSE(empty.SplitSkill.has_value());
    EXPECT_TRUE(empty.SplitSkill.empty());  // absent lists read as empty
    const Skill& nulls = root.Skill[1];
    EXPECT_FALSE(nulls.Prefab.has_value());
    EXPECT_FALSE(nulls.SplitSkill.has_value());
    EXPECT_TRUE(nulls.Anim.has_value());  // the empty text is a text
    EXPECT_EQ(nulls.Anim, "");
    EXPECT_TRUE(root.Trap[0].Prefab.has_value());
    // An empty list and a missing one both answer true to empty(), so only has_value() tells them
    // apart.
    EXPECT_TRUE(root.Trap[0].Prefab.empty());
    // A sheet set to null reads like a sheet that was left out and is not a fault.
    EXPECT_FALSE(root.Equip.has_value());
    EXPECT_FALSE(root.Buff.has_value());  // a sheet the document leaves out
    EXPECT_TRUE(root.Buff.empty());
}

TEST(ConfigReader, NumbersConvertOnlyWhereTheFieldTypeAllows) {
    // Whole numbers and exponents are accepted by float fields: 2 becomes 2.0 and -1.5e1 becomes
    // -15. The integers lie at the ends of the 32-bit range, which are still inside it.
    ConfigObject root = ReadOk(R"({"Skill": [{"cdAtk": 2, "atk": -1.5e1, "speed": 3.25, "num": -2147483648,
                                          "splitSkill": [1, 2147483647]}]})");
    EXPECT_FLOAT_EQ(root.Skill[0].CdAtk, 2.0f);
    EXPECT_FLOAT_EQ(root.Skill[0].Atk, -15.0f);
    EXPECT_FLOAT_EQ(root.Skill[0].Speed, 3.25f);
    EXPECT_EQ(root.Skill[0].Num, -2147483648);
    EXPECT_EQ(root.Skill[0].SplitSkill.items(), (std::vector<int32_t>{1, 2147483647}));
}

TEST(ConfigReader, AFaultAnywhereMakesTheWholeDocumentUnreadable) {
    struct Case {
        const char* doc;
        const char* sheet;
        // Counted from 0; -1 marks a fault that belongs to no row, such as a sheet that is not a
        // list or a text that does not parse.
        int row;
        // Empty when the fault is not in a member of a row. Otherwise it is spelled as in the
        // document, so "ID" stays "ID", while the sheet is given by its property name.
        const char* key;
    };
    // Integer fields refuse null, text, numbers beyond 32 bits and any number written with a
    // fraction, even 2.0. Float fields refuse null, true and 1e300, which no float can hold. A
    // list may itself be null, but its elements may not. In the monster case the row itself is no
    // object, so a row is reported without a key.
    const Case cases[] = {
        {R"({"Prop": [{"id": 1}, {"id": null}]})", "Prop", 1, "id"},
        {R"({"Prop": [{"id": "5"}]})", "Prop", 0, "id"},
        {R"({"Prop": [{"id": 1.5}]})", "Prop", 0, "id"},
        {R"({"Prop": [{"ID": 2.0}]})", "Prop", 0, "ID"},
        {R"({"Prop": [{"id": 3000000000}]})", "Prop", 0, "id"},
        {R"({"Prop": [{"scale": null}]})", "Prop", 0, "scale"},
        {R"({"Prop": [{"scale": true}]})", "Prop", 0, "scale"},
        {R"({"Prop": [{"scale": 1e300}]})", "Prop", 0, "scale"},
        {R"({"Prop": [{"model": [1, null]}]})", "Prop", 0, "model"},
        {R"({"Prop": [{"model": [1, 0.5]}]})", "Prop", 0, "model"},
        {R"({"Prop": [{"model": 1}]})", "Prop", 0, "model"},
        {R"({"Prop": [{"name": 5}]})", "Prop", 0, "name"},
        {R"({"Trap": [{"prefab": ["a", 1]}]})", "Trap", 0, "prefab"},
        {R"({"monster": [{"id": "a"}, 7]})", "Monster", 1, ""},
        {R"({"Prop": {"id": 1}})", "Prop", -1, ""},
        {R"([{"Prop": []}])", "", -1, ""},
        {R"({"Prop": [{"id": 1}]} trailing)", "", -1, ""},
        {R"({"Prop": [{"id": 1},]})", "", -1, ""},
        {"", "", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        ConfigReadResult r = ConfigReader::Read(c.doc);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error.sheet, c.sheet);
        EXPECT_EQ(r.error.row, c.row);
        EXPECT_EQ(r.error.key, c.key);
        EXPECT_FALSE(r.error.message.empty());
    }
    ConfigReadResult r = ConfigReader::Read(R"({"Prop": [{"id": 1}, {"id": null}]})");
    // A result of 0 from rfind with start 0 means the text begins with this prefix. The wording
    // after the colon is left open.
    EXPECT_EQ(r.error.ToString().rfind("Prop[1].id: ", 0), 0u) << r.error.ToString();
}

TEST(ConfigReader, EverySheetReadsUnderItsJsonKeyAndItsPropertyNameOnlyByLetterCase) {
    ConfigObject names;
    int sheets = 0, lowerKeys = 0;
    // The empty object serves as a catalogue: it lists each sheet's property name and JSON key,
    // and for each of them a small document is built and read back.
    names.ForEachSheet([&](std::string_view property, std::string_view key, const auto&) {
        ++sheets;
        SCOPED_TRACE(std::string(property));
        const std::string byKey = "{\"" + std::string(key) + "\": [{}, {}]}";
        // Stays at -1 if the property does not turn up in the object that was read, which keeps
        // that apart from a sheet with no rows.
        int rows = -1;
        ReadOk(byKey).ForEachSheet([&](std::string_view p, std::string_view, const auto& s) {
            if (p == property) rows = static_cast<int>(s.size());
        });
        EXPECT_EQ(rows, 2);
        if (key != property) ++lowerKeys;
        // Key and property agree from the second letter on, for as far as the key goes. The
        // comparison is cut to the key's length so that "new2SweepStagePassRew" passes against
        // "New2SweepStagePassReward".
        EXPECT_EQ(key.substr(1), property.substr(1, key.size() - 1));
    });
    // Both totals are exact, so adding or removing a sheet means changing them here.
    EXPECT_EQ(sheets, 138);
    EXPECT_EQ(lowerKeys, 27);  // lower-case first letters, one of them also cut short

    // The cut-short key is the only way in; the full name with a lower-case letter matches nothing.
    EXPECT_FALSE(ReadOk(R"({"new2SweepStagePassReward": [{"id": 1}]})").New2SweepStagePassReward.has_value());
    EXPECT_EQ(ReadOk(R"({"new2SweepStagePassRew": [{"id": 1}]})").New2SweepStagePassReward.size(), 1u);
    EXPECT_EQ(ReadOk(R"({"StageProperty": [{"stage": 1}]})").StageProperty.size(), 1u);
}

TEST(ConfigReader, RecordKeysThatBreakTheNamingRule) {
    // Most keys are the field's name with a small first letter. The exceptions here include a
    // field System read from "sys" and a field BG read from "bg". AvatarFrame shows that an
    // exception holds per record: its "bg" is skipped as unknown.
    ConfigObject root = ReadOk(R"({
        "Skin": [{"HurtReduce": 0.25, "hp": 3}],
        "Task": [{"Name": "task1", "sys": 2}],
        "AvatarHead": [{"bg": "head_bg", "name": "h"}],
        "AvatarFrame": [{"bg": "ignored", "name": "f"}],
        "DiceBoard": [{"bg": "tile"}],
        "ActivityGift": [{"sys": 3, "excId": 6, "excNum": 50}, {"system": 9, "excid": 7}],
        "Skill": [{"reboundAtkRange": 1.5}],
        "Monster": [{"hurtReduce": 0.5}]
    })");
    EXPECT_FLOAT_EQ(root.Skin[0].HurtReduce, 0.25f);
    EXPECT_EQ(root.Task[0].Name, "task1");
    EXPECT_EQ(root.Task[0].sys, 2);
    EXPECT_EQ(root.AvatarHead[0].BG, "head_bg");
    EXPECT_EQ(root.AvatarFrame[0].Name, "f");
    EXPECT_EQ(root.DiceBoard[0].BG, "tile");
    EXPECT_EQ(root.ActivityGift[0].System, 3);
    EXPECT_EQ(root.ActivityGift[0].Excid, 6);
    EXPECT_EQ(root.ActivityGift[0].Excnum, 50);
    EXPECT_EQ(root.ActivityGift[1].System, 0);  // "system" names no key
    EXPECT_EQ(root.ActivityGift[1].Excid, 7);   // "excid" differs from "excId" only in case
    EXPECT_FLOAT_EQ(root.Skill[0].reboundAtkRange, 1.5f);
    // Skin and Monster write this key with different first letters, yet both are read, because
    // matching falls back to ignoring case.
    EXPECT_FLOAT_EQ(root.Monster[0].HurtReduce, 0.5f);
}

TEST(ConfigReader, RowsKeepDocumentOrderWhateverTheOrderOfTheirMembers) {
    // The two rows list their members in different orders, and in the first the id comes after
    // other fields. Each value must still land in its own row and field.
    ConfigObject root = ReadOk(R"({"Lm3": [
        {"rewardsNum2": [9], "monster": "a", "wave": 2, "id": 1, "wave": 3},
        {"id": 2, "time": 1.5, "wave": 1, "xLeft": -1, "xRight": 1, "count": 4, "monster": "b"}
    ]})");
    ASSERT_EQ(root.Lm3.size(), 2u);
    EXPECT_EQ(root.Lm3[0].Id, 1);
    EXPECT_EQ(root.Lm3[0].Wave, 3);  // a repeated key: the later value stands
    EXPECT_EQ(root.Lm3[0].RewardsNum2.items(), std::vector<int32_t>{9});
    EXPECT_EQ(root.Lm3[1].Id, 2);
    EXPECT_FLOAT_EQ(root.Lm3[1].Time, 1.5f);
    EXPECT_FLOAT_EQ(root.Lm3[1].XLeft, -1.0f);
    EXPECT_EQ(root.Lm3[1].Monster, "b");
}

TEST(ConfigReader, BlockKeepsUntypedValuesAsRead) {
    ConfigObject root = ReadOk(R"({"Block": [1, "a", null, {"x": [true, 2.5]}]})");
    ASSERT_EQ(root.Block.size(), 4u);
    // The null is kept as an element of its own; dropping it would shift the object after it.
    EXPECT_EQ(root.Block[0].json, "1");
    EXPECT_EQ(root.Block[1].json, "\"a\"");
    EXPECT_EQ(root.Block[2].json, "null");
    // The value is kept as compact JSON text, so the blanks after the colon and the comma in the
    // document are gone.
    EXPECT_EQ(root.Block[3].json, R"({"x":[true,2.5]})");
}

TEST(ConfigReader, SheetByNameUsesThePropertyNameAndTheRecordType) {
    ConfigObject root = ReadOk(R"({"Lm12": [{"id": 12}], "WaveReward": [{"gold": 5}], "monster": [{}]})");
    // Sheets can share a record type: Lm12 holds rows of type Lm1, so the type asked for is that
    // of the row, not one named after the sheet.
    const List<Lm1>* lm12 = root.SheetByName<Lm1>("Lm12");
    ASSERT_NE(lm12, nullptr);
    EXPECT_EQ((*lm12)[0].Id, 12);
    // The name must match the property exactly, unlike keys in the document. "monster" is the JSON
    // key of its sheet and still finds nothing here.
    EXPECT_EQ(root.SheetByName<Lm1>("lm12"), nullptr);
    // The sheet exists but its rows have another type, and the answer is null instead of a wrongly
    // typed list.
    EXPECT_EQ(root.SheetByName<Lm1>("Buff"), nullptr);
    EXPECT_EQ(root.SheetByName<Monster>("monster"), nullptr);
    EXPECT_NE(root.SheetByName<Monster>("Monster"), nullptr);
    ASSERT_NE(root.SheetByName<Reward>("WaveReward"), nullptr);
    EXPECT_EQ((*root.SheetByName<Reward>("WaveReward"))[0].Gold, 5);
}

TEST(ConfigReader, FoodInitTakesIngredientsUpToTheFirstGap) {
    // In the first row the 0 in foodId3 ends the list after 4 and 7, so the later 9 and 2 are not
    // taken. In the second row the gap comes first and the list is empty, though it does have a
    // value.
    ConfigObject root = ReadOk(R"({"Food": [
        {"id": 1, "foodId1": 4, "foodId2": 7, "foodId3": 0, "foodId4": 9, "foodId5": 2, "materials": [5]},
        {"id": 2, "foodId1": 0, "foodId2": 3}
    ]})");
    // The document does contain a "materials" key, but it is skipped; the field is filled by Init
    // alone.
    EXPECT_FALSE(root.Food[0].Materials.has_value());  // no key reaches it
    root.Food[0].Init();
    root.Food[1].Init();
    EXPECT_EQ(root.Food[0].Materials.items(), (std::vector<int32_t>{4, 7}));
    EXPECT_TRUE(root.Food[1].Materials.has_value());
    EXPECT_TRUE(root.Food[1].Materials.empty());
    root.Food[0].Init();  // a second call starts again
    // Init rebuilds the list: appending would have left 4 entries.
    EXPECT_EQ(root.Food[0].Materials.size(), 2u);
}

}  // namespace

namespace {

// Big enough for the reader to spread its sheets over threads.
std::string LargeDocument(const std::string& faultInLm5, const std::string& faultInBuff) {
    std::string doc = "{";
    for (int sheet = 1; sheet <= 20; ++sheet) {
        doc += "\"Lm" + std::to_string(sheet) + "\":[";
        for (int row = 0; row < 400; ++row) {
            if (row) doc += ',';
            // Both counters matter: the sheets run from 1 but the rows from 0, so the fault sits
            // in the 301st row of Lm5. The arguments are raw JSON put in place of a value, such as
            // null or a quoted text.
            const bool fault = sheet == 5 && row == 300 && !faultInLm5.empty();
            doc += "{\"id\":" + std::to_string(row) + ",\"time\":" + std::to_string(row) +
                   ".5,\"wave\":" + (fault ? faultInLm5 : std::to_string(row % 7)) + ",\"monster\":\"m" +
                   std::to_string(sheet) + "\",\"rewards\":[1,2,3],\"rewardsNum\":[4,5,6]}";
        }
        doc += "],";
    }
    // Buff is written after all the Lm sheets, so a fault in it comes later in the document than
    // one in Lm5.
    doc += "\"Buff\":[{\"id\":" + (faultInBuff.empty() ? std::string("1") : faultInBuff) + "}]}";
    return doc;
}

TEST(ConfigReader, LargeDocumentsReadTheSameAndReportTheFirstFaultInDocumentOrder) {
    const std::string good = LargeDocument("", "");
    // Keeps the document above the size this test is about: 20 sheets of 400 rows at close to 90
    // bytes each come to roughly 700,000 bytes. Shorter rows could bring it below the limit.
    ASSERT_GT(good.size(), 600u * 1024);
    ConfigObject root = ReadOk(good);
    ASSERT_EQ(root.Lm20.size(), 400u);
    EXPECT_EQ(root.Lm5[300].Wave, 300 % 7);
    EXPECT_FLOAT_EQ(root.Lm13[7].Time, 7.5f);
    EXPECT_EQ(root.Lm13[7].Monster, "m13");
    EXPECT_EQ(root.Buff[0].Id, 1);

    // Both faults are present, and the one in Buff could be met first when sheets are read side by
    // side. The report must still name the earlier one in the document, Lm5.
    ConfigReadResult bad = ConfigReader::Read(LargeDocument("null", "\"x\""));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error.sheet, "Lm5");
    EXPECT_EQ(bad.error.row, 300);
    EXPECT_EQ(bad.error.key, "wave");
    // With Lm5 intact the Buff fault is reported, so the many good sheets ahead of it do not hide
    // it.
    ConfigReadResult late = ConfigReader::Read(LargeDocument("", "\"x\""));
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error.sheet, "Buff");

    // A sheet written twice: the later one stands.
    ConfigObject twice = ReadOk(good.substr(0, good.size() - 1) + ",\"buff\":[{\"id\":2},{\"id\":3}]}");
    ASSERT_EQ(twice.Buff.size(), 2u);
    EXPECT_EQ(twice.Buff[0].Id, 2);
}

}  // namespace
