// Equipment (stat sheets by part and king flag, quality columns, templates), talents and the
// manor, avatar skins and facility skins.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "config/ConfigManager.h"
#include "config/LookupHelpers.h"
#include "engine/Log.h"

using namespace QuickType;
using config_detail::All;
using config_detail::AllWhere;
using config_detail::FirstWhere;

namespace {

using StatSheet = List<LevelQualityProperty> ConfigObject::*;

// [level or tier][king][part 1..6, index 0 for any other part]
StatSheet StatSheetOf(bool tier, bool king, int part) {
    // Parts 2 and 3 share a sheet, and so do parts 5 and 6. The level sheet for part 5 without the
    // king flag is kLevel[0][5], LevelMinionOtherHp. Both tables must keep the same slot order,
    // since one index serves both.
    static const StatSheet kLevel[2][7] = {
        {&ConfigObject::LevelKingWeaponAtk, &ConfigObject::LevelMinionAtk, &ConfigObject::LevelMinionOtherAtk,
         &ConfigObject::LevelMinionOtherAtk, &ConfigObject::LevelMinionHp, &ConfigObject::LevelMinionOtherHp,
         &ConfigObject::LevelMinionOtherHp},
        {&ConfigObject::LevelKingWeaponAtk, &ConfigObject::LevelKingWeaponAtk, &ConfigObject::LevelKingOtherAtk,
         &ConfigObject::LevelKingOtherAtk, &ConfigObject::LevelKingArmorHp, &ConfigObject::LevelKingOtherHp,
         &ConfigObject::LevelKingOtherHp},
    };
    static const StatSheet kTier[2][7] = {
        {&ConfigObject::TierKingWeaponAtk, &ConfigObject::TierMinionAtk, &ConfigObject::TierMinionOtherAtk,
         &ConfigObject::TierMinionOtherAtk, &ConfigObject::TierMinionHp, &ConfigObject::TierMinionOtherHp,
         &ConfigObject::TierMinionOtherHp},
        {&ConfigObject::TierKingWeaponAtk, &ConfigObject::TierKingWeaponAtk, &ConfigObject::TierKingOtherAtk,
         &ConfigObject::TierKingOtherAtk, &ConfigObject::TierKingArmorHp, &ConfigObject::TierKingOtherHp,
         &ConfigObject::TierKingOtherHp},
    };
    // Slot 0 catches every part outside 1 to 6, including the 0 that EquipStat passes for unknown
    // equipment. It names the king weapon sheet in both rows of a table, whatever the king flag.
    const int slot = part >= 1 && part <= 6 ? part : 0;
    return (tier ? kTier : kLevel)[king ? 1 : 0][slot];
}

// Column "Q" + quality + quality level; none for a pair that names no column.
const float* QualityColumn(const LevelQualityProperty& row, int quality, int qualityLv) {
    // Quality 4 with quality level 2 becomes 42 and selects Q42. A quality level outside 0 to 9
    // must not spill into the next quality: 4 and 10 would otherwise make 50 and read Q50. Adding
    // 99 instead gives a number that ends in 9 for positive qualities, and no column does.
    switch (quality * 10 + (qualityLv >= 0 && qualityLv <= 9 ? qualityLv : 99)) {
        case 10: return &row.Q10;
        case 20: return &row.Q20;
        case 30: return &row.Q30;
        case 40: return &row.Q40;
        case 41: return &row.Q41;
        case 42: return &row.Q42;
        case 50: return &row.Q50;
        case 51: return &row.Q51;
        case 52: return &row.Q52;
        case 53: return &row.Q53;
        case 60: return &row.Q60;
        case 61: return &row.Q61;
        case 62: return &row.Q62;
        case 63: return &row.Q63;
        case 64: return &row.Q64;
        default: return nullptr;
    }
}

// Works in three steps: the equipment's part and the king flag choose a sheet, the level or tier
// chooses a row in it, and the quality pair chooses the column. It takes the manager as a
// parameter because the part comes from GetEquip, while the item itself carries only the equipment
// id.
float EquipStat(const ConfigManager& config, const ConfigObject* root, const EquipData& equip, bool king, bool tier) {
    if (!root) return 0.0f;
    const Equip* row = config.GetEquip(equip.equipId);
    const List<LevelQualityProperty>& sheet = root->*StatSheetOf(tier, king, row ? row->Part : 0);
    static const LevelQualityProperty kZero{};
    // Starting from a default row instead of returning early when no level matches means the
    // quality pair is still checked, so an unknown column is logged in that case too.
    const LevelQualityProperty* match = &kZero;
    // Tier sheets use the same row type as level sheets, so their Level column holds the tier and
    // is compared with equip.tier.
    const int key = tier ? equip.tier : equip.level;
    for (const LevelQualityProperty& r : sheet)
        if (r.Level == key) match = &r;  // the last matching row wins
    const float* column = QualityColumn(*match, equip.quality, equip.qualityLv);
    if (!column) {
        engine::Log::Error("equipment stat: no column Q" + std::to_string(equip.quality) +
                           std::to_string(equip.qualityLv));
        return 0.0f;
    }
    return *column;
}

}  // namespace

const Equip* ConfigManager::GetEquip(int id) const {
    return FirstWhere(rootData ? &rootData->Equip : nullptr, [id](const Equip& r) { return r.Id == id; });
}

const EquipProperty* ConfigManager::GetEquipProperty(int id) const {
    return FirstWhere(rootData ? &rootData->EquipProperty : nullptr, [id](const EquipProperty& r) { return r.Id == id; });
}

const EquipTemplate* ConfigManager::GetEquipTemplate(int id) const {
    return FirstWhere(rootData ? &rootData->EquipTemplate : nullptr, [id](const EquipTemplate& r) { return r.Id == id; });
}

const EquipUpgrade* ConfigManager::GetEquipUpgrade(int level) const {
    return FirstWhere(rootData ? &rootData->EquipUpgrade : nullptr,
                      [level](const EquipUpgrade& r) { return r.Level == level; });
}

const EquipStage* ConfigManager::GetEquipStage(int tier) const {
    return FirstWhere(rootData ? &rootData->EquipStage : nullptr, [tier](const EquipStage& r) { return r.Id == tier; });
}

// This is the number of rows, while GetEquipStage searches by Id. The two agree only as long as
// the Ids run from 1 without gaps.
int ConfigManager::GetMaxEquipStage() const { return rootData ? static_cast<int>(rootData->EquipStage.size()) : 0; }

const QualityUpgrade* ConfigManager::GetQualityUpgrade(int quality, int level) const {
    return FirstWhere(rootData ? &rootData->QualityUpgrade : nullptr,
                      [&](const QualityUpgrade& r) { return r.Quality == quality && r.Level == level; });
}

// A quality without rows gives 0, the same answer as a quality whose only row is level 0.
int ConfigManager::GetQualityMaxLv(int quality) const {
    int max = 0;
    for (const QualityUpgrade* r :
         AllWhere(rootData ? &rootData->QualityUpgrade : nullptr, [quality](const QualityUpgrade& q) { return q.Quality == quality; }))
        max = std::max(max, r->Level);
    return max;
}

float ConfigManager::GetEquipLevelProperty(const EquipData& equip, bool isKing) const {
    return EquipStat(*this, rootData.get(), equip, isKing, false);
}

float ConfigManager::GetEquipTierProperty(const EquipData& equip, bool isKing) const {
    return EquipStat(*this, rootData.get(), equip, isKing, true);
}

// The leading number of each entry identifies it, not its position: the entry with 0 is present
// only when isS is set, so the entry with 3 is at index 1 with the flag and at index 0 without it.
std::vector<EquipQualityProperty> ConfigManager::GetEquipQualityProperty(int equipId, bool isS) const {
    std::vector<EquipQualityProperty> out;
    const Equip* row = GetEquip(equipId);
    if (!row) {
        engine::Log::Error("GetEquipQualityProperty: no equipment " + std::to_string(equipId));
        return out;
    }
    if (isS) out.push_back({0, row->Func1, row->Desc1.str()});
    out.push_back({3, row->Func2, row->Desc2.str()});
    out.push_back({4, row->Func3, row->Desc3.str()});
    out.push_back({5, row->Func4, row->Desc4.str()});
    out.push_back({6, row->Func5, row->Desc5.str()});
    return out;
}

std::optional<EquipData> ConfigManager::GetEquipByTemplateId(int templateId) const {
    const EquipTemplate* t = GetEquipTemplate(templateId);
    if (!t) {
        engine::Log::Error("GetEquipByTemplateId: no equipment template " + std::to_string(templateId));
        return std::nullopt;
    }
    EquipData item;
    // Each item built here gets the same id of -1, so the id cannot tell two of them apart or
    // serve as a key.
    item.id = -1;
    item.equipId = t->EquipId;
    item.level = t->Level;
    item.tier = t->Tier;
    item.quality = t->Quality;
    item.qualityLv = t->QualityLv;
    item.S = t->S == 1;
    return item;
}

// ---- talents and the manor -------------------------------------------------------------------

const List<Talent>* ConfigManager::GetTalents() const { return rootData ? &rootData->Talent : nullptr; }

const TalentLevel* ConfigManager::GetTalentLevel(int stage, int level) const {
    return FirstWhere(rootData ? &rootData->TalentLevel : nullptr,
                      [&](const TalentLevel& r) { return r.Stage == stage && r.Level == level; });
}

// The strict comparison keeps the earliest row when two share the highest level. Null means that
// the stage has no rows or that nothing is loaded.
const TalentLevel* ConfigManager::GetTalentByStageMaxLevel(int stage) const {
    const TalentLevel* best = nullptr;
    if (!rootData) return best;
    for (const TalentLevel& r : rootData->TalentLevel)
        if (r.Stage == stage && (!best || r.Level > best->Level)) best = &r;
    return best;
}

// The range includes ExpMin and excludes ExpMax, so adjoining rows do not overlap: with rows 0 to
// 100 and 100 to 200, an exp of 100 belongs to the second.
const TalentReward* ConfigManager::GetTalentReward(int exp) const {
    return FirstWhere(rootData ? &rootData->TalentReward : nullptr,
                      [exp](const TalentReward& r) { return r.ExpMin <= exp && exp < r.ExpMax; });
}

// Uses the same boundary as GetTalentReward from the other side: a row counts as unlocked from the
// moment exp reaches its ExpMax, which is when it stops being the current row.
std::vector<const TalentReward*> ConfigManager::GetUnlockTalentRewards(int exp) const {
    return AllWhere(rootData ? &rootData->TalentReward : nullptr, [exp](const TalentReward& r) { return exp >= r.ExpMax; });
}

std::vector<const TalentReward*> ConfigManager::GetTalentRewards() const {
    return All(rootData ? &rootData->TalentReward : nullptr);
}

// Only ExpMax is tested, with an open lower end and a closed upper one: showMin 10 and showMax 20
// select rows with ExpMax from 13 to 20. The sum is 64-bit so that a showMin near the int limit
// cannot overflow.
std::vector<const TalentReward*> ConfigManager::GetTalentRewardByRange(int showMin, int showMax) const {
    return AllWhere(rootData ? &rootData->TalentReward : nullptr, [&](const TalentReward& r) {
        return int64_t{showMin} + 2 < r.ExpMax && r.ExpMax <= showMax;
    });
}

// Takes the highest ManorLevel among the rewards whose ExpMax has been reached, so the order of
// the sheet does not matter. With level 1 at ExpMax 100 and level 2 at 300, an exp of 250 gives 1.
// Rows with ExpMax 0 must be excluded, because any exp from 0 up would pass them.
int ConfigManager::GetManorLevelByExp(int exp) const {
    int level = 0;
    if (!rootData) return level;
    for (const TalentReward& r : rootData->TalentReward)
        if (r.ExpMax != 0 && r.ExpMax <= exp && r.ManorLevel > 0) level = std::max(level, r.ManorLevel);
    return level;
}

const ManorLevel* ConfigManager::GetManorLevel(int level) const {
    return FirstWhere(rootData ? &rootData->ManorLevel : nullptr, [level](const ManorLevel& r) { return r.Level == level; });
}

int ConfigManager::GetManorMaxStage() const {
    int max = 0;
    bool any = false;
    if (rootData)
        for (const ManorLevel& r : rootData->ManorLevel) {
            // The first row replaces the initial 0 instead of being compared with it, so a sheet
            // with only negative levels returns its true maximum. The 0 remains only when there
            // are no rows.
            max = any ? std::max(max, r.Level) : r.Level;
            any = true;
        }
    return max;
}

const ManorNode* ConfigManager::GetManorNodeById(int id) const {
    return FirstWhere(rootData ? &rootData->ManorNode : nullptr, [id](const ManorNode& r) { return r.Id == id; });
}

// Maps each node's name to its default resource. If a name occurs twice, the later row's default
// replaces the earlier one.
engine::OrderedMap<std::string, std::string> ConfigManager::GetDefaultManorRes() const {
    engine::OrderedMap<std::string, std::string> out;
    if (rootData)
        for (const ManorNode& n : rootData->ManorNode) out.insert_or_assign(n.Node.str(), n.Default.str());
    return out;
}

// Layers the manor rows over the defaults, so a node that no row up to this level mentions keeps
// its default. Rows are applied in sheet order and the last write wins, so levels must ascend in
// the sheet for the higher one to prevail. If a node gets "a" at level 1 and "b" at level 3, level
// 2 yields "a" and level 4 yields "b".
engine::OrderedMap<std::string, std::string> ConfigManager::GetManorResByManorLevel(int level) const {
    engine::OrderedMap<std::string, std::string> out = GetDefaultManorRes();
    if (!rootData) return out;
    for (const ManorLevel& row : rootData->ManorLevel) {
        if (row.Res.empty() || row.Level > level) continue;
        const auto parts = config_detail::Split(row.Res.str(), ',');
        // Node and the parts of Res pair up by position. Parts beyond the last node are ignored
        // without a log entry.
        for (std::size_t j = 0; j < row.Node.size(); ++j) {
            const ManorNode* node = GetManorNodeById(row.Node[j]);
            if (!node || j >= parts.size()) {
                engine::Log::Error("GetManorResByManorLevel: manor level " + std::to_string(row.Level) +
                                   " has no resource or node for node " + std::to_string(row.Node[j]));
                // Only this node is skipped: it keeps the value from the defaults or an earlier
                // row, and the rest of the row is still applied.
                continue;
            }
            out.insert_or_assign(node->Node.str(), std::string(parts[j]));
        }
    }
    return out;
}

// ---- skins and facility skins ----------------------------------------------------------------

std::vector<const Skin*> ConfigManager::GetSkinByType(int pos) const {
    // An Order of 0 keeps a skin out of this list, though GetSkin still finds it by id. Skins with
    // equal Order stay in the sequence AllWhere returned them, because the sort is stable.
    auto out = AllWhere(rootData ? &rootData->Skin : nullptr, [pos](const Skin& s) { return s.Type == pos && s.Order != 0; });
    std::stable_sort(out.begin(), out.end(), [](const Skin* a, const Skin* b) { return a->Order < b->Order; });
    return out;
}

const Skin* ConfigManager::GetSkin(int id) const {
    return FirstWhere(rootData ? &rootData->Skin : nullptr, [id](const Skin& s) { return s.Id == id; });
}

const SkinNode* ConfigManager::GetSkinNode(int id) const {
    return FirstWhere(rootData ? &rootData->SkinNode : nullptr, [id](const SkinNode& s) { return s.Id == id; });
}

const Bone* ConfigManager::GetBone(std::string_view mid, std::string_view name) const {
    return FirstWhere(rootData ? &rootData->Bone : nullptr,
                      [&](const Bone& b) { return b.Mid == mid && b.Name == name; });
}

const List<PropSkin>* ConfigManager::GetPropSkins() const { return rootData ? &rootData->PropSkin : nullptr; }

// The badges walk the skins of every kind on each money change, so the searches are indexed.
// Each index keeps sheet order, so it answers what the scan answers.
struct ConfigManager::PropSkinIndex {
    // The ConfigObject the maps were built from. Their pointers lead into its lists, so the index
    // is valid only for that object, and PropSkinsIndexed compares this field to decide on a
    // rebuild.
    const ConfigObject* root = nullptr;
    std::unordered_map<int, const PropSkin*> bySkin;
    std::unordered_map<int, std::vector<const PropSkin*>> byProp;
    // Holds the skin id, not the row, since GetPropDefaultSkinId returns nothing else.
    std::unordered_map<int, int> defaultOfProp;
    // Rows of a skin ordered by level, sheet order among equal levels.
    std::unordered_map<int, std::vector<const PropSkinLevel*>> levelsOfSkin;
};

// Builds the index on the first call and again whenever rootData points to another object. A
// rebuild replaces the shared index, so callers use the reference at once and do not keep it
// across a load.
const ConfigManager::PropSkinIndex& ConfigManager::PropSkinsIndexed() const {
    const ConfigObject* root = rootData.get();
    if (propSkinIndex_ && propSkinIndex_->root == root) return *propSkinIndex_;
    auto index = std::make_shared<PropSkinIndex>();
    index->root = root;
    // Without a config the index is still created, just empty, so the getters need no null check
    // of their own on the indexed path.
    if (root) {
        for (const PropSkin& s : root->PropSkin) {
            // try_emplace leaves an existing entry alone, so the first row of a duplicated skin id
            // stays, matching the first-match search in GetPropSkin. The default skin below is
            // kept the same way.
            index->bySkin.try_emplace(s.SkinId, &s);
            index->byProp[s.PropId].push_back(&s);
            if (s.Default == 1) index->defaultOfProp.try_emplace(s.PropId, s.SkinId);
        }
        for (const PropSkinLevel& l : root->PropSkinLevel) index->levelsOfSkin[l.SkinId].push_back(&l);
        // Sorting lets GetPropSkinLevel search by halves and GetPropSkinMaxLevel read the last
        // row. It must be stable so that the first of several equal levels is still the one a scan
        // would meet first.
        for (auto& [skin, rows] : index->levelsOfSkin)
            std::stable_sort(rows.begin(), rows.end(),
                             [](const PropSkinLevel* a, const PropSkinLevel* b) { return a->Level < b->Level; });
    }
    propSkinIndex_ = std::move(index);
    return *propSkinIndex_;
}

// The flag switches between the index and a plain scan, here and in the getters below. Both paths
// must return the same result, so a change to one has to be made in the other.
const PropSkin* ConfigManager::GetPropSkin(int skinId) const {
    if (useLookupIndexes_) {
        const auto& index = PropSkinsIndexed().bySkin;
        const auto it = index.find(skinId);
        return it == index.end() ? nullptr : it->second;
    }
    return FirstWhere(rootData ? &rootData->PropSkin : nullptr, [skinId](const PropSkin& s) { return s.SkinId == skinId; });
}

// Returns 0 when the prop has no row with Default equal to 1, so 0 cannot be used as a real skin
// id.
int ConfigManager::GetPropDefaultSkinId(int propId) const {
    if (useLookupIndexes_) {
        const auto& index = PropSkinsIndexed().defaultOfProp;
        const auto it = index.find(propId);
        return it == index.end() ? 0 : it->second;
    }
    const PropSkin* skin = FirstWhere(rootData ? &rootData->PropSkin : nullptr,
                                      [propId](const PropSkin& s) { return s.PropId == propId && s.Default == 1; });
    return skin ? skin->SkinId : 0;
}

std::vector<const PropSkin*> ConfigManager::GetAllPropSkinByPropId(int propId) const {
    if (useLookupIndexes_) {
        const auto& index = PropSkinsIndexed().byProp;
        const auto it = index.find(propId);
        return it == index.end() ? std::vector<const PropSkin*>{} : it->second;
    }
    return AllWhere(rootData ? &rootData->PropSkin : nullptr, [propId](const PropSkin& s) { return s.PropId == propId; });
}

const PropSkinLevel* ConfigManager::GetPropSkinLevel(int skinId, int level) const {
    if (useLookupIndexes_) {
        const auto& index = PropSkinsIndexed().levelsOfSkin;
        const auto it = index.find(skinId);
        if (it == index.end()) return nullptr;
        const auto& rows = it->second;
        // lower_bound stops at the first row whose level is not below the one asked for, which may
        // be a higher one. With levels 1, 2, 2, 4, asking for 2 finds the first 2, while asking
        // for 3 lands on 4, and the comparison below turns that into null.
        const auto at = std::lower_bound(rows.begin(), rows.end(), level,
                                         [](const PropSkinLevel* r, int lv) { return r->Level < lv; });
        return at != rows.end() && (*at)->Level == level ? *at : nullptr;
    }
    return FirstWhere(rootData ? &rootData->PropSkinLevel : nullptr,
                      [&](const PropSkinLevel& s) { return s.SkinId == skinId && s.Level == level; });
}

// The caller receives its own list of pointers in ascending level order. Levels may have gaps, so
// search by Level rather than treating a position as a level.
std::vector<const PropSkinLevel*> ConfigManager::GetPropSkinLevels(int skinId) const {
    if (useLookupIndexes_) {
        const auto& index = PropSkinsIndexed().levelsOfSkin;
        const auto it = index.find(skinId);
        return it == index.end() ? std::vector<const PropSkinLevel*>{} : it->second;
    }
    auto out = AllWhere(rootData ? &rootData->PropSkinLevel : nullptr,
                        [skinId](const PropSkinLevel& s) { return s.SkinId == skinId; });
    // Equal levels keep sheet order here; the order among them is not promised.
    std::stable_sort(out.begin(), out.end(), [](const PropSkinLevel* a, const PropSkinLevel* b) { return a->Level < b->Level; });
    return out;
}

int ConfigManager::GetPropSkinMaxLevel(int skinId) const {
    if (useLookupIndexes_) {
        const auto& index = PropSkinsIndexed().levelsOfSkin;
        const auto it = index.find(skinId);
        // The rows ascend, so the last one has the highest level. The empty test protects back(),
        // and the floor of 0 matches the scan below, which starts its maximum at 0.
        return it == index.end() || it->second.empty() ? 0 : std::max(0, it->second.back()->Level);
    }
    int max = 0;
    for (const PropSkinLevel* s : GetPropSkinLevels(skinId)) max = std::max(max, s->Level);
    return max;
}

const List<PropSkinLevel>* ConfigManager::GetAllPropSkinLevels() const {
    return rootData ? &rootData->PropSkinLevel : nullptr;
}
