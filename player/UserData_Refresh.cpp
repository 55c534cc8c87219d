// The daily refresh: once per local calendar day the daily allowances come back, the weekly
// and monthly store states clear when the week or month changed, and the trail theme turns.
// Also the resets of one task system, activity-gift system or fund, and the countdown text to
// the next refresh.
#include <algorithm>
#include <cstdio>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "player/UserData.h"

// Compares the stored date of the last refresh with the local date and, when a new day has begun,
// resets the daily state across the purchase, activity gift and trail records. CalcTime decides
// whether a refresh is due and how many days have passed; ExecuteRefresh applies it and saves. The
// single-system resets further down stand apart from that path, as does the countdown, which is
// worked out from the clock alone.
void UserData::CalcTime() {
    auto account = Get<ServerAccountData>();
    if (!account) return;
    const int64_t nowMs = services_.clock.NowMilliseconds();
    const LocalDateTime now = services_.clock.ToLocal(nowMs);
    // A date under the old key replaces the one in the record, once, because the key is then
    // deleted.
    if (engine::PlayerPrefs::HasKey(LAST_REFRESH_KEY)) {
        account->lastRefreshTime = engine::PlayerPrefs::GetString(LAST_REFRESH_KEY);
        engine::PlayerPrefs::DeleteKey(LAST_REFRESH_KEY);
    }
    std::optional<int64_t> lastMs;
    if (account->lastRefreshTime) {
        lastMs = services_.clock.ParseRoundTrip(*account->lastRefreshTime);
        // A damaged date counts as no refresh yet, so the day's allowances are not withheld.
        if (!lastMs) engine::Log::Warning("UserData: unreadable lastRefreshTime \"" + *account->lastRefreshTime + "\"");
    }
    if (lastMs) {
        const LocalDateTime last = services_.clock.ToLocal(*lastMs);
        const int days = PlayerClock::DaysBetween(last, now);
        // Zero means the same day, and a negative count means the clock was set back; both leave
        // the allowances and the stored date unchanged.
        if (days <= 0) return;
        ExecuteRefresh(days, Utils::IsAtSameWeek(now, last), Utils::IsAtSameMonth(now, last));
        // Counts days with a refresh, not days elapsed: returning after five days adds 1.
        PlayDays(PlayDays() + 1);
        // ExecuteRefresh has already called SaveAll by now, so the new date needs the save of its
        // own that follows.
        if (auto again = Get<ServerAccountData>()) again->lastRefreshTime = services_.clock.ToRoundTrip(nowMs);
        SaveRecord<ServerAccountData>();
    } else {
        // Set before the refresh, so the SaveAll inside it also stores the date. The two true
        // flags leave weekly and monthly purchases as they are.
        account->lastRefreshTime = services_.clock.ToRoundTrip(nowMs);
        ExecuteRefresh(1, true, true);
    }
}

void UserData::ExecuteRefresh(int intervalDays, bool isAtSameWeek, bool isAtSameMonth) {
    // The login task goes to the current player if there is one; the resets below apply to this
    // object.
    UserData* facade = Current() ? Current() : this;
    facade->DoneTaskType(TaskType::Login, 1);

    stageRewardDoubleCount(Constants::StageRewardDoubleCount);
    videoExchangePowerRemainCount(Constants::VideoRecoverPowerCountEveryDay);
    diyFacilityRemainCount(Constants::BattleDiyFacilityFreeCount);
    diamondExchangePowerRemainCount(Constants::DiamondExchangePowerCountEveryDay);
    everydayExchangePowerRemainCount(1);
    bagCardRvCount(Constants::BagCardEverydayRVCount);
    storeFacilityVideoCount(0);
    storeEquipVideoCount(0);
    battleSpeedRemainCount(Constants::BattleSpeedEveryDayVideoCount);
    InterstitialSkipShowCount(0);

    if (auto purchase = Get<ServerPurchaseData>()) {
        // A bought gift missing from the status map starts counting from nothing.
        for (const auto& [giftId, claimed] : purchase->gift3D) {
            (void)claimed;
            // The status is the number of days made available, and CheckGiftGet compares the next
            // day against it. BuyGift sets it to 1, so day 0 can be taken at once; a return three
            // days later makes it 4, which opens days 1 and 2 as well, still in order.
            purchase->gift3DStatus[giftId] += intervalDays;
        }
        for (auto& [type, card] : purchase->cards) {
            (void)type;
            card.got = false;
        }
        for (auto& [id, time] : purchase->everydayStoreBuyTime) {
            (void)id;
            time = 0;
        }
    }
    ResetEverydayActivityGiftData();
    if (auto purchase = Get<ServerPurchaseData>()) {
        if (!isAtSameWeek)
            for (auto& [id, bought] : purchase->everyWeekStoreBuyState) (void)id, bought = false;
        if (!isAtSameMonth)
            for (auto& [id, bought] : purchase->everyMonthStoreBuyState) (void)id, bought = false;
    }
    ExecuteRefreshTrail(intervalDays);
    InterstitialSkipShowCount(0);
    AnnouncementShowToday(false);
    SaveAll();
}

void UserData::ExecuteRefreshTrail(int intervalDays) {
    if (!GameLanuch::trailChallengeConfig.Open || level() <= 3) return;
    auto trail = Get<ServerTrailData>();
    if (!trail) return;
    int32_t theme = TrailTheme() + intervalDays % 4;
    if (theme > 4) theme = 1;
    TrailTheme(theme);
    TrailRemainPlayTimes(3);
    TrailBuyPlayTimes(0);
    // Cleared at each trail refresh, even after a gap of four days, when 4 % 4 = 0 leaves the
    // theme as it was.
    trail->diffRewardDic.clear();
    trail->diffWinDic.clear();
    trail->chooseIdList.clear();
    SaveRecord<ServerTrailData>();
}

void UserData::ResetEverydayActivityGiftData() {
    auto gifts = Get<ServerActivityGiftData>();
    if (!gifts) return;
    if (const ConfigManager* config = Config()) {
        const std::vector<int> ids = config->GetEverydayResetActivityGiftIds();
        for (auto& [system, bought] : gifts->ActivityGiftData) {
            (void)system;
            for (int id : ids)
                if (int32_t* count = bought.TryGet(id)) *count = 0;
        }
    }
    SaveRecord<ServerActivityGiftData>();
}

void UserData::ResetTask(int sys) {
    auto tasks = Get<ServerTaskData>();
    if (!tasks) return;
    if (auto* system = tasks->TaskData.TryGet(sys)) system->clear();
    SaveRecord<ServerTaskData>();
}

// Clears every count of the system, not just the ids that reset daily, and announces the change
// after saving.
void UserData::ResetActivityGiftData(int sys) {
    auto gifts = Get<ServerActivityGiftData>();
    if (!gifts) return;
    if (auto* system = gifts->ActivityGiftData.TryGet(sys)) system->clear();
    SaveRecord<ServerActivityGiftData>();
    if (auto* events = Events()) events->EmitOnActivityGiftDataChanged();
}

// Claims and purchase go together: with the claims left behind, a pass bought again would show its
// rewards as already taken. A pass whose row has an empty ProductId still counts as open
// afterwards.
void UserData::ResetFundData(int passId) {
    if (auto pass = Get<ServerPassData>()) pass->passStatus.erase(passId);
    if (auto purchase = Get<ServerPurchaseData>()) {
        auto& opened = purchase->passOpened;
        if (auto it = std::find(opened.begin(), opened.end(), passId); it != opened.end()) opened.erase(it);
    }
    SaveRecord<ServerPurchaseData>();
    SaveRecord<ServerPassData>();
}

LocalDateTime UserData::CalculateNextRefreshTime() const {
    const LocalDateTime now = services_.clock.Now();
    // Noon of today plus a day lands on tomorrow's date whatever the zone's shifts.
    LocalDateTime noon = now;
    noon.hour = 12, noon.minute = 0, noon.second = 0, noon.millisecond = 0;
    // On a 25-hour day, 24 hours added to 00:10 would give 23:10 on the same date; from noon the
    // result is 11:00 tomorrow, and the time is then cut to midnight.
    LocalDateTime tomorrow = services_.clock.ToLocal(services_.clock.ToUnixMilliseconds(noon) + 86'400'000);
    tomorrow.hour = tomorrow.minute = tomorrow.second = tomorrow.millisecond = 0;
    return tomorrow;
}

std::string UserData::GetRemainingTimeFormatted() const {
    const int64_t next = services_.clock.ToUnixMilliseconds(CalculateNextRefreshTime());
    const int64_t span = std::max<int64_t>(0, next - services_.clock.NowMilliseconds());
    const int64_t totalSeconds = span / 1000;
    char buf[48];
    // A span of 3725900 ms gives 3725 seconds and prints 01:02:05. Hours are not wrapped at 24, so
    // a 25-hour day can start with 24.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(totalSeconds / 3600),
                  static_cast<long long>(totalSeconds / 60 % 60), static_cast<long long>(totalSeconds % 60));
    return buf;
}
