/*
 * Sends a completed or restored purchase down a fixed chain of sheet lookups, where the first
 * sheet that holds the product id settles it: its branch updates the player, reports on screen and
 * returns. The branches share a Screens value, which decides who opens and closes screens, and
 * mostly build one reward list for both the grant and the display. Branches for consumables ask
 * RestoredConsumable before anything is granted. Every path through a completion closes the
 * waiting screen, whatever the outcome. The object listens to the SDK from OnEnable until
 * OnDestroy.
 */
#include "sdk/PurchaseDelegate.h"

#include <type_traits>

#include "config/ConfigManager.h"
#include "core/GameLanuch.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/Log.h"
#include "player/UserData.h"

namespace {

constexpr const char* kWaiting = "UIWaiting";

// One delivery's screens: opened as the player's data opens its own (the screen manager unless
// its services say otherwise), closed through the delegate's hook (else the screen manager's).
struct Screens {
    UserData* user = nullptr;
    // Held by reference, so a Screens value must not outlive the delegate whose hook it uses; the
    // callbacks below create it as a local only.
    const std::function<void(const std::string&)>& close;

    // The parameters are moved into whichever opener is chosen. With neither a player service nor
    // a screen manager, nothing opens and no error is raised.
    void Open(const std::string& name, ParamArray param) const {
        if (user && user->Services().openUI)
            user->Services().openUI(name, std::move(param));
        else if (auto* ui = UIManager::Instance())
            ui->OpenUI(name, std::move(param));
    }
    void Close(const std::string& name) const {
        if (close)
            close(name);
        else if (auto* ui = UIManager::Instance())
            ui->CloseUI(name);
    }
    void Tip(const std::string& text) const { Open("UITip", {text}); }
    void Reward(const std::string& titleKey, std::vector<RewardData> list) const {
        Open("UICommonReward", {Utils::GetLanguage(titleKey), std::move(list)});
    }
};

// Pairs the i-th id with the i-th count, for every id.
std::vector<RewardData> Pairs(const QuickType::List<int32_t>& ids, const QuickType::List<int32_t>& nums) {
    // A missing count becomes 0, so ids 1 and 2 with the single count 10 give (1, 10) and (2, 0).
    // Extra counts are ignored.
    std::vector<RewardData> out;
    for (std::size_t i = 0; i < ids.size(); ++i)
        out.emplace_back(ids.items()[i], i < nums.size() ? nums.items()[i] : 0);
    return out;
}

void AddAll(UserData& user, const std::vector<RewardData>& list, ItemTransactionPlacement placement) {
    for (const RewardData& r : list) user.AddMoney(r.id, r.num, placement, true);
}

// A consumable came back from a restore: it was used up when it was bought.
bool RestoredConsumable(const Screens& ui, const ProductReceivedInfo& info) {
    // False means an ordinary purchase, and the caller goes on to deliver it. True means the
    // replay is fully dealt with, tip shown and waiting screen closed, so the caller must return
    // without granting.
    if (!info.IsRestorationPurchase) return false;
    engine::Log::Warning("PurchaseDelegate: " + info.ProductId + " is used up on delivery and is not restored");
    ui.Tip(Utils::GetLanguage("PurchaseRestoreConsumable"));
    ui.Close(kWaiting);
    return true;
}

// Works on sheets that hold row pointers and returns the first match, or null. An empty id never
// matches; otherwise it would pick a row that has no product id.
template <class Rows>
auto Find(const Rows& rows, const std::string& id) -> std::remove_cvref_t<decltype(rows.front())> {
    for (const auto* row : rows)
        if (row && !id.empty() && row->ProductId.str() == id) return row;
    return nullptr;
}

// The periodic stores deliver alike: the rows' rewards, the buy mark, the reward screen.
template <class Row>
bool DeliverPeriodic(const Screens& ui, UserData& user, const Row* row, const ProductReceivedInfo& info,
                     ItemTransactionPlacement placement, void (UserData::*buy)(int32_t)) {
    if (RestoredConsumable(ui, info)) return true;
    // Built once and used for both the grant and the reward screen, so the player sees exactly the
    // list that was passed to AddMoney.
    const auto list = Pairs(row->Ids, row->Nums);
    AddAll(user, list, placement);
    (user.*buy)(row->Id);
    ui.Reward("UICommonReward1", list);
    ui.Close(kWaiting);
    return true;
}

}  // namespace

// The SDK is given this object's address, so the registration has to be undone in OnDestroy before
// the object goes away.
void PurchaseDelegate::OnEnable() { CorvaneBrume::RegisterIAPListener(this); }

void PurchaseDelegate::OnDestroy() { CorvaneBrume::UnregisterIAPListener(this); }

bool PurchaseDelegate::OnPurchaseComplete(const ProductReceivedInfo& info) {
    UserData* user = UserData::Current();
    const Screens ui{user, closeUI};
    const ConfigManager* config = UserData::CurrentConfig();
    // Nothing can be delivered without both the player and the sheets, so the purchase is reported
    // as undelivered and no mark is set.
    if (!user || !config) {
        engine::Log::Error("PurchaseDelegate: " + info.ProductId + " completed before the player's data exists");
        ui.Close(kWaiting);
        return false;
    }
    // Every completed purchase ends the triggered interstitials, known or not.
    user->AnyIAP(true);
    const std::string& id = info.ProductId;
    const bool restored = info.IsRestorationPurchase;

    if (const auto* row = Find(config->GetRechargeList(), id)) {
        if (RestoredConsumable(ui, info)) return true;
        RewardData entry(row->MoneyID, row->MoneyNum);
        // The first-charge check has to come before AddFirstChargeId records this row, or the
        // bonus would not be given. With MoneyNum 100 and Bonus 50, a first charge pays 150 while
        // the switch is open; a later one pays 100.
        if (!user->CheckFirstChargeIds(row->Id) && GameLanuch::fcabConfig.Open) entry.num += row->Bonus;
        user->AddFirstChargeId(row->Id);
        user->AddMoney(entry.id, entry.num, ItemTransactionPlacement::recharge, true);
        ui.Close(kWaiting);
        ui.Reward("UICommonReward1", {entry});
        return true;
    }
    if (const auto* row = Find(config->GetVipCards(), id)) {
        // A card with a duration is bought again to renew it, so a restore does not extend it.
        if (row->Limit > 0 && RestoredConsumable(ui, info)) return true;
        // A restored permanent card gets only a tip here, not its opening rewards again.
        // LiteralSpeedUp is the exception: its restore takes the reward branch like a new
        // purchase.
        if (restored && id != LiteralSpeedUp) {
            ui.Tip(Utils::FormatLanguage("UITipScript1", Utils::GetLanguage(row->Name.str())));
        } else {
            std::vector<RewardData> list;
            for (const ItemData& item : config->GetVipCardOpenReward(row->Id)) {
                user->AddMoney(item.id, item.num, ItemTransactionPlacement::recharge, true);
                list.emplace_back(item.id, item.num);
            }
            // Only adds the skins to the displayed list, one of each. They are handed over in the
            // loop below, which also runs on a restore; a skin without a configuration row is not
            // displayed but is still passed to AddSkin.
            for (int32_t skin : row->Skins)
                if (const auto* s = config->GetSkin(skin)) list.emplace_back(s->MoneyId, 1);
            ui.Reward("UITipScript28", list);
        }
        for (int32_t skin : row->Skins) {
            user->AddSkin(skin);
            user->DressedSkin(skin, false);
        }
        user->OpenCard(static_cast<PrivilegeCardType>(row->Id));
        ui.Close(kWaiting);
        return true;
    }
    if (const auto* row = Find(config->GetEverydayStore(), id))
        return DeliverPeriodic(ui, *user, row, info, ItemTransactionPlacement::everyday_store,
                               &UserData::BuyEverydayStore);
    if (const auto* row = Find(config->GetEveryWeekStore(), id))
        return DeliverPeriodic(ui, *user, row, info, ItemTransactionPlacement::every_week_store,
                               &UserData::BuyEveryWeekStore);
    if (const auto* row = Find(config->GetEveryMonthStore(), id))
        return DeliverPeriodic(ui, *user, row, info, ItemTransactionPlacement::every_month_store,
                               &UserData::BuyEveryMonthStore);
    if (const auto* row = Find(config->GetPasses(), id)) {
        ui.Tip(Utils::GetLanguage(restored ? "UITipScript25" : "UITipScript28"));
        // A restore opens the pass just as a purchase does; only the tip differs.
        user->OpenPass(row->Id);
        ui.Close("UIPassBuy");
        ui.Close(kWaiting);
        return true;
    }
    if (const auto* row = Find(config->GetChapterPack(), id)) {
        const std::string name = Utils::FormatLanguage(row->Name.str(), row->ChapterId);
        // Ownership has to be read before BuyChapterPack marks the pack, since the grant below
        // depends on it.
        const bool owned = user->CheckChapterPack(row->Id);
        const auto list = Pairs(row->MoneyIds, row->MoneyNums);
        if (restored)
            ui.Tip(Utils::FormatLanguage("UITipScript1", name));
        else if (owned)
            ui.Tip(Utils::FormatLanguage("PurchaseAlreadyOwned", name));
        else
            ui.Reward("UICommonReward1", list);
        // The grant follows ownership, not the restore flag. Restoring a pack this player's data
        // does not hold adds its goods but shows the tip instead of the reward screen; a pack
        // already held adds nothing.
        if (!owned) AddAll(*user, list, ItemTransactionPlacement::chapter_pack);
        user->BuyChapterPack(row->Id);
        ui.Close(kWaiting);
        return true;
    }
    if (const auto* row = Find(config->GetMoneyPackList(), id)) {
        if (row->Repeate == 1 && RestoredConsumable(ui, info)) return true;
        const std::string name = Utils::FormatLanguage(row->Name.str(), row->Args.str());
        // A repeatable pack grants each time, a one-time pack only while it is not yet owned.
        // Restores of repeatable packs have already returned above, so a restore that gets here
        // concerns a one-time pack. As with chapter packs, this is read before the purchase is
        // marked.
        const bool grants = !user->CheckMoneyPack(row->Id) || row->Repeate == 1;
        const auto list = Pairs(row->MoneyIds, row->MoneyNums);
        if (restored)
            ui.Tip(Utils::FormatLanguage("UITipScript1", name));
        else if (!grants)
            ui.Tip(Utils::FormatLanguage("PurchaseAlreadyOwned", name));
        else
            ui.Reward("UICommonReward1", list);
        if (grants) AddAll(*user, list, ItemTransactionPlacement::money_pack);
        user->BuyMoneyPack(row->Id);
        ui.Close(kWaiting);
        ui.Close("UIEquipDetail");
        ui.Close("UICommonItemAcquisition");
        return true;
    }
    if (const auto* row = Find(config->GetGift3DList(), id)) {
        ui.Tip(Utils::FormatLanguage(restored ? "UITipScript1" : "UITipScript2",
                                     Utils::FormatLanguage(row->Name.str(), row->Args.str())));
        user->BuyGift(row->Id);
        ui.Close(kWaiting);
        return true;
    }
    if (const auto* row = Find(config->GetActivityGifts(), id)) {
        if (RestoredConsumable(ui, info)) return true;
        ui.Tip(Utils::FormatLanguage("UITipScript2", Utils::FormatLanguage(row->Name.str(), row->Serial.str())));
        // BuyActivityGift adds the money and opens the reward screen itself, so granting here as
        // well would pay the gift twice.
        user->BuyActivityGift(row->Id);
        ui.Close(kWaiting);
        return true;
    }
    // This sheet comes as a pointer that may be null and holds rows by value, which Find does not
    // accept, so the search and its empty-id check are written out.
    if (const auto* skins = config->GetPropSkins())
        for (const auto& row : *skins)
            if (!id.empty() && row.ProductId.str() == id) {
                ui.Tip(Utils::GetLanguage("UITipScript28"));
                user->OnFacilitySkinUnlock(row.SkinId, row.PropId);
                ui.Close(kWaiting);
                return true;
            }
    // Paid for, but no sheet sells it: the waiting screen must not stay up (its time-out would
    // otherwise be the player's only way on).
    engine::Log::Error("PurchaseDelegate: no sheet sells the product " + id + "; nothing delivered");
    ui.Tip(Utils::GetLanguage("PurchaseUnknown"));
    ui.Close(kWaiting);
    return false;
}

// Closes the waiting screen and logs the reason, but shows the player no tip and leaves the
// player's data alone.
void PurchaseDelegate::OnPurchaseFailure(int reason, const ProductReceivedInfo& info, const std::string& description) {
    const Screens ui{UserData::Current(), closeUI};
    engine::Log::Info("PurchaseDelegate: " + info.ProductId + " failed (" + std::to_string(reason) +
                      "): " + description);
    ui.Close(kWaiting);
}

void PurchaseDelegate::OnPurchaseDeferred(const ProductReceivedInfo& info) {
    const Screens ui{UserData::Current(), closeUI};
    engine::Log::Info("PurchaseDelegate: " + info.ProductId + " is waiting for approval");
    // The store completes it later; until then the player may go on playing.
    ui.Tip(Utils::GetLanguage("PurchaseDeferred"));
    ui.Close(kWaiting);
}

void PurchaseDelegate::OnInitializeSuccess() { engine::Log::Info("PurchaseDelegate: store ready"); }

void PurchaseDelegate::OnInitializeFailure(int reason) {
    engine::Log::Info("PurchaseDelegate: store not ready (" + std::to_string(reason) + ")");
}

void PurchaseDelegate::OnIAPProductsListChanged(const std::vector<std::string>& productIds) {
    engine::Log::Info("PurchaseDelegate: " + std::to_string(productIds.size()) + " products on sale");
}
