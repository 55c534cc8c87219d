// The whole player state as older game versions kept it: one JSON object in the preference
// "data". Read once by the start-of-game pass and moved into the save records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "player/ServerRecords.h"

class OldUserData {
public:
    static constexpr const char* LAST_REFRESH_KEY = "LastRefreshTime";

    int32_t level = 1;
    int32_t wave = 0;
    int32_t challengeLevel = 1;
    int32_t challengeWave = 0;
    float battleTimeScale = 1.0f;
    int32_t passRewardId = 1;
    int32_t talentExp = 0;
    int32_t talentRewardMaxExp = 0;
    int32_t talentStage = 1;
    int32_t talentManorRewardTime = -1;
    int32_t talentManorRewardGemTime = -1;
    TalentLevelMap talentLv{{TalentType::WallHp, 0}, {TalentType::Atk, 0}, {TalentType::Hp, 0}};
    IntList tutorial;
    IntList playedStage;
    IntIntMap moneys;
    bool FacilityUpgradeUseUniShard = true;
    bool musicOpen = true;
    bool soundOpen = true;
    bool vibrateOpen = true;
    int32_t lastCalcPowerTime = 0;
    int32_t powerElapsedTime = 0;
    int32_t stageRewardDoubleCount = 0;
    int32_t videoExchangePowerRemainCount = 0;
    int32_t diamondExchangePowerRemainCount = 0;
    int32_t everydayExchangePowerRemainCount = 0;
    int32_t bagCardRvCount = 0;
    int32_t lastLoginTime = 0;
    int32_t equipSort = 0;
    int32_t luckyCredits = 0;
    int32_t luckyStage = 1;
    int32_t luckyFreeCount = 0;
    int32_t luckyFreeRatio = 0;
    int32_t luckyStatus = -1;
    int32_t luckyNextUpdateTime = 0;
    int32_t luckyTopicIndex = 0;
    int32_t storeFacilityVideoCount = 0;
    int32_t storeEquipVideoCount = 0;
    int32_t storeEquipMainCount = 0;
    int32_t openBagCardCount = 0;
    int32_t battleSpeedEndTime = 0;
    int32_t battleSpeedRemainCount = 1;
    IntIntMap LevelAttemptCount;
    CardMap cards = ServerPurchaseData::DefaultCards();
    IntList skins;
    EquipMap equipDatas;
    DressedEquipMap dressedEquips;
    DressedSkinMap dressedSkins;
    IntBoolMap collects;
    IntIntMap facilityLevel;
    IntIntMap everydayStoreBuyTime;
    IntBoolMap everyWeekStoreBuyState;
    IntBoolMap everyMonthStoreBuyState;
    PassStatusMap passStatus;
    IntList passOpened;
    IntList chapterPack;
    IntList relicsTalentUnlocked;
    IntIntMap relicsTalentClassLevel;
    IntList MoneyPackIds;
    IntIntMap gift3D;
    IntIntMap gift3DStatus;
    IntList firstChargeIds;

    // A legacy object from its text: members present are applied, `talentLv` and `cards` take
    // the text's entries key by key, a null collection reads as empty (the two merged maps
    // keep their entries). Nullopt, with the reason in `error`, for a text that is not a JSON
    // object of this form.
    static std::optional<OldUserData> Parse(const std::string& text, std::string* error = nullptr);
};
