// The shop side of the player's state that is not a pass: privilege cards, the daily, weekly
// and monthly stores, one-time packs and first-purchase marks, the exchange store's counts,
// the battle speed with its timed trial, the store video counters, the equipment store's
// guaranteed-draw counter and the ad cooldown. State only: callers grant the goods.
#include <algorithm>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "player/UserData.h"

namespace {

bool Holds(const IntList& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// A missing entry and a stored false both count as not bought.
bool Unbought(const IntBoolMap& states, int32_t id) {
    const bool* bought = states.TryGet(id);
    return !bought || !*bought;
}

// A weekly or monthly item bought: marked, announced, saved.
void MarkBought(const std::shared_ptr<ServerPurchaseData>& record, IntBoolMap ServerPurchaseData::*states, int32_t id,
                EventManager* events, Event<> EventManager::*changed) {
    if (!record) return;
    ((*record).*states)[id] = true;
    if (events) (events->*changed).Emit();
    record->Save();
}

}  // namespace

// ---- privilege cards ----------------------------------------------------------------------

bool UserData::CheckCardOpened(PrivilegeCardType type) const { return cards().contains(type); }

// Opens a card or renews it. Limit is in days: 30 gives an end 30 * 86400 = 2592000 seconds from
// now. For a negative Limit the stored end lies in the past, which does no harm because
// CheckCardOpen looks at Limit first.
void UserData::OpenCard(PrivilegeCardType type) {
    auto record = Get<ServerPurchaseData>();
    if (!record) return;
    const ConfigManager* config = Config();
    const auto* row = config ? config->GetVipCard(static_cast<int>(type)) : nullptr;
    const int64_t limit = row ? row->Limit : 0;
    const int64_t end = services_.clock.NowSeconds() + limit * 86400;
    if (PrivilegeCard* card = record->cards.TryGet(type)) {
        // For a card already held, a Limit below 1 leaves the end time alone. The got mark is
        // untouched by a renewal, so renewing does not offer the daily reward a second time.
        if (limit >= 1) card->endTime = static_cast<int32_t>(end);  // renewals count from now
    } else {
        PrivilegeCard fresh;
        fresh.id = static_cast<int32_t>(type);
        fresh.endTime = static_cast<int32_t>(end);
        record->cards[type] = fresh;
    }
    if (auto* events = Events()) events->EmitCardChange();
    record->Save();
}

// True while the daily reward can still be collected. The EveryDay card merely has to be held, its
// end time is not looked at; the other types must also be open.
bool UserData::CheckPrivilegeCardEveryDayReward(PrivilegeCardType type) const {
    const PrivilegeCard* card = cards().TryGet(type);
    if (!card || card->got) return false;
    return type == PrivilegeCardType::EveryDay || CheckCardOpen(type);
}

// Only sets the mark. Whether the reward is due is answered by CheckPrivilegeCardEveryDayReward,
// which has to be asked first.
void UserData::GetPrivilegeCardEveryDayReward(PrivilegeCardType type) {
    auto record = Get<ServerPurchaseData>();
    if (!record) return;
    if (PrivilegeCard* card = record->cards.TryGet(type)) {
        card->got = true;
        record->Save();
    }
}

// ---- periodic stores, packs, first purchases ---------------------------------------------

bool UserData::CheckEverydayStore(int32_t id) const {
    const int32_t* bought = everydayStoreBuyTime().TryGet(id);
    return !bought || *bought <= 0;
}

void UserData::BuyEverydayStore(int32_t id) {
    auto record = Get<ServerPurchaseData>();
    if (!record) return;
    // Stores the time of purchase rather than a flag; any value above 0 reads as bought.
    record->everydayStoreBuyTime[id] = services_.clock.NowSeconds();
    if (auto* events = Events()) events->EmitOnEverydayStoreChanged();
    record->Save();
}

bool UserData::CheckEveryWeekStore(int32_t id) const { return Unbought(everyWeekStoreBuyState(), id); }

void UserData::BuyEveryWeekStore(int32_t id) {
    // The member pointers choose which map is marked and which event fires, so the weekly and the
    // monthly store share one sequence of steps.
    MarkBought(Get<ServerPurchaseData>(), &ServerPurchaseData::everyWeekStoreBuyState, id, Events(),
               &EventManager::OnEveryWeekStoreChanged);
}

bool UserData::CheckEveryMonthStore(int32_t id) const { return Unbought(everyMonthStoreBuyState(), id); }

void UserData::BuyEveryMonthStore(int32_t id) {
    MarkBought(Get<ServerPurchaseData>(), &ServerPurchaseData::everyMonthStoreBuyState, id, Events(),
               &EventManager::OnEveryMonthStoreChanged);
}

bool UserData::CheckChapterPack(int32_t id) const { return Holds(chapterPack(), id); }

// A pack is recorded once. A repeated call returns early, without a save or an event.
void UserData::BuyChapterPack(int32_t id) {
    auto record = Get<ServerPurchaseData>();
    if (!record || Holds(record->chapterPack, id)) return;
    record->chapterPack.push_back(id);
    record->Save();
    if (auto* events = Events()) events->EmitOnChapterPackChanged();
}

bool UserData::CheckMoneyPack(int32_t id) const { return Holds(MoneyPackIds(), id); }

void UserData::BuyMoneyPack(int32_t id) {
    auto record = Get<ServerPurchaseData>();
    if (!record || Holds(record->MoneyPackIds, id)) return;
    record->MoneyPackIds.push_back(id);
    record->Save();
}

bool UserData::CheckFirstChargeIds(int32_t id) const { return Holds(firstChargeIds(), id); }

void UserData::AddFirstChargeId(int32_t id) {
    auto record = Get<ServerPurchaseData>();
    if (!record || Holds(record->firstChargeIds, id)) return;
    record->firstChargeIds.push_back(id);
    record->Save();
}

// Adds one to the item's count. Stock limits are not tested here, and an item without an entry
// starts from 0.
void UserData::BuyExchangeStoreItem(int32_t id) {
    auto record = Get<ServerExchangeStoreData>();
    if (!record) return;
    record->exchangeData[id] = GetExchangeStoreItemBuyCount(id) + 1;
    record->Save();
    if (auto* events = Events()) events->EmitOnExchangeStoreChanged();
}

int32_t UserData::GetExchangeStoreItemBuyCount(int32_t id) const {
    const int32_t* count = ExchangeStoreBuyData().TryGet(id);
    return count ? *count : 0;
}

// ---- battle speed -------------------------------------------------------------------------

void UserData::ChangeBattleTimeScale(float scale) { battleTimeScale(scale); }

// Returns the speed in force and also corrects the stored one, which is why it is not const. A
// speed of 1.5 needs a running trial and 2.0 needs the open month card; without them the setting
// falls back to 1.0 and stays there until it is chosen again.
float UserData::GetBattleTimeScale() {
    auto record = Get<ServerSettingData>();
    if (!record) return 1.0f;
    float& scale = record->battleTimeScale;
    // Exact comparison works because 1.5 and 2.0 have exact float values. The trial still holds in
    // the second it ends, in step with CheckBattleSpeedTrial.
    if (scale == 1.5f && record->battleSpeedEndTime < services_.clock.NowSeconds()) scale = 1.0f;
    if (scale == 2.0f && !CheckCardOpen(PrivilegeCardType::Month)) scale = 1.0f;
    const float inForce = scale;
    record->Save();
    return inForce;
}

void UserData::AddBattleSpeedTrial() {
    auto record = Get<ServerSettingData>();
    if (!record) return;
    // Trials add up. With 300 seconds left the new time is appended to those 300, whereas an
    // expired trial starts from now instead of from its old end.
    const int32_t from = std::max(services_.clock.NowSeconds(), record->battleSpeedEndTime);
    // TrialSpeedUpTime is in minutes, the end time in seconds.
    record->battleSpeedEndTime = from + Constants::TrialSpeedUpTime * 60;
    record->Save();
}

bool UserData::CheckBattleSpeedTrial() const { return battleSpeedEndTime() >= services_.clock.NowSeconds(); }

// ---- store videos, the guaranteed draw, ads -----------------------------------------------

void UserData::AddStoreFacilityVideoCount() {
    auto record = Get<ServerRewardVideoData>();
    if (!record) return;
    ++record->storeFacilityVideoCount;
    if (auto* events = Events()) events->EmitStoreVideoChanged();
    record->Save();
}

void UserData::AddStoreEquipVideoCount() {
    auto record = Get<ServerRewardVideoData>();
    if (!record) return;
    ++record->storeEquipVideoCount;
    if (auto* events = Events()) events->EmitStoreVideoChanged();
    record->Save();
}

// Counts draws towards the guaranteed one; ResetEquipMustCount starts the count over.
void UserData::AddEquipMustCount() { storeEquipMainCount(storeEquipMainCount() + 1); }

void UserData::ResetEquipMustCount() { storeEquipMainCount(0); }

void UserData::ResetInterstitialTime() { LastInterstitialTime = services_.clock.NowSeconds(); }

// The cooldown must be exceeded, not just reached, and is counted from the last
// ResetInterstitialTime.
bool UserData::IsInterstitialTime() const {
    return services_.clock.NowSeconds() - LastInterstitialTime > Constants::InterstitialCoolDown;
}

// Rewarded videos open above RVOpenLevel; at exactly that level they are still closed.
bool UserData::RVOpen() const { return level() > Constants::RVOpenLevel; }
