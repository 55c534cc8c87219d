/*
 * Resolves what the player facade needs from outside and implements the properties that do more,
 * or less, than store and queue. Record access goes through Fetch, which asks the injected service
 * or NakamaManager's store. A typical setter changes the fetched record in place, queues it with
 * SaveRecord, and only then tells the server or the event bus. When a record is missing, getters
 * return 0, false or an empty text and setters do nothing. The current facade is shared by the
 * whole process through one plain pointer.
 */
#include "player/UserData.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UIManager.h"
#include "engine/Log.h"
#include "online/NakamaManager.h"

namespace {
// Not owned: SetCurrent only stores the pointer, and the facade's lifetime stays with whoever
// created it.
UserData* g_current = nullptr;
}  // namespace

UserData::UserData(UserDataServices services) : services_(std::move(services)) {}

UserData::~UserData() {
    // Without this, Current would hand out a dangling pointer. The test matters when several
    // facades exist: destroying one that is not current leaves the current one registered.
    if (g_current == this) g_current = nullptr;
}

UserData* UserData::Current() { return g_current; }
void UserData::SetCurrent(UserData* userData) { g_current = userData; }

const ConfigManager* UserData::Config() const {
    // A service that is set has the last word: if it returns null, the result is null and
    // ConfigManager's instance is not tried. Events follows the same rule.
    return services_.config ? services_.config() : ConfigManager::Instance();
}

EventManager* UserData::Events() const { return services_.events ? services_.events() : EventManager::Instance(); }

const ConfigManager* UserData::CurrentConfig() {
    const UserData* user = Current();
    // A current facade decides alone, even when its service gives no configuration; the instance
    // is used directly only while no facade is current.
    return user ? user->Config() : ConfigManager::Instance();
}

UserData::ScreenOpenerFn UserData::ScreenOpener() const {
    // The result is a copy of the service's function or a lambda without captures, so it needs no
    // live facade. The lambda looks up UIManager when it is called, not here, and does nothing if
    // there is none by then.
    if (services_.openUI) return services_.openUI;
    return [](const std::string& name, ParamArray args) {
        if (auto* ui = UIManager::Instance()) ui->OpenUI(name, std::move(args));
    };
}

void UserData::OpenScreen(const std::string& name, ParamArray args) const { ScreenOpener()(name, std::move(args)); }

EventManager* UserData::CurrentEvents() {
    const UserData* user = Current();
    return user ? user->Events() : EventManager::Instance();
}

// Get casts the result statically to the requested type, so a getData service must return exactly
// the kind asked for; a wrong one is undefined behaviour, not null. SaveRecord fetches a second
// time after a setter has changed the record, so both fetches must yield the same live object, or
// the change is not what gets queued.
std::shared_ptr<ServerBaseData> UserData::Fetch(const RecordType& type) const {
    if (services_.getData) return services_.getData(type);
    auto manager = NakamaManager::Instance();
    if (!manager || !manager->GetDataManager()) {
        engine::Log::Error("UserData: no record store for " + type.name);
        return nullptr;
    }
    // A null here means the store exists but holds no such record; it is logged separately from
    // the missing store above.
    auto data = manager->GetDataManager()->GetData(type.index);
    if (!data) NakamaLog::LogError("Data of type " + type.name + " not installed.");
    return data;
}

bool UserData::FlushPending() const {
    if (services_.flushPending) return services_.flushPending();
    auto manager = NakamaManager::Instance();
    // Reports failure too when there is no store, so false does not always mean that a write was
    // tried.
    if (!manager || !manager->GetDataManager()) return false;
    try {
        manager->GetDataManager()->Dispose();  // the queue to the files, no cloud write
        return true;
    } catch (const std::exception& e) {
        // Turns a standard exception into false, so callers check the result instead of catching.
        engine::Log::Error(std::string("UserData: the records could not be written: ") + e.what());
        return false;
    }
}

// ---- properties with a step after the save ----

int32_t UserData::UserHeadId() const {
    auto r = Get<ServerAccountData>();
    return r ? r->userHeadId : 0;
}
void UserData::UserHeadId(int32_t value) {
    auto r = Get<ServerAccountData>();
    if (!r) return;
    r->userHeadId = value;
    SaveRecord<ServerAccountData>();
    // The server takes the three values together, so the unchanged name and frame are read back
    // from the record and sent along.
    ServerAccountData::UpdatePlayerProfile(UserName(), value, UserFrameId());
}

int32_t UserData::UserFrameId() const {
    auto r = Get<ServerAccountData>();
    return r ? r->userFrameId : 0;
}
void UserData::UserFrameId(int32_t value) {
    auto r = Get<ServerAccountData>();
    if (!r) return;
    r->userFrameId = value;
    SaveRecord<ServerAccountData>();
    ServerAccountData::UpdatePlayerProfile(UserName(), UserHeadId(), value);
}

std::string UserData::UserName() const {
    auto r = Get<ServerAccountData>();
    // A missing record and a name never set both read as an empty string.
    return r && r->userName ? *r->userName : std::string();
}
void UserData::UserName(std::string value) {
    auto r = Get<ServerAccountData>();
    if (!r) return;
    // Copied, not moved, because value is sent to the server two lines below; moving it here could
    // send an empty name.
    r->userName = value;
    SaveRecord<ServerAccountData>();
    ServerAccountData::UpdatePlayerProfile(value, UserHeadId(), UserFrameId());
}

bool UserData::AnnouncementRewardClaimed() const {
    auto r = Get<ServerAccountData>();
    return r && r->announcementRewardClaimed;
}
void UserData::AnnouncementRewardClaimed(bool value) {
    auto r = Get<ServerAccountData>();
    if (!r) return;
    r->announcementRewardClaimed = value;
    SaveRecord<ServerAccountData>();
    // Raised for every assignment, also for false or an unchanged value, so a listener has to read
    // the property and not assume a claim.
    if (auto* events = Events()) events->EmitAnnouncementClaimed();
}

int32_t UserData::EnemyKillCount() const {
    auto r = Get<ServerStageData>();
    return r ? r->enemyKillCount : 0;
}
void UserData::EnemyKillCount(int32_t value) {
    // Kills come often, so this stays a plain memory write; for example, a later assignment to
    // wave saves the count along with it, since both sit in the stage record.
    if (auto r = Get<ServerStageData>()) r->enemyKillCount = value;
}

int32_t UserData::ViewVideoCount() const {
    auto r = Get<ServerRewardVideoData>();
    return r ? r->viewVideoCount : 0;
}
void UserData::ViewVideoCount(int32_t value) {
    auto r = Get<ServerRewardVideoData>();
    if (!r) return;
    r->viewVideoCount = value;
    SaveRecord<ServerRewardVideoData>();
    // Raised after the store, so a listener that reads ViewVideoCount already sees the new number.
    if (auto* events = Events()) events->EmitOnViewVideoComplete();
}

int32_t UserData::TrailTheme() const {
    auto r = Get<ServerTrailData>();
    return r ? r->theme : 0;
}
// Protected in the class, unlike the getter: outside code can read the theme but not set it.
void UserData::TrailTheme(int32_t value) {
    if (auto r = Get<ServerTrailData>()) {
        r->theme = value;
        SaveRecord<ServerTrailData>();
    }
}

// ---- saves ----

void UserData::SaveEquipData() { SaveRecord<ServerEquipData>(); }

// Each call fetches its record anew and skips one that is missing, so one absent record does not
// stop the others from being queued.
void UserData::SaveAll() {
    SaveRecord<ServerCollectsData>();
    SaveRecord<ServerEquipData>();
    SaveRecord<ServerFacilityData>();
    SaveRecord<ServerLuckyData>();
    SaveRecord<ServerMoneyData>();
    SaveRecord<ServerPassData>();
    SaveRecord<ServerPurchaseData>();
    SaveRecord<ServerRelicsData>();
    SaveRecord<ServerRewardVideoData>();
    SaveRecord<ServerSettingData>();
    SaveRecord<ServerSkinData>();
    SaveRecord<ServerStageData>();
    SaveRecord<ServerTalentData>();
    SaveRecord<ServerTutorialData>();
    SaveRecord<ServerAccountData>();
    SaveRecord<ServerExchangeStoreData>();
    SaveRecord<ServerDiceData>();
}

// Built through the property getters, so a missing record shows as zeros and empty collections,
// not as an error. LastInterstitialTime is added by hand because it is a member of the facade and
// belongs to no record.
std::string UserData::GetData() const {
    ServerBaseData::Json out = ServerBaseData::Json::object();
// Uses the property's name as the key and its getter's result as the value: KEEPLINE_VIEW(level)
// becomes out["level"] = level(). A new property appears in the view only when it is added to this
// list.
#define KEEPLINE_VIEW(name) out[#name] = name();
    KEEPLINE_VIEW(UserHeadId) KEEPLINE_VIEW(UserFrameId) KEEPLINE_VIEW(UserName) KEEPLINE_VIEW(PlayDays)
    KEEPLINE_VIEW(AnnouncementRewardClaimed) KEEPLINE_VIEW(AnnouncementShowToday)
    KEEPLINE_VIEW(level) KEEPLINE_VIEW(hiddenLevel) KEEPLINE_VIEW(wave) KEEPLINE_VIEW(challengeLevel)
    KEEPLINE_VIEW(challengeWave) KEEPLINE_VIEW(passRewardId) KEEPLINE_VIEW(LevelAttemptCount)
    KEEPLINE_VIEW(playedStage) KEEPLINE_VIEW(stageRewardDoubleCount) KEEPLINE_VIEW(EnemyKillCount)
    KEEPLINE_VIEW(talentExp) KEEPLINE_VIEW(talentRewardMaxExp) KEEPLINE_VIEW(talentStage)
    KEEPLINE_VIEW(talentManorRewardTime) KEEPLINE_VIEW(talentManorRewardGemTime) KEEPLINE_VIEW(talentLv)
    KEEPLINE_VIEW(battleTimeScale) KEEPLINE_VIEW(battleSpeedEndTime) KEEPLINE_VIEW(battleSpeedRemainCount)
    KEEPLINE_VIEW(FacilityUpgradeUseUniShard) KEEPLINE_VIEW(musicOpen) KEEPLINE_VIEW(soundOpen)
    KEEPLINE_VIEW(vibrateOpen) KEEPLINE_VIEW(equipSort)
    KEEPLINE_VIEW(luckyCredits) KEEPLINE_VIEW(luckyStage) KEEPLINE_VIEW(luckyFreeCount) KEEPLINE_VIEW(luckyFreeRatio)
    KEEPLINE_VIEW(luckyStatus) KEEPLINE_VIEW(luckyNextUpdateTime) KEEPLINE_VIEW(luckyTopicIndex)
    KEEPLINE_VIEW(videoExchangePowerRemainCount) KEEPLINE_VIEW(diamondExchangePowerRemainCount)
    KEEPLINE_VIEW(everydayExchangePowerRemainCount) KEEPLINE_VIEW(storeFacilityVideoCount)
    KEEPLINE_VIEW(storeEquipVideoCount) KEEPLINE_VIEW(storeEquipMainCount) KEEPLINE_VIEW(ViewVideoCount)
    KEEPLINE_VIEW(ViewInterstitialCount) KEEPLINE_VIEW(InterstitialSkipShowCount)
    KEEPLINE_VIEW(diyFacilityRemainCount) KEEPLINE_VIEW(AnyIAP)
    KEEPLINE_VIEW(cards) KEEPLINE_VIEW(everydayStoreBuyTime) KEEPLINE_VIEW(everyWeekStoreBuyState)
    KEEPLINE_VIEW(everyMonthStoreBuyState) KEEPLINE_VIEW(passOpened) KEEPLINE_VIEW(chapterPack)
    KEEPLINE_VIEW(MoneyPackIds) KEEPLINE_VIEW(gift3D) KEEPLINE_VIEW(gift3DStatus) KEEPLINE_VIEW(firstChargeIds)
    KEEPLINE_VIEW(equipDatas) KEEPLINE_VIEW(dressedEquips) KEEPLINE_VIEW(skins) KEEPLINE_VIEW(dressedSkins)
    KEEPLINE_VIEW(collects) KEEPLINE_VIEW(diyFacilityNew) KEEPLINE_VIEW(facilityLevel) KEEPLINE_VIEW(passStatus)
    KEEPLINE_VIEW(moneys) KEEPLINE_VIEW(openBagCardCount) KEEPLINE_VIEW(bagCardRvCount)
    KEEPLINE_VIEW(relicsTalentUnlocked) KEEPLINE_VIEW(relicsTalentClassLevel) KEEPLINE_VIEW(tutorial)
    KEEPLINE_VIEW(DiceBoardIndex) KEEPLINE_VIEW(DiceOpenStatus) KEEPLINE_VIEW(DiceFinishTime)
    KEEPLINE_VIEW(TrailTheme) KEEPLINE_VIEW(TrailRemainPlayTimes) KEEPLINE_VIEW(TrailBuyPlayTimes)
    KEEPLINE_VIEW(ActivityGiftData) KEEPLINE_VIEW(ExchangeStoreBuyData) KEEPLINE_VIEW(TaskData)
#undef KEEPLINE_VIEW
    out["LastInterstitialTime"] = LastInterstitialTime;
    return savejson::Dump(out);
}
