// Privilege cards: owning, renewing and the daily reward mark.
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "player/UserData.h"

bool UserData::CheckCardOpened(PrivilegeCardType type) const { return cards().contains(type); }

void UserData::OpenCard(PrivilegeCardType type) {
    auto record = Get<ServerPurchaseData>();
    if (!record) return;
    const ConfigManager* config = ConfigManager::Instance();
    const auto* row = config ? config->GetVipCard(static_cast<int>(type)) : nullptr;
    const int64_t limit = row ? row->Limit : 0;
    const int64_t end = services_.clock.NowSeconds() + limit * 86400;
    if (PrivilegeCard* card = record->cards.TryGet(type)) {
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

bool UserData::CheckPrivilegeCardEveryDayReward(PrivilegeCardType type) const {
    const PrivilegeCard* card = cards().TryGet(type);
    if (!card || card->got) return false;
    return type == PrivilegeCardType::EveryDay || CheckCardOpen(type);
}

void UserData::GetPrivilegeCardEveryDayReward(PrivilegeCardType type) {
    auto record = Get<ServerPurchaseData>();
    if (!record) return;
    if (PrivilegeCard* card = record->cards.TryGet(type)) {
        card->got = true;
        record->Save();
    }
}
