// The rules of one owned equipment item: stats, level and tier prices, refunds, splits and
// quality raises. They reach the player's data, and through it the configuration and the event
// bus, as the current facade (UserData::Current), so an item works wherever it is held.
#include <cmath>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "player/UserData.h"

namespace {

UserData* User() { return UserData::Current(); }

// Without an event bus the change is simply not announced.
void RaiseChange(EquipData* equip) {
    if (auto* events = UserData::CurrentEvents()) events->EmitEquipDataChange(equip);
}

// Saves before announcing, so listeners run once the save call has returned.
void SaveAndRaise(EquipData* equip) {
    if (auto* user = User()) user->SaveEquipData();
    RaiseChange(equip);
}

// Adds amount to the entry of id, or appends one; keeps the order of first appearance.
template <class Entry>
void AddInto(std::vector<Entry>& list, int32_t id, int32_t amount) {
    // Adding 5 and then 3 under one id leaves a single entry of 8.
    for (auto& e : list)
        if (e.id == id) {
            e.num += amount;
            return;
        }
    list.emplace_back(id, amount);
}

// Holding exactly the price is enough; without a current player nothing is affordable.
bool Affordable(int32_t moneyId, int32_t price) {
    const UserData* user = User();
    return user && user->GetMoneyNum(moneyId) >= price;
}

// Nearest integer, halves to the even neighbour.
int32_t RoundHalfEven(float value) {
    const double v = value;
    const double floor = std::floor(v);
    // The distance to the floor lies from 0 up to 1, for negative values too: 2.5 gives 2, 3.5
    // gives 4, and -2.5 has floor -3, which is odd, so it gives -2.
    const double diff = v - floor;
    double r = diff < 0.5 ? floor : diff > 0.5 ? floor + 1 : (std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
    return static_cast<int32_t>(r);
}

}  // namespace

// Returns 0 for a piece that is not a weapon or has no configuration row.
int32_t EquipData::WeaponType() const {
    return Part() == static_cast<int32_t>(EquipPart::Weapon) && Config() ? Config()->Type : 0;
}

const QuickType::EquipStage* EquipData::TierConfig() const {
    return UserData::CurrentConfig() ? UserData::CurrentConfig()->GetEquipStage(tier) : nullptr;
}

// The level cap belongs to the current tier, so a tier raise can lift it. A missing row gives 0,
// which makes CheckMaxLv true and blocks further levels.
int32_t EquipData::MaxLv() const {
    const auto* row = TierConfig();
    return row ? row->MaxLevel : 0;
}

int32_t EquipData::MaxTier() const { return UserData::CurrentConfig() ? UserData::CurrentConfig()->GetMaxEquipStage() : 0; }

// The row of the current level holds the price of leaving it, not the price already paid to reach
// it.
const QuickType::EquipUpgrade* EquipData::UpgradeConfig() const {
    return UserData::CurrentConfig() ? UserData::CurrentConfig()->GetEquipUpgrade(level) : nullptr;
}

const QuickType::QualityUpgrade* EquipData::QualityUpgradeConfig() const {
    return UserData::CurrentConfig() ? UserData::CurrentConfig()->GetQualityUpgrade(quality, qualityLv) : nullptr;
}

void EquipData::OverlayEffects(Structure::EquipPropertyData& data) const {
    const auto* config = UserData::CurrentConfig();
    const auto* row = Config();
    if (!config || !row) return;
    // Relies on the enum values rising with quality, so that a piece keeps the effects of the
    // lower steps.
    auto from = [this](EquipQuality q) { return quality >= static_cast<int32_t>(q); };
    // The first effect hangs on the S flag alone, the rest on quality: a purple piece gets Func2
    // and Func3, and Func1 as well when S is set.
    const std::pair<bool, int32_t> ladder[] = {
        {S, row->Func1},
        {from(EquipQuality::Blue), row->Func2},
        {from(EquipQuality::Purple), row->Func3},
        {from(EquipQuality::Orange), row->Func4},
        {from(EquipQuality::Red), row->Func5},
    };
    // Effects are overlaid in ladder order; one without a property row is skipped.
    for (const auto& [active, func] : ladder)
        if (active)
            if (const auto* property = config->GetEquipProperty(func)) data.Overlay(*property);
}

bool EquipData::Dressed() const {
    const UserData* user = User();
    if (!user) return false;
    // The slot holds the id of the owned item, not of its equipment kind, so a second copy of the
    // same equipment does not count as worn.
    const int32_t* worn = user->dressedEquips().TryGet(static_cast<EquipPart>(Part()));
    return worn && *worn == id;
}

std::vector<EquipQualityProperty> EquipData::Propertys() const {
    return UserData::CurrentConfig() ? UserData::CurrentConfig()->GetEquipQualityProperty(equipId, S) : std::vector<EquipQualityProperty>{};
}

int32_t EquipData::GetProperty() const {
    const ConfigManager* config = UserData::CurrentConfig();
    if (!config) return 0;
    // The two parts are added before the single rounding: 10.4 and 10.4 give 21, where rounding
    // each first would give 20.
    return RoundHalfEven(config->GetEquipLevelProperty(*this, true) + config->GetEquipTierProperty(*this, true));
}

// Unlike GetProperty, this passes false to both lookups and keeps the fraction.
float EquipData::GetMinionProperty() const {
    const ConfigManager* config = UserData::CurrentConfig();
    if (!config) return 0;
    return config->GetEquipLevelProperty(*this, false) + config->GetEquipTierProperty(*this, false);
}

bool EquipData::CheckMaxLv() const { return level >= MaxLv(); }
bool EquipData::CheckMaxTier() const { return tier >= MaxTier(); }
bool EquipData::CheckLevelMaxAndTierMax() const { return CheckMaxLv() && CheckMaxTier(); }

bool EquipData::CheckLevelUpByCost() const {
    const auto* row = UpgradeConfig();
    return row && Affordable(row->MoneyId, row->MoneyNum);
}

bool EquipData::CheckTierUpByCost() const {
    const auto* row = TierConfig();
    return row && Affordable(row->MoneyId, row->MoneyNum);
}

// Needs room under the current tier's cap as well as the money. At the top tier levels can still
// rise until that cap.
bool EquipData::CheckLevelUpByTier() const {
    if (tier > MaxTier()) return false;
    return level < MaxLv() && CheckLevelUpByCost();
}

// A tier raise is open only when the level has reached the current cap: with a cap of 20, level 19
// fails however much money is held.
bool EquipData::CheckTier() const {
    if (tier >= MaxTier()) return false;
    return level == MaxLv() && CheckTierUpByCost();
}

// True once at least one level or tier has been gained, which is when the loops of
// GetLevelDownMaterial have rows to visit.
bool EquipData::CheckLowerLevel() const { return level >= 2 || tier > 1; }

bool EquipData::CheckLowerQuality() const {
    // At quality level 0 there is nothing to take back: the split would pay for nothing.
    const auto* row = QualityUpgradeConfig();
    return qualityLv > 0 && row && row->Split != 0;
}

bool EquipData::CheckUpQuality() const {
    UserData* user = User();
    if (!user) return false;
    // Passing this item's id lets the filters pick what its raise could use.
    const auto pieces = user->FilterEquips(user->GetEquipDatas(), id, {});
    auto materials = user->GetEquipMaterialDatas();
    const auto usable = user->FilterMaterials(materials, id, {});
    const ImproveQualityCondition condition = GetImproveQualityCondition();
    // At the top there is nothing to raise, whatever the row's count says.
    return condition.nextQuality > 0 && static_cast<int32_t>(pieces.size() + usable.size()) >= condition.count;
}

// Tests neither the cap nor the price itself; CheckLevelUpByTier answers both beforehand.
void EquipData::LevelUp() {
    UserData* user = User();
    if (!user) return;
    user->DoneTaskType(TaskType::UpgradeEquip, 1);
    // The price must be taken before the level changes, because UpgradeConfig reads the current
    // level: going from 4 to 5 pays row 4.
    if (const auto* row = UpgradeConfig())
        user->AddMoney(row->MoneyId, -row->MoneyNum, ItemTransactionPlacement::gear_level_up, true);
    level += 1;
    SaveAndRaise(this);
}

void EquipData::TierUp() {
    UserData* user = User();
    if (!user) return;
    // As with levels, the row of the tier being left sets the price, so it is read before the
    // increment.
    if (const auto* row = TierConfig())
        user->AddMoney(row->MoneyId, -row->MoneyNum, ItemTransactionPlacement::gear_tier_up, true);
    tier += 1;
    SaveAndRaise(this);
}

// Adds up what the gained levels and tiers cost by their configuration rows. It only reports the
// sum; paying it out is left to the caller.
std::vector<RewardData> EquipData::GetLevelDownMaterial() const {
    std::vector<RewardData> out;
    const ConfigManager* config = UserData::CurrentConfig();
    if (!config) return out;
    // Stops below the current level, whose row has not been paid yet: level 4 sums rows 1, 2 and
    // 3, and level 1 sums none.
    for (int32_t l = 1; l < level; ++l)
        if (const auto* row = config->GetEquipUpgrade(l)) AddInto(out, row->MoneyId, row->MoneyNum);
    // Tier prices join the same list, so a currency used for both levels and tiers appears once
    // with the total.
    for (int32_t t = 1; t < tier; ++t)
        if (const auto* row = config->GetEquipStage(t)) AddInto(out, row->MoneyId, row->MoneyNum);
    return out;
}

// Pays nothing back. GetLevelDownMaterial has to be read first, since after the reset it returns
// an empty list.
void EquipData::LowerLevel() {
    level = 1;
    tier = 1;
    SaveAndRaise(this);
}

std::vector<ItemData> EquipData::GetSplitMaterials() const {
    const auto* row = QualityUpgradeConfig();
    // Parts count from 1 and the list from 0, so part 3 takes the entry at index 2; a part outside
    // the list yields nothing.
    const int32_t index = Part() - 1;
    if (!row || row->Split == 0 || index < 0 || index >= static_cast<int32_t>(row->SplitMaterials.size())) return {};
    return {ItemData(row->SplitMaterials[static_cast<size_t>(index)], row->SplitNum)};
}

// Drops only the level within the quality; the quality itself stays. The row behind
// GetSplitMaterials depends on that level, so the materials must be read before this call.
void EquipData::LowerQuality() {
    if (qualityLv > 0) qualityLv = 0;
    SaveAndRaise(this);
}

ImproveQualityCondition EquipData::GetImproveQualityCondition() const {
    ImproveQualityCondition c;
    c.part = Part();
    // Without a row only the part is filled in and the other fields keep their defaults.
    if (const auto* row = QualityUpgradeConfig()) {
        c.nextQuality = row->NextQuality;
        c.nextQualityLv = row->NextLevel;
        c.mergeQuality = row->MergeQuality;
        c.mergeQualityLv = row->MergeLevel;
        c.count = row->Num;
        const int32_t index = c.part - 1;
        if (!row->SplitMaterials.empty() && index >= 0 && index < static_cast<int32_t>(row->SplitMaterials.size()))
            c.materialId = row->SplitMaterials[static_cast<size_t>(index)];
    }
    return c;
}

std::vector<RewardData> EquipData::ImproveQuality(const std::vector<MergeMaterial>& materials) {
    std::vector<RewardData> result;
    const ImproveQualityCondition condition = GetImproveQualityCondition();
    // The top is refused before anything is changed or consumed.
    if (condition.nextQuality <= 0) {
        engine::Log::Info("equipment " + std::to_string(id) + " is at the top quality");
        return result;
    }
    UserData* user = User();
    if (!user) return result;
    // The condition was copied out beforehand, so overwriting these fields does not disturb it.
    quality = condition.nextQuality;
    qualityLv = condition.nextQualityLv;
    // The stored items do not move when others are erased, so `this` stays valid.
    for (const MergeMaterial& m : materials) {
        if (m.kind == MergeMaterial::Kind::Equip) {
            if (m.id == id) continue;  // never consumes itself
            const EquipData* piece = user->GetEquipData(m.id);
            if (!piece) continue;
            // The consumed piece's level and tier costs go back to the player and are summed for
            // the returned list. This must come before RemoveEquip, after which the piece can no
            // longer be read.
            for (const RewardData& r : piece->GetLevelDownMaterial()) {
                user->AddMoney(r.id, r.num, ItemTransactionPlacement::quality_up, true);
                AddInto(result, r.id, r.num);
            }
            user->RemoveEquip(m.id);
        } else {
            // Each material entry consumes one unit, so using two of a kind takes two entries.
            user->AddMoney(m.id, -1, ItemTransactionPlacement::quality_up, true);
        }
    }
    // One save covers the raised item and all the removals, and the event follows when both are
    // done.
    user->SaveEquipData();
    user->DoneTaskType(TaskType::MergeEquip, 1);
    RaiseChange(this);
    return result;
}

std::string EquipData::GetMergeContentInfo() const {
    const ImproveQualityCondition c = GetImproveQualityCondition();
    const auto* row = QualityUpgradeConfig();
    if (!row) return {};
    // This local hides the member of the same name: it is the quality of the pieces to be
    // consumed, not of this item.
    const auto quality = static_cast<EquipQuality>(c.mergeQuality);
    const auto des = Constants::EquipQualityDes.find(quality);
    const auto color = Constants::EquipQualityTxtColor.find(quality);
    std::string name = des != Constants::EquipQualityDes.end() ? Utils::GetLanguage(des->second) : std::string{};
    if (c.mergeQualityLv > 0) name += "+" + std::to_string(c.mergeQualityLv);
    // The colour entry is a format text that wraps the name; without one the plain name is used.
    const std::string qualityPart =
        color != Constants::EquipQualityTxtColor.end() ? engine::Format(color->second, name) : name;
    // Equality 1 asks for the same equipment, so its own name is shown; 0 accepts any piece of the
    // part and shows the part's name. Count 2 and quality text Q+1 give "2xQ+1" followed by that
    // name.
    if (row->Equality == 1) {
        const auto* equip = Config();
        return engine::Format("{0}x{1}{2}", c.count, qualityPart, equip ? Utils::GetLanguage(equip->Name.str()) : std::string{});
    }
    if (row->Equality == 0) {
        const auto part = Constants::EquipTypeLanguage.find(static_cast<EquipPart>(c.part));
        return engine::Format("{0}x{1}{2}", c.count, qualityPart,
                              part != Constants::EquipTypeLanguage.end() ? Utils::GetLanguage(part->second) : std::string{});
    }
    return {};
}
