// Each sheet and each column is declared once (ConfigObject.h, RecordField.h); these checks
// catch the slips that one declaration still allows: a key that breaks the naming rule, two keys
// that the reader cannot tell apart, and a column the shipped document writes that no record
// declares (the reader would skip it without a word).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "config/ConfigObject.h"
#include "engine/AssetCatalogue.h"

using namespace QuickType;

namespace {

std::string LowerFirst(std::string_view name) {
    std::string out(name);
    if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
}

std::string Folded(std::string_view key) {
    std::string out(key);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Calls visit.operator()<R>() once for every record type, the three that no sheet holds included.
template <class Visit>
void ForEachRecordType(Visit&& visit) {
    std::set<std::string_view> seen;
    ConfigObject root;
    root.ForEachSheet([&](std::string_view, std::string_view, const auto& sheet) {
        using R = typename std::decay_t<decltype(sheet)>::value_type;
        if constexpr (!std::is_same_v<R, UntypedValue>)
            if (seen.insert(FieldsOf<R>::record).second) visit.template operator()<R>();
    });
    visit.template operator()<Chef>();
    visit.template operator()<ChefLevel>();
    visit.template operator()<Facility>();
}

TEST(RecordDeclaration, SheetKeysFollowTheNamingRuleAndDiffer) {
    std::set<std::string> folded;
    int sheets = 0;
    ConfigObject().ForEachSheet([&](std::string_view property, std::string_view key, const auto&) {
        ++sheets;
        if (property == "New2SweepStagePassReward") {
            EXPECT_EQ(key, "new2SweepStagePassRew");  // the one key cut short
        } else {
            EXPECT_TRUE(key == property || key == LowerFirst(property)) << property << " has key " << key;
        }
        // The reader's fallback ignores letter case: keys equal but for case would hide one another.
        EXPECT_TRUE(folded.insert(Folded(key)).second) << "two sheets share the key " << key;
    });
    EXPECT_EQ(sheets, 138);
}

TEST(RecordDeclaration, ColumnKeysFollowTheNamingRuleAndDiffer) {
    // The document's own spellings, "Record.Member" → key; every other key is the member's name
    // with its first letter in lower case.
    const std::map<std::string, std::string> exceptions = {
        {"Skin.HurtReduce", "HurtReduce"}, {"Task.Name", "Name"},           {"AvatarHead.BG", "bg"},
        {"DiceBoard.BG", "bg"},            {"ActivityGift.System", "sys"}, {"ActivityGift.Excid", "excId"},
        {"ActivityGift.Excnum", "excNum"},
    };
    int records = 0;
    ForEachRecordType([&]<class R>() {
        ++records;
        const std::string record(FieldsOf<R>::record);
        const auto fields = FieldsOf<R>::value;
        ASSERT_EQ(std::size(FieldsOf<R>::names), fields.size()) << record;
        std::set<std::string> folded;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string member(FieldsOf<R>::names[i]);
            const auto exception = exceptions.find(record + "." + member);
            EXPECT_EQ(fields[i].key, exception != exceptions.end() ? exception->second : LowerFirst(member))
                << record << "." << member;
            EXPECT_TRUE(folded.insert(Folded(fields[i].key)).second) << record << " repeats key " << fields[i].key;
        }
    });
    EXPECT_EQ(records, 68);
}

// A column written by tools/content but declared by no record is a slip in one of the two.
TEST(RecordDeclaration, EveryColumnOfTheShippedDocumentIsDeclared) {
    const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
    ASSERT_NE(entry, nullptr);
    std::ifstream file(entry->path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const nlohmann::json document = nlohmann::json::parse(text.str());
    std::string undeclared;
    ConfigObject().ForEachSheet([&](std::string_view, std::string_view key, const auto& sheet) {
        using R = typename std::decay_t<decltype(sheet)>::value_type;
        if constexpr (!std::is_same_v<R, UntypedValue>) {
            const auto rows = document.find(std::string(key));
            if (rows == document.end()) return;
            std::set<std::string_view> columns;
            for (const RecordField<R>& f : FieldsOf<R>::value) columns.insert(f.key);
            std::set<std::string> reported;
            for (const auto& row : *rows)
                for (const auto& [column, value] : row.items())
                    if (!columns.count(column) && reported.insert(column).second)
                        undeclared += std::string(key) + "." + column + "\n";
        }
    });
    EXPECT_EQ(undeclared, "");
}

}  // namespace
