// The game's tuning values and small tables: grid, combat factors, unlock levels, ad pacing,
// presentation tables, rewarded-video placement names and the supported languages. Fixed for the
// run; read directly by name.
#pragma once

#include <array>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "core/LanguageType.h"
#include "core/RandomUtils.h"

// Enumerations owned by the configuration, unit and relic layers; only their values are used here.
enum class MoneyType;
// A scoped enumeration declared without a type has int beneath it, so it is complete enough for
// map keys here. Its full definition must keep that type; giving it another one would not compile
// beside this header.
enum class EquipQuality;
enum class EquipPart;
enum class BagCardRewardType;
enum class RelicsTalentClassType;
enum class MinionType;

// Placements of the rewarded videos.
enum class RewardVideoType {
    // Each number is written out, so moving a line changes no value. A new placement takes the
    // next free number, 19, and needs its name in RewardVideoTypeDic.
    ChooseReroll = 0,
    GiftReroll = 1,
    StoreFacilityBox = 2,
    StoreEquipBox = 3,
    BattleAdvancedCell = 4,
    BattleAdvancedFacility = 5,
    VideoExchangeSweepTicket = 6,
    ChooseGetAll = 7,
    StageDoubleReward = 8,
    StageReborn = 9,
    BagCard = 10,
    BattleSpeed = 11,
    DiyFacility = 12,
    ActivityGift = 13,
    BuyCell = 14,
    ChooseVideoCard = 15,
    TrailChooseRoll = 16,
    BossKillChoose = 17,
    TrailSaveCardRoll = 18,
};

// One row of the ad-cell weighting of the shelf roll.
class AdCellRatioDelta {
public:
    // The table rows are written by position, so the order of these three fields matters: {3, 2,
    // 0.3f} sets NullBlock to 3, NullCell to 2 and RatioDelta to 0.3.
    int NullBlock = 0;
    int NullCell = 0;
    float RatioDelta = 0;
};

// A colour of four channels in 0..1.
struct ConstantColor {
    // Alpha defaults to 1, so a colour given by three channels is opaque.
    float r = 0, g = 0, b = 0, a = 1;
};

// Holds static members only, so no object is needed. Numbers and arrays are constexpr and can be
// used in constant expressions. Maps, vectors and strings are built at startup instead, so static
// initialisers of other source files must not count on the tables defined in Constants.cpp being
// ready.
class Constants {
public:
    // Board, placement and units
    // Fixed when the game is built: no data or setting can switch the debug controls on.
    static constexpr bool DEBUG = false;
    // With the row count below, the grid has 8 × 18 = 144 cells.
    static constexpr int CELL_NUM_X = 8;
    static constexpr int CELL_NUM_Y = 18;
    // At this cell size the full grid measures 8 × 1.07 = 8.56 across and 18 × 1.07 = 19.26 up.
    static constexpr float CELL_WIDTH = 1.07f;
    static constexpr float CELL_HEIGHT = 1.07f;
    // Lies far outside the grid's index ranges of 0 to 7 and 0 to 17, so it cannot be mistaken for
    // a cell.
    static constexpr int FREE_POS = -10000;
    static constexpr float SCALE = 0.875f;
    static constexpr float BOX_Y = -11.8f;
    static constexpr int PropAdLevel = 2;
    static const std::map<int, int> PropLevelAdCount;
    static const std::vector<int> HeightLevelPropOriginTypes;
    static const std::vector<AdCellRatioDelta> AdCellRatioList;
    static constexpr float FOOD_FLY_SPEED = 6.9f;
    static constexpr float FlyStone_ReboundScale = 0.8f;
    static constexpr float REPEL_TIME = 0.5f;
    static constexpr float BornAnimTime = 1.0f;
    static constexpr float BornDalyTime = 0.5f;
    static constexpr float GenerateMinionDelayTime = 0.7f;
    static constexpr float GenerateMinionPosOffset = 0.98f;
    // Lower bound first, upper bound second, as a clamp expects. The span of 8 is a little less
    // than the grid's width of 8.56.
    static constexpr std::array<float, 2> GenerateMinionPosClampX{-4.0f, 4.0f};
    static const std::vector<int> PlayerSkillIds;
    static constexpr int Boss3SnowStormBulletNumOffset = 1;
    static constexpr float SummonPointDropBaseRatio = 0.5f;
    static constexpr int KingRagePointMax = 100;

    // Combat
    static constexpr int HP = 9000;
    // A share, not an amount: of the 9000 HP above it is 1800.
    static constexpr float HPWarningRate = 0.2f;
    // A factor range with the lower end first. An attack of 100 multiplied by it lies between 95
    // and 105, with the middle at 100.
    static constexpr std::array<float, 2> ATTACK_RANDOM{0.95f, 1.05f};
    static constexpr float CRIT_RATIO = 0.05f;
    // A factor on the damage. Together with the 5% chance above it lifts the average hit to 0.95 ×
    // 1 + 0.05 × 2 = 1.05 times the plain one, so changing either number shifts the overall
    // balance.
    static constexpr float CRIT = 2.0f;
    static constexpr float AtkRatioByWallHeath = 0.5f;
    static constexpr float RestoreWallHealthByRatio = 0.6f;
    static constexpr ConstantColor ExtraAtkColor{0.94f, 0.3f, 0.0f, 1.0f};
    static constexpr ConstantColor KillColor{0.94f, 0.86f, 0.0f, 1.0f};
    static constexpr ConstantColor MissColor{0.6f, 0.68f, 0.93f, 1.0f};
    static constexpr ConstantColor NormalAtkColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The same colour as KillColor but a separate constant; changing one leaves the other as it
    // is.
    static constexpr ConstantColor CritAtkColor{0.94f, 0.86f, 0.0f, 1.0f};
    static constexpr ConstantColor HealColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr ConstantColor WallAtkColor{1.0f, 0.0f, 0.0f, 1.0f};

    // Battle flow, cards and rerolls
    static constexpr int GameInitRandomCount = 2;
    static constexpr int InitWaveCellId = 1;
    static constexpr int GameWaveFinishRandomCount = 2;
    static constexpr int GameManualRefreshRandomCount = 2;
    static constexpr int GameRelicsCleanRewardCount = 1;
    static constexpr int AddWaveInterestRateMaxNum = 20;
    static constexpr int MAX_FREE_REROLL = 0;
    static constexpr int MAX_GETALLCOUNT = 1;
    static constexpr int TakeAllGemCount = 100;
    static constexpr int StageGetAllCardLevel = 4;
    static constexpr int StageRebornCount = 1;
    static constexpr int StageRebornRemainTime = 9999;
    static constexpr int RebornGemCount = 100;
    static constexpr float ChoosePullAnimTime = 0.2f;
    // This and the two values below are chances in 0..1. A value of 1 makes the outcome certain
    // for the first card, while the other cards get it in 65 of 100 cases.
    static constexpr float FirstCardIsBuildedPropRatio = 1.0f;
    static constexpr float OtherCardIsBuildedPropRatio = 0.65f;
    static constexpr float TopLevelCardByBuildedPropRatio = 0.5f;
    // The array's length is part of its type, so adding an id also means raising the 1; a longer
    // list does not compile otherwise.
    static constexpr std::array<int, 1> BOSS_DEAD_BAN_CHOOSE{1007};
    // Shares with the lower end first: of 1000 gold the range gives 50 to 60.
    static constexpr std::array<float, 2> StageRelicsOutputGoldRandomRange{0.05f, 0.06f};
    static constexpr std::array<float, 2> LevelRandomLuckyGrassRange{0.6f, 1.0f};
    static const std::map<int, std::map<int, std::vector<int>>> MoneyExchange;
    static const std::map<int, std::map<int, float>> SummonEliteMinionRatio;

    // Ads, videos and daily counts
    static constexpr int RVOpenLevel = 1;
    static constexpr int InterstitialAdShowLevel = 5;
    static constexpr int InterstitialCoolDown = 300;
    static const std::vector<int> InterstitialShowWaves;
    static constexpr int VideoExchangeRerollMaxCount = 2;
    static constexpr int VideoExchangeCoinMaxCount = 1;
    // Added to the maximum above, it gives 1 + 1 = 2 exchanges, or 2 × 30 = 60 coins at the amount
    // below.
    static constexpr int VideoExchangeCoinMonthCardPlus = 1;
    static constexpr int VideoExchangeCoinNum = 30;
    static constexpr int TrialSpeedUpTime = 10;
    static constexpr int BattleSpeedEveryDayVideoCount = 1;
    static constexpr int BattleDiyFacilityFreeCount = 2;
    static constexpr int StageRewardDoubleCount = 2;
    static constexpr float StageRewardDoubleProgress = 0.5f;
    static constexpr int VideoRecoverPowerCountEveryDay = 2;
    static constexpr int VideoRecoverPowerNum = 1;
    // Equals the number of prices in DiamondExchangePowerDiamondNum, but nothing ties the two
    // together. If only this count is raised, the further purchases cost the last price again.
    static constexpr int DiamondExchangePowerCountEveryDay = 4;
    static constexpr int DiamondExchangePowerPowerNum = 1;
    // Prices by the number of earlier purchases, read through GetDiamondExchangePowerPrice, which
    // keeps the index inside the array. All four together cost 80 + 100 + 120 + 140 = 440 gems.
    static constexpr std::array<int, 4> DiamondExchangePowerDiamondNum{80, 100, 120, 140};
    static constexpr int GetPowerCountEveryDay = 1;
    static constexpr int BagCardEverydayRVCount = 1;
    static constexpr int EveryDayRefreshDataTime = 0;
    static constexpr int TalentManorRewardMaxTime = 480;

    // Unlock levels
    static constexpr int TalentUnlockLevel = 1;
    static constexpr int CollectUnlockLevel = 2;
    static constexpr int EquipUnlockLevel = 3;
    static constexpr int PropUpgradeUnlockLevel = 2;
    static constexpr int StoreUnlockLevel = 2;
    // Far above the other unlock levels of this block, which lie between 1 and 8, apart from
    // BattleDiyFacilityUnlockLevel at 999.
    static constexpr int VipCardUnlockLevel = 99999;
    static constexpr int NoAdUnlockLevel = 3;
    static constexpr int PassRewardUnLockLevel = 2;
    static constexpr int LuckySpinUnlockLevel = 5;
    static constexpr int SweepUnlockLevel = 4;
    static constexpr int PackUnlockLevel = 4;
    static constexpr int LevelPassUnlockLevel = 4;
    static constexpr int RelicsTalentUnlockLevel = 8;
    // Lower than the unlock level above, which leaves levels 4 to 7 between showing and unlocking;
    // keep it from rising above that level.
    static constexpr int RelicsTalentShowLevel = 4;
    static constexpr int Gift3DShowLevel = 3;
    static constexpr int BattleSpeedUnlockLevel = 3;
    static constexpr int BattleDiyFacilityUnlockLevel = 999;
    static constexpr int BattleRecoveryUnlockLevel = 5;

    // Equipment
    static const std::vector<int> GameInitEquipList;
    // The {0} is replaced by the icon's name. "inline" lets the string be defined here once for
    // all files that include the header; without it the definition would have to stand in
    // Constants.cpp.
    static inline const std::string EquipIconFormat = "Assets/Texture/Icon/Equip/{0}.png";
    static constexpr int AutoMergeEquipQuality = 4;
    static constexpr int AutoMergeEquipQaulityLv = 0;
    static const std::map<int, std::string> MoneyQuality;
    static const std::map<EquipQuality, std::string> EquipQualityConfig;
    static const std::map<EquipQuality, std::string> EquipQualityLv;
    static const std::map<EquipQuality, std::string> EquipQualityDetail1;
    static const std::map<EquipQuality, std::string> EquipQualityDetail2;
    static const std::map<EquipQuality, std::string> EquipQualityDetailHandle;
    static const std::map<EquipQuality, std::string> EquipQualityDes;
    static const std::map<EquipPart, std::string> EquipType;
    static const std::map<EquipPart, std::string> EquipTypeLanguage;
    static const std::map<EquipQuality, std::string> EquipQualityTxtColor;

    // Relics, card bag and workers
    static constexpr int StartWorkerNum = 1;
    static const std::map<int, int> WorkerAddByBagCardOpenCount;
    static constexpr int BagCard1GemNum = 300;
    // Ten cards cost half of ten single ones: 1500 against 10 × 300 = 3000. The JZ prices below
    // keep the same ratio, 5 against 10 × 1, so a change to one pair usually concerns the other.
    static constexpr int BagCard10GemNum = 1500;
    static constexpr int BagCard1JZNum = 1;
    static constexpr int BagCard10JZNum = 5;
    static constexpr int BagCardMoneyNum = 5;
    static const std::vector<WeightedItem<MoneyType>> CardBagMoneyWeightedItems;
    // A const queue can be looked at but not popped, so code that uses up the sequence has to work
    // on a copy.
    static const std::queue<BagCardRewardType> BagCardRewardTypeStartList;
    // Each entry maps a reward type to its count, and the weight beside it belongs to the whole
    // map, not to a single reward.
    static const std::vector<WeightedItem<std::map<BagCardRewardType, int>>> BagCardRewardTypeTemplate;
    static const std::map<RelicsTalentClassType, std::string> RelicsTalentType;
    static const std::map<MinionType, std::string> NameKey;

    // Sweep, lucky spin and dice
    static const std::vector<int> SweepConfig;
    static constexpr int LuckyOpenDayNum = 3;
    static constexpr int LuckyCloseDayNum = 2;
    static inline const std::string LuckyTips = "Constants1";
    static constexpr int LuckyMoneyId = 11;
    static constexpr int LuckyDefaultCost = 5;
    static constexpr int LuckyCreditsMult = 50;
    static const std::vector<int> LuckyConfig;
    static const std::vector<std::string> LuckyTopic;
    static constexpr float LuckyMoveAnimSpeed = 150.0f;
    static const std::vector<ConstantColor> LuckyTopicBgColor;
    static const std::vector<ConstantColor> LuckyTopicRoadColor;
    // Keyed by quality 1 to 3 only; it is const, so operator[] does not work on it and a lookup
    // has to deal with other values.
    static const std::map<int, ConstantColor> LuckySpinQualityConfig;
    static const std::vector<int> DiceConfig;
    static constexpr int DiceOpenDays = 5;

    // Message keys of the rule pop-ups
    static inline const std::string LuckyMessageTittle = "LuckyTitle";
    static inline const std::string LuckyMessageContent = "LuckyRules";
    static inline const std::string WorkerMessageTittle = "ArtisanRulesTitle";
    static inline const std::string WorkerMessageContent = "ArtisanRules";
    // The same key as LuckyMessageTittle, so both pop-ups show one title text; only their content
    // keys differ.
    static inline const std::string DiceMessageTitle = "LuckyTitle";
    static inline const std::string DiceMessageContent = "DiceRules";
    static inline const std::string BagCardMessageTittle = "ManualRulesTitle";
    static inline const std::string BagCardMessageContent = "ManualRules";
    static inline const std::string TrailMessageTitle = "UITrailMain3";
    static inline const std::string TrailMessageContent = "UITrailMain4";

    // Languages the device language may map to (all but ChineseSimplified)
    static const std::vector<LanguageType> SupportLanguageTypes;

    // Placement names of the rewarded videos (type 5 keeps its historical spelling)
    static const std::map<RewardVideoType, std::string> RewardVideoTypeDic;

    // Trail mode, boss rules and card choice
    static constexpr int TRAIL_OPEN_LEVEL = 3;
    static constexpr int TRAIL_THEME_COUNT = 4;
    static constexpr int TRAIL_FREE_PLAY_TIMES = 3;
    static constexpr int TRAIL_CHOOSE_PROP_COUNT = 2;
    static constexpr int TRAIL_CHOOSE_SKILL_COUNT = 2;
    static constexpr int TRAIL_CHOOSE_COUNT = 2;
    static constexpr int TRAIL_SAVE_CHOOSE_COUNT = 5;
    static constexpr int TRAIL_SAVE_CHOOSE_SHOW_COUNT = 3;
    static constexpr int TRAIL_SAVE_CHOOSE_ROLL_COUNT = 1;
    static constexpr int TRAIL_SAVE_CHOOSE_SHOW_ROLL_COUNT = 5;
    static constexpr int BOSS_WALL_MORE_ATTACK_LEVEL = 4;
    static constexpr int BOSS_ATTACK_WALL_RATIO = 3;
    static constexpr int BOSS_TRAIL_ATTACK_WALL_RATIO = 3;
    static constexpr int CHOOSE_CARD_COUNT = 3;
    static constexpr int CHOOSE_MORE_CARD_LOOP_LEVEL = 5;
    static constexpr int CHOOSE_MORE_CARD_COUNT = 4;
    static constexpr int CHOOSE_MORE_CARD_VIP_COUNT = 6;
    static constexpr int BOSS_DEAD_CHOOSE_LEVEL_OPEN = 3;
    static constexpr int BOSS_DEAD_CHOOSE_COUNT = 5;
    static constexpr int BOSS_DEAD_CHOOSE_FREE_COUNT = 1;
    static constexpr int BOSS_DEAD_CHOOSE_AD_COUNT = 1;
    static constexpr int BOSS_DEAD_CHOOSE_MORE_ONE_RATIO = 7;
    static constexpr int BOSS_DEAD_CHOOSE_GET_ALL_RATIO = 2;
    static constexpr int BOSS_DEAD_PASS_LEVEL_MORE_RATIO = 5;
    static constexpr int BOSS_DEAD_LAST_CHOOSE_ENEMY_COUNT_LIMIT = 10;
    static constexpr int RANDOM_CHOOSE_ONLY_PLACED_COUNT = 6;
    static constexpr int RANDOM_CHOOSE_PROP_WEIGHT_DEFAULT = 100;
    // Upper limit for a weight that starts at 100 and grows by the step below: six steps of 8
    // reach 148, and the seventh would reach 156 and is held at 150.
    static constexpr int RANDOM_CHOOSE_PROP_WEIGHT_MAX = 150;
    static constexpr int RANDOM_CHOOSE_PROP_WEIGHT_ADD = 8;
    static constexpr int RANDOM_CHOOSE_FORCE_UNPUT_LEVEL = 5;
    static constexpr int RANDOM_CHOOSE_FORCE_UNPUT_REFRESH = 1;
    static constexpr int RANDOM_CHOOSE_FORCE_UNPUT_TIMES = 1;
    // A chance in 0..1, as is the next value, so 0.35 stands for 35 of 100 cases.
    static constexpr float RANDOM_CHOOSE_FORCE_UNPUT_RATIO = 0.35f;
    static constexpr float RANDOM_CHOOSE_SHOW_RESTORE_WALL_RATIO = 0.55f;

    // The elite chance of a summoned minion by level and count; 0 when either key is absent.
    static float GetSummonEliteMinionRatio(int level, int count);
    // The gem price of the next power purchase after `purchasesToday` earlier ones.
    static int GetDiamondExchangePowerPrice(int purchasesToday);
};
