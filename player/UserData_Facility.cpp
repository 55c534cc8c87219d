// Facility levels, the collection of kinds and board levels put on the board with its one-off
// gem rewards, and the choice of facility skins.
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "engine/Log.h"
#include "player/UserData.h"

namespace {
int32_t CollectKey(const QuickType::PropLevel& p) { return p.Id * 1000 + p.Level; }
}  // namespace

int32_t UserData::GetFacilityLevel(int32_t id) const {
    const int32_t* lv = facilityLevel().TryGet(id);
    return lv ? *lv : 1;
}

void UserData::UpgradeFacility(int32_t id) {
    auto record = Get<ServerFacilityData>();
    if (!record) return;
    record->facilityLevel[id] = GetFacilityLevel(id) + 1;
    if (auto* events = Events()) events->EmitFacilityLevelUp(id);
    record->Save();
}

bool UserData::CheckUnlock(const QuickType::PropLevel& propLevel) const {
    return collects().contains(CollectKey(propLevel));
}

bool UserData::CheckGetUnlockReward(const QuickType::PropLevel& propLevel) const {
    const bool* taken = collects().TryGet(CollectKey(propLevel));
    return taken && *taken;
}

void UserData::UnlockProp(const QuickType::PropLevel& propLevel) {
    auto record = Get<ServerCollectsData>();
    if (!record) return;
    if (!record->collects.contains(CollectKey(propLevel))) record->collects[CollectKey(propLevel)] = false;
    record->Save();
}

void UserData::GetUnlockPropReward(const QuickType::PropLevel& propLevel) {
    auto record = Get<ServerCollectsData>();
    if (!record) return;
    bool* taken = record->collects.TryGet(CollectKey(propLevel));
    if (taken && !*taken) {
        *taken = true;
        AddMoney(static_cast<int32_t>(MoneyType::Gem), propLevel.UnlockReward, ItemTransactionPlacement::collect);
        if (auto* events = Events()) events->EmitCollectChanged();
    }
    record->Save();
}

void UserData::MarkDiyFacilityNew(int32_t key) {
    auto record = Get<ServerCollectsData>();
    if (!record) return;
    if (!record->diyFacilityNew.contains(key)) record->diyFacilityNew[key] = false;
    record->Save();
}

int32_t UserData::GetFacilitySelectSkin(int32_t propId) {
    auto record = Get<ServerFacilityData>();
    if (!record) return 0;
    if (const int32_t* using_ = record->skinUsingDic.TryGet(propId)) return *using_;
    const ConfigManager* config = ConfigManager::Instance();
    const int32_t skin = config ? config->GetPropDefaultSkinId(propId) : 0;
    if (skin == 0) {
        engine::Log::Error("facility " + std::to_string(propId) + " has no default skin");
        return 0;
    }
    record->skinUsingDic[propId] = skin;
    if (!record->skinUnlockDic.contains(skin)) record->skinUnlockDic[skin] = true;
    return skin;
}

int32_t UserData::GetFacilitySkinLevel(int32_t skinId) const {
    const int32_t* lv = Get<ServerFacilityData>() ? Get<ServerFacilityData>()->skinLevelDic.TryGet(skinId) : nullptr;
    return lv ? *lv : 0;
}

bool UserData::IsFacilitySkinUnlock(int32_t skinId) const {
    auto record = Get<ServerFacilityData>();
    const bool* unlocked = record ? record->skinUnlockDic.TryGet(skinId) : nullptr;
    return unlocked && *unlocked;
}

void UserData::SetFacilitySelectSkin(int32_t propId, int32_t skinId) {
    if (auto record = Get<ServerFacilityData>()) {
        record->skinUsingDic[propId] = skinId;
        record->Save();
    }
}

void UserData::OnFacilitySkinUnlock(int32_t skinId, int32_t propId) {
    auto record = Get<ServerFacilityData>();
    if (!record) return;
    record->skinUnlockDic[skinId] = true;
    record->skinUsingDic[propId] = skinId;
    record->Save();
    if (auto* events = Events()) events->EmitOnFacilitySkinUnlock();
}
