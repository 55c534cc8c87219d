// The computed members of configuration records, and the fallbacks of ConfigHooks.
#include <cmath>
#include <cstdio>
#include <random>

#include "config/ConfigHooks.h"
#include "config/ConfigManager.h"
#include "engine/Log.h"

// Derives texts, prices and lists from configuration records whose stored columns are not enough
// on their own. Apart from Food::Init, which fills a list inside its record, the record members
// are const and work out their answer at call time, so a changed hook result shows at the next
// call. Game state comes in through ConfigHooks, and an unset hook gives way to a default.
// Descriptions flow from a column to a language key, then through FormatLanguage with arguments
// already turned into text. Choose and TalentReward also look up rows of other sheets through
// ConfigManager, so those sheets must be loaded first.
std::string FormatArgument(double value) {
    char buffer[64];
    // Whole values print without a decimal part, so 25.0 gives "25". From 1e15 up the other branch
    // takes over and 1e15 gives "1e+15". NaN fails the comparison and goes there too.
    if (std::fabs(value) < 1e15 && value == std::floor(value)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    } else {
        // Seven significant digits hide the noise of a float widened to double: 12.3f is about
        // 12.3000002 as a double and still prints "12.3".
        std::snprintf(buffer, sizeof buffer, "%.7g", value);
    }
    return buffer;
}

// Without a hook the key itself is the text, so a screen shows the key instead of nothing.
std::string ConfigHooks::GetLanguage(const std::string& key) { return getLanguage ? getLanguage(key) : key; }

// The formatLanguage hook takes over the whole job when set. Otherwise the text of GetLanguage has
// {0}, {1} and so on filled from args by position; a mark with no matching argument stays in the
// text.
std::string ConfigHooks::FormatLanguage(const std::string& key, const std::vector<std::string>& args) {
    if (formatLanguage) return formatLanguage(key, args);
    std::string text = GetLanguage(key);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted argument, so an argument that contains its own
        // mark, such as "{0}" for mark {0}, cannot loop forever. Repeated marks are all replaced.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

// Gives a value from 0 to 1 with both ends allowed when no hook supplies one.
float ConfigHooks::UnitRandom() {
    if (unitRandom) return unitRandom();
    // Static, so the seed is taken once, at the first call that finds no hook, and later calls
    // continue the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    // The distribution excludes its upper bound; the next float above 1 as that bound makes 1.0
    // itself a possible result.
    return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(generator);
}

TalentPropertyType ParseTalentPropertyType(std::string_view name) {
    // A new enum member also needs a row here, or its name parses as None.
    static constexpr std::pair<std::string_view, TalentPropertyType> kNames[] = {
        {"BattleInitAddLevel", TalentPropertyType::BattleInitAddLevel},
        {"AddFreeReroll", TalentPropertyType::AddFreeReroll},
        {"AddWallHpByWaveEnd", TalentPropertyType::AddWallHpByWaveEnd},
        {"AddWaveReward", TalentPropertyType::AddWaveReward},
        {"AddExpDelta", TalentPropertyType::AddExpDelta},
        {"AddBattleGoldDelta", TalentPropertyType::AddBattleGoldDelta},
        {"AddBattleLuckyGrassDelta", TalentPropertyType::AddBattleLuckyGrassDelta},
        {"SummonPointDropRatio", TalentPropertyType::SummonPointDropRatio},
        {"OfflineRewardMaxTime", TalentPropertyType::OfflineRewardMaxTime},
        {"AddBattleStoneDelta", TalentPropertyType::AddBattleStoneDelta},
        {"AddKingAtkBy1in3Count", TalentPropertyType::AddKingAtkBy1in3Count},
        {"AddKingHpBy1in3Count", TalentPropertyType::AddKingHpBy1in3Count},
    };
    // Exact, case-sensitive comparison: "addWaveReward" finds no row and ends as None.
    for (const auto& [text, type] : kNames)
        if (text == name) return type;
    return TalentPropertyType::None;
}

namespace QuickType {

void Food::Init() {
    // Must come before the loop, which only adds; with FoodId1 at 0 or below nothing follows it.
    Materials.SetEmpty();
    // Column order becomes the order in Materials: ids 3, 5, 0, 7, 0 add 3 and 5 and stop at the
    // third.
    for (int32_t id : {FoodId1, FoodId2, FoodId3, FoodId4, FoodId5}) {
        if (id <= 0) break;  // an ingredient written after a gap is ignored
        Materials.Add(id);
    }
}

int32_t PropUpgrades::Money1Num() const {
    // An unset hook counts as closed, which selects Money1NumA.
    bool open = ConfigHooks::propUpgradeOpen && ConfigHooks::propUpgradeOpen();
    return open ? Money1NumB : Money1NumA;
}

// Returns a reference into this row or another Choose row, not a copy, so it is valid only as long
// as that row lives.
const Text& Choose::GetDesc() const {
    // A card without skin levels is the ordinary case: the hook is not asked and nothing is
    // logged.
    if (SkinLv.empty()) return Desc;
    // Level 0 stands in for a missing hook and is still searched for in SkinLv like any other
    // level.
    const int level = ConfigHooks::facilitySelectSkinLevel ? ConfigHooks::facilitySelectSkinLevel(Type) : 0;
    // SkinLv and SkinDes are parallel lists. With SkinLv {1, 3}, SkinDes {0, 205} and level 3, the
    // result is the Desc of the card with Id 205; with level 1 the entry 0 leads to the error log
    // and this card's own Desc.
    for (std::size_t i = 0; i < SkinLv.size(); ++i) {
        if (SkinLv[i] != level) continue;
        // A SkinDes shorter than SkinLv, or naming no card, falls back like a 0 entry.
        const int other = i < SkinDes.size() ? SkinDes[i] : 0;
        if (other != 0)
            if (const Choose* card =
                    ConfigManager::FirstRow(&ConfigObject::Choose, [&](const Choose& c) { return c.Id == other; }))
                return card->Desc;
        // Only the first entry for the level counts; a later duplicate is not tried even when this
        // one named no card.
        break;
    }
    // Reached when the level is not listed, its entry is 0 or absent, or the named card does not
    // exist.
    engine::Log::Error("三选一" + std::to_string(Id) + "当前等级" + std::to_string(level) + "没有找到对应的描述");
    return Desc;
}

// Describes a single bonus, the first non-zero one in the order tested, so a skin with Hp 50 and
// Atk 10 mentions only the 50. Reordering the branches changes the text of skins with several
// bonuses.
std::string Skin::GetDes() const {
    const char* key = nullptr;
    double number = 0;
    if (Hp != 0) {
        key = "UIEquipScript4", number = Hp;
    } else if (Atk != 0) {
        key = "UIEquipScript5", number = Atk;
    } else if (Speed != 0) {
        // Hp and Atk are shown as they are, while the float bonuses are fractions shown times 100:
        // 0.25 becomes "25". The chosen text has to bring its own percent sign.
        key = "UIEquipScript6", number = Speed * 100.0f;
    } else if (HurtReduce != 0) {
        // The sign is dropped, so -0.25 and 0.25 both show "25".
        key = "UIEquipScript7", number = std::fabs(HurtReduce * 100.0f);
    } else if (CritRatio != 0) {
        key = "UIEquipScript8", number = CritRatio * 100.0f;
    } else if (Crit != 0) {
        key = "UIEquipScript9", number = Crit * 100.0f;
    }
    // A skin with no bonus gives an empty string without asking for any language text.
    if (!key) return "";
    return ConfigHooks::FormatLanguage(key, {FormatArgument(number)});
}

// Format selects how the key in Desc is filled: 2 with the coin and gem amounts of the current
// manor level, 1 with a talent percentage, anything else with no arguments.
std::string TalentReward::GetDesc() const {
    if (Desc.empty()) return "";
    if (Format == 2) {
        // Without the hook the level is 0, which finds a row only if the sheet has one for level
        // 0.
        const int level = ConfigHooks::manorLevel ? ConfigHooks::manorLevel() : 0;
        auto atLevel = [&](const QuickType::ManorLevel& row) { return row.Level == level; };
        // Coin fills {0} and Gem fills {1}, so the language text depends on this order.
        if (const QuickType::ManorLevel* row = ConfigManager::FirstRow(&ConfigObject::ManorLevel, atLevel))
            return ConfigHooks::FormatLanguage(Desc.str(), {std::to_string(row->Coin), std::to_string(row->Gem)});
        engine::Log::Warning("config: no ManorLevel row for level " + std::to_string(level));
        // With no row there are no amounts to insert, so the text is returned with its marks
        // unfilled.
        return ConfigHooks::GetLanguage(Desc.str());
    }
    const TalentPropertyType type = ParseTalentPropertyType(Choose);
    // Format 1 with an unrecognised property name falls through to the plain text at the end.
    if (Format == 1 && type != TalentPropertyType::None) {
        std::optional<float> value;
        // The hook receives ExpMax along with the property and may return no value, in which case
        // the preset "0.0%" stays.
        if (ConfigHooks::talentProperty) value = ConfigHooks::talentProperty(ExpMax, type);
        char percent[32] = "0.0%";
        // The value is a fraction shown with one decimal: 0.125 gives "12.5%". The percent sign is
        // part of the argument, unlike in Skin::GetDes.
        if (value) std::snprintf(percent, sizeof percent, "%.1f%%", static_cast<double>(*value) * 100.0);
        return ConfigHooks::FormatLanguage(Desc.str(), {percent});
    }
    return ConfigHooks::GetLanguage(Desc.str());
}

}  // namespace QuickType
