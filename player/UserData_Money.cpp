// The wallet: every change of a currency or stackable item, its floor at zero and its report
// to the publisher SDK's analytics as one item transaction.
#include <algorithm>
#include <limits>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "engine/Log.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"

// Reads and changes balances in the wallet record, where an id that is not held counts as 0. A
// change passes the configuration check, is clamped and stored, and then feeds the gem spending
// task, analytics, the change event and the save, in that order. Storing comes first so that those
// steps see the new balance.
int32_t UserData::GetMoneyNum(int32_t id) const {
    const auto& wallet = moneys();
    const auto it = wallet.find(id);
    return it == wallet.end() ? 0 : it->second;
}

void UserData::AddMoney(int32_t id, int32_t num, ItemTransactionPlacement placement, bool record) {
    const ConfigManager* config = Config();
    if (!config || !config->GetMoneyConfig(id)) {
        engine::Log::Info("money " + std::to_string(id) + " is null , placement = " +
                          std::string(ItemTransactionPlacementName(placement)));
        return;
    }
    auto money = Get<ServerMoneyData>();
    if (!money) return;
    // In 64 bits and kept within [0, int32 max]: a big gain never wraps to a debt.
    const int64_t held = money->moneys.contains(id) ? money->moneys[id] : 0;
    // Holding 30, a change of -50 leaves 0 and the caller is not told, so a caller that needs full
    // payment has to compare GetMoneyNum first. At the top, 2147483600 + 100 stops at 2147483647.
    const int64_t sum = std::clamp<int64_t>(held + num, 0, std::numeric_limits<int32_t>::max());
    money->moneys[id] = static_cast<int32_t>(sum);
    if (num < 0 && id == static_cast<int32_t>(MoneyType::Gem)) {
        // Widened before negating, because the lowest int32 has no positive counterpart in 32
        // bits.
        const int64_t spent = -static_cast<int64_t>(num);
        DoneTaskType(TaskType::ConsumptionGem,
                     static_cast<int32_t>(std::min<int64_t>(spent, std::numeric_limits<int32_t>::max())));
    }
    if (num != 0 && record) TrackItemTransaction(id, num, placement);
    if (auto* events = Events()) events->EmitMoneyChanged();
    SaveRecord<ServerMoneyData>();
}

void UserData::TrackItemTransaction(int32_t id, int32_t num, ItemTransactionPlacement placement) {
    const auto name = EnumName(static_cast<MoneyType>(id));
    if (!name) return;
    ItemTransactionParameters parameters;
    parameters.item.itemName = std::string(*name);
    parameters.item.itemType = id == static_cast<int32_t>(MoneyType::Gem) ? ItemType::hard_currency : ItemType::soft_currency;
    parameters.nbUnits = static_cast<double>(num < 0 ? -static_cast<int64_t>(num) : static_cast<int64_t>(num));
    parameters.transactionType = num <= 0 ? TransactionType::Out : TransactionType::In;
    parameters.level = std::to_string(level());
    // The balance after the change, since AddMoney stores the sum before it calls this.
    parameters.balance = static_cast<double>(GetMoneyNum(id));
    parameters.placement = std::string(ItemTransactionPlacementName(placement));
    CorvaneBrume::OnItemTransaction(parameters);
}
