// The player seam of the battle rules over the player's real state (UserData): what the
// running game installs as BattleRoot::userData for each battle.
#pragma once

#include "battle/BattleRoot.h"

class UserData;

// Has no state but the reference, so two of these over the same player see each other's changes.
class UserDataBattlePlayer : public IBattlePlayer {
public:
    // Stores a reference and takes no ownership: the UserData must outlive this object. Being
    // explicit, it keeps a UserData from turning into a battle player unnoticed.
    explicit UserDataBattlePlayer(UserData& user) : user_(user) {}

    float GetAllTalentLevelContent(TalentType type) const override;
    int32_t FreeReroll() const override;
    int32_t BattleInitAddLevel() const override;
    float AddExpDelta() const override;
    float AddKingHpBy1in3Count() const override;
    float AddKingAtkBy1in3Count() const override;
    int32_t GetWorkerNum() const override;
    int32_t GetFacilityLevel(int32_t propId) const override;
    int32_t GetFacilitySelectSkin(int32_t propId) override;
    int32_t GetFacilitySkinLevel(int32_t skinId) const override;
    // The list is a fresh one; the rows it points to are not the caller's to free.
    std::vector<const QuickType::PropSkinLevel*> GetFacilitySkinActiveProperties(int32_t propId) override;
    bool RVOpen() const override;
    bool CheckCardOpen(PrivilegeCardType type) const override;
    // A copy taken at the time of the call; call again to see later unlocks.
    std::vector<int32_t> relicsTalentUnlocked() const override;
    Structure::EquipPropertyData GetEquipPropertes() const override;
    // One piece for each equipment entry that is not null, in the player's order.
    std::vector<BattleEquipPiece> GetDressedEquips() const override;
    std::vector<const QuickType::Skin*> GetSkins() const override;
    std::vector<int32_t> GetTrailChooseIds() const override;
    int32_t level() const override;
    int32_t GetTalentRelicsClassLevel(int32_t id) const override;
    void UnlockProp(const QuickType::PropLevel& propLevel) override;
    float AddWaveReward() const override;
    float AddWallHpByWaveEnd() const override;
    float AddSummonPointDropRatio() const override;
    int32_t challengeWave() const override;
    void SetWave(int32_t w) override;
    void SetChallengeWave(int32_t w) override;
    // Saves the stage record only.
    void SaveStageRecord() override;
    // Adds one to the player's kill count.
    void CountEnemyKill() override;
    void AddBossKillCount(const std::string& id) override;
    void DoneTaskType(TaskType type, int32_t count) override;
    bool CheckTutorial(int32_t id) const override;
    void FinishTutorial(int32_t id) override;
    int32_t GetLevelAttemptCount(int32_t lv) const override;
    std::string GetTrackInfo() const override;
    std::string GetCurrentEquipIdleAnim() const override;

private:
    // As a reference it is never null and cannot be pointed at another player later.
    UserData& user_;
};
