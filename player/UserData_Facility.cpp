// Facility levels and upgrades, the collection of kinds and board levels put on the board with
// its one-off gem rewards, facility skins (choice, unlock, levels, badges, rows in force) and
// the card sums of the facility upgrades and relic talents.
//
// Design note: the badges run on every money and equipment event, so the configuration reads
// go through indexes and the card rows collected from the facility levels and the relic talents
// are kept until the document or the state they follow changes (compared by value, as the
// record store may hand out a new record at any time).
#include <algorithm>
#include <string>
#include <unordered_map>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/Log.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"

using QuickType::Choose;
using QuickType::Prop;
using QuickType::PropLevel;
using QuickType::PropSkin;
using QuickType::PropSkinLevel;
using QuickType::PropUpgrades;

namespace {

// Reads and changes the records of facility levels, collected props and facility skins, and prices
// each step from the configuration. A collected prop is stored under one number, kind times 1000
// plus level, so kind 3 level 12 is 3012, which stays unique while levels are below 1000. A
// purchase checks the price, takes the money and only then raises the level or unlocks the skin.
// The card sums gather their rows into a cache that is compared with the current state on each
// request and refilled when it differs.
int32_t CollectKey(const PropLevel& p) { return p.Id * 1000 + p.Level; }

// A kind is unlocked once its level-1 prop was put on the board.
bool KindUnlocked(const ConfigManager& config, const IntBoolMap& collects, int32_t id) {
    const auto* levels = config.PropLevels().TryGet(id);
    // Only the presence of the key counts, since its value tells whether the reward was taken. The
    // empty check must come before front(), which has no meaning on an empty list.
    return levels && !levels->empty() && collects.contains(CollectKey(*levels->front()));
}

// Compared with Prop::Type in FacilitySkinCanUpgrade, so skins of other types raise no badge
// there.
constexpr int32_t kBarracks = 1;

// Card rows gathered from one state under one document, with the sums asked of them.
struct CardRows {
    // Compared together with the serial, because one manager can come to serve another document
    // while its address stays the same.
    const ConfigManager* config = nullptr;
    uint64_t document = 0;
    // Pairs of facility id and level, or of talent id and 0. The comparison is by position, so a
    // changed order also counts as a change.
    std::vector<std::pair<int32_t, int32_t>> state;
    // Points to rows of the configuration document, so Follow must run before each use to drop
    // rows of an earlier one.
    std::vector<const Choose*> chooses;
    std::unordered_map<std::string, float> byKey;
    std::unordered_map<int32_t, float> bySkill;

    // True when the rows must be gathered again from `from` (the caller does it).
    bool Follow(const ConfigManager* from, std::vector<std::pair<int32_t, int32_t>> now) {
        // With no configuration the serial counts as 0, so a null manager can be followed like any
        // other.
        const uint64_t doc = from ? from->DocumentSerial() : 0;
        if (from == config && doc == document && now == state) return false;
        config = from;
        document = doc;
        state = std::move(now);
        chooses.clear();
        byKey.clear();
        bySkill.clear();
        // Everything is empty at this point. A caller that ignores the true would get 0 for each
        // sum until the state changes again.
        return true;
    }
    float Sum(const std::string& key) {
        // This also protects the call below from a null configuration: without one no rows are
        // gathered, so the list is empty and the method ends here.
        if (chooses.empty()) return 0.0f;
        // The sum is worked out only when the key is new. A result of 0 is remembered too, so a
        // key that no card carries costs one search and not one per call.
        auto [it, fresh] = byKey.try_emplace(key, 0.0f);
        if (fresh) it->second = config->FilterAttributeByChooses(chooses, key);
        return it->second;
    }
    float SkillSum(int32_t skillId) {
        if (chooses.empty()) return 0.0f;
        // Skills have their own table, because they are filtered by id and not by key.
        auto [it, fresh] = bySkill.try_emplace(skillId, 0.0f);
        if (fresh) it->second = config->FilterSkillAttributeByChooses(chooses, skillId);
        return it->second;
    }
};

}  // namespace

// Two separate sets of rows, so unlocking a relic talent does not throw away the sums of the
// upgrades, and the other way round.
struct UserData::FacilityCaches {
    CardRows upgrades;
    CardRows relics;
};

namespace {

// Every kind of the upgrade sheet counts its rows up to its level, upgraded or not.
CardRows& UpgradeRows(const UserData& user, CardRows& rows) {
    const ConfigManager* config = user.Config();
    std::vector<std::pair<int32_t, int32_t>> state(user.facilityLevel().begin(), user.facilityLevel().end());
    // Follow has to run first even without a configuration, because it clears the old rows; the
    // second test then leaves them empty.
    if (!rows.Follow(config, std::move(state)) || !config) return rows;
    for (const auto& [id, sheet] : config->PropUpgreads()) {
        // A kind without a stored level counts as level 1, so its level-1 cards are in force from
        // the start. At level 3 the cards of levels 1, 2 and 3 all add up.
        const int32_t level = user.GetFacilityLevel(id);
        for (const PropUpgrades* row : sheet)
            if (row->Level <= level && row->ChooseId > 0)
                if (const Choose* card = config->GetChoose(row->ChooseId)) rows.chooses.push_back(card);
    }
    return rows;
}

CardRows& RelicRows(const UserData& user, CardRows& rows) {
    std::vector<std::pair<int32_t, int32_t>> state;
    const ConfigManager* config = user.Config();
    // The talents have no level here, so the second number is a constant 0 that fills the pair.
    for (int32_t id : user.relicsTalentUnlocked()) state.emplace_back(id, 0);
    if (!rows.Follow(config, std::move(state)) || !config) return rows;
    for (const QuickType::RelicsTalent* talent : config->GetRelicsTalentList())
        if (user.CheckRelicsTalent(talent->Id))
            if (const Choose* card = config->GetChoose(talent->ChooseId)) rows.chooses.push_back(card);
    return rows;
}

}  // namespace

UserData::FacilityCaches& UserData::Caches() const {
    // Created on first use, so a player whose card sums are never asked for holds no cache.
    if (!facilityCaches_) facilityCaches_ = std::make_shared<FacilityCaches>();
    return *facilityCaches_;
}

// ---- levels and upgrades ------------------------------------------------------------------

int32_t UserData::GetFacilityLevel(int32_t id) const {
    const int32_t* lv = facilityLevel().TryGet(id);
    return lv ? *lv : 1;
}

// Takes no money and checks no limit; BuyFacilityUpgrade does both before calling it.
void UserData::UpgradeFacility(int32_t id) {
    auto record = Get<ServerFacilityData>();
    if (!record) return;
    // The right side runs first, which the language guarantees since C++17, so the level is read
    // before the brackets can insert an empty entry. A kind without an entry therefore goes from
    // the implied 1 to 2.
    record->facilityLevel[id] = GetFacilityLevel(id) + 1;
    if (auto* events = Events()) events->EmitFacilityLevelUp(id);
    record->Save();
}

bool UserData::FacilityCanUpgrade(int32_t propId, const Prop* prop) const {
    const ConfigManager* config = Config();
    if (!config) return false;
    // When a prop is given, its own id is used and propId is ignored.
    const int32_t id = prop ? prop->Id : propId;
    if (!KindUnlocked(*config, collects(), id)) return false;
    const auto* rows = config->PropUpgreads().TryGet(id);
    const int32_t level = GetFacilityLevel(id);
    // Each row holds the price of leaving its level, so the last one cannot be bought. With 5
    // rows, levels 1 to 4 can go up and level 5 is the end.
    if (!rows || level < 1 || level >= static_cast<int32_t>(rows->size())) return false;
    const PropUpgrades& row = *(*rows)[static_cast<size_t>(level - 1)];
    // Universal shards are not counted here, so the badge stays off for an upgrade that only they
    // would make possible.
    return GetMoneyNum(row.Money1) >= row.Money1Num() && GetMoneyNum(row.Money2) >= row.Money2Num;
}

// Null means there is no next step: unknown kind, last level or no configuration. Whether the kind
// is unlocked is not asked here.
const PropUpgrades* UserData::GetFacilityUpgradePrice(int32_t propId) const {
    const ConfigManager* config = Config();
    const auto* rows = config ? config->PropUpgreads().TryGet(propId) : nullptr;
    const int32_t level = GetFacilityLevel(propId);
    if (!rows || level < 1 || level >= static_cast<int32_t>(rows->size())) return nullptr;
    return (*rows)[static_cast<size_t>(level - 1)];
}

bool UserData::FacilityUpgradeAffordable(int32_t propId, bool useUniShard) const {
    const PropUpgrades* row = GetFacilityUpgradePrice(propId);
    if (!row) return false;
    // Held in 64 bits, because the sum of two 32-bit amounts can overflow.
    int64_t available = GetMoneyNum(row->Money1);
    // Universal shards stand in for the first price only; the second must be held in full.
    if (useUniShard) available += GetMoneyNum(static_cast<int32_t>(MoneyType::UniversalShard));
    return available >= row->Money1Num() && GetMoneyNum(row->Money2) >= row->Money2Num;
}

bool UserData::BuyFacilityUpgrade(int32_t propId, bool useUniShard) {
    if (!FacilityUpgradeAffordable(propId, useUniShard)) return false;
    // The check above has already found this row, so it is not null here. It must be taken before
    // the level rises, as afterwards the lookup gives the next price.
    const PropUpgrades& row = *GetFacilityUpgradePrice(propId);
    const auto placement = ItemTransactionPlacement::facility_upgrade;
    const int32_t held = GetMoneyNum(row.Money1);
    const int32_t shortfall = row.Money1Num() - held;
    // Shards fill only what is missing: at a price of 100 with 70 held, 30 shards and all 70 are
    // taken. With 100 or more held the shards stay untouched, even when their use is allowed.
    if (useUniShard && shortfall >= 1) {
        AddMoney(static_cast<int32_t>(MoneyType::UniversalShard), -shortfall, placement);
        AddMoney(row.Money1, -held, placement);
    } else {
        AddMoney(row.Money1, -row.Money1Num(), placement);
    }
    // A row without a second price names no money to take.
    if (row.Money2Num != 0) AddMoney(row.Money2, -row.Money2Num, placement);
    UpgradeFacility(propId);
    return true;
}

bool UserData::FacilityCanUpgrade() const {
    const ConfigManager* config = Config();
    if (!config || !config->GetProps()) return false;
    // Props with a weight of 0 or less never raise the badge.
    for (const Prop& prop : *config->GetProps())
        if (prop.Weight > 0 && FacilityCanUpgrade(prop.Id, &prop)) return true;
    return false;
}

std::vector<int32_t> UserData::GetFacilityUpgradeMoneyIds() const {
    std::vector<int32_t> ids;
    const ConfigManager* config = Config();
    if (!config || !config->GetProps()) return ids;
    const auto add = [&ids](int32_t id) {
        // A row without a second price names money 0, which is no money to draw.
        if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    for (const Prop& prop : *config->GetProps()) {
        if (prop.Weight <= 0 || !KindUnlocked(*config, collects(), prop.Id)) continue;
        // Takes the rows of all levels and not just the next one, so the list of moneys does not
        // change as the kind goes up. Each id appears once, in the order first met.
        if (const auto* rows = config->PropUpgreads().TryGet(prop.Id))
            for (const PropUpgrades* row : *rows) {
                add(row->Money1);
                add(row->Money2);
            }
    }
    return ids;
}

int32_t UserData::GetFacilityUnlockCount(int32_t type) const {
    const ConfigManager* config = Config();
    if (!config) return 0;
    int32_t count = 0;
    // Only kinds with a stored level are counted; those at the implied level 1 are not.
    for (const auto& [id, level] : facilityLevel()) {
        const Prop* const* prop = config->PropDict().TryGet(id);
        // Type 0 is matched exactly, while any other argument counts every type above 0: asking
        // for 3 also counts types 1 and 2.
        if (prop && (type == 0 ? (*prop)->Type == 0 : (*prop)->Type > 0)) ++count;
    }
    return count;
}

std::string UserData::GetFacilityLevelTrackJson() const {
    std::string json = "{";
    for (const auto& [id, level] : facilityLevel()) {
        // A length above 1 means that an entry follows the opening brace, so no comma leads the
        // list. Levels of 3 and 2 for the facilities 1 and 4 give {"1":3,"4":2}.
        if (json.size() > 1) json += ',';
        json += '"' + std::to_string(id) + "\":" + std::to_string(level);
    }
    return json + '}';
}

// ---- the collection -----------------------------------------------------------------------

bool UserData::CheckUnlock(const PropLevel& propLevel) const { return collects().contains(CollectKey(propLevel)); }

bool UserData::CheckGetUnlockReward(const PropLevel& propLevel) const {
    // The entry has three states: missing means not collected, false means collected with the
    // reward still open, true means the reward was taken.
    const bool* taken = collects().TryGet(CollectKey(propLevel));
    return taken && *taken;
}

void UserData::UnlockProp(const PropLevel& propLevel) {
    auto record = Get<ServerCollectsData>();
    if (!record) return;
    // An existing entry is left alone, since writing false over true would let the reward be taken
    // again.
    if (!record->collects.contains(CollectKey(propLevel))) record->collects[CollectKey(propLevel)] = false;
    record->Save();
}

void UserData::GetUnlockPropReward(const PropLevel& propLevel, engine::Vector3 position) {
    auto record = Get<ServerCollectsData>();
    if (!record) return;
    bool* taken = record->collects.TryGet(CollectKey(propLevel));
    // Pays only for a collected prop whose reward is open. The flag is set along with the payment,
    // so a second call adds no gems.
    if (taken && !*taken) {
        *taken = true;
        const int32_t gem = static_cast<int32_t>(MoneyType::Gem);
        AddMoney(gem, propLevel.UnlockReward, ItemTransactionPlacement::collect);
        // The animation is optional: with no function set the gems are paid all the same.
        if (PlayFlyMoneyAnim) PlayFlyMoneyAnim(gem, propLevel.UnlockReward, position);
        if (auto* events = Events()) events->EmitCollectChanged();
    }
    record->Save();
}

void UserData::MarkDiyFacilityNew(int32_t key) {
    auto record = Get<ServerCollectsData>();
    if (!record) return;
    // A key already known keeps its value, so marking it twice changes nothing.
    if (!record->diyFacilityNew.contains(key)) record->diyFacilityNew[key] = false;
    record->Save();
}

// ---- skins --------------------------------------------------------------------------------

int32_t UserData::GetFacilitySelectSkin(int32_t propId) {
    auto record = Get<ServerFacilityData>();
    if (!record) return 0;
    if (const int32_t* using_ = record->skinUsingDic.TryGet(propId)) return *using_;
    // The first request for a facility picks the default skin and writes it into the record, which
    // is why this getter is not const. It does not call Save itself.
    const int32_t skin = Config() ? Config()->GetPropDefaultSkinId(propId) : 0;
    // Nothing is recorded in this case, so a later call looks for the default again.
    if (skin == 0) {
        engine::Log::Error("facility " + std::to_string(propId) + " has no default skin");
        return 0;
    }
    record->skinUsingDic[propId] = skin;
    // The default skin also becomes owned, unless the record already has an entry for it.
    if (!record->skinUnlockDic.contains(skin)) record->skinUnlockDic[skin] = true;
    return skin;
}

int32_t UserData::GetFacilitySkinLevel(int32_t skinId) const {
    auto record = Get<ServerFacilityData>();
    const int32_t* lv = record ? record->skinLevelDic.TryGet(skinId) : nullptr;
    // A skin never raised is at level 0, so its first level-up looks for the row of level 1.
    return lv ? *lv : 0;
}

int32_t UserData::GetFacilitySelectSkinLevel(int32_t propId) { return GetFacilitySkinLevel(GetFacilitySelectSkin(propId)); }

bool UserData::IsFacilitySkinUnlock(int32_t skinId) const {
    auto record = Get<ServerFacilityData>();
    const bool* unlocked = record ? record->skinUnlockDic.TryGet(skinId) : nullptr;
    return unlocked && *unlocked;
}

// Stores the choice without asking whether the skin is unlocked; the caller has to make sure of
// that.
void UserData::SetFacilitySelectSkin(int32_t propId, int32_t skinId) {
    if (auto record = Get<ServerFacilityData>()) {
        record->skinUsingDic[propId] = skinId;
        record->Save();
    }
}

void UserData::TryFacilitySkinUnlock(int32_t skinId) {
    const PropSkin* skin = Config() ? Config()->GetPropSkin(skinId) : nullptr;
    if (!skin) return;
    // A skin owned already is not paid for again (a second tap, a stale screen).
    if (skin->UnlockType != 0 && IsFacilitySkinUnlock(skinId)) return;
    switch (skin->UnlockType) {
        case 0:
            // Type 0 costs nothing and passes the owned check above, so asking again simply
            // selects the skin once more.
            OnFacilitySkinUnlock(skinId, skin->PropId);
            break;
        case 1:
            // Checked before anything is taken, so a player short of money leaves with no change
            // and no message.
            if (GetMoneyNum(skin->MoneyId) < skin->MoneyNum) return;
            AddMoney(skin->MoneyId, -skin->MoneyNum, ItemTransactionPlacement::facility_skin);
            if (auto* events = Events()) events->EmitMoneyChanged();
            OnFacilitySkinUnlock(skinId, skin->PropId);
            OpenScreen("UITip", ParamArray{Utils::GetLanguage("UIFacilitySkin1")});
            break;
        case 2:
            if (!CorvaneBrume::IsIAPEnabled()) return;
            OpenScreen("UIWaiting", {});
            // This branch only starts the purchase; the skin is neither unlocked nor selected
            // here.
            CorvaneBrume::Purchase(skin->ProductId.str());
            break;
        default:
            break;
    }
}

// Unlocking also puts the skin to use at once, replacing the facility's earlier choice. No price
// is taken here, so paying is up to the caller.
void UserData::OnFacilitySkinUnlock(int32_t skinId, int32_t propId) {
    auto record = Get<ServerFacilityData>();
    if (!record) return;
    record->skinUnlockDic[skinId] = true;
    record->skinUsingDic[propId] = skinId;
    record->Save();
    if (auto* events = Events()) events->EmitOnFacilitySkinUnlock();
}

// The caller passes the level it shows, and the step is bought only if the record agrees: with the
// skin at level 2, passing 2 buys the row of level 3 and passing 1 does nothing. At the top level
// there is no next row and the call ends.
void UserData::FacilitySkinLevelUp(int32_t skinId, int32_t curLevel) {
    const PropSkinLevel* next = Config() ? Config()->GetPropSkinLevel(skinId, curLevel + 1) : nullptr;
    if (!next || GetMoneyNum(next->MoneyId) < next->MoneyNum) return;
    // A level passed from a stale screen would charge again for a level already held.
    if (curLevel != GetFacilitySkinLevel(skinId)) return;
    auto record = Get<ServerFacilityData>();
    if (!record) return;
    AddMoney(next->MoneyId, -next->MoneyNum, ItemTransactionPlacement::facility_skin);
    record->skinLevelDic[skinId] = next->Level;
    record->Save();
    if (auto* events = Events()) events->EmitOnFacilitySkinLevelUp();
}

bool UserData::CanFacilitySkinUpgrade(int32_t propId) const {
    const ConfigManager* config = Config();
    if (!config) return false;
    for (const PropSkin* skin : config->GetAllPropSkinByPropId(propId)) {
        // An owned skin counts when its next level is affordable, a locked one only when it is
        // sold for money the player holds. Skins that are free or bought through the store do not
        // raise the badge while locked.
        if (IsFacilitySkinUnlock(skin->SkinId)) {
            const int32_t level = GetFacilitySkinLevel(skin->SkinId);
            if (level >= config->GetPropSkinMaxLevel(skin->SkinId)) continue;
            const PropSkinLevel* next = config->GetPropSkinLevel(skin->SkinId, level + 1);
            if (next && GetMoneyNum(next->MoneyId) >= next->MoneyNum) return true;
        } else if (skin->UnlockType == 1 && GetMoneyNum(skin->MoneyId) >= skin->MoneyNum) {
            return true;
        }
    }
    return false;
}

bool UserData::FacilitySkinCanUpgrade() const {
    const ConfigManager* config = Config();
    if (!config || !config->GetProps()) return false;
    for (const Prop& prop : *config->GetProps())
        if (prop.Type == kBarracks && CanFacilitySkinUpgrade(prop.Id)) return true;
    return false;
}

std::vector<const PropSkinLevel*> UserData::GetFacilitySkinActiveProperties(int32_t propId) {
    std::vector<const PropSkinLevel*> rows;
    const ConfigManager* config = Config();
    if (!config || !config->RootData()) return rows;
    // This may record the default skin, so the method cannot be const.
    const int32_t selected = GetFacilitySelectSkin(propId);
    for (const PropSkin* skin : config->GetAllPropSkinByPropId(propId)) {
        // Ownership is not asked separately: a skin never raised has level 0, so its rows from
        // level 1 up stay out. With the selected skin at level 3 and another at level 2, the first
        // gives its rows up to 3 and the second only those up to 2 with ForProp 1.
        const int32_t level = GetFacilitySkinLevel(skin->SkinId);
        const bool isSelected = skin->SkinId == selected;
        // Sheet order: the skin's rows as the sheet lists them, not by level.
        for (const PropSkinLevel& row : config->RootData()->PropSkinLevel)
            if (row.SkinId == skin->SkinId && row.Level <= level && (isSelected || row.ForProp == 1))
                rows.push_back(&row);
    }
    return rows;
}

// ---- card sums ----------------------------------------------------------------------------

float UserData::GetPropPropertyByChooseKey(const std::string& key) const {
    // UpgradeRows refreshes the cached rows if needed and returns the same object, so the sum
    // always belongs to the current levels.
    return UpgradeRows(*this, Caches().upgrades).Sum(key);
}

float UserData::GetPropPropertySkillByChooseKey(int32_t skillId) const {
    return UpgradeRows(*this, Caches().upgrades).SkillSum(skillId);
}

float UserData::GetRelicsTalentPropertyByChooseKey(const std::string& key) const {
    // Relic cards count only with a weapon worn. The test stands outside the cache because the
    // weapon is not part of the state the cache compares, so changing it would go unnoticed there.
    if (!GetEquipDataByDressedPart(EquipPart::Weapon)) return 0.0f;
    return RelicRows(*this, Caches().relics).Sum(key);
}

float UserData::GetRelicsTalentPropertySkillByChooseKey(int32_t skillId) const {
    // The same condition as for the sums by key, so both stop together when the weapon comes off.
    if (!GetEquipDataByDressedPart(EquipPart::Weapon)) return 0.0f;
    return RelicRows(*this, Caches().relics).SkillSum(skillId);
}

