#include "player/ServerRecords.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/UtilsText.h"
#include "engine/Random.h"
#include "online/NakamaManager.h"

void ServerAccountData::UpdatePlayerProfile(const std::string& name, int32_t headId, int32_t frameId) {
    const std::string head = std::to_string(headId);
    const std::string frame = std::to_string(frameId);
    if (SendProfile) {
        SendProfile(name, head, frame);
    } else if (auto manager = NakamaManager::Instance()) {
        manager->UpdatePlayerProfile(name, head, frame, nullptr, nullptr);
    }
}

void ServerAccountData::InitFromDefaults() {
    std::string name = "Player";
    for (int i = 0; i < 6; ++i) name += chars[engine::Random::Range(0, 62)];
    userName = name;
    userHeadId = 1;
    userFrameId = 1;
    playDays = 1;
    UpdatePlayerProfile(name, 1, 1);
}

void ServerStageData::InitFromDefaults() {
    level = 1;
    hiddenLevel = 0;
    wave = 0;
    challengeLevel = 1;
    challengeWave = 0;
    passRewardId = 1;
    LevelAttemptCount.clear();
    playedStage.clear();
    stageRewardDoubleCount = 0;
    bossKillDic.clear();
    enemyKillCount = 0;
}

void ServerTalentData::InitFromDefaults() {
    talentLv[TalentType::WallHp] = 0;
    talentLv[TalentType::Atk] = 0;
    talentLv[TalentType::Hp] = 0;
    talentExp = 0;
    talentRewardMaxExp = 0;
    talentStage = 1;
    const ConfigManager* config = ConfigManager::Instance();
    if (config && config->GetManorLevelByExp(0) > 0) {
        talentManorRewardTime = Utils::GetTime();
        talentManorRewardGemTime = Utils::GetTime();
    } else {
        talentManorRewardTime = -1;
        talentManorRewardGemTime = -1;
    }
}

void ServerSettingData::InitFromDefaults() {
    battleTimeScale = 1.0f;
    battleSpeedEndTime = 0;
    battleSpeedRemainCount = 1;
    FacilityUpgradeUseUniShard = false;
    musicOpen = true;
    soundOpen = true;
    vibrateOpen = false;
    equipSort = 0;
}

void ServerLuckyData::InitFromDefaults() {
    luckyCredits = 0;
    luckyStage = 1;
    luckyFreeCount = 0;
    luckyFreeRatio = 0;
    luckyStatus = -1;
    luckyNextUpdateTime = 0;
    luckyTopicIndex = 0;
}

void ServerRewardVideoData::InitFromDefaults() {
    videoExchangePowerRemainCount = 0;
    diamondExchangePowerRemainCount = 0;
    everydayExchangePowerRemainCount = 0;
    storeFacilityVideoCount = 0;
    storeEquipVideoCount = 0;
    storeEquipMainCount = 0;
    viewVideoCount = 0;
    interstitialCount = 0;
    interstitialSkipShowCount = 0;
    diyFacilityRemainCount = 0;
    anyIap = false;
}

SaveMap<PrivilegeCardType, PrivilegeCard> ServerPurchaseData::DefaultCards() {
    SaveMap<PrivilegeCardType, PrivilegeCard> cards;
    cards[PrivilegeCardType::EveryDay] = PrivilegeCard{0, -1, false};
    return cards;
}

void ServerPurchaseData::InitFromDefaults() {
    cards = DefaultCards();
    everydayStoreBuyTime.clear();
    everyWeekStoreBuyState.clear();
    everyMonthStoreBuyState.clear();
    passOpened.clear();
    chapterPack.clear();
    MoneyPackIds.clear();
    gift3D.clear();
    gift3DStatus.clear();
    firstChargeIds.clear();
}

void ServerEquipData::InitFromDefaults() {
    int32_t key = 1;
    if (const ConfigManager* config = ConfigManager::Instance()) {
        for (int templateId : Constants::GameInitEquipList) {
            std::optional<EquipData> item = config->GetEquipByTemplateId(templateId);
            if (!item) continue;  // a template the configuration lacks
            item->id = key;
            equipDatas[key] = *item;
            ++key;
        }
    }
    dressedEquips.clear();
}

void ServerSkinData::InitFromDefaults() {
    for (int32_t id : {1, 100, 101, 201, 301, 701}) skins.push_back(id);
    dressedSkins.clear();
    dressedSkins[SkinPos::Suit] = 1;
    dressedSkins[SkinPos::Head] = 101;
    dressedSkins[SkinPos::Back] = 201;
    dressedSkins[SkinPos::Weapon] = 301;
    dressedSkins[SkinPos::Face] = 701;
}

void ServerCollectsData::InitFromDefaults() {
    collects.clear();
    diyFacilityNew.clear();
}

void ServerFacilityData::InitFromDefaults() { facilityLevel.clear(); }

void ServerPassData::InitFromDefaults() { passStatus.clear(); }

void ServerMoneyData::InitFromDefaults() { moneys.clear(); }

void ServerRelicsData::InitFromDefaults() {
    openBagCardCount = 0;
    bagCardRvCount = 0;
    relicsTalentUnlocked.clear();
    relicsTalentClassLevel.clear();
}

void ServerTutorialData::InitFromDefaults() { tutorial.clear(); }

void ServerDiceData::InitFromDefaults() {
    boardIndex = 0;
    openStatus = -1;
    finishTime = 0;
}

void ServerTrailData::InitFromDefaults() {
    theme = 1;
    playTimes = 3;
    buyTimes = 0;
}

void ServerActivityGiftData::InitFromDefaults() { ActivityGiftData.clear(); }

void ServerExchangeStoreData::InitFromDefaults() { exchangeData.clear(); }

void ServerTaskData::InitFromDefaults() { TaskData.clear(); }
