// The player seam of the battle rules over the player's real state (UserData): what the
// running game installs as BattleRoot::userData for each battle.
#pragma once

#include "battle/BattleRoot.h"

class UserData;

class UserDataBattlePlayer : public IBattlePlayer {
public:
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
    std::vector<const QuickType::PropSkinLevel*> GetFacilitySkinActiveProperties(int32_t propId) override;
    bool RVOpen() const override;
    bool CheckCardOpen(PrivilegeCardType type) const override;
    std::vector<int32_t> relicsTalentUnlocked() const override;
    Structure::EquipPropertyData GetEquipPropertes() const override;
    std::vector<BattleEquipPiece> GetDressedEquips() const override;
    std::vector<const QuickType::Skin*> GetSkins() const override;
    std::vector<int32_t> GetTrailChooseIds() const override;
    int32_t level() const override;
    int32_t GetTalentRelicsClassLevel(int32_t id) const override;
    void UnlockProp(const QuickType::PropLevel& propLevel) override;

private:
    UserData& user_;
};
