// Owns the configuration document for the whole run: loads the text asset "config", reads it
// into a ConfigObject, builds the indexes the lookups use and tells the start-up code when it
// is done. A failed load is tried again on a later frame after a growing delay; a document that
// does not read is reported (LastError) so the start-up code can show it or give up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigObject.h"
#include "config/ConfigReader.h"
#include "engine/OrderedMap.h"
#include "config/PassRewardData.h"
#include "config/ConfigEnums.h"
#include "config/ConfigGameState.h"
#include "config/EquipData.h"
#include "config/RewardData.h"

// Loads a text asset by key; exactly one of the two callbacks runs, later, on the main thread.
using TextAssetLoader = std::function<void(const std::string& key, std::function<void(std::string text)> onLoaded,
                                           std::function<void(std::string reason)> onFailed)>;
// Runs `work` on the main thread on a later frame, at least `seconds` of unscaled time from now.
using DelayScheduler = std::function<void(double seconds, std::function<void()> work)>;

// The remote A/B items the loader reads once, to choose the stage-pass sheet in force.
struct StagePassItems {
    bool sweepAndMonthCard = false;  // SweepAndMonthCardConfig.SweepAndMonthCard
    bool desertMapOpen = false;      // DesertMapABConfig.Open
    int difficultyV4 = 9;            // DifficultyConfigureV4ABConfig.Difficulty
    int difficultyV5 = 9;            // DifficultyConfigureV5ABConfig.Difficulty

    static StagePassItems Of(const ConfigABItems& items) {
        return {items.sweepAndMonthCard, items.desertMapOpen, items.difficultyV4, items.difficultyV5};
    }
};

// The property name of the stage-pass sheet in force under these items.
const char* StagePassSheetName(const StagePassItems& items);

struct ConfigRetryPolicy {
    double firstDelay = 0.5;  // seconds before the first retry; doubles with each failure
    double maxDelay = 8.0;
    // Failed asset loads after which the manager gives up; 0 keeps trying (the windowed game).
    int maxLoadFailures = 0;
    // Loads of a document that does not read before the manager gives up.
    int maxUnreadableTries = 3;
};

struct ConfigServices {
    TextAssetLoader loadText;                        // unset: the engine's assets by key
    DelayScheduler schedule;                         // unset: the engine's frame hooks and unscaled clock
    std::function<StagePassItems()> stagePassItems;  // unset: the items' start values
    ConfigRetryPolicy retry;
};

enum class ConfigLoadState {
    NotLoaded,
    Loading,         // one request in flight
    WaitingToRetry,  // a failure happened; the next request is scheduled
    Indexed,
    GaveUp,  // the policy's tries ran out; LastError says why; Retry starts again
};

class ConfigManager {
public:
    explicit ConfigManager(ConfigServices services = {});
    ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // The instance made last that is still alive, or none.
    static ConfigManager* Instance();

    // Starts loading "config" and remembers the callback, which runs once, after indexing.
    // While a load is under way only the callback is replaced; once indexed it runs at once.
    void LoadConfig(std::function<void()> callback);
    // Reads and indexes a document now; on success sets Inited and runs the stored callback.
    // Returns false and sets LastError when the document does not read or index.
    bool LoadConfigText(const std::string& text);
    // Starts a new request now, whatever the state (an error screen's retry button).
    void Retry();

    bool Inited() const { return inited; }
    ConfigLoadState LoadState() const { return state_; }
    bool GaveUp() const { return state_ == ConfigLoadState::GaveUp; }
    // Failed tries since the last success: asset loads that failed plus documents that did not read.
    int FailureCount() const { return loadFailures_ + unreadableTries_; }
    int LoadFailures() const { return loadFailures_; }
    int UnreadableTries() const { return unreadableTries_; }
    // The last failure: a document fault with its sheet, row and key, or a failed load (no sheet).
    const std::optional<ConfigError>& LastError() const { return lastError_; }

    // The document; none before the first successful load.
    const QuickType::ConfigObject* RootData() const { return rootData.get(); }
    // Differs for every document any instance loaded (0: none yet); caches of rows key on it,
    // as a new document may reuse the address of an old one.
    uint64_t DocumentSerial() const { return documentSerial_; }
    // The property name of the stage-pass sheet chosen at load.
    const std::string& StagePassSheet() const { return stagePassSheet_; }

    const engine::OrderedMap<int, const QuickType::Food*>& FoodDict() const { return foodDict; }
    const engine::OrderedMap<int, std::vector<const QuickType::FoodLevel*>>& FoodLevels() const { return foodLevels; }
    const engine::OrderedMap<int, const QuickType::Prop*>& PropDict() const { return propDict; }
    const engine::OrderedMap<int, std::vector<const QuickType::PropLevel*>>& PropLevels() const { return propLevels; }
    const engine::OrderedMap<int, std::vector<const QuickType::Skill*>>& SkillLevels() const { return skillLevels; }
    const engine::OrderedMap<int, std::vector<const QuickType::Trap*>>& TrapLevels() const { return trapLevels; }
    const engine::OrderedMap<int, std::vector<const QuickType::PropUpgrades*>>& PropUpgreads() const { return propUpgreads; }
    const engine::OrderedMap<int, QuickType::PassRewardData>& StagePassRewards() const { return stagePassRewards; }
    const engine::OrderedMap<int, engine::OrderedMap<int, const QuickType::PassPoint*>>& PassData() const { return passData; }

    std::function<void()> OnConfigLoaded;

    // ---- Lookups (ConfigManager_*.cpp) ---------------------------------------------------
    // Rows are the document's own, shared and read-only; lists and maps are new per call.
    // A missing row answers none (or the fallback named here); a position or key outside a
    // sheet answers the fallback or none with one error line, never a read out of bounds.

    // What the lookups read from the layers above; unset, a null state with the defaults.
    void SetGameState(std::shared_ptr<IConfigGameState> state);
    IConfigGameState& GameState() const;
    // Serve first-match searches of the big sheets from indexes (default) or by scanning.
    void SetLookupIndexes(bool on) { useLookupIndexes_ = on; }
    bool LookupIndexes() const { return useLookupIndexes_; }

    // Stages, wave sheets and stage rewards.
    static const char* StagePropertySheetName(EBattleType type, const ConfigABItems& items);
    static const char* StagePropertysSheetName(const ConfigABItems& items);
    const QuickType::List<QuickType::StageProperty>* GetStageSheet(std::string_view propertyName) const;
    const QuickType::StageProperty* GetStageProperty(int level, EBattleType type) const;
    const QuickType::List<QuickType::StageProperty>* GetStagePropertys() const;
    int GetStageMaxWave(int level, EBattleType type) const;
    const QuickType::List<QuickType::Lm1>* GetZombiesTemplate(std::string_view name) const;
    const QuickType::List<QuickType::Reward>* GetRefreshRewardTemplate(std::string_view name) const;
    std::vector<engine::OrderedMap<int, MoneyMap>> GetChallengeLevelRewards(int level) const;
    std::vector<RewardData> GetStageRewards(int level, int mul) const;
    int GetStageRewardCoinNum(int level, int mul) const;
    const QuickType::PassRewardData* GetPassRewardData(int id) const;
    bool CheckPassReward(int id) const;

    // Battle tables.
    const QuickType::List<QuickType::Monster>* GetMonsters() const;
    const QuickType::Monster* GetZombie(std::string_view id) const;
    const QuickType::List<QuickType::Choose>* GetChooses() const;
    const QuickType::Choose* GetChoose(int id) const;
    const QuickType::FightLevelup* GetFightLevel(int level) const;
    int GetMaxFightLevel() const;
    const QuickType::Reward* GetWaveReward(int wave) const;
    const QuickType::Reward* GetRefreshReward(int refreshCount) const;
    const QuickType::Reward* GetTrailLevelReward(int level) const;
    const QuickType::CellUnlock* GetCellUnlock(int id) const;
    std::vector<const QuickType::CellUnlock*> GetCellUnlocks() const;
    const QuickType::List<QuickType::BuyCell>* GetBuyCells() const;
    const QuickType::CellTemplate* GetCellTemplate(int id) const;
    const QuickType::List<QuickType::Buff>* GetBuffs() const;
    const QuickType::Buff* GetBuff(int id) const;
    const QuickType::BuffTemplate* GetBuffTemplate(int id) const;
    Structure::ChooseCardData GetChooseWeight(int level) const;
    float FilterAttributeByChooses(const std::vector<const QuickType::Choose*>& chooses, std::string_view key) const;
    float FilterSkillAttributeByChooses(const std::vector<const QuickType::Choose*>& chooses, int skillId) const;

    // Props, skills, traps, foods and facility upgrades (level from 1).
    const QuickType::List<QuickType::Food>* GetFoods() const;
    const QuickType::Food* GetFood(int id) const;
    const QuickType::FoodLevel* GetFoodLevel(int id, int level) const;
    int GetFoodMaxLevel(int id) const;
    const QuickType::List<QuickType::Prop>* GetProps() const;
    const QuickType::Prop* GetProp(int id) const;
    const QuickType::PropLevel* GetPropLevel(int id, int level) const;
    std::vector<const QuickType::PropLevel*> GetPropLevels() const;
    int GetPropMaxLevel(int id) const;
    const QuickType::Skill* GetSkill(int id, int level) const;
    const std::vector<const QuickType::Skill*>* GetSkillLevels(int id) const;
    const QuickType::Trap* GetTrap(int id, int level) const;
    const QuickType::PropUpgrades* GetPropUpgrades(int id, int level) const;
    const engine::OrderedMap<int, std::vector<const QuickType::PropUpgrades*>>& GetPropUpgrades() const;
    int GetMaxPropUpgradeLevel(int id) const;
    std::vector<const QuickType::PropUpgrades*> GetPropUpgradesPropertyList(int id) const;
    std::vector<const QuickType::PropUpgrades*> GetPropUpgradesList(int id) const;

    // Equipment.
    const QuickType::Equip* GetEquip(int id) const;
    const QuickType::EquipProperty* GetEquipProperty(int id) const;
    const QuickType::EquipTemplate* GetEquipTemplate(int id) const;
    const QuickType::EquipUpgrade* GetEquipUpgrade(int level) const;
    const QuickType::EquipStage* GetEquipStage(int tier) const;
    int GetMaxEquipStage() const;
    const QuickType::QualityUpgrade* GetQualityUpgrade(int quality, int level) const;
    int GetQualityMaxLv(int quality) const;
    float GetEquipLevelProperty(const EquipData& equip, bool isKing) const;
    float GetEquipTierProperty(const EquipData& equip, bool isKing) const;
    std::vector<EquipQualityProperty> GetEquipQualityProperty(int equipId, bool isS) const;
    std::optional<EquipData> GetEquipByTemplateId(int templateId) const;

    // Talents and the manor.
    const QuickType::List<QuickType::Talent>* GetTalents() const;
    const QuickType::TalentLevel* GetTalentLevel(int stage, int level) const;
    const QuickType::TalentLevel* GetTalentByStageMaxLevel(int stage) const;
    const QuickType::TalentReward* GetTalentReward(int exp) const;
    std::vector<const QuickType::TalentReward*> GetUnlockTalentRewards(int exp) const;
    std::vector<const QuickType::TalentReward*> GetTalentRewards() const;
    std::vector<const QuickType::TalentReward*> GetTalentRewardByRange(int showMin, int showMax) const;
    int GetManorLevelByExp(int exp) const;
    const QuickType::ManorLevel* GetManorLevel(int level) const;
    int GetManorMaxStage() const;
    const QuickType::ManorNode* GetManorNodeById(int id) const;
    engine::OrderedMap<std::string, std::string> GetDefaultManorRes() const;
    engine::OrderedMap<std::string, std::string> GetManorResByManorLevel(int level) const;

    // Skins and prop skins.
    std::vector<const QuickType::Skin*> GetSkinByType(int pos) const;
    const QuickType::Skin* GetSkin(int id) const;
    const QuickType::SkinNode* GetSkinNode(int id) const;
    const QuickType::Bone* GetBone(std::string_view mid, std::string_view name) const;
    const QuickType::List<QuickType::PropSkin>* GetPropSkins() const;
    const QuickType::PropSkin* GetPropSkin(int skinId) const;
    int GetPropDefaultSkinId(int propId) const;
    std::vector<const QuickType::PropSkin*> GetAllPropSkinByPropId(int propId) const;
    const QuickType::PropSkinLevel* GetPropSkinLevel(int skinId, int level) const;
    std::vector<const QuickType::PropSkinLevel*> GetPropSkinLevels(int skinId) const;
    int GetPropSkinMaxLevel(int skinId) const;
    const QuickType::List<QuickType::PropSkinLevel>* GetAllPropSkinLevels() const;

    // Store boxes and lucky rolls (draws from the engine's shared random source).
    class FacilityItem {
    public:
        std::vector<int> Ids1, Weights1, Ids2, Weights2;
    };
    const QuickType::FacilityStore* GetFacilityStore(int id) const;
    const QuickType::EquipStore* GetEquipStore(int id) const;
    FacilityItem GetFacilityUnluckItem(const QuickType::FacilityStore& store) const;
    std::vector<RewardData> GetFacilityStoreReward(const QuickType::FacilityStore& store) const;
    std::vector<Structure::RandomData> GetFacilityStoreAllReward(const QuickType::FacilityStore& store) const;
    std::vector<Structure::RandomData> GetEquipStoreReward(const QuickType::EquipStore& store, bool must) const;
    std::vector<Structure::RandomData> GetEquipStoreAllReward(const QuickType::EquipStore& store, bool must) const;
    std::vector<const QuickType::GachaInfoData*> GetGachaInfoData(int type) const;
    const QuickType::LuckyReward* GetLuckyReward(int id) const;
    const QuickType::LuckyReward* GetLuckyRewardByWeight() const;
    const QuickType::LuckyStage* GetLuckyStage(int stage) const;
    const QuickType::LuckyStage* GetMaxLuckyStage() const;
    int GetLuckyStageCount() const;

    // Money and the shop catalogue.
    const QuickType::MoneyConfig* GetMoneyConfig(int id) const;
    std::string GetMoneyName(int id) const;
    std::vector<const QuickType::VipCard*> GetVipCards() const;
    const QuickType::VipCard* GetVipCard(int type) const;
    std::vector<ItemData> GetVipCardOpenReward(int type) const;
    std::vector<ItemData> GetVipCardEveryDayReward(int type) const;
    const QuickType::Recharge* GetRecharge(int id) const;
    std::vector<const QuickType::Recharge*> GetRechargeList() const;
    std::vector<const QuickType::EverydayStore*> GetEverydayStore() const;
    std::vector<const QuickType::EveryWeekStore*> GetEveryWeekStore() const;
    std::vector<const QuickType::EveryMonthStore*> GetEveryMonthStore() const;
    std::vector<const QuickType::ChapterPack*> GetChapterPack() const;
    std::vector<const QuickType::MoneyPack*> GetMoneyPackList(int moneyId) const;
    std::vector<const QuickType::MoneyPack*> GetMoneyPackList() const;
    const QuickType::Gift3D* GetGift3D(int id) const;
    std::vector<const QuickType::Gift3D*> GetGift3DList() const;
    // Never none: an absent id gives an empty record.
    const QuickType::ExchangeStore* GetExchangeStore(int id) const;
    std::vector<const QuickType::ExchangeStore*> GetExchangeStoreList(int type) const;
    std::vector<const QuickType::ActivityGift*> GetActivityGifts(int system) const;
    std::vector<const QuickType::ActivityGift*> GetActivityGifts() const;
    const QuickType::ActivityGift* GetActivityGift(int id) const;
    std::vector<const QuickType::ActivityGift*> GetEverydayResetActivityGifts() const;
    std::vector<int> GetEverydayResetActivityGiftIds() const;

    // Passes.
    const QuickType::Pass* GetPass(int id) const;
    std::vector<const QuickType::Pass*> GetPasses() const;
    std::vector<RewardData> GetPassRewards(int passId) const;
    std::vector<Structure::LevelPass> GetLevelPass(const std::vector<int>& passIds) const;

    // Relics and relic talents.
    std::vector<const QuickType::Relics*> GetRelicsList() const;
    const QuickType::Relics* GetRelics(int id) const;
    const QuickType::RelicsTemplate* GetRelicsTemplate(int id) const;
    const QuickType::RelicsTalent* GetRelicsTalent(int id) const;
    std::vector<const QuickType::RelicsTalent*> GetRelicsTalentList() const;
    std::vector<const QuickType::RelicsTalent*> GetRelicsTalentList(int type) const;
    const QuickType::RelicsTalent* GetRelicsTalentByTypeColLv(int type, int col, int lv) const;
    const QuickType::RelicsTalent* GetRelicsTalentByTypeAndColAndLv(int type, int col, int lv) const;
    const QuickType::RelicsTalentClass* GetRelicsTalentClass(int id) const;
    const QuickType::RelicsTalentClass* GetRelicsTalentClassByTypeAndCol(int type, int col) const;

    // Tasks, avatars, the dice board and trail mode.
    const QuickType::Task* GetTask(int id) const;
    std::vector<const QuickType::Task*> GetTaskList(int system) const;
    std::vector<const QuickType::Task*> GetTaskList() const;
    int GetTaskMaxStage(int type) const;
    const QuickType::Task* GetTaskMaxStageByType(int type) const;
    // The rows of one task type in all systems, in document order, from an index (no copy).
    const std::vector<const QuickType::Task*>& GetTaskRowsOfType(int type) const;
    const QuickType::List<QuickType::AvatarHead>* GetAvatarHeadData() const;
    // An absent id falls back to the first head (frame); none only for an empty sheet.
    const QuickType::AvatarHead* GetAvatarHeadById(int id) const;
    const QuickType::List<QuickType::AvatarFrame>* GetAvatarFrameData() const;
    const QuickType::AvatarFrame* GetAvatarFrameById(int id) const;
    const QuickType::List<QuickType::DiceBoard>* GetDiceBoardData() const;
    const QuickType::TrailChallenge* GetTrailChallenge(int theme, int diff) const;
    int GetTrailChallengeThemeDiffCount(int theme) const;
    const QuickType::TrailBuyPlay* GetTrailBuyPlay(int index) const;

private:
    struct LookupCache;
    const LookupCache& Cache() const;
    std::shared_ptr<IConfigGameState> gameState_;
    bool useLookupIndexes_ = true;
    mutable std::shared_ptr<LookupCache> lookupCache_;
    // Facility skins by skin and by kind, and skin levels by skin (ConfigManager_Equip.cpp).
    struct PropSkinIndex;
    const PropSkinIndex& PropSkinsIndexed() const;
    mutable std::shared_ptr<PropSkinIndex> propSkinIndex_;
    // ---- end of lookups ------------------------------------------------------------------

public:
    // The first row of a sheet of the current instance's document that matches, or none.
    template <class R, class Match>
    static const R* FirstRow(QuickType::List<R> QuickType::ConfigObject::*sheet, Match match) {
        const ConfigManager* config = Instance();
        if (!config || !config->rootData) return nullptr;
        for (const R& row : (*config->rootData).*sheet)
            if (match(row)) return &row;
        return nullptr;
    }

private:
    struct Indexes;
    void StartRequest();
    void OnLoaded(std::string text);
    void OnLoadFailed(const std::string& reason);
    void ScheduleRetry(int failures);
    bool BuildIndexes(QuickType::ConfigObject& root, Indexes& out, ConfigError& error);

    ConfigServices services_;
    // Callbacks that outlive the manager find this expired and do nothing.
    std::shared_ptr<ConfigManager*> alive_;
    ConfigLoadState state_ = ConfigLoadState::NotLoaded;
    int loadFailures_ = 0;
    int unreadableTries_ = 0;
    int request_ = 0;  // numbers requests so that a stale answer is ignored
    std::optional<ConfigError> lastError_;
    std::string stagePassSheet_;

    bool inited = false;
    std::unique_ptr<QuickType::ConfigObject> rootData;
    uint64_t documentSerial_ = 0;
    engine::OrderedMap<int, const QuickType::Food*> foodDict;
    engine::OrderedMap<int, std::vector<const QuickType::FoodLevel*>> foodLevels;
    engine::OrderedMap<int, const QuickType::Prop*> propDict;
    engine::OrderedMap<int, std::vector<const QuickType::PropLevel*>> propLevels;
    engine::OrderedMap<int, std::vector<const QuickType::Skill*>> skillLevels;
    engine::OrderedMap<int, std::vector<const QuickType::Trap*>> trapLevels;
    engine::OrderedMap<int, std::vector<const QuickType::PropUpgrades*>> propUpgreads;
    engine::OrderedMap<int, QuickType::PassRewardData> stagePassRewards;
    engine::OrderedMap<int, engine::OrderedMap<int, const QuickType::PassPoint*>> passData;
};
