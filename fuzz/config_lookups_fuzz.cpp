// Runs every lookup family, the reward rolls and the content checks over arbitrary documents
// with arguments at and beyond the ends of each sheet: nothing may read out of bounds, crash or
// give a ratio that is not a number.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "config/ConfigValidator.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Game state with a fixed player level and A/B items that the run can set before the lookups read
// them.
struct Items : IConfigGameState {
    ConfigABItems items;
    ConfigABItems ABItems() const override { return items; }
    int PlayerLevel() const override { return 3; }
};

// Uses abort rather than assert, so the check also holds in builds with NDEBUG and the fuzzer
// records the input as a crash.
void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    // A fixed seed on each run makes the reward rolls repeat, so an input that failed once fails
    // again when replayed.
    engine::Random::InitState(7);
    ConfigManager config;
    if (!config.LoadConfigText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    auto game = std::make_shared<Items>();
    // The switches come from the input's length, so the input alone decides them. Length 30 turns
    // all three on, 7 turns all off, and 9 sets only desertMapOpen. As 2, 3 and 5 share no factor,
    // all eight combinations can occur.
    game->items.moduleDifficulty = size % 2 == 0;
    game->items.desertMapOpen = size % 3 == 0;
    game->items.sweepAndMonthCard = size % 5 == 0;
    config.SetGameState(game);
    // Refers into the document held by config, so config must outlive root and the pointers taken
    // from it below.
    const QuickType::ConfigObject& root = *config.RootData();
    ConfigValidator::Validate(root);
    ConfigValidator::Summary(root, game->items);

    // The two extremes catch arithmetic on an id or level, such as a - 1, that would overflow; the
    // small values fall around the first rows of a sheet.
    const int args[] = {INT_MIN, -1, 0, 1, 2, 3, 11, 1000, INT_MAX};
    for (int a : args) {
        for (EBattleType t : {EBattleType::Normal, EBattleType::Challenge, EBattleType::Trail}) {
            config.GetStageProperty(a, t);
            config.GetStageMaxWave(a, t);
        }
        config.GetChallengeLevelRewards(a);
        config.GetStageRewards(a, 2);
        config.GetWaveReward(a);
        config.GetRefreshReward(a);
        config.GetTrailLevelReward(a);
        config.GetFightLevel(a);
        config.GetChooseWeight(a);
        config.GetTrailBuyPlay(a);
        config.GetAvatarHeadById(a);
        config.GetAvatarFrameById(a);
        config.GetManorResByManorLevel(a);
        config.GetLuckyStage(a);
        for (int b : {0, 1, 2}) {
            config.GetFoodLevel(a, b);
            config.GetSkill(a, b);
            config.GetTrap(a, b);
            config.GetPropLevel(a, b);
            config.GetPropUpgrades(a, b);
            EquipData item;
            item.equipId = a;
            item.level = b;
            // Gives qualities 0, 3 and 6 as b goes through 0, 1 and 2.
            item.quality = b * 3;
            item.qualityLv = b;
            config.GetEquipLevelProperty(item, b == 1);
            config.GetEquipTierProperty(item, b == 0);
        }
        config.GetEquipQualityProperty(a, true);
        config.GetEquipByTemplateId(a);
        config.GetPassRewards(a);
        config.GetLevelPass({a, 1, 2});
        config.GetVipCardEveryDayReward(a);
        config.GetMoneyName(a);
    }
    config.GetMaxLuckyStage();
    config.GetLuckyRewardByWeight();
    config.GetPropLevels();
    std::vector<const QuickType::Choose*> cards;
    // The loop variable must stay a reference: the address of a copy would dangle after each pass.
    for (const QuickType::Choose& c : root.Choose) cards.push_back(&c);
    config.FilterAttributeByChooses(cards, "AddAtk");
    config.FilterSkillAttributeByChooses(cards, 1);
    for (const QuickType::FacilityStore& store : root.FacilityStore) {
        config.GetFacilityStoreReward(store);
        // A ratio taken over a weight total of zero would be 0/0, which is NaN. Only NaN is
        // refused; an infinite ratio passes.
        for (const auto& odds : config.GetFacilityStoreAllReward(store)) Check(!std::isnan(odds.ratio));
    }
    // Each store is rolled and listed with must on and off, so both branches see the same data.
    for (const QuickType::EquipStore& store : root.EquipStore)
        for (bool must : {true, false}) {
            config.GetEquipStoreReward(store, must);
            for (const auto& odds : config.GetEquipStoreAllReward(store, must)) Check(!std::isnan(odds.ratio));
        }
    return 0;
}
