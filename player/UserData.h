// The one object through which the game reads and changes the player's state. It keeps no
// copy: every property fetches the current save record from the record store each time, and
// every assignment stores the field and queues the record (EnemyKillCount alone does not).
// Map and list properties hand out the record's own object; code changing their elements
// saves the record afterwards.
//
// The rules live in topic files: UserData_Init.cpp (start-of-game pass and legacy migration),
// UserData_Refresh.cpp (daily refresh), UserData_Stage.cpp (stages, settings, tutorials),
// UserData_Money.cpp (wallet and item transactions), UserData_Facility.cpp (facilities and
// their skins), UserData_Store.cpp (privilege cards, stores, packs, battle speed, video and ad
// counters), UserData_Pass.cpp (passes and three-day gifts).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/Constants.h"
#include "config/EquipPropertyData.h"
#include "config/RewardData.h"
#include "config/StructureTypes.h"
#include "config/TalentPropertyType.h"
#include "config/records/CardRecords.h"
#include "config/records/ProgressRecords.h"
#include "config/records/PropRecords.h"
#include "config/records/SkinRecords.h"
#include "config/records/StoreRecords.h"
#include "core/Params.h"
#include "engine/Vector.h"
#include "online/ServerBaseData.h"
#include "player/ItemTransactionPlacement.h"
#include "player/OldUserData.h"
#include "player/PlayerClock.h"
#include "player/ServerRecords.h"

class ConfigManager;
class EventManager;

// What the facade reaches outside itself; every member unset means the running game's own.
// The rules reach these only through the facade (Config, Events, OpenScreen, Clock).
struct UserDataServices {
    // The loaded record of a kind, or none; unset: NakamaManager's record store.
    std::function<std::shared_ptr<ServerBaseData>(const RecordType&)> getData;
    // Writes the queued records to their local files now; false when a write failed.
    // Unset: the server manager's store.
    std::function<bool()> flushPending;
    PlayerClock clock;
    // Opens a screen by name with its arguments; unset: UIManager's.
    std::function<void(const std::string&, ParamArray)> openUI;
    // The configuration document in force; unset: ConfigManager's instance.
    std::function<const ConfigManager*()> config;
    // The event bus of the running scene; unset: EventManager's instance (none headless).
    std::function<EventManager*()> events;
};

#define KEEPLINE_USER_VALUE(Record, Type, Name, field)          \
    Type Name() const {                                         \
        auto r = Get<Record>();                                 \
        return r ? r->field : Type{};                           \
    }                                                           \
    void Name(Type value) {                                     \
        if (auto r = Get<Record>()) {                           \
            r->field = std::move(value);                        \
            SaveRecord<Record>();                               \
        }                                                       \
    }

#define KEEPLINE_USER_REF(Record, Type, Name, field)            \
    Type& Name() const {                                        \
        auto r = Get<Record>();                                 \
        return r ? r->field : Scratch<Type>();                  \
    }                                                           \
    void Name(Type value) {                                     \
        if (auto r = Get<Record>()) {                           \
            r->field = std::move(value);                        \
            SaveRecord<Record>();                               \
        }                                                       \
    }

class UserData {
public:
    static constexpr const char* LAST_REFRESH_KEY = "LastRefreshTime";
    static constexpr const char* LegacyDataKey = "data";
    static constexpr const char* LegacyBackupKey = "oldData";

    explicit UserData(UserDataServices services = {});
    virtual ~UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // The facade of the running game (GameRoot.userData), or none; set by its owner.
    static UserData* Current();
    static void SetCurrent(UserData* userData);

    int32_t LastInterstitialTime = 0;

    const UserDataServices& Services() const { return services_; }
    PlayerClock& Clock() { return services_.clock; }
    // The configuration and the event bus of this facade's services, or none.
    const ConfigManager* Config() const;
    EventManager* Events() const;
    // Those of the current facade, else the running game's (rules of items held anywhere).
    static const ConfigManager* CurrentConfig();
    static EventManager* CurrentEvents();

    template <class T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Fetch(T::StaticType()));
    }
    // Fetches the record again and queues it.
    template <class T>
    void SaveRecord() const {
        if (auto r = Get<T>()) r->Save();
    }

    // ---- ServerAccountData ----
    int32_t UserHeadId() const;
    void UserHeadId(int32_t value);
    int32_t UserFrameId() const;
    void UserFrameId(int32_t value);
    std::string UserName() const;
    void UserName(std::string value);
    KEEPLINE_USER_VALUE(ServerAccountData, int32_t, PlayDays, playDays)
    bool AnnouncementRewardClaimed() const;
    void AnnouncementRewardClaimed(bool value);
    KEEPLINE_USER_VALUE(ServerAccountData, bool, AnnouncementShowToday, announcementShowToday)

    // ---- ServerStageData ----
    KEEPLINE_USER_VALUE(ServerStageData, int32_t, level, level)
    KEEPLINE_USER_VALUE(ServerStageData, int32_t, hiddenLevel, hiddenLevel)
    KEEPLINE_USER_VALUE(ServerStageData, int32_t, wave, wave)
    KEEPLINE_USER_VALUE(ServerStageData, int32_t, challengeLevel, challengeLevel)
    KEEPLINE_USER_VALUE(ServerStageData, int32_t, challengeWave, challengeWave)
    KEEPLINE_USER_VALUE(ServerStageData, int32_t, passRewardId, passRewardId)
    KEEPLINE_USER_REF(ServerStageData, IntIntMap, LevelAttemptCount, LevelAttemptCount)
    KEEPLINE_USER_REF(ServerStageData, IntList, playedStage, playedStage)
    KEEPLINE_USER_VALUE(ServerStageData, int32_t, stageRewardDoubleCount, stageRewardDoubleCount)
    // Assigning it queues nothing: the count travels with the stage record's next save.
    int32_t EnemyKillCount() const;
    void EnemyKillCount(int32_t value);

    // ---- ServerTalentData ----
    KEEPLINE_USER_VALUE(ServerTalentData, int32_t, talentExp, talentExp)
    KEEPLINE_USER_VALUE(ServerTalentData, int32_t, talentRewardMaxExp, talentRewardMaxExp)
    KEEPLINE_USER_VALUE(ServerTalentData, int32_t, talentStage, talentStage)
    KEEPLINE_USER_VALUE(ServerTalentData, int32_t, talentManorRewardTime, talentManorRewardTime)
    KEEPLINE_USER_VALUE(ServerTalentData, int32_t, talentManorRewardGemTime, talentManorRewardGemTime)
    KEEPLINE_USER_REF(ServerTalentData, TalentLevelMap, talentLv, talentLv)

    // ---- ServerSettingData ----
    KEEPLINE_USER_VALUE(ServerSettingData, float, battleTimeScale, battleTimeScale)
    KEEPLINE_USER_VALUE(ServerSettingData, int32_t, battleSpeedEndTime, battleSpeedEndTime)
    KEEPLINE_USER_VALUE(ServerSettingData, int32_t, battleSpeedRemainCount, battleSpeedRemainCount)
    KEEPLINE_USER_VALUE(ServerSettingData, bool, FacilityUpgradeUseUniShard, FacilityUpgradeUseUniShard)
    KEEPLINE_USER_VALUE(ServerSettingData, bool, musicOpen, musicOpen)
    KEEPLINE_USER_VALUE(ServerSettingData, bool, soundOpen, soundOpen)
    KEEPLINE_USER_VALUE(ServerSettingData, bool, vibrateOpen, vibrateOpen)
    KEEPLINE_USER_VALUE(ServerSettingData, int32_t, equipSort, equipSort)

    // ---- ServerLuckyData ----
    KEEPLINE_USER_VALUE(ServerLuckyData, int32_t, luckyCredits, luckyCredits)
    KEEPLINE_USER_VALUE(ServerLuckyData, int32_t, luckyStage, luckyStage)
    KEEPLINE_USER_VALUE(ServerLuckyData, int32_t, luckyFreeCount, luckyFreeCount)
    KEEPLINE_USER_VALUE(ServerLuckyData, int32_t, luckyFreeRatio, luckyFreeRatio)
    KEEPLINE_USER_VALUE(ServerLuckyData, int32_t, luckyStatus, luckyStatus)
    KEEPLINE_USER_VALUE(ServerLuckyData, int32_t, luckyNextUpdateTime, luckyNextUpdateTime)
    KEEPLINE_USER_VALUE(ServerLuckyData, int32_t, luckyTopicIndex, luckyTopicIndex)

    // ---- ServerRewardVideoData ----
    KEEPLINE_USER_VALUE(ServerRewardVideoData, int32_t, videoExchangePowerRemainCount, videoExchangePowerRemainCount)
    KEEPLINE_USER_VALUE(ServerRewardVideoData, int32_t, diamondExchangePowerRemainCount, diamondExchangePowerRemainCount)
    KEEPLINE_USER_VALUE(ServerRewardVideoData, int32_t, everydayExchangePowerRemainCount,
                        everydayExchangePowerRemainCount)
    KEEPLINE_USER_VALUE(ServerRewardVideoData, int32_t, storeFacilityVideoCount, storeFacilityVideoCount)
    KEEPLINE_USER_VALUE(ServerRewardVideoData, int32_t, storeEquipVideoCount, storeEquipVideoCount)
    KEEPLINE_USER_VALUE(ServerRewardVideoData, int32_t, storeEquipMainCount, storeEquipMainCount)
    int32_t ViewVideoCount() const;
    // Raises OnViewVideoComplete on every assignment.
    void ViewVideoCount(int32_t value);
    KEEPLINE_USER_VALUE(ServerRewardVideoData, int32_t, ViewInterstitialCount, interstitialCount)
    KEEPLINE_USER_VALUE(ServerRewardVideoData, int32_t, InterstitialSkipShowCount, interstitialSkipShowCount)
    KEEPLINE_USER_VALUE(ServerRewardVideoData, int32_t, diyFacilityRemainCount, diyFacilityRemainCount)
    KEEPLINE_USER_VALUE(ServerRewardVideoData, bool, AnyIAP, anyIap)

    // ---- ServerPurchaseData ----
    KEEPLINE_USER_REF(ServerPurchaseData, CardMap, cards, cards)
    KEEPLINE_USER_REF(ServerPurchaseData, IntIntMap, everydayStoreBuyTime, everydayStoreBuyTime)
    KEEPLINE_USER_REF(ServerPurchaseData, IntBoolMap, everyWeekStoreBuyState, everyWeekStoreBuyState)
    KEEPLINE_USER_REF(ServerPurchaseData, IntBoolMap, everyMonthStoreBuyState, everyMonthStoreBuyState)
    KEEPLINE_USER_REF(ServerPurchaseData, IntList, passOpened, passOpened)
    KEEPLINE_USER_REF(ServerPurchaseData, IntList, chapterPack, chapterPack)
    KEEPLINE_USER_REF(ServerPurchaseData, IntList, MoneyPackIds, MoneyPackIds)
    KEEPLINE_USER_REF(ServerPurchaseData, IntIntMap, gift3D, gift3D)
    KEEPLINE_USER_REF(ServerPurchaseData, IntIntMap, gift3DStatus, gift3DStatus)
    KEEPLINE_USER_REF(ServerPurchaseData, IntList, firstChargeIds, firstChargeIds)

    // ---- ServerEquipData, ServerSkinData ----
    KEEPLINE_USER_REF(ServerEquipData, EquipMap, equipDatas, equipDatas)
    KEEPLINE_USER_REF(ServerEquipData, DressedEquipMap, dressedEquips, dressedEquips)
    KEEPLINE_USER_REF(ServerSkinData, IntList, skins, skins)
    KEEPLINE_USER_REF(ServerSkinData, DressedSkinMap, dressedSkins, dressedSkins)

    // ---- ServerCollectsData, ServerFacilityData, ServerPassData, ServerMoneyData ----
    KEEPLINE_USER_REF(ServerCollectsData, IntBoolMap, collects, collects)
    KEEPLINE_USER_REF(ServerCollectsData, IntBoolMap, diyFacilityNew, diyFacilityNew)
    KEEPLINE_USER_REF(ServerFacilityData, IntIntMap, facilityLevel, facilityLevel)
    KEEPLINE_USER_REF(ServerPassData, PassStatusMap, passStatus, passStatus)
    KEEPLINE_USER_REF(ServerMoneyData, IntIntMap, moneys, moneys)

    // ---- ServerRelicsData, ServerTutorialData ----
    KEEPLINE_USER_VALUE(ServerRelicsData, int32_t, openBagCardCount, openBagCardCount)
    KEEPLINE_USER_VALUE(ServerRelicsData, int32_t, bagCardRvCount, bagCardRvCount)
    KEEPLINE_USER_REF(ServerRelicsData, IntList, relicsTalentUnlocked, relicsTalentUnlocked)
    KEEPLINE_USER_REF(ServerRelicsData, IntIntMap, relicsTalentClassLevel, relicsTalentClassLevel)
    KEEPLINE_USER_REF(ServerTutorialData, IntList, tutorial, tutorial)

    // ---- ServerDiceData, ServerTrailData ----
    KEEPLINE_USER_VALUE(ServerDiceData, int32_t, DiceBoardIndex, boardIndex)
    KEEPLINE_USER_VALUE(ServerDiceData, int32_t, DiceOpenStatus, openStatus)
    KEEPLINE_USER_VALUE(ServerDiceData, int32_t, DiceFinishTime, finishTime)
    int32_t TrailTheme() const;
    KEEPLINE_USER_VALUE(ServerTrailData, int32_t, TrailRemainPlayTimes, playTimes)
    KEEPLINE_USER_VALUE(ServerTrailData, int32_t, TrailBuyPlayTimes, buyTimes)

    // ---- ServerActivityGiftData, ServerExchangeStoreData, ServerTaskData ----
    KEEPLINE_USER_REF(ServerActivityGiftData, ActivityGiftMap, ActivityGiftData,
                      ActivityGiftData)
    KEEPLINE_USER_REF(ServerExchangeStoreData, IntIntMap, ExchangeStoreBuyData, exchangeData)
    KEEPLINE_USER_REF(ServerTaskData, TaskMap, TaskData, TaskData)

    // ---- Saves ----
    void SaveEquipData();
    // Queues seventeen records (not the task, activity-gift and trail records).
    void SaveAll();
    // The facade's state as one JSON object (the debug panel's view).
    std::string GetData() const;

    // ---- Start-of-game pass and legacy migration ----
    void Init();
    void TranslateOldUserData(OldUserData& data);
    void SaveOther(OldUserData& ud);
    void DeleteData();

    // ---- Daily refresh ----
    void CalcTime();
    void ExecuteRefresh(int intervalDays, bool isAtSameWeek, bool isAtSameMonth);
    std::string GetRemainingTimeFormatted() const;
    void ResetEverydayActivityGiftData();
    void ResetTask(int sys);
    void ResetActivityGiftData(int sys);
    void ResetFundData(int passId);

    // ---- Stage progress, settings, tutorials, viewed marks ----
    // The number of normal stages in the sheet in force; none without a configuration.
    std::optional<int32_t> StageCount() const;
    void AddLevel();
    void ChangeLevel(int32_t lv);
    void SetWave(int32_t w);
    void AddPlayedStage(int32_t lv, EBattleType battleType);
    bool CheckStagePlayed(int32_t lv, EBattleType battleType) const;
    int32_t GetLevelAttemptCount(int32_t lv) const;
    void AddLevelAttemptCount(int32_t lv);
    void AddChallengeLevel();
    void SetChallengeWave(int32_t w);
    bool CheckPassReward() const;
    void AddPassRewardId();
    std::vector<int32_t> GetUserSweepConfig() const;
    // The next shell target of a points ladder (ConfigManager::GetLevelPass), read in the
    // rows of pass passIds[0].
    int32_t GetTarget(const std::vector<Structure::LevelPass>& lps, const std::vector<int32_t>& passIds) const;
    void SetMusicOpen(bool open);
    void SetSoundOpen(bool open);
    void SetVibrateOpen(bool open);
    void SetFacilityUpgradeUseUniShardOpen(bool open);
    int32_t GetSort() const;
    int32_t SetSort(int32_t sort);
    void FinishTutorial(int32_t id);
    void FinishTutorial(TutorialType type) { FinishTutorial(static_cast<int32_t>(type)); }
    bool CheckTutorial(int32_t id) const;
    void SetHeadRedViewed(int32_t id);
    void SetFrameRedViewed(int32_t id);
    bool GetHeadRedViewed(int32_t id) const;
    bool GetFrameRedViewed(int32_t id) const;

    // ---- Money ----
    int32_t GetMoneyNum(int32_t id) const;
    void AddMoney(int32_t id, int32_t num, ItemTransactionPlacement placement, bool record = true);
    void TrackItemTransaction(int32_t id, int32_t num, ItemTransactionPlacement placement);

    // ---- Equipment pieces and privilege cards used by the passes here ----
    // Gives the piece the smallest free id, stores it, raises the change event, saves.
    void AddNewEquip(EquipData newEquip);
    // The smallest id from 1 up that names no owned piece; read from the free-id index.
    int32_t GetNextAvailableId() const;
    // Owned and in force: a negative configured limit is permanent, else now < endTime.
    bool CheckCardOpen(PrivilegeCardType type) const;

    // ---- Equipment inventory, dressing, merge lists and sorts (UserData_Equip.cpp) ----
    void RemoveEquip(int32_t id);
    EquipData* GetEquipData(int32_t id) const;
    std::vector<EquipData*> GetEquipDatas() const;
    std::vector<EquipData*> GetUndressedEquipDatas() const;
    std::vector<EquipData*> GetDressedEquipDatas() const;
    std::vector<EquipData*> GetEquipDatasByPart(EquipPart ep) const;
    EquipData* GetEquipDataByDressedPart(EquipPart part) const;
    EquipQuality GetUndressedEquipMaxQuality(EquipPart part) const;
    bool CheckEquipDressed(int32_t id) const;
    void DressedEquip(int32_t id);
    void UndressedEquip(int32_t id);
    std::vector<RewardData> GetEquipMaterialDatas() const;
    // The items a raise of targetId may consume; `needIds` is the selection so far (only its
    // item entries count here).
    std::vector<EquipData*> FilterEquips(const std::vector<EquipData*>& datas, int32_t targetId,
                                         const std::vector<MergeMaterial>& needIds) const;
    std::vector<EquipData*> FilterEquips(const std::vector<EquipData*>& datas, EquipPart part) const;
    // Lowers each entry of datas once per selected unit of its currency, then returns the
    // entries a raise of targetId may still take.
    std::vector<RewardData*> FilterMaterials(std::vector<RewardData>& datas, int32_t targetId,
                                             const std::vector<MergeMaterial>& needIds) const;
    std::vector<EquipData*> SortEquips(const std::vector<EquipData*>& equips, SortType sort, bool equiped) const;
    std::vector<RewardData> SortMaterial(const std::vector<RewardData>& materials, SortType sort) const;
    std::vector<EquipData*> GetAutoMergeEquip(const std::vector<EquipData*>& datas) const;
    bool CheckAutoMergeEquip() const;
    bool CheckManualMergeEquip() const;
    // The chosen units still make a raise of targetId: the target owned and below the top,
    // exactly the rule's count chosen, each piece owned, fitting and chosen once, each currency
    // the rule's material and held as often as it is chosen.
    bool CheckMergeMaterials(int32_t targetId, const std::vector<MergeMaterial>& needIds) const;

    // ---- Worn equipment summaries (UserData_EquipSummary.cpp) ----
    struct EquipTotalProperty {
        int32_t kingAtk = 0;
        int32_t kingHp = 0;
        float minionAtk = 0;
        float minionHp = 0;
    };
    struct UsedEquipInfo {
        std::string key;
        std::string dim;
        int32_t metric = 0;
        std::string rarity;
    };
    struct HeroUsed {
        int32_t nb_gears_equipped = 0;
        int32_t nb_heroes_unlocked = 1;
        std::optional<UsedEquipInfo> key_a, key_b, key_c, key_d, key_e, key_f, key_g;
    };
    EquipTotalProperty GetDressedEquipProperty() const;
    // The King's attack and hit points as the equipment screen and the profile show them: the
    // worn pieces' level and tier stats on the monster row's base and the owned skins' stats,
    // raised by the worn pieces' "kingAtk"/"kingHp" and, with a weapon worn, by the unlocked
    // relic talents' "KingAtkWithWeapon{type}"/"KingHpWithWeapon{type}"; single precision,
    // rounded half to even.
    std::pair<int32_t, int32_t> GetKingTotals(std::string_view monsterId) const;
    Structure::EquipPropertyData GetEquipPropertes() const;
    float GetEquipPropertyByChooseKey(const std::string& key) const;
    float GetEquipPropertySkillByChooseKey(int32_t skillId) const;
    std::string GetTrackInfo() const;
    std::string GetCurrentEquipIdleAnim() const;

    // ---- Skins (UserData_Skin.cpp) ----
    void AddSkin(int32_t id);
    void RemoveSkin(int32_t id);
    std::vector<const QuickType::Skin*> GetSkins() const;
    Structure::SkinProperty GetSkinProperty() const;
    void DressedSkin(int32_t id, bool force);
    void UndressedSkin(SkinPos pos);
    int32_t GetDressedSkinByPos(SkinPos pos) const;
    bool CheckSkinDressed(const QuickType::Skin& skin) const;

    // ---- Talents, manor clocks, relic talents and workers (UserData_Talent.cpp) ----
    int32_t GetTalentLv(TalentType type) const;
    const QuickType::TalentLevel* GetTalentLevelConfig(TalentType type) const;
    float GetTalentLevelContent(TalentType type) const;
    float GetAllTalentLevelContent(TalentType type) const;
    bool TalentMaxLevel(TalentType type) const;
    bool CheckTalentMaxLevel(TalentType type) const;
    bool TalentCanUpgrade(TalentType type) const;
    bool AnyTalentCanUpgrade() const;
    void AddTalentLevel(TalentType type);
    void CalcTalentExpReward();
    // Summed per property over the reward steps reached by exp (the player's when exp <= 0).
    std::map<TalentPropertyType, float> GetTalentProperty(int32_t exp) const;
    int32_t FreeReroll() const;
    int32_t BattleInitAddLevel() const;
    float AddExpDelta() const;
    float AddWallHpByWaveEnd() const;
    float AddWaveReward() const;
    float AddBattleGoldDelta() const;
    float AddBattleLuckyGrassDelta() const;
    float AddBattleStoneDelta() const;
    float AddSummonPointDropRatio() const;
    float AddOfflineRewardMaxTime() const;
    float AddKingAtkBy1in3Count() const;
    float AddKingHpBy1in3Count() const;
    int32_t ManorLv() const;
    void OpenManorReward();
    void ResetTalentManorRewardTime();
    // The manor's income as its popup shows it: each clock's span (seconds, at most the cap,
    // never below 0: a clock set ahead earns nothing), the gold of its whole minutes and the
    // gems of its whole hours at the current manor level's rates. All zero while it is locked.
    struct ManorIncome {
        int64_t goldSeconds = 0, gemSeconds = 0;
        int32_t gold = 0, gems = 0;
        int32_t coin = 0, gem = 0;  // the rates: per minute, per hour
    };
    // The cap of both spans in minutes: the base and the talent bonus rounded half to even.
    int32_t ManorCapMinutes() const;
    ManorIncome GetManorIncome() const;
    // Pays the income now (gold, then gems; placement manor_reward) and restarts the clocks;
    // returns what was paid, in that order. Nothing is paid or restarted while both are 0.
    std::vector<RewardData> ClaimManorIncome();
    void ActiveRelicsTalent(int32_t id);
    // A relic talent node: bought, buyable (level 1, or the level above it in its branch is
    // bought) or still locked; Locked for an id the configuration lacks.
    enum class RelicsTalentState { Locked, Unlockable, Unlocked };
    RelicsTalentState GetRelicsTalentState(int32_t id) const;
    // The talent's price: its MoneyNum in the currency of its own (type, column) class row;
    // {0, 0} when the talent or its class row is missing.
    RewardData GetRelicsTalentPrice(int32_t id) const;
    enum class RelicsTalentBuy { Bought, AlreadyUnlocked, Locked, TooPoor, Unknown };
    // Buys a buyable talent (placement relics_talent) and unlocks it; anything else returns
    // before a coin is spent.
    RelicsTalentBuy BuyRelicsTalent(int32_t id);
    void SetTalentRelicsClassLevel(int32_t id, int32_t lv);
    bool CheckRelicsTalent(int32_t id) const;
    int32_t GetTalentRelicsClassLevel(int32_t id) const;
    void AddOpenBagCardCount(int32_t num);
    int32_t GetOpenBagCardCount() const;
    int32_t GetWorkerNum() const;

    // ---- Facility levels, the collection and facility skins (UserData_Facility.cpp) ----
    // The top bar's flying-money animation (money id, amount, world position); the top bar
    // sets it while it is open. Unset: no animation.
    static inline std::function<void(int32_t, int32_t, engine::Vector3)> PlayFlyMoneyAnim;
    int32_t GetFacilityLevel(int32_t id) const;
    void UpgradeFacility(int32_t id);
    // Unlocked, below its top level and both prices of the current level's row held; `prop`
    // is the kind's row, looked up by propId when not given.
    bool FacilityCanUpgrade(int32_t propId, const QuickType::Prop* prop = nullptr) const;
    // Any kind taking part in the game (Weight > 0) can be upgraded: the facility tab's badge.
    bool FacilityCanUpgrade() const;
    // The row whose prices buy the kind's next level (the row of its level), or none: at the
    // top level, and for a level the sheet has no row for, which reads as the top as well.
    const QuickType::PropUpgrades* GetFacilityUpgradePrice(int32_t propId) const;
    // The next level can be paid now: the first price from its money, plus the universal shards
    // when they may stand in, and the second price.
    bool FacilityUpgradeAffordable(int32_t propId, bool useUniShard) const;
    // Pays the next level (shards first for the part of the first price not held, when they may
    // stand in) and raises it; re-checked here, so a stale button or a second tap spends
    // nothing. True when the level rose.
    bool BuyFacilityUpgrade(int32_t propId, bool useUniShard);
    // The moneys the upgrades of unlocked kinds use, first use first.
    std::vector<int32_t> GetFacilityUpgradeMoneyIds() const;
    // Upgraded kinds of type 0 when type is 0, else of the types above 0.
    int32_t GetFacilityUnlockCount(int32_t type) const;
    // The facility levels as one compact JSON object, prop id → level, in the map's order.
    std::string GetFacilityLevelTrackJson() const;
    bool CheckUnlock(const QuickType::PropLevel& propLevel) const;
    bool CheckGetUnlockReward(const QuickType::PropLevel& propLevel) const;
    void UnlockProp(const QuickType::PropLevel& propLevel);
    // Pays the gems of an unlocked entry whose reward is not taken yet and flies them from
    // `position` to the top bar; a taken one pays nothing.
    void GetUnlockPropReward(const QuickType::PropLevel& propLevel, engine::Vector3 position = {});
    void MarkDiyFacilityNew(int32_t key);
    int32_t GetFacilitySelectSkin(int32_t propId);
    int32_t GetFacilitySkinLevel(int32_t skinId) const;
    int32_t GetFacilitySelectSkinLevel(int32_t propId);
    bool IsFacilitySkinUnlock(int32_t skinId) const;
    void SetFacilitySelectSkin(int32_t propId, int32_t skinId);
    // Free skins unlock at once, money skins when affordable (with a tip), purchase skins start
    // the store purchase; the unlock of those follows on delivery.
    void TryFacilitySkinUnlock(int32_t skinId);
    void OnFacilitySkinUnlock(int32_t skinId, int32_t propId);
    // Buys level curLevel + 1 of the skin when it exists and is affordable.
    void FacilitySkinLevelUp(int32_t skinId, int32_t curLevel);
    // Badges: a skin of the kind can be levelled or bought with money now; any barracks kind.
    bool CanFacilitySkinUpgrade(int32_t propId) const;
    bool FacilitySkinCanUpgrade() const;
    // The skin level rows in force for the kind: the selected skin's up to its level, the
    // others' shared rows (ForProp 1) up to theirs.
    std::vector<const QuickType::PropSkinLevel*> GetFacilitySkinActiveProperties(int32_t propId);
    // Sums of the cards of the facility upgrade rows reached (every kind, at least level 1).
    float GetPropPropertyByChooseKey(const std::string& key) const;
    float GetPropPropertySkillByChooseKey(int32_t skillId) const;
    // Sums of the cards of the active relic talents; 0 while no weapon is worn.
    float GetRelicsTalentPropertyByChooseKey(const std::string& key) const;
    float GetRelicsTalentPropertySkillByChooseKey(int32_t skillId) const;

private:
    // The ids from 1 to `limit` that name no owned piece (never empty: `limit` is at least one
    // above the count of pieces), so the smallest free id is the first of the set, whatever
    // ids a save holds. Built from the equipment record when that record was replaced or
    // changed behind the facade (its piece count then differs), kept by AddNewEquip and
    // RemoveEquip otherwise.
    struct EquipIdIndex {
        const void* record = nullptr;
        size_t count = 0;
        int32_t limit = 0;
        std::set<int32_t> free;
    };
    EquipIdIndex& EquipIds() const;
    mutable EquipIdIndex equipIds_;
    // Card rows collected from the facility levels and the relic talents, kept while the
    // configuration and the state they follow stay the same.
    struct FacilityCaches;
    FacilityCaches& Caches() const;
    mutable std::shared_ptr<FacilityCaches> facilityCaches_;
    // Through the services' openUI, else the screen manager of the scene (none headless): the
    // one way the rules open screens. The opener holds nothing of the facade, so a delayed
    // opening may outlive it.
    using ScreenOpenerFn = std::function<void(const std::string&, ParamArray)>;
    ScreenOpenerFn ScreenOpener() const;
    void OpenScreen(const std::string& name, ParamArray args) const;

public:
    // ---- Privilege cards, stores, packs, video counters, battle speed (UserData_Store.cpp) ----
    bool CheckCardOpened(PrivilegeCardType type) const;
    void OpenCard(PrivilegeCardType type);
    // The every-day card's reward is offered while owned; a card with a time limit offers it
    // only while in force.
    bool CheckPrivilegeCardEveryDayReward(PrivilegeCardType type) const;
    void GetPrivilegeCardEveryDayReward(PrivilegeCardType type);
    bool CheckEverydayStore(int32_t id) const;
    void BuyEverydayStore(int32_t id);
    bool CheckEveryWeekStore(int32_t id) const;
    void BuyEveryWeekStore(int32_t id);
    bool CheckEveryMonthStore(int32_t id) const;
    void BuyEveryMonthStore(int32_t id);
    bool CheckChapterPack(int32_t id) const;
    void BuyChapterPack(int32_t id);
    bool CheckMoneyPack(int32_t id) const;
    void BuyMoneyPack(int32_t id);
    bool CheckFirstChargeIds(int32_t id) const;
    void AddFirstChargeId(int32_t id);
    void BuyExchangeStoreItem(int32_t id);
    int32_t GetExchangeStoreItemBuyCount(int32_t id) const;
    void ChangeBattleTimeScale(float scale);
    // The speed in force: an ended trial or a lapsed Month card falls back to 1 (stored).
    float GetBattleTimeScale();
    // Adds a trial to the end of the running one, or from now.
    void AddBattleSpeedTrial();
    bool CheckBattleSpeedTrial() const;
    void AddStoreFacilityVideoCount();
    void AddStoreEquipVideoCount();
    void AddEquipMustCount();
    void ResetEquipMustCount();
    void ResetInterstitialTime();
    bool IsInterstitialTime() const;
    bool RVOpen() const;

    // ---- Passes and three-day gifts (UserData_Pass.cpp) ----
    // A free pass (no product) is always open.
    bool CheckPassOpen(int32_t passId) const;
    void OpenPass(int32_t passId);
    bool CheckPassReward(int32_t passId, int32_t id) const;
    void GetPassReward(int32_t passId, int32_t id);
    // Visible gifts (Level below the stage level): unfinished first, then by Level.
    std::vector<const QuickType::Gift3D*> GetGift3Ds() const;
    // Visible gifts not finished, in sheet order.
    std::vector<const QuickType::Gift3D*> GetUnlockGift3Ds() const;
    bool CheckGiftBuy(int32_t id) const;
    void BuyGift(int32_t id);
    // Day rewards taken, 0 when not bought.
    int32_t GetGiftReward(int32_t id) const;
    // The reward of that day (from 0) can be taken now.
    bool CheckGiftGet(int32_t id, int32_t day) const;
    // A day reward is waiting.
    bool CheckGiftGet(int32_t id) const;
    void AddGiftReward(int32_t id);

    // ---- Rules of the task and event topics, reached from these passes ----
    // Lucky spin and dice events (UserData_Events.cpp). Times are device seconds; statuses
    // are -1 never opened, 0 closed, 1 open; every opening starts the event afresh.
    virtual void SetDiceGame(int32_t status, int32_t finishTime);
    virtual void SetLuckySpin(int32_t status, int32_t nextUpdateTime);
    // The shared calendar of both events (with the dice event switched off: the lone cycle).
    virtual void CheckLimitedTimeActivity();
    virtual void OpenLuckySpin();
    virtual void UpdateLuckySpin();
    // The credits of one spin; passed stages are shown in "UICommonReward" once the track's
    // run (the returned seconds, 0 when no stage was passed) is over.
    float LuckyCreditsAdd(int32_t num);
    void LuckyStageUpgrade();
    bool CheckLuckyMax() const;
    void SetLuckyFree(int32_t index, int32_t count);
    void CostLuckyFreeCount();
    std::string GetCurrentTopic() const;
    ConstantColor GetCurrentTopicBgColor() const;
    ConstantColor GetCurrentTopicRoadColor() const;

    // Tasks and activity gifts (UserData_Tasks.cpp). Runs on every kill: served from indexes.
    virtual void DoneTaskType(TaskType type, int32_t count);
    // The stored entry of the row's system and type while it is at the row's stage, else none.
    TaskStruct* GetTaskData(int32_t id) const;
    int32_t GetTaskStage(int32_t id) const;
    // One row per task type of the system: the one being worked on, or the last one when done.
    std::vector<const QuickType::Task*> GetTaskList(int32_t sys) const;
    // Moves the row's type on to its next stage; a stage already claimed is not claimed again.
    void GetTaskReward(int32_t id);
    void BuyActivityGift(int32_t id);
    int32_t GetActivityGiftBuyCount(int32_t id) const;

    // Trail mode progress (UserData_Tasks.cpp).
    int32_t GetTrailDiff() const;
    int32_t GetTrailDiffWinState(int32_t diff) const;
    SaveMap<int32_t, int32_t>& GetTrailDiffAllWinState() const;
    void TrailDiffWin(int32_t diff);
    bool TrailDiffWinReceive(int32_t diff);
    // A copy; an unreached difficulty gives an empty map that is not stored.
    SaveMap<int32_t, bool> GetTrailDiffRewardState(int32_t diff) const;
    SaveMap<int32_t, SaveMap<int32_t, bool>>& GetTrailAllDiffRewardState() const;
    void TrailDiffRewardArrive(int32_t diff, int32_t id);
    bool TrailDiffRewardReceive(int32_t diff, int32_t id);
    bool TrailDiffRewardReceive(int32_t diff, const std::vector<int32_t>& ids);
    void AddTrailChooseId(int32_t id);
    IntList& GetTrailChooseIds() const;

    // Kill counts (UserData_Tasks.cpp).
    void AddBossKillCount(const std::string& bossId);
    int32_t GetBossKillCount(const std::string& bossId) const;

protected:
    void TrailTheme(int32_t value);

private:
    std::shared_ptr<ServerBaseData> Fetch(const RecordType& type) const;
    template <class T>
    static T& Scratch() {
        thread_local T scratch;
        scratch = T{};
        return scratch;
    }
    void MigrateLegacySave();
    void FitStageProgress();
    void FitTalentStage();
    void StartLimitedTimeEvents();
    void ExecuteRefreshTrail(int intervalDays);
    LocalDateTime CalculateNextRefreshTime() const;
    bool FlushPending() const;

    UserDataServices services_;
    // The talent property sums of one experience under one loaded configuration.
    struct TalentPropertyCache {
        uint64_t document = 0;
        int32_t exp = -1;
        std::map<TalentPropertyType, float> sums;
    };
    mutable TalentPropertyCache talentPropertyCache_;
};
