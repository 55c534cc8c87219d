// The start-of-game pass: moves a legacy save into the records once, fits stage and talent
// progress to the configuration in force, repairs the manor times, opens or closes the
// limited-time events, catches up the starter equipment and runs the daily refresh.
#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/AudioManager.h"
#include "core/GameLanuch.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "player/UserData.h"

// Brings the player's records into a usable state at game start. Migration comes first because the
// later steps read the records it fills. Stage progress is fitted before the level is tested for
// starter equipment and before the daily refresh. Both fitting steps leave progress alone when the
// configuration they measure against is not available.
void UserData::Init() {
    // The callbacks capture nothing and ask Current() at each call, so they follow a change of
    // player; with no current player, all three settings count as on.
    AudioManager::soundOpen = [] { return !Current() || Current()->soundOpen(); };
    AudioManager::musicOpen = [] { return !Current() || Current()->musicOpen(); };
    AudioManager::vibrateOpen = [] { return !Current() || Current()->vibrateOpen(); };

    MigrateLegacySave();
    FitStageProgress();
    FitTalentStage();
    // Must run before the gem time, which copies this value: with both at 0, both end at -1.
    if (talentManorRewardTime() <= 0) talentManorRewardTime(-1);
    if (talentManorRewardGemTime() <= 0) talentManorRewardGemTime(talentManorRewardTime());
    StartLimitedTimeEvents();
    // With EquipUnlockLevel at 5, level 7 is the first to qualify. Marking the tutorial finished
    // keeps a later start from granting the list again.
    if (level() > Constants::EquipUnlockLevel + 1 && !CheckTutorial(static_cast<int32_t>(TutorialType::KingEquip))) {
        FinishTutorial(TutorialType::KingEquip);
        if (const ConfigManager* config = Config()) {
            for (int templateId : Constants::GameInitEquipList)
                if (auto item = config->GetEquipByTemplateId(templateId)) AddNewEquip(*item);
        }
    }
    CalcTime();
    LastInterstitialTime = services_.clock.NowSeconds();
}

void UserData::MigrateLegacySave() {
    const std::string text = engine::PlayerPrefs::GetString(LegacyDataKey);
    if (text.empty()) return;
    std::string error;
    std::optional<OldUserData> old = OldUserData::Parse(text, &error);
    if (!old) {
        // Kept for a later version to read; the rest of the pass runs on the records.
        engine::Log::Warning("UserData: the legacy save is not readable and stays in place: " + error);
        return;
    }
    TranslateOldUserData(*old);
    SaveAll();
    // Not saved to disk here: the failure path calls Save itself, and DeleteData saves the backup
    // together with the removal.
    engine::PlayerPrefs::SetString(LegacyBackupKey, text);
    // The legacy copy goes only once the records are on disk; otherwise a kill right now
    // would lose both. A failed write keeps it, and the next start migrates again.
    if (!FlushPending()) {
        engine::PlayerPrefs::Save();
        engine::Log::Error("UserData: the migrated records were not written; the legacy save is kept");
        return;
    }
    DeleteData();
}

// Overwrites the records without range checks; Init fits level and talent stage afterwards. A
// legacy field without a line here does not reach the records. Nothing is saved here, so both
// callers follow with SaveAll. The last refresh date is not among the fields: CalcTime takes it
// from its own key.
void UserData::TranslateOldUserData(OldUserData& data) {
    level(data.level);
    wave(data.wave);
    challengeLevel(data.challengeLevel);
    challengeWave(data.challengeWave);
    battleTimeScale(data.battleTimeScale);
    passRewardId(data.passRewardId);
    talentExp(data.talentExp);
    talentRewardMaxExp(data.talentRewardMaxExp);
    talentManorRewardTime(data.talentManorRewardTime);
    talentManorRewardGemTime(data.talentManorRewardGemTime);
    talentLv(data.talentLv);
    talentStage(data.talentStage);
    tutorial(data.tutorial);
    playedStage(data.playedStage);
    moneys(data.moneys);
    FacilityUpgradeUseUniShard(data.FacilityUpgradeUseUniShard);
    musicOpen(data.musicOpen);
    soundOpen(data.soundOpen);
    vibrateOpen(data.vibrateOpen);
    collects(data.collects);
    facilityLevel(data.facilityLevel);
    equipSort(data.equipSort);
    dressedEquips(data.dressedEquips);
    equipDatas(data.equipDatas);
    skins(data.skins);
    dressedSkins(data.dressedSkins);
    luckyCredits(data.luckyCredits);
    luckyStage(data.luckyStage);
    luckyFreeCount(data.luckyFreeCount);
    luckyFreeRatio(data.luckyFreeRatio);
    storeFacilityVideoCount(data.storeFacilityVideoCount);
    storeEquipVideoCount(data.storeEquipVideoCount);
    storeEquipMainCount(data.storeEquipMainCount);
    LevelAttemptCount(data.LevelAttemptCount);
    everydayStoreBuyTime(data.everydayStoreBuyTime);
    everyWeekStoreBuyState(data.everyWeekStoreBuyState);
    everyMonthStoreBuyState(data.everyMonthStoreBuyState);
    luckyStatus(data.luckyStatus);
    luckyNextUpdateTime(data.luckyNextUpdateTime);
    luckyTopicIndex(data.luckyTopicIndex);
    battleSpeedEndTime(data.battleSpeedEndTime);
    battleSpeedRemainCount(data.battleSpeedRemainCount);
    passStatus(data.passStatus);
    passOpened(data.passOpened);
    chapterPack(data.chapterPack);
    relicsTalentUnlocked(data.relicsTalentUnlocked);
    relicsTalentClassLevel(data.relicsTalentClassLevel);
    openBagCardCount(data.openBagCardCount);
    MoneyPackIds(data.MoneyPackIds);
    gift3D(data.gift3D);
    gift3DStatus(data.gift3DStatus);
    firstChargeIds(data.firstChargeIds);
    cards(data.cards);
    stageRewardDoubleCount(data.stageRewardDoubleCount);
    videoExchangePowerRemainCount(data.videoExchangePowerRemainCount);
    diamondExchangePowerRemainCount(data.diamondExchangePowerRemainCount);
    everydayExchangePowerRemainCount(data.everydayExchangePowerRemainCount);
    bagCardRvCount(data.bagCardRvCount);
}

// Unlike MigrateLegacySave, this neither flushes nor touches the legacy key.
void UserData::SaveOther(OldUserData& ud) {
    TranslateOldUserData(ud);
    SaveAll();
}

// Removes the legacy text alone; the records and the backup stay.
void UserData::DeleteData() {
    engine::PlayerPrefs::DeleteKey(LegacyDataKey);
    engine::PlayerPrefs::Save();
}

void UserData::FitStageProgress() {
    const auto count = StageCount();
    if (!count) return;
    const int32_t n = *count;
    // With 50 stages, level 51 becomes 50 with hiddenLevel 1, and later starts change nothing
    // while the count stays at 50. Once there are 60, 50 + 1 fits, so the level returns to 51 and
    // hiddenLevel to 0.
    if (level() > n) {
        level(n);
        hiddenLevel(1);
    } else if (level() + hiddenLevel() <= n) {
        level(level() + hiddenLevel());
        hiddenLevel(0);
    }
}

void UserData::FitTalentStage() {
    const ConfigManager* config = Config();
    auto talent = Get<ServerTalentData>();
    if (!config || !talent) return;
    const int32_t m = config->GetManorMaxStage();
    auto maxLevelOf = [&](int32_t stage) {
        const auto* row = config->GetTalentByStageMaxLevel(stage);
        return row ? row->Level : 0;
    };
    if (talentStage() > m) {
        talentStage(m);
        const int32_t top = maxLevelOf(m);
        for (auto& [type, lv] : talentLv()) (void)type, lv = top;
    } else if (talentStage() < m) {
        // Moves up one stage at most per call: with a top of 10, levels 10, 10, 10 raise the stage
        // and restart at 0, while 10, 10, 9 change nothing.
        const int32_t top = maxLevelOf(talentStage());
        bool allTop = true;
        for (const auto& [type, lv] : talentLv()) (void)type, allTop = allTop && lv >= top;
        if (allTop) {
            talentStage(talentStage() + 1);
            for (auto& [type, lv] : talentLv()) (void)type, lv = 0;
        }
    }
}

void UserData::StartLimitedTimeEvents() {
    if (GameLanuch::diceActivityConfig.Open) {
        if (DiceOpenStatus() == -1 && luckyStatus() == 0) {
            LocalDateTime today = services_.clock.Now();
            today.hour = today.minute = today.second = today.millisecond = 0;
            // The end counts from local midnight, not from the moment of opening: with
            // DiceOpenDays at 3, a start at 15:00 leaves 72 - 15 = 57 hours.
            const int64_t zero = services_.clock.ToUnixMilliseconds(today) / 1000;
            SetDiceGame(1, static_cast<int32_t>(zero + Constants::DiceOpenDays * 86400LL));
            SetLuckySpin(0, 0);
        } else {
            CheckLimitedTimeActivity();
        }
    } else {
        // Reads the dice status before the next call resets it; afterwards a running event would
        // look like a closed one.
        if (DiceOpenStatus() == 1) SetLuckySpin(-1, 0);
        SetDiceGame(-1, 0);
        OpenLuckySpin();
        UpdateLuckySpin();
    }
}
