// Passes and funds (bought and claimed rewards) and the three-day gifts: bought once, then one
// day reward per day made available, in order, three in all. State only: callers grant goods.
#include <algorithm>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "player/UserData.h"

using QuickType::Gift3D;

namespace {

constexpr int32_t kGiftDays = 3;

bool Holds(const IntList& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

bool Finished(const UserData& user, const Gift3D* gift) {
    return user.CheckGiftBuy(gift->Id) && user.GetGiftReward(gift->Id) >= kGiftDays;
}

// The gifts shown at a stage level, in sheet order.
std::vector<const Gift3D*> VisibleGifts(const ConfigManager* config, int32_t stage) {
    std::vector<const Gift3D*> gifts = config ? config->GetGift3DList() : std::vector<const Gift3D*>{};
    std::erase_if(gifts, [stage](const Gift3D* g) { return g->Level >= stage; });
    return gifts;
}

}  // namespace

// ---- passes and funds ---------------------------------------------------------------------

bool UserData::CheckPassOpen(int32_t passId) const {
    const ConfigManager* config = Config();
    const QuickType::Pass* pass = config ? config->GetPass(passId) : nullptr;
    // A pass without a row is not taken for free: only a purchase opens it.
    if (pass && pass->ProductId.empty()) return true;
    return Holds(passOpened(), passId);
}

void UserData::OpenPass(int32_t passId) {
    if (CheckPassOpen(passId)) return;
    auto record = Get<ServerPurchaseData>();
    if (!record) return;
    record->passOpened.push_back(passId);
    record->Save();
    if (auto* events = Events()) events->EmitOnLevelPassChanged();
}

bool UserData::CheckPassReward(int32_t passId, int32_t id) const {
    const IntList* claimed = passStatus().TryGet(passId);
    return claimed && Holds(*claimed, id);
}

void UserData::GetPassReward(int32_t passId, int32_t id) {
    auto record = Get<ServerPassData>();
    if (!record) return;
    IntList& claimed = record->passStatus[passId];
    if (!Holds(claimed, id)) claimed.push_back(id);
    record->Save();
    if (auto* events = Events()) events->EmitOnLevelPassChanged();
}

// ---- three-day gifts ----------------------------------------------------------------------

std::vector<const Gift3D*> UserData::GetGift3Ds() const {
    std::vector<const Gift3D*> gifts = VisibleGifts(Config(), level());
    std::stable_sort(gifts.begin(), gifts.end(), [this](const Gift3D* a, const Gift3D* b) {
        const bool fa = Finished(*this, a), fb = Finished(*this, b);
        if (fa != fb) return !fa;
        return a->Level < b->Level;
    });
    return gifts;
}

std::vector<const Gift3D*> UserData::GetUnlockGift3Ds() const {
    std::vector<const Gift3D*> gifts = VisibleGifts(Config(), level());
    std::erase_if(gifts, [this](const Gift3D* g) { return Finished(*this, g); });
    return gifts;
}

bool UserData::CheckGiftBuy(int32_t id) const { return gift3D().contains(id); }

void UserData::BuyGift(int32_t id) {
    auto record = Get<ServerPurchaseData>();
    if (!record || record->gift3D.contains(id)) return;
    record->gift3D[id] = 0;
    record->gift3DStatus[id] = 1;
    record->Save();
    if (auto* events = Events()) events->EmitOnGift3DChanged();
}

int32_t UserData::GetGiftReward(int32_t id) const {
    const int32_t* taken = gift3D().TryGet(id);
    return taken ? *taken : 0;
}

bool UserData::CheckGiftGet(int32_t id, int32_t day) const {
    const int32_t* taken = gift3D().TryGet(id);
    if (!taken) return false;
    const int32_t* available = gift3DStatus().TryGet(id);
    // Only the next day in order: a later day taken first would leave the skipped one lost and
    // the later one open a second time.
    return day == *taken && day < kGiftDays && available && day < *available;
}

bool UserData::CheckGiftGet(int32_t id) const {
    const int32_t* taken = gift3D().TryGet(id);
    return taken && CheckGiftGet(id, *taken);
}

void UserData::AddGiftReward(int32_t id) {
    auto record = Get<ServerPurchaseData>();
    if (!record) return;
    int32_t* taken = record->gift3D.TryGet(id);
    if (!taken) return;
    ++*taken;
    record->Save();
    if (auto* events = Events()) events->EmitOnGift3DChanged();
}
