/*
 * Passes each call of the battle's player interface on to one UserData object, so the battle rules
 * can read and change the player without depending on that class. Nothing is cached: a read gives
 * the player's state at that moment, and a write reaches it at once. Most methods forward
 * unchanged; the exceptions convert containers, build the equipment pieces or pick a particular
 * record or counter.
 */
#include "battle/UserDataBattlePlayer.h"

#include "player/UserData.h"

float UserDataBattlePlayer::GetAllTalentLevelContent(TalentType type) const { return user_.GetAllTalentLevelContent(type); }
int32_t UserDataBattlePlayer::FreeReroll() const { return user_.FreeReroll(); }
int32_t UserDataBattlePlayer::BattleInitAddLevel() const { return user_.BattleInitAddLevel(); }
float UserDataBattlePlayer::AddExpDelta() const { return user_.AddExpDelta(); }
float UserDataBattlePlayer::AddKingHpBy1in3Count() const { return user_.AddKingHpBy1in3Count(); }
float UserDataBattlePlayer::AddKingAtkBy1in3Count() const { return user_.AddKingAtkBy1in3Count(); }
int32_t UserDataBattlePlayer::GetWorkerNum() const { return user_.GetWorkerNum(); }
int32_t UserDataBattlePlayer::GetFacilityLevel(int32_t propId) const { return user_.GetFacilityLevel(propId); }
// Not const, unlike the level getters beside it, because the interface declares it so; an override
// must match that or it no longer overrides.
int32_t UserDataBattlePlayer::GetFacilitySelectSkin(int32_t propId) { return user_.GetFacilitySelectSkin(propId); }
int32_t UserDataBattlePlayer::GetFacilitySkinLevel(int32_t skinId) const { return user_.GetFacilitySkinLevel(skinId); }

// The vector is the caller's own, but its elements are pointers to rows owned elsewhere, so they
// must not be deleted.
std::vector<const QuickType::PropSkinLevel*> UserDataBattlePlayer::GetFacilitySkinActiveProperties(int32_t propId) {
    return user_.GetFacilitySkinActiveProperties(propId);
}

bool UserDataBattlePlayer::RVOpen() const { return user_.RVOpen(); }
bool UserDataBattlePlayer::CheckCardOpen(PrivilegeCardType type) const { return user_.CheckCardOpen(type); }

// Copies the ids into a vector, so the caller's list does not change if the player unlocks more
// during the battle.
std::vector<int32_t> UserDataBattlePlayer::relicsTalentUnlocked() const {
    const auto& ids = user_.relicsTalentUnlocked();
    return std::vector<int32_t>(ids.begin(), ids.end());
}

Structure::EquipPropertyData UserDataBattlePlayer::GetEquipPropertes() const { return user_.GetEquipPropertes(); }

std::vector<BattleEquipPiece> UserDataBattlePlayer::GetDressedEquips() const {
    std::vector<BattleEquipPiece> pieces;
    // Empty entries are skipped, so the result can be shorter than the player's list and an index
    // here is not a slot number; use the piece's part to tell them apart.
    for (const EquipData* equip : user_.GetDressedEquipDatas())
        if (equip)
            pieces.push_back({equip->Part(), equip->WeaponType(), equip->GetProperty(), equip->GetMinionProperty(),
                              equip->Config()});
    return pieces;
}

std::vector<const QuickType::Skin*> UserDataBattlePlayer::GetSkins() const { return user_.GetSkins(); }

// Copied for the same reason as the relic ids: later changes to the player's choices leave the
// returned list alone.
std::vector<int32_t> UserDataBattlePlayer::GetTrailChooseIds() const {
    const auto& ids = user_.GetTrailChooseIds();
    return std::vector<int32_t>(ids.begin(), ids.end());
}

int32_t UserDataBattlePlayer::level() const { return user_.level(); }
int32_t UserDataBattlePlayer::GetTalentRelicsClassLevel(int32_t id) const { return user_.GetTalentRelicsClassLevel(id); }
void UserDataBattlePlayer::UnlockProp(const QuickType::PropLevel& propLevel) { user_.UnlockProp(propLevel); }
float UserDataBattlePlayer::AddWaveReward() const { return user_.AddWaveReward(); }
float UserDataBattlePlayer::AddWallHpByWaveEnd() const { return user_.AddWallHpByWaveEnd(); }
float UserDataBattlePlayer::AddSummonPointDropRatio() const { return user_.AddSummonPointDropRatio(); }
int32_t UserDataBattlePlayer::challengeWave() const { return user_.challengeWave(); }
void UserDataBattlePlayer::SetWave(int32_t w) { user_.SetWave(w); }
void UserDataBattlePlayer::SetChallengeWave(int32_t w) { user_.SetChallengeWave(w); }
// The template argument selects the stage record as the one to save. SetWave and SetChallengeWave
// do not call this themselves; saving is a separate step for the caller.
void UserDataBattlePlayer::SaveStageRecord() { user_.SaveRecord<ServerStageData>(); }
// The overload without arguments reads the count and the other writes it, so a count of 41 becomes
// 42. One call stands for one kill.
void UserDataBattlePlayer::CountEnemyKill() { user_.EnemyKillCount(user_.EnemyKillCount() + 1); }
void UserDataBattlePlayer::AddBossKillCount(const std::string& id) { user_.AddBossKillCount(id); }
void UserDataBattlePlayer::DoneTaskType(TaskType type, int32_t count) { user_.DoneTaskType(type, count); }
bool UserDataBattlePlayer::CheckTutorial(int32_t id) const { return user_.CheckTutorial(id); }
void UserDataBattlePlayer::FinishTutorial(int32_t id) { user_.FinishTutorial(id); }
int32_t UserDataBattlePlayer::GetLevelAttemptCount(int32_t lv) const { return user_.GetLevelAttemptCount(lv); }
std::string UserDataBattlePlayer::GetTrackInfo() const { return user_.GetTrackInfo(); }
std::string UserDataBattlePlayer::GetCurrentEquipIdleAnim() const { return user_.GetCurrentEquipIdleAnim(); }
