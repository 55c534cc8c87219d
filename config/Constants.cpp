/*
 * Defines the Constants tables that cannot be compile-time values, and the two lookups that read
 * them with a fallback for keys or counts outside the table. Small helpers in the unnamed
 * namespace build the tables that follow a pattern; the rest are written out row by row. The
 * tables are filled during static initialisation, in the order written here, and are const
 * afterwards. Enumerations known only by declaration are given by number through a cast.
 */
#include "config/Constants.h"

#include <algorithm>

namespace {

// Turns a plain number into a key of an enumeration whose names are not visible here. The compiler
// cannot check that the number belongs to a named value, so the numbers must be kept in step with
// the enumerations by hand.
template <class E>
constexpr E As(int value) {
    return static_cast<E>(value);
}

// Takes channels of 0 to 255 and returns an opaque colour in 0..1: 251 becomes about 0.984. The
// divisor is a float, as an integer division would give 0 for everything below 255.
ConstantColor Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Six box paths "<prefix>a.png" … "<prefix>f.png" for the qualities 1 to 6.
template <class Key>
std::map<Key, std::string> SixByQuality(const std::string& prefix) {
    std::map<Key, std::string> out;
    // Quality 3 gives 'a' + 2 = 'c'. The cast back to char is needed, because the sum is an int
    // and cannot be appended to a string with +.
    for (int q = 1; q <= 6; ++q) out[As<Key>(q)] = prefix + static_cast<char>('a' + q - 1) + ".png";
    return out;
}

std::map<BagCardRewardType, int> BagTemplate(int money, int dbl, int x) {
    return {{As<BagCardRewardType>(0), money}, {As<BagCardRewardType>(1), dbl}, {As<BagCardRewardType>(2), x}};
}

// std::queue has no constructor from a list of values, so they are pushed in turn; the first one
// pushed, 2, is the first to come out.
std::queue<BagCardRewardType> BagStart() {
    std::queue<BagCardRewardType> q;
    for (int t : {2, 0, 0, 1}) q.push(As<BagCardRewardType>(t));  // X, Money, Money, Double
    return q;
}

}  // namespace

const std::map<int, int> Constants::PropLevelAdCount{{2, 2}, {3, 2}};
const std::vector<int> Constants::HeightLevelPropOriginTypes{1, 2};
const std::vector<AdCellRatioDelta> Constants::AdCellRatioList{{3, 2, 0.3f}, {3, 0, 0.3f}};
const std::vector<int> Constants::PlayerSkillIds{990001};

const std::map<int, std::map<int, std::vector<int>>> Constants::MoneyExchange{
    {1001, {{2, {201, 202, 203, 204, 301, 302, 303, 306}}}},
    {1002, {{2, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}}}},
};
// Outer key level, inner key count. The rows differ in length: level 2 stops at count 2, level 4
// goes on to 6, and a count past the end of its row has no chance at all.
const std::map<int, std::map<int, float>> Constants::SummonEliteMinionRatio{
    {1, {{1, 0.8f}}},
    {2, {{1, 0.8f}, {2, 0.6f}}},
    {3, {{1, 0.8f}, {2, 0.6f}, {3, 0.5f}, {4, 0.4f}}},
    {4, {{1, 0.8f}, {2, 0.7f}, {3, 0.6f}, {4, 0.5f}, {5, 0.4f}, {6, 0.3f}}},
};

const std::vector<int> Constants::InterstitialShowWaves{};

const std::vector<int> Constants::GameInitEquipList{1102};
// Same six paths as EquipQualityConfig, but keyed by plain int; a change of the box art has to be
// made to both.
const std::map<int, std::string> Constants::MoneyQuality = SixByQuality<int>("Assets/Texture/Box/ui_itemBox3");
const std::map<EquipQuality, std::string> Constants::EquipQualityConfig =
    SixByQuality<EquipQuality>("Assets/Texture/Box/ui_itemBox3");
const std::map<EquipQuality, std::string> Constants::EquipQualityLv =
    SixByQuality<EquipQuality>("Assets/Texture/Box/ui_itemBox4");
const std::map<EquipQuality, std::string> Constants::EquipQualityDetail1 =
    SixByQuality<EquipQuality>("Assets/Texture/Equip/Detail/ui_zbxq_title1");
// Starts from the six regular frames and adds quality 0, which the pattern does not produce. Key 1
// exists already, and std::map keeps its references valid while key 0 is inserted, so one
// statement is enough.
const std::map<EquipQuality, std::string> Constants::EquipQualityDetail2 = [] {
    auto m = SixByQuality<EquipQuality>("Assets/Texture/Equip/Detail/ui_zbxq_title2");
    m[As<EquipQuality>(0)] = m[As<EquipQuality>(1)];  // S shares White's frame
    return m;
}();
// Qualities 1 to 3 share one picture and only 0 and 4 to 6 have their own, so the letter pattern
// does not fit and the rows are written out.
const std::map<EquipQuality, std::string> Constants::EquipQualityDetailHandle{
    {As<EquipQuality>(0), "Assets/Texture/Equip/Detail/ui_zbxq_s.png"},
    {As<EquipQuality>(1), "Assets/Texture/Equip/Detail/ui_zbxq_gem3.png"},
    {As<EquipQuality>(2), "Assets/Texture/Equip/Detail/ui_zbxq_gem3.png"},
    {As<EquipQuality>(3), "Assets/Texture/Equip/Detail/ui_zbxq_gem3.png"},
    {As<EquipQuality>(4), "Assets/Texture/Equip/Detail/ui_zbxq_gem4.png"},
    {As<EquipQuality>(5), "Assets/Texture/Equip/Detail/ui_zbxq_gem5.png"},
    {As<EquipQuality>(6), "Assets/Texture/Equip/Detail/ui_zbxq_gem6.png"},
};
// Has no entry for quality 0, unlike the two detail tables above; a lookup must allow for that.
const std::map<EquipQuality, std::string> Constants::EquipQualityDes{
    {As<EquipQuality>(1), "Common"}, {As<EquipQuality>(2), "Great"},  {As<EquipQuality>(3), "Rare"},
    {As<EquipQuality>(4), "Epic"},   {As<EquipQuality>(5), "Legend"}, {As<EquipQuality>(6), "Mythic"},
};
// Part 5 uses equipD and part 4 uses equipE. The swapped letters are in the data, so the paths
// cannot be derived from the part number.
const std::map<EquipPart, std::string> Constants::EquipType{
    {As<EquipPart>(1), "Assets/Texture/Icon/Equip/equipA.png"},
    {As<EquipPart>(2), "Assets/Texture/Icon/Equip/equipB.png"},
    {As<EquipPart>(3), "Assets/Texture/Icon/Equip/equipC.png"},
    {As<EquipPart>(5), "Assets/Texture/Icon/Equip/equipD.png"},
    {As<EquipPart>(4), "Assets/Texture/Icon/Equip/equipE.png"},
    {As<EquipPart>(6), "Assets/Texture/Icon/Equip/equipF.png"},
};
const std::map<EquipPart, std::string> Constants::EquipTypeLanguage = [] {
    std::map<EquipPart, std::string> m;
    for (int p = 1; p <= 6; ++p) m[As<EquipPart>(p)] = "EquipType" + std::to_string(p);
    return m;
}();
// The {0} marks the place of the text to be coloured, so it must stay in each string.
const std::map<EquipQuality, std::string> Constants::EquipQualityTxtColor{
    {As<EquipQuality>(1), "<color=#cdbfbf>{0}</color>"}, {As<EquipQuality>(2), "<color=#00FF00>{0}</color>"},
    {As<EquipQuality>(3), "<color=#3BBFED>{0}</color>"}, {As<EquipQuality>(4), "<color=#EF8EEE>{0}</color>"},
    {As<EquipQuality>(5), "<color=#FFDA34>{0}</color>"}, {As<EquipQuality>(6), "<color=#FF7347>{0}</color>"},
};

const std::map<int, int> Constants::WorkerAddByBagCardOpenCount{{60, 1}, {200, 2}};
// The weights add up to 450, so in a draw by weight types 23 to 26 each have 100/450, about 22%,
// and type 27 has 50/450, about 11%.
const std::vector<WeightedItem<MoneyType>> Constants::CardBagMoneyWeightedItems{
    {As<MoneyType>(23), 100}, {As<MoneyType>(24), 100}, {As<MoneyType>(25), 100},
    {As<MoneyType>(26), 100}, {As<MoneyType>(27), 50},
};
const std::queue<BagCardRewardType> Constants::BagCardRewardTypeStartList = BagStart();
// The counts of each template add up to 8, for example 3 + 3 + 2, and the equal weights give each
// of the seven the same chance.
const std::vector<WeightedItem<std::map<BagCardRewardType, int>>> Constants::BagCardRewardTypeTemplate{
    {BagTemplate(3, 3, 2), 100}, {BagTemplate(4, 2, 2), 100}, {BagTemplate(3, 2, 3), 100},
    {BagTemplate(2, 3, 3), 100}, {BagTemplate(4, 1, 3), 100}, {BagTemplate(2, 2, 4), 100},
    {BagTemplate(3, 1, 4), 100},
};
const std::map<RelicsTalentClassType, std::string> Constants::RelicsTalentType{
    {As<RelicsTalentClassType>(1), "Lumbering"}, {As<RelicsTalentClassType>(2), "Stonecutting"},
    {As<RelicsTalentClassType>(3), "Mining"},    {As<RelicsTalentClassType>(4), "Fishing"},
    {As<RelicsTalentClassType>(5), "Repair"},
};
const std::map<MinionType, std::string> Constants::NameKey{
    {As<MinionType>(0), "dunb"}, {As<MinionType>(1), "jianb"}, {As<MinionType>(2), "gongjb"}, {As<MinionType>(3), "fas"}};

const std::vector<int> Constants::SweepConfig{1, 3, 5, 10, 20};
const std::vector<int> Constants::LuckyConfig{1, 3, 5, 10};
const std::vector<std::string> Constants::LuckyTopic{"bg1", "bg2", "bg3"};
const std::vector<ConstantColor> Constants::LuckyTopicBgColor{Rgb(251, 244, 210), Rgb(255, 209, 110), Rgb(229, 249, 251)};
const std::vector<ConstantColor> Constants::LuckyTopicRoadColor{Rgb(228, 220, 192), Rgb(241, 188, 95), Rgb(206, 234, 244)};
const std::map<int, ConstantColor> Constants::LuckySpinQualityConfig{
    {1, Rgb(252, 250, 224)}, {2, Rgb(82, 238, 91)}, {3, Rgb(251, 191, 67)}};
const std::vector<int> Constants::DiceConfig{1, 3, 5, 10};

// The function runs during static initialisation, so it must not rely on objects of other source
// files that may not be built yet.
const std::vector<LanguageType> Constants::SupportLanguageTypes = SupportedLanguageTypes();

// Has a row for each of the 19 placements. The compiler does not demand one for a new placement,
// so it must be added by hand.
const std::map<RewardVideoType, std::string> Constants::RewardVideoTypeDic{
    {RewardVideoType::ChooseReroll, "ChooseReroll"},
    {RewardVideoType::GiftReroll, "GiftReroll"},
    {RewardVideoType::StoreFacilityBox, "StoreFacilityBox"},
    {RewardVideoType::StoreEquipBox, "StoreEquipBox"},
    {RewardVideoType::BattleAdvancedCell, "BattleAdvancedCell"},
    {RewardVideoType::BattleAdvancedFacility, "BattleAdvancedFaiclity"},
    {RewardVideoType::VideoExchangeSweepTicket, "VideoExchangeSweepTicket"},
    {RewardVideoType::ChooseGetAll, "ChooseGetAll"},
    {RewardVideoType::StageDoubleReward, "StageDoubleReward"},
    {RewardVideoType::StageReborn, "StageReborn"},
    {RewardVideoType::BagCard, "BagCard"},
    {RewardVideoType::BattleSpeed, "BattleSpeed"},
    {RewardVideoType::DiyFacility, "DiyFacility"},
    {RewardVideoType::ActivityGift, "ActivityGift"},
    {RewardVideoType::BuyCell, "BuyCell"},
    {RewardVideoType::ChooseVideoCard, "ChooseVideoCard"},
    {RewardVideoType::TrailChooseRoll, "TrailChooseRoll"},
    {RewardVideoType::BossKillChoose, "BossKillChoose"},
    {RewardVideoType::TrailSaveCardRoll, "TrailSaveCardRoll"},
};

// Uses find at both levels, since a const map has no operator[]. Level 3 with count 4 gives 0.4;
// level 1 with count 2, or any count at level 5, gives 0.
float Constants::GetSummonEliteMinionRatio(int level, int count) {
    auto byLevel = SummonEliteMinionRatio.find(level);
    if (byLevel == SummonEliteMinionRatio.end()) return 0.0f;
    auto byCount = byLevel->second.find(count);
    return byCount == byLevel->second.end() ? 0.0f : byCount->second;
}

// The count is clamped to the table: 0 earlier purchases cost 80, 3 cost 140, 5 still cost 140,
// and a negative count is taken as 0. It sets a price only and does not enforce the daily limit.
int Constants::GetDiamondExchangePowerPrice(int purchasesToday) {
    const int last = static_cast<int>(DiamondExchangePowerDiamondNum.size()) - 1;
    return DiamondExchangePowerDiamondNum[std::clamp(purchasesToday, 0, last)];
}
