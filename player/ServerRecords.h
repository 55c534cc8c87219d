// The twenty save records of the player's state. Each is a plain bag of public fields whose
// names are its JSON keys, in order. The member initialisers are the one statement of the
// defaults: what a stored object lacking a member keeps, and where a new player starts.
// InitFromDefaults runs on a record as constructed and sets only what a new player has
// otherwise (a name, starting skins and equipment, vibration off, the manor clock).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Dictionary.h"
#include "online/ServerBaseData.h"
#include "player/PlayerTypes.h"

// The key type must have a savejson::KeyText form, which means int32_t, std::string or an enum
// with EnumNames; any other key fails to compile once the map is serialised. The comma-free names
// below exist for macros as well: SaveMap<int32_t, bool> written straight into KEEPLINE_USER_REF
// would be split into two arguments.
template <class K, class V>
using SaveMap = engine::Dictionary<K, V>;
using IntList = std::vector<int32_t>;
using IntIntMap = SaveMap<int32_t, int32_t>;
using IntBoolMap = SaveMap<int32_t, bool>;
using CardMap = SaveMap<PrivilegeCardType, PrivilegeCard>;
using TalentLevelMap = SaveMap<TalentType, int32_t>;
using EquipMap = SaveMap<int32_t, EquipData>;
using DressedEquipMap = SaveMap<EquipPart, int32_t>;
using DressedSkinMap = SaveMap<SkinPos, int32_t>;
using PassStatusMap = SaveMap<int32_t, IntList>;
using ActivityGiftMap = SaveMap<int32_t, IntIntMap>;
using TaskMap = SaveMap<int32_t, SaveMap<int32_t, TaskStruct>>;

// The player's identity and daily flags. A record as constructed has no name; InitFromDefaults
// makes one and sends it with the default head and frame.
class ServerAccountData : public ServerBaseData {
public:
    // Source of the six random characters that follow "Player" in a new name. InitFromDefaults
    // repeats its length, 62, as a literal.
    static constexpr const char* chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Sends the player profile (name, head id, frame id); unset: through the server manager.
    static inline std::function<void(const std::string&, const std::string&, const std::string&)> SendProfile;

    int32_t userHeadId = 1;
    int32_t userFrameId = 1;
    // Stays empty until a name is given and is then saved as text, otherwise as null.
    // UserData::UserName turns the empty state into an empty string, so callers there cannot tell
    // the two apart.
    std::optional<std::string> userName;
    int32_t playDays = 1;
    std::optional<std::string> lastRefreshTime;
    // Id 1 matches the default userHeadId, so the starting head already counts as viewed. Reading
    // a save clears the map first: a stored {"2":true} leaves only id 2, and id 1 is not added
    // back. The frame map below works the same way.
    SaveMap<int32_t, bool> headRedViewedDic{{1, true}};
    SaveMap<int32_t, bool> frameRedViewedDic{{1, true}};
    bool announcementRewardClaimed = false;
    bool announcementShowToday = false;

    void InitFromDefaults() override;
    // The profile through SendProfile or the server manager; no answer awaited.
    static void UpdatePlayerProfile(const std::string& name, int32_t headId, int32_t frameId);

    // The field names listed here are the JSON keys. Renaming a field therefore loses its stored
    // value: the old key no longer matches and the field keeps its initialiser.
    KEEPLINE_SAVE_RECORD(ServerAccountData, userHeadId, userFrameId, userName, playDays, lastRefreshTime,
                         headRedViewedDic, frameRedViewedDic, announcementRewardClaimed, announcementShowToday)
};

// Progress through the normal and challenge stages. Levels count from 1 and waves from 0, and a
// new player needs no further setup, so InitFromDefaults is not overridden.
class ServerStageData : public ServerBaseData {
public:
    int32_t level = 1;
    int32_t hiddenLevel = 0;
    int32_t wave = 0;
    int32_t challengeLevel = 1;
    int32_t challengeWave = 0;
    int32_t passRewardId = 1;
    SaveMap<int32_t, int32_t> LevelAttemptCount;
    IntList playedStage;
    int32_t stageRewardDoubleCount = 0;
    // The one map here keyed by text; the boss id is written to the JSON unchanged.
    SaveMap<std::string, int32_t> bossKillDic;
    // UserData's setter changes this without queueing the record, so the latest kills exist in
    // memory only until some other stage field, such as wave, is saved.
    int32_t enemyKillCount = 0;

    KEEPLINE_SAVE_RECORD(ServerStageData, level, hiddenLevel, wave, challengeLevel, challengeWave, passRewardId,
                         LevelAttemptCount, playedStage, stageRewardDoubleCount, bossKillDic, enemyKillCount)
};

class ServerTalentData : public ServerBaseData {
public:
    int32_t talentExp = 0;
    int32_t talentRewardMaxExp = 0;
    int32_t talentStage = 1;
    // Both manor clocks hold -1 until they are started. InitFromDefaults starts them at the
    // current time only if experience 0 already gives a manor level; otherwise they keep -1, so
    // code that measures a span must not treat it as a real time.
    int32_t talentManorRewardTime = -1;
    int32_t talentManorRewardGemTime = -1;
    // These three entries are there for a new record only. A stored map replaces them whole, so a
    // type it lacks has no entry afterwards, not a 0.
    SaveMap<TalentType, int32_t> talentLv{{TalentType::WallHp, 0}, {TalentType::Atk, 0}, {TalentType::Hp, 0}};

    void InitFromDefaults() override;

    KEEPLINE_SAVE_RECORD(ServerTalentData, talentExp, talentRewardMaxExp, talentStage, talentManorRewardTime,
                         talentManorRewardGemTime, talentLv)
};

// Two defaults apply to vibration: a stored object lacking vibrateOpen keeps the initialiser,
// true, while a new player gets false from InitFromDefaults. Changing one does not change the
// other.
class ServerSettingData : public ServerBaseData {
public:
    float battleTimeScale = 1.0f;
    int32_t battleSpeedEndTime = 0;
    int32_t battleSpeedRemainCount = 1;
    bool FacilityUpgradeUseUniShard = false;
    bool musicOpen = true;
    bool soundOpen = true;
    bool vibrateOpen = true;  // a new player starts with it off (InitFromDefaults)
    int32_t equipSort = 0;

    void InitFromDefaults() override;

    KEEPLINE_SAVE_RECORD(ServerSettingData, battleTimeScale, battleSpeedEndTime, battleSpeedRemainCount,
                         FacilityUpgradeUseUniShard, musicOpen, soundOpen, vibrateOpen, equipSort)
};

class ServerLuckyData : public ServerBaseData {
public:
    int32_t luckyCredits = 0;
    int32_t luckyStage = 1;
    int32_t luckyFreeCount = 0;
    int32_t luckyFreeRatio = 0;
    // Uses the statuses of UserData::SetLuckySpin, where -1 is never opened and 0 is closed; a
    // default of 0 would make a new player look like one whose event has ended.
    int32_t luckyStatus = -1;
    int32_t luckyNextUpdateTime = 0;
    int32_t luckyTopicIndex = 0;

    KEEPLINE_SAVE_RECORD(ServerLuckyData, luckyCredits, luckyStage, luckyFreeCount, luckyFreeRatio, luckyStatus,
                         luckyNextUpdateTime, luckyTopicIndex)
};

// Counters for videos, ads and exchanges. Nothing here raises the remaining counts for a new
// player, so they start at 0, meaning none left, until other code sets them.
class ServerRewardVideoData : public ServerBaseData {
public:
    int32_t videoExchangePowerRemainCount = 0;
    int32_t diamondExchangePowerRemainCount = 0;
    int32_t everydayExchangePowerRemainCount = 0;
    int32_t storeFacilityVideoCount = 0;
    int32_t storeEquipVideoCount = 0;
    int32_t storeEquipMainCount = 0;
    int32_t viewVideoCount = 0;
    // UserData exposes this as ViewInterstitialCount. The save uses the field name as its key,
    // while UserData::GetData shows the property name, so the two JSON texts differ here.
    int32_t interstitialCount = 0;
    int32_t interstitialSkipShowCount = 0;
    int32_t diyFacilityRemainCount = 0;
    bool anyIap = false;

    KEEPLINE_SAVE_RECORD(ServerRewardVideoData, videoExchangePowerRemainCount, diamondExchangePowerRemainCount,
                         everydayExchangePowerRemainCount, storeFacilityVideoCount, storeEquipVideoCount,
                         storeEquipMainCount, viewVideoCount, interstitialCount, interstitialSkipShowCount,
                         diyFacilityRemainCount, anyIap)
};

class ServerPurchaseData : public ServerBaseData {
public:
    static SaveMap<PrivilegeCardType, PrivilegeCard> DefaultCards();

    // Calls the function for each new record, so the EveryDay card is present from the start. A
    // stored cards object replaces the map whole; if it lacks that card, the card is not put back.
    SaveMap<PrivilegeCardType, PrivilegeCard> cards = DefaultCards();
    SaveMap<int32_t, int32_t> everydayStoreBuyTime;
    SaveMap<int32_t, bool> everyWeekStoreBuyState;
    SaveMap<int32_t, bool> everyMonthStoreBuyState;
    IntList passOpened;
    IntList chapterPack;
    IntList MoneyPackIds;
    SaveMap<int32_t, int32_t> gift3D;
    SaveMap<int32_t, int32_t> gift3DStatus;
    IntList firstChargeIds;

    KEEPLINE_SAVE_RECORD(ServerPurchaseData, cards, everydayStoreBuyTime, everyWeekStoreBuyState,
                         everyMonthStoreBuyState, passOpened, chapterPack, MoneyPackIds, gift3D, gift3DStatus,
                         firstChargeIds)
};

// The owned pieces by id, and the worn ones by part. A new player owns the configured starting
// pieces but wears none of them.
class ServerEquipData : public ServerBaseData {
public:
    // Each key equals the id inside its piece. UserData keeps an index of free ids beside this map
    // and notices outside changes by the piece count, so add and remove through AddNewEquip and
    // RemoveEquip; swapping one id for another directly leaves the count the same.
    SaveMap<int32_t, EquipData> equipDatas;
    SaveMap<EquipPart, int32_t> dressedEquips;

    void InitFromDefaults() override;

    KEEPLINE_SAVE_RECORD(ServerEquipData, equipDatas, dressedEquips)
};

class ServerSkinData : public ServerBaseData {
public:
    // Empty by initialiser: only InitFromDefaults hands out the starting skins, so a stored object
    // without this member reads as owning none.
    IntList skins;
    SaveMap<SkinPos, int32_t> dressedSkins;

    void InitFromDefaults() override;

    KEEPLINE_SAVE_RECORD(ServerSkinData, skins, dressedSkins)
};

class ServerCollectsData : public ServerBaseData {
public:
    SaveMap<int32_t, bool> collects;
    SaveMap<int32_t, bool> diyFacilityNew;

    KEEPLINE_SAVE_RECORD(ServerCollectsData, collects, diyFacilityNew)
};

class ServerFacilityData : public ServerBaseData {
public:
    SaveMap<int32_t, int32_t> facilityLevel;
    // This map and the two after it have no property in UserData and do not appear in GetData's
    // view; only facilityLevel does.
    SaveMap<int32_t, int32_t> skinLevelDic;
    SaveMap<int32_t, int32_t> skinUsingDic;
    SaveMap<int32_t, bool> skinUnlockDic;

    KEEPLINE_SAVE_RECORD(ServerFacilityData, facilityLevel, skinLevelDic, skinUsingDic, skinUnlockDic)
};

class ServerPassData : public ServerBaseData {
public:
    // Each entry is a list under an integer key, so key 3 holding 1 and 2 is saved as "3":[1,2]. A
    // null list reads as an empty one.
    SaveMap<int32_t, IntList> passStatus;

    KEEPLINE_SAVE_RECORD(ServerPassData, passStatus)
};

class ServerMoneyData : public ServerBaseData {
public:
    // No currency has an entry at first, so code that reads the map directly must handle a missing
    // id.
    SaveMap<int32_t, int32_t> moneys;

    KEEPLINE_SAVE_RECORD(ServerMoneyData, moneys)
};

class ServerRelicsData : public ServerBaseData {
public:
    int32_t openBagCardCount = 0;
    int32_t bagCardRvCount = 0;
    IntList relicsTalentUnlocked;
    SaveMap<int32_t, int32_t> relicsTalentClassLevel;

    KEEPLINE_SAVE_RECORD(ServerRelicsData, openBagCardCount, bagCardRvCount, relicsTalentUnlocked,
                         relicsTalentClassLevel)
};

class ServerTutorialData : public ServerBaseData {
public:
    IntList tutorial;

    KEEPLINE_SAVE_RECORD(ServerTutorialData, tutorial)
};

class ServerDiceData : public ServerBaseData {
public:
    int32_t boardIndex = 0;
    // Same statuses as the lucky spin: -1 never opened, 0 closed, 1 open.
    int32_t openStatus = -1;
    int32_t finishTime = 0;

    KEEPLINE_SAVE_RECORD(ServerDiceData, boardIndex, openStatus, finishTime)
};

class ServerTrailData : public ServerBaseData {
public:
    int32_t theme = 1;
    SaveMap<int32_t, int32_t> themeDic;
    // Difficulty first, then reward id: reward 5 of difficulty 2 is saved as {"2":{"5":true}}. A
    // null inner map reads as empty.
    SaveMap<int32_t, SaveMap<int32_t, bool>> diffRewardDic;
    SaveMap<int32_t, int32_t> diffWinDic;
    IntList chooseIdList;
    // Attempts left, exposed as TrailRemainPlayTimes; a new player starts with three.
    int32_t playTimes = 3;
    int32_t buyTimes = 0;

    KEEPLINE_SAVE_RECORD(ServerTrailData, theme, themeDic, diffRewardDic, diffWinDic, chooseIdList, playTimes, buyTimes)
};

class ServerActivityGiftData : public ServerBaseData {
public:
    // Shares its name with the UserData property. SaveAll does not queue this record, so a change
    // to an element needs its own SaveRecord call.
    SaveMap<int32_t, SaveMap<int32_t, int32_t>> ActivityGiftData;

    KEEPLINE_SAVE_RECORD(ServerActivityGiftData, ActivityGiftData)
};

// The map is always there (empty for a new record), so the store rules never meet it missing.
class ServerExchangeStoreData : public ServerBaseData {
public:
    SaveMap<int32_t, int32_t> exchangeData;

    KEEPLINE_SAVE_RECORD(ServerExchangeStoreData, exchangeData)
};

// The map is always there (empty for a new record), so the task rules never meet it missing.
class ServerTaskData : public ServerBaseData {
public:
    // The outer key is the task system and the inner key the task type; one entry per type carries
    // the progress through all its stages.
    SaveMap<int32_t, SaveMap<int32_t, TaskStruct>> TaskData;

    KEEPLINE_SAVE_RECORD(ServerTaskData, TaskData)
};

// Calls f.template operator()<Record>() for each of the twenty kinds in registration order.
template <class F>
void ForEachRecordKind(F&& f) {
    // Nothing ties this list to the classes above: a new record kind compiles without a line here
    // but is never visited. Add it at the end so that the positions of the existing kinds stay as
    // they are. The same f is called each time, so a counter kept in it carries over from kind to
    // kind.
    f.template operator()<ServerCollectsData>();
    f.template operator()<ServerEquipData>();
    f.template operator()<ServerFacilityData>();
    f.template operator()<ServerLuckyData>();
    f.template operator()<ServerMoneyData>();
    f.template operator()<ServerPassData>();
    f.template operator()<ServerPurchaseData>();
    f.template operator()<ServerRelicsData>();
    f.template operator()<ServerRewardVideoData>();
    f.template operator()<ServerSettingData>();
    f.template operator()<ServerSkinData>();
    f.template operator()<ServerStageData>();
    f.template operator()<ServerTalentData>();
    f.template operator()<ServerTutorialData>();
    f.template operator()<ServerAccountData>();
    f.template operator()<ServerExchangeStoreData>();
    f.template operator()<ServerDiceData>();
    f.template operator()<ServerTaskData>();
    f.template operator()<ServerActivityGiftData>();
    f.template operator()<ServerTrailData>();
}
