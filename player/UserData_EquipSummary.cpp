// Read-only summaries of what the king wears: stat sums, the combined effects and what they
// grant, the analytics record of the worn items and the idle animation of the weapon.
#include <nlohmann/json.hpp>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "engine/Rounding.h"
#include "player/UserData.h"

namespace {

// Turns the worn equipment into numbers and text for other code. Weapon, necklace and ring feed
// attack and the remaining parts feed hp, both in the king's totals and in the plain sums. The
// effects of the worn pieces are gathered into card ids, WornChooses looks up their rows, and the
// configuration filters those rows by key or skill. Nothing is kept between calls, so each result
// follows the equipment of the moment at the cost of a new walk over it.
bool IsAttackPart(int32_t part) {
    return part == static_cast<int32_t>(EquipPart::Weapon) || part == static_cast<int32_t>(EquipPart::Necklace) ||
           part == static_cast<int32_t>(EquipPart::Ring);
}

std::vector<const QuickType::Choose*> WornChooses(const UserData& user) {
    std::vector<const QuickType::Choose*> out;
    const ConfigManager* config = user.Config();
    if (!config) return out;
    // ChooseIds belongs to the temporary that GetEquipPropertes returns; binding it as the loop's
    // range keeps that temporary alive until the loop ends. Ids without a row are dropped.
    for (int32_t id : user.GetEquipPropertes().ChooseIds)
        if (const auto* row = config->GetChoose(id)) out.push_back(row);
    return out;
}

// Members in declaration order, as the analytics reports expect them.
nlohmann::ordered_json ToJson(const std::optional<UserData::UsedEquipInfo>& info) {
    // An empty part is written as null, so its key still appears in the report.
    if (!info) return nullptr;
    nlohmann::ordered_json out;
    out["key"] = info->key;
    out["dim"] = info->dim;
    out["metric"] = info->metric;
    out["rarity"] = info->rarity;
    return out;
}

}  // namespace

std::pair<int32_t, int32_t> UserData::GetKingTotals(std::string_view monsterId) const {
    const ConfigManager* config = Config();
    if (!config) return {0, 0};
    float attack = 0, hp = 0;
    for (const auto& [part, id] : dressedEquips()) {
        // An emptied part holds 0, so only positive ids are looked up.
        const EquipData* equip = id > 0 ? GetEquipData(id) : nullptr;
        if (!equip) continue;
        const float value = config->GetEquipLevelProperty(*equip, true) + config->GetEquipTierProperty(*equip, true);
        (IsAttackPart(static_cast<int32_t>(part)) ? attack : hp) += value;
    }
    const QuickType::Monster* king = config->GetZombie(monsterId);
    const Structure::SkinProperty skins = GetSkinProperty();
    std::vector<const QuickType::Choose*> relics;
    for (const QuickType::RelicsTalent* row : config->GetRelicsTalentList())
        if (CheckRelicsTalent(row->Id))
            if (const auto* card = config->GetChoose(row->ChooseId)) relics.push_back(card);
    const std::vector<const QuickType::Choose*> worn = WornChooses(*this);
    const EquipData* weapon = GetEquipDataByDressedPart(EquipPart::Weapon);
    float a = 0, h = 0, b = 0, c = 0;
    // The relic cards asked for here depend on the kind of weapon: type 2 reads the key
    // KingAtkWithWeapon2. With no weapon worn, a and h stay 0 and the relics change nothing.
    if (weapon && !relics.empty()) {
        a = config->FilterAttributeByChooses(relics, "KingAtkWithWeapon" + std::to_string(weapon->WeaponType()));
        h = config->FilterAttributeByChooses(relics, "KingHpWithWeapon" + std::to_string(weapon->WeaponType()));
    }
    if (!worn.empty()) {
        b = config->FilterAttributeByChooses(worn, "kingAtk");
        c = config->FilterAttributeByChooses(worn, "kingHp");
    }
    const float baseAtk = attack + static_cast<float>(king ? king->Atk : 0) + static_cast<float>(skins.Atk);
    const float baseHp = hp + static_cast<float>(king ? king->Hp : 0) + static_cast<float>(skins.Hp);
    // The two bonuses multiply instead of adding up. With a base attack of 350, worn cards at 0.2
    // and relics at 0.1, the result is 1.1 * 1.2 * 350 = 462, not 1.3 * 350 = 455.
    return {static_cast<int32_t>(engine::RoundToEven((1 + a) * ((1 + b) * baseAtk))),
            static_cast<int32_t>(engine::RoundToEven((1 + h) * ((1 + c) * baseHp)))};
}

UserData::EquipTotalProperty UserData::GetDressedEquipProperty() const {
    EquipTotalProperty total;
    for (auto& [id, piece] : equipDatas()) {
        if (!piece.Dressed()) continue;
        const int32_t part = piece.Part();
        // The hp test is a range, so it relies on the enum keeping the hp parts between Armor and
        // Shoes. A part number outside both groups adds nothing.
        if (IsAttackPart(part)) {
            total.kingAtk += piece.GetProperty();
            total.minionAtk += piece.GetMinionProperty();
        } else if (part >= static_cast<int32_t>(EquipPart::Armor) && part <= static_cast<int32_t>(EquipPart::Shoes)) {
            total.kingHp += piece.GetProperty();
            total.minionHp += piece.GetMinionProperty();
        }
    }
    return total;
}

Structure::EquipPropertyData UserData::GetEquipPropertes() const {
    Structure::EquipPropertyData data;
    // Every worn piece writes into the same data in turn, so the result is the combined effect and
    // not a list per piece.
    for (const EquipData* piece : GetDressedEquipDatas()) piece->OverlayEffects(data);
    return data;
}

float UserData::GetEquipPropertyByChooseKey(const std::string& key) const {
    const auto chooses = WornChooses(*this);
    const ConfigManager* config = Config();
    // Wearing nothing with a card gives 0, as does a missing configuration, so callers can add the
    // result without a check.
    return chooses.empty() || !config ? 0.0f : config->FilterAttributeByChooses(chooses, key);
}

float UserData::GetEquipPropertySkillByChooseKey(int32_t skillId) const {
    const auto chooses = WornChooses(*this);
    const ConfigManager* config = Config();
    return chooses.empty() || !config ? 0.0f : config->FilterSkillAttributeByChooses(chooses, skillId);
}

std::string UserData::GetTrackInfo() const {
    HeroUsed used;
    for (const auto& [part, id] : dressedEquips()) {
        if (id <= 0) continue;
        // Counted before the lookup: an id whose piece cannot be found still raises the number but
        // leaves its key null.
        ++used.nb_gears_equipped;
        const EquipData* piece = GetEquipData(id);
        if (!piece) continue;
        UsedEquipInfo info;
        const auto* row = piece->Config();
        info.dim = row ? row->Name.str() : std::string{};
        info.metric = piece->level;
        const auto rarity = Constants::EquipQualityDes.find(static_cast<EquipQuality>(piece->quality));
        // A quality without a description is reported as an empty string, not left out.
        info.rarity = rarity != Constants::EquipQualityDes.end() ? rarity->second : std::string{};
        switch (part) {
            // The name must be set before info is assigned, because the slot receives a copy. The
            // slots do not follow the order of the cases: armor goes to key_f and helmet to key_e.
            case EquipPart::Weapon: info.key = "weapon", used.key_b = info; break;
            case EquipPart::Necklace: info.key = "necklace", used.key_c = info; break;
            case EquipPart::Ring: info.key = "ring", used.key_d = info; break;
            case EquipPart::Armor: info.key = "armor", used.key_f = info; break;
            case EquipPart::Helmet: info.key = "helmet", used.key_e = info; break;
            case EquipPart::Shoes: info.key = "shoes", used.key_g = info; break;
        }
    }
    // The ordered type keeps the order of insertion; the default nlohmann::json sorts its keys and
    // would move the two counters behind key_g.
    nlohmann::ordered_json out;
    out["nb_gears_equipped"] = used.nb_gears_equipped;
    out["nb_heroes_unlocked"] = used.nb_heroes_unlocked;
    out["key_a"] = ToJson(used.key_a);
    out["key_b"] = ToJson(used.key_b);
    out["key_c"] = ToJson(used.key_c);
    out["key_d"] = ToJson(used.key_d);
    out["key_e"] = ToJson(used.key_e);
    out["key_f"] = ToJson(used.key_f);
    out["key_g"] = ToJson(used.key_g);
    return out.dump();
}

std::string UserData::GetCurrentEquipIdleAnim() const {
    const EquipData* weapon = GetEquipDataByDressedPart(EquipPart::Weapon);
    if (weapon && weapon->equipId == 11) return "idle2";
    if (weapon && weapon->equipId == 21) return "idle3";
    // Also the answer when no weapon is worn.
    return "idle1";
}
