// The player's equipment items: ids, removal, wearing, the lists and sorts of the equipment
// and merge screens, and the merge badges.
//
// The badge checks run on every money and equipment change, so they never compare items with
// items: they read the counts of an EquipMergeIndex built once per check.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "player/EquipMergeIndex.h"
#include "player/UserData.h"

namespace {

// Answers every question about the player's equipment from two tables: the pieces by id, and the
// worn id by part. A piece counts as worn when the entry of its part holds its id, and taking it
// off leaves a 0 in that entry. Wearing and taking off change the record first, then raise the
// event, then save. The screens filter and sort lists of pointers to the stored pieces, and a
// merge chosen by hand is checked with the same filter that fills its list.
bool Selected(const std::vector<MergeMaterial>& needIds, MergeMaterial::Kind kind, int32_t id) {
    return std::any_of(needIds.begin(), needIds.end(), [&](const MergeMaterial& m) { return m.kind == kind && m.id == id; });
}

}  // namespace

// The piece comes off before it is erased, because UndressedEquip looks it up by id and would
// return early once it is gone, leaving the part pointing at a removed id. The events also need
// the piece while it still exists.
void UserData::RemoveEquip(int32_t id) {
    if (EquipData* piece = GetEquipData(id); piece && piece->Dressed()) {
        UndressedEquip(id);
        if (auto* events = Events()) events->EmitEquipDataChange(piece);
    }
    if (auto record = Get<ServerEquipData>()) {
        EquipIdIndex& index = EquipIds();
        // The id index changes only when something was erased, so an unknown id cannot disturb it.
        // The count follows the map's size, and only ids from 1 to the limit go back to the free
        // set: with a limit of 50, removing 7 frees 7 but removing 60 frees nothing.
        if (record->equipDatas.erase(id) > 0) {
            index.count = record->equipDatas.size();
            if (id >= 1 && id <= index.limit) index.free.insert(id);
        }
    }
    SaveEquipData();
}

EquipData* UserData::GetEquipData(int32_t id) const { return equipDatas().TryGet(id); }

// The list holds pointers to the stored pieces, not copies: an edit through one changes the
// player's data, and a pointer is no longer valid once RemoveEquip erases its piece.
std::vector<EquipData*> UserData::GetEquipDatas() const {
    std::vector<EquipData*> out;
    for (auto& [id, piece] : equipDatas()) out.push_back(&piece);
    return out;
}

std::vector<EquipData*> UserData::GetUndressedEquipDatas() const {
    std::vector<EquipData*> out;
    const auto& worn = dressedEquips();
    for (auto& [id, piece] : equipDatas()) {
        const int32_t* entry = worn.TryGet(static_cast<EquipPart>(piece.Part()));
        // A part with no entry, a 0 or another id leaves the piece unworn. With weapon entry 5,
        // piece 5 is skipped and weapon 8 is listed.
        if (!entry || *entry != piece.id) out.push_back(&piece);
    }
    return out;
}

// Entries whose id finds no piece are left out, so the result can be shorter than the table of
// worn parts.
std::vector<EquipData*> UserData::GetDressedEquipDatas() const {
    std::vector<EquipData*> out;
    for (const auto& [part, id] : dressedEquips())
        if (EquipData* piece = GetEquipData(id)) out.push_back(piece);
    return out;
}

std::vector<EquipData*> UserData::GetEquipDatasByPart(EquipPart ep) const { return FilterEquips(GetEquipDatas(), ep); }

EquipData* UserData::GetEquipDataByDressedPart(EquipPart part) const {
    const int32_t* entry = dressedEquips().TryGet(part);
    return entry ? GetEquipData(*entry) : nullptr;
}

// White is both the starting value and the answer when no unworn piece fits the part, so a caller
// cannot tell the two cases apart.
EquipQuality UserData::GetUndressedEquipMaxQuality(EquipPart part) const {
    int32_t best = static_cast<int32_t>(EquipQuality::White);
    for (const EquipData* e : FilterEquips(GetUndressedEquipDatas(), part)) best = std::max(best, e->quality);
    return static_cast<EquipQuality>(best);
}

bool UserData::CheckEquipDressed(int32_t id) const {
    const EquipData* piece = GetEquipData(id);
    if (!piece) return false;
    const int32_t* entry = dressedEquips().TryGet(static_cast<EquipPart>(piece->Part()));
    return entry && *entry == id;
}

// An unknown piece or one already worn returns before any event or save.
void UserData::DressedEquip(int32_t id) {
    EquipData* piece = GetEquipData(id);
    auto record = Get<ServerEquipData>();
    if (!piece || !record || CheckEquipDressed(id)) return;
    const auto* row = piece->Config();
    const auto part = static_cast<EquipPart>(row ? row->Part : 0);
    if (int32_t* entry = record->dressedEquips.TryGet(part)) {
        // The worn level and tier stay on the part when the new item is lower.
        if (EquipData* replaced = GetEquipData(*entry); replaced && replaced->level > piece->level) {
            // The pieces trade values, so nothing is lost: a worn piece at level 30 tier 3
            // replaced by one at level 5 tier 0 leaves the new one at 30 and 3 and the old one at
            // 5 and 0. The level alone decides, and the tier moves with it. An entry of 0 finds no
            // piece to trade with.
            std::swap(replaced->level, piece->level);
            std::swap(replaced->tier, piece->tier);
        }
        *entry = id;
    } else {
        record->dressedEquips[part] = id;
    }
    if (part == EquipPart::Weapon && row) {
        // Quality counts from 1 and the skin list from 0, so quality 3 takes the skin at index 2.
        // A quality outside the list leaves the current skin alone.
        const int32_t index = piece->quality - 1;
        if (index >= 0 && index < static_cast<int32_t>(row->SkinId.size()))
            DressedSkin(row->SkinId[static_cast<size_t>(index)], true);
    }
    if (auto* events = Events()) events->EmitDressedEquipDataChange(id);
    SaveEquipData();
}

void UserData::UndressedEquip(int32_t id) {
    EquipData* piece = GetEquipData(id);
    auto record = Get<ServerEquipData>();
    if (!piece || !record || !CheckEquipDressed(id)) return;
    const auto part = static_cast<EquipPart>(piece->Part());
    // The entry is set to 0 rather than erased, so readers must treat 0 as an empty part. The next
    // DressedEquip for this part then overwrites it.
    record->dressedEquips[part] = 0;
    if (part == EquipPart::Weapon) UndressedSkin(SkinPos::Weapon);
    if (auto* events = Events()) events->EmitDressedEquipDataChange(id);
    SaveEquipData();
}

std::vector<RewardData> UserData::GetEquipMaterialDatas() const {
    std::vector<RewardData> out;
    const ConfigManager* config = Config();
    if (!config) return out;
    for (const auto& [id, num] : moneys()) {
        const auto* row = config->GetMoneyConfig(id);
        // Each entry is built fresh from id and amount, so FilterMaterials can lower the amounts
        // without touching the player's money.
        if (row && row->EquipMaterial == 1) out.emplace_back(id, num);
    }
    return out;
}

// Lists the pieces that can be used up to merge the target: same part, quality and quality level,
// not the target itself and not picked already. Worn pieces are not excluded here; the caller
// decides that through the list it passes.
std::vector<EquipData*> UserData::FilterEquips(const std::vector<EquipData*>& datas, int32_t targetId,
                                               const std::vector<MergeMaterial>& needIds) const {
    std::vector<EquipData*> out;
    const EquipData* target = GetEquipData(targetId);
    if (!target) return out;
    const auto* rule = target->QualityUpgradeConfig();
    // Equality 1 demands the very same equipId. Without a rule row the looser match by part
    // applies.
    const bool same = rule && rule->Equality == 1;
    // Built over no items, as only its part lookup by equipId is used here.
    EquipMergeIndex cache(Config(), {});
    const int32_t part = cache.Part(target->equipId);
    for (EquipData* e : datas) {
        if (same && e->equipId != target->equipId) continue;
        if (e->quality != target->quality || e->qualityLv != target->qualityLv) continue;
        if (cache.Part(e->equipId) != part || e->id == target->id) continue;
        if (Selected(needIds, MergeMaterial::Kind::Equip, e->id)) continue;
        out.push_back(e);
    }
    return out;
}

std::vector<EquipData*> UserData::FilterEquips(const std::vector<EquipData*>& datas, EquipPart part) const {
    std::vector<EquipData*> out;
    EquipMergeIndex cache(Config(), {});
    for (EquipData* e : datas)
        if (cache.Part(e->equipId) == static_cast<int32_t>(part)) out.push_back(e);
    return out;
}

// Lowers the amounts in datas by the units picked already and returns pointers into that vector,
// so the caller must keep it alive and unresized. Pass a fresh list each time, since a second call
// on the same one subtracts again. With 3 held and 2 picked, 1 is left and the material is listed;
// after a third pick it is not.
std::vector<RewardData*> UserData::FilterMaterials(std::vector<RewardData>& datas, int32_t targetId,
                                                   const std::vector<MergeMaterial>& needIds) const {
    std::vector<RewardData*> out;
    const EquipData* target = GetEquipData(targetId);
    if (!target) return out;
    const auto* rule = target->QualityUpgradeConfig();
    // Leaves before the subtraction, so datas stays unchanged when the rule takes identical pieces
    // only.
    if (rule && rule->Equality == 1) return out;
    for (const MergeMaterial& m : needIds) {
        if (m.kind != MergeMaterial::Kind::Money) continue;
        for (RewardData& d : datas)
            if (d.id == m.id) d.num -= 1;
    }
    const int32_t materialId = target->GetImproveQualityCondition().materialId;
    for (RewardData& d : datas)
        if (d.id == materialId && d.num > 0) out.push_back(&d);
    return out;
}

std::vector<EquipData*> UserData::SortEquips(const std::vector<EquipData*>& equips, SortType sort, bool equiped) const {
    if (sort != SortType::Quality && sort != SortType::Level && sort != SortType::Part) return equips;
    struct Keyed {
        EquipData* piece;
        int32_t dressed, quality, part;
    };
    // Part, worn state and combined quality are worked out once per piece, so the comparisons need
    // no lookups.
    EquipMergeIndex cache(Config(), {});
    const auto& worn = dressedEquips();
    std::vector<Keyed> keyed;
    keyed.reserve(equips.size());
    for (EquipData* e : equips) {
        const int32_t part = cache.Part(e->equipId);
        const int32_t* entry = worn.TryGet(static_cast<EquipPart>(part));
        // Quality and its level become one number: quality 4 level 2 gives 402 and beats quality 3
        // level 9 at 309. This holds while the level stays below 100.
        keyed.push_back({e, entry && *entry == e->id ? 1 : 0, e->quality * 100 + e->qualityLv, part});
    }
    // Tuples compare left to right; negated keys sort descending.
    auto key = [&](const Keyed& k) {
        const EquipData& e = *k.piece;
        switch (sort) {
            case SortType::Quality:
                return std::make_tuple(equiped ? -k.dressed : 0, -k.quality, -e.level, k.part, e.equipId);
            // The closing 0 pads the tuple to five numbers, because all returns of this lambda
            // must have the same type.
            case SortType::Level: return std::make_tuple(-e.level, -k.quality, k.part, e.equipId, 0);
            default: return std::make_tuple(k.part, -k.quality, -e.level, e.equipId, 0);
        }
    };
    // Pieces with equal keys keep the order they came in, so the list does not shuffle between
    // refreshes.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) { return key(a) < key(b); });
    std::vector<EquipData*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.piece);
    return out;
}

std::vector<RewardData> UserData::SortMaterial(const std::vector<RewardData>& materials, SortType sort) const {
    if (sort != SortType::Quality && sort != SortType::Level && sort != SortType::Part) return materials;
    struct Keyed {
        RewardData entry;
        int32_t quality, part;
    };
    const ConfigManager* config = Config();
    std::vector<Keyed> keyed;
    keyed.reserve(materials.size());
    for (const RewardData& m : materials) {
        const auto* row = config ? config->GetMoneyConfig(m.id) : nullptr;
        // Without a configuration row a material gets quality 0 and part 0, which puts it behind
        // positive qualities and ahead of positive parts.
        keyed.push_back({m, row ? row->Quality : 0, row ? row->Part : 0});
    }
    auto key = [&](const Keyed& k) {
        switch (sort) {
            case SortType::Quality: return std::make_tuple(-k.quality, -k.entry.id, k.part);
            // Materials have no level, so this order falls back on the id, highest first.
            case SortType::Level: return std::make_tuple(-k.entry.id, -k.quality, k.part);
            default: return std::make_tuple(k.part, -k.quality, -k.entry.id);
        }
    };
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) { return key(a) < key(b); });
    std::vector<RewardData> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.entry);
    return out;
}

// Keeps pieces strictly below the limit, quality first and quality level second. If the limit were
// quality 4 level 1, then 3 with level 5 and 4 with level 0 pass, while 4 with level 1 does not.
std::vector<EquipData*> UserData::GetAutoMergeEquip(const std::vector<EquipData*>& datas) const {
    std::vector<EquipData*> out;
    for (EquipData* e : datas)
        if (e->quality < Constants::AutoMergeEquipQuality ||
            (e->quality == Constants::AutoMergeEquipQuality && e->qualityLv < Constants::AutoMergeEquipQaulityLv))
            out.push_back(e);
    return out;
}

bool UserData::CheckAutoMergeEquip() const {
    const auto undressed = GetUndressedEquipDatas();
    // Counts the unworn pieces only, so what the player wears never raises this badge.
    EquipMergeIndex counts(Config(), undressed);
    for (const EquipData* e : GetAutoMergeEquip(undressed)) {
        const auto* rule = counts.Rule(e->quality, e->qualityLv);
        if (rule && rule->NextQuality > 0 && counts.Consumable(*e, true) >= rule->Num) return true;
    }
    return false;
}

bool UserData::CheckMergeMaterials(int32_t targetId, const std::vector<MergeMaterial>& needIds) const {
    const EquipData* target = GetEquipData(targetId);
    if (!target) return false;
    const ImproveQualityCondition condition = target->GetImproveQualityCondition();
    if (condition.nextQuality <= 0 || static_cast<int32_t>(needIds.size()) != condition.count) return false;
    std::set<int32_t> fitting;
    // The picks are deliberately not passed on: the filter would drop those very pieces and every
    // valid choice would fail.
    for (const EquipData* e : FilterEquips(GetEquipDatas(), targetId, {})) fitting.insert(e->id);
    const auto* rule = target->QualityUpgradeConfig();
    const bool materialsAllowed = !(rule && rule->Equality == 1) && condition.materialId > 0;
    std::set<int32_t> pieces;
    int32_t units = 0;
    for (const MergeMaterial& m : needIds) {
        if (m.kind == MergeMaterial::Kind::Equip) {
            // The insert fails on a repeated id, so picks of 7 and 7 are refused at the second
            // one.
            if (!fitting.contains(m.id) || !pieces.insert(m.id).second) return false;
        } else if (!materialsAllowed || m.id != condition.materialId) {
            return false;
        } else {
            ++units;
        }
    }
    // Each material entry stands for one unit. With a count of 3 met by one piece and two material
    // entries, units is 2, so holding 2 passes and holding 1 fails.
    return units <= GetMoneyNum(condition.materialId);
}

bool UserData::CheckManualMergeEquip() const {
    const auto all = GetEquipDatas();
    // Unlike the automatic check, this one counts worn pieces and the held materials too.
    EquipMergeIndex counts(Config(), all, GetEquipMaterialDatas());
    return std::any_of(all.begin(), all.end(), [&](const EquipData* e) { return counts.CanMerge(*e); });
}
