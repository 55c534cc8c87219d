/*
 * Folds sheet rows into the running values of one skill. Init has to come first, since it
 * overwrites the summed columns; UpgradeSkill then adds one further row per call. Both pass their
 * row on to ParseAll, which files its buff and property columns into tables keyed by buff id or
 * property type and rebuilds the split data. Trap rows are folded the same way by TrapData.
 * TriggerPropertyType rolls on the property table, and the type it returns is the key for the
 * prefab and buff look-ups.
 */
#include "battle/cards/SkillData.h"

#include "battle/BattleRoot.h"
#include "config/ConfigManager.h"
#include "core/RandomSource.h"

using QuickType::Skill;
using QuickType::Trap;

namespace {

// May be null, so callers test it before they look up a row.
const ConfigManager* Config() { return BattleRoot::Current().Config(); }

// One buff column set into a map: a new entry, or the values added into the existing one.
BuffData& MergeBuff(engine::Dictionary<int32_t, BuffData>& map, int32_t id, float ratio, float time, float effect,
                    float interval) {
    // Merging adds every value, chance and duration included: effect 10 with a row of 5 becomes
    // 15. The entry's endBuff is left alone; ParseAll merges that through the returned reference.
    if (BuffData* entry = map.TryGet(id)) {
        entry->ratio += ratio;
        entry->time += time;
        entry->effect += effect;
        entry->interval += interval;
        return *entry;
    }
    return map.insert_or_assign(id, BuffData(id, ratio, time, effect, interval)).first->second;
}

void ParseBuff(engine::Dictionary<int32_t, BuffData>& map, int32_t id, float ratio, float time, float effect,
               float interval) {
    // An id of 0 means the row has no buff in this column set.
    if (id > 0) MergeBuff(map, id, ratio, time, effect, interval);
}

// An empty text in a later row means "unchanged", so the last non-empty one wins.
void ReplaceIfSet(QuickType::Text& into, const QuickType::Text& from) {
    if (!from.empty()) into = from;
}

}  // namespace

// ---- TrapData ----------------------------------------------------------------------------------

void TrapData::Init(const Trap& trap) {
    // Assigns the sheet columns only; gotLevels is not part of the row type and is set below.
    static_cast<Trap&>(*this) = trap;
    Level = 1;
    gotLevels = {trap.Level};
}

void TrapData::UpgradeTrap(const Trap& trap) {
    // Counts the rows taken in, whatever level the row itself states; gotLevels keeps the stated
    // ones.
    Level += 1;
    gotLevels.push_back(trap.Level);
    Desc = trap.Desc;
    if (!trap.Prefab.empty()) Prefab = trap.Prefab;
    Range += trap.Range;
    Duriation += trap.Duriation;
    Interval += trap.Interval;
    Atk += trap.Atk;
    RoundAtkMax += trap.RoundAtkMax;
    BuffId1 += trap.BuffId1;
    BuffRatio1 += trap.BuffRatio1;
    BuffTime1 += trap.BuffTime1;
    BuffEffect1 += trap.BuffEffect1;
    BuffInteval1 += trap.BuffInteval1;
}

// ---- SkillData ---------------------------------------------------------------------------------

void SkillData::Init(const Skill& skill) {
    // Copies the row's columns and leaves the tables of the derived class untouched.
    static_cast<Skill&>(*this) = skill;
    Level = 1;
    gotLevels.push_back(skill.Level);
    // The property and buff columns are parsed into their tables, not kept as sums.
    PropertyType = 0;
    // Clearing loses nothing, because ParseAll reads the row passed in and not these members. For
    // the same reason the row must not be this object itself.
    PropertyRatio = 0;
    PropertyBullet = {};
    BuffId1 = BuffId2 = BuffId3 = BuffId4 = BuffId5 = 0;
    BuffRatio1 = BuffRatio2 = BuffRatio3 = BuffRatio4 = BuffRatio5 = 0;
    BuffTime1 = BuffTime2 = BuffTime3 = BuffTime4 = BuffTime5 = 0;
    BuffEffect1 = BuffEffect2 = BuffEffect3 = BuffEffect4 = BuffEffect5 = 0;
    BuffInteval1 = BuffInteval2 = BuffInteval3 = BuffInteval4 = BuffInteval5 = 0;

    // Created even when the skill has no trap, so trapData is not null after Init.
    trapData = std::make_shared<TrapData>();
    if (skill.TrapLv > 0 && Config())
        if (const Trap* trap = Config()->GetTrap(skill.Id, skill.TrapLv)) trapData->Init(*trap);
    ParseAll(skill);
}

void SkillData::UpgradeSkill(const Skill& s) {
    Level += 1;
    gotLevels.push_back(s.Level);
    ReplaceIfSet(Prefab, s.Prefab);
    ReplaceIfSet(Anim, s.Anim);
    ReplaceIfSet(BombPrefab, s.BombPrefab);
    ReplaceIfSet(AtkSound, s.AtkSound);
    ReplaceIfSet(BombSound, s.BombSound);
    // Ids are appended without a check for duplicates; an id listed twice counts twice in
    // ParseSplit.
    if (!s.SplitSkill.empty())
        for (int32_t id : s.SplitSkill) SplitSkill.items().push_back(id);

    Rage += s.Rage;
    AtkType += s.AtkType;
    RoundAtkMax += s.RoundAtkMax;
    PassNum += s.PassNum;
    Num += s.Num;
    DirDelta += s.DirDelta;
    Round += s.Round;
    Counter += s.Counter;
    Jump += s.Jump;
    Split += s.Split;
    BuffId1OverlayNum += s.BuffId1OverlayNum;
    ComboBulletNum += s.ComboBulletNum;
    ComboBulletPass += s.ComboBulletPass;

    MinAtkRange1 += s.MinAtkRange1;
    AtkRange1 += s.AtkRange1;
    AtkRange2 += s.AtkRange2;
    AtkRange += s.AtkRange;
    CdAtk += s.CdAtk;
    CdAtk2 += s.CdAtk2;
    Atk += s.Atk;
    Atk2 += s.Atk2;
    Atk3 += s.Atk3;
    BombRatio += s.BombRatio;
    BombAtk += s.BombAtk;
    BombRange += s.BombRange;
    Time += s.Time;
    Interval += s.Interval;
    Speed += s.Speed;
    PassRatio += s.PassRatio;
    PassAttenuation += s.PassAttenuation;
    ReboundRatio += s.ReboundRatio;
    ReboundNum += s.ReboundNum;
    ReboundAttenuation += s.ReboundAttenuation;
    reboundAtkRange += s.reboundAtkRange;
    FireInterval += s.FireInterval;
    RoundInterval += s.RoundInterval;
    CritRatio += s.CritRatio;
    Crit += s.Crit;
    JumpAtk += s.JumpAtk;
    Param1 += s.Param1;
    Param2 += s.Param2;
    Param3 += s.Param3;
    Param4 += s.Param4;
    RepelRatio += s.RepelRatio;
    RepelSpeed += s.RepelSpeed;
    KillComboRatio += s.KillComboRatio;
    ComboRatio += s.ComboRatio;
    ComboAttenuation += s.ComboAttenuation;
    ExtraAtkRatio += s.ExtraAtkRatio;
    ExtraAtkDelta += s.ExtraAtkDelta;
    RunRatio += s.RunRatio;

    TrapRatio += s.TrapRatio;
    if (s.TrapLv > 0 && Config())
        if (const Trap* trap = Config()->GetTrap(s.Id, s.TrapLv)) {
            if (!trapData) trapData = std::make_shared<TrapData>();
            trapData->UpgradeTrap(*trap);
        }
    // Assigned and not summed, because it is the key of a Trap row: levels 1 and 2 added up would
    // name row 3.
    TrapLv = s.TrapLv;
    ParseAll(s);
}

void SkillData::ParseAll(const Skill& s) {
    ParseProperty(s);
    ParseBuff(selfBuffs, s.BuffId3, s.BuffRatio3, s.BuffTime3, s.BuffEffect3, s.BuffInteval3);
    ParseBuff(curseBuffs, s.BuffId4, s.BuffRatio4, s.BuffTime4, s.BuffEffect4, s.BuffInteval4);
    ParseBuff(killBuffs, s.BuffId5, s.BuffRatio5, s.BuffTime5, s.BuffEffect5, s.BuffInteval5);
    // The follow-up in the second column set hangs on the first buff, so it is read only from a
    // row that also names BuffId1. A row that changes just the follow-up can repeat BuffId1 with
    // zeros, which leaves the first buff's sums as they were.
    if (s.BuffId1 > 0) {
        BuffData& hit = MergeBuff(buffs, s.BuffId1, s.BuffRatio1, s.BuffTime1, s.BuffEffect1, s.BuffInteval1);
        if (s.BuffId2 > 0 && s.BuffRatio2 > 0) {
            if (hit.endBuff) {
                hit.endBuff->id = s.BuffId2;
                hit.endBuff->ratio += s.BuffRatio2;
                hit.endBuff->time += s.BuffTime2;
                hit.endBuff->effect += s.BuffEffect2;
                hit.endBuff->interval += s.BuffInteval2;
            } else {
                hit.endBuff =
                    std::make_shared<BuffData>(s.BuffId2, s.BuffRatio2, s.BuffTime2, s.BuffEffect2, s.BuffInteval2);
            }
        }
    }
    ParseSplit();
}

void SkillData::ParseProperty(const Skill& s) {
    if (s.PropertyType <= 0) return;
    const auto type = static_cast<SkillPropertyType>(s.PropertyType);
    // One entry per type: a row with a new type adds a second property beside the first, and a row
    // with a known type raises its chance. The row's first buff is stored here as well as in
    // buffs.
    SpecialProperty* property = specialProperties.TryGet(type);
    if (!property) {
        SpecialProperty fresh;
        fresh.type = type;
        fresh.prefab = s.PropertyBullet.str();
        fresh.ratio = s.PropertyRatio;
        if (s.BuffId1 > 0)
            fresh.propertyBuffs.insert_or_assign(s.BuffId1, BuffData(s.BuffId1, s.BuffRatio1, s.BuffTime1,
                                                                     s.BuffEffect1, s.BuffInteval1));
        specialProperties.insert_or_assign(type, std::move(fresh));
        return;
    }
    property->ratio += s.PropertyRatio;
    if (!s.PropertyBullet.empty()) property->prefab = s.PropertyBullet.str();
    if (s.BuffId1 > 0)
        MergeBuff(property->propertyBuffs, s.BuffId1, s.BuffRatio1, s.BuffTime1, s.BuffEffect1, s.BuffInteval1);
}

void SkillData::ParseSplit() {
    // Starts from an empty row and sums the whole SplitSkill list again, so calling it after every
    // upgrade counts nothing twice.
    auto split = std::make_shared<Skill>();
    for (int32_t id : SplitSkill) {
        const Skill* row = Config() ? Config()->GetSkill(id, 1) : nullptr;
        if (!row) continue;
        ReplaceIfSet(split->Prefab, row->Prefab);
        ReplaceIfSet(split->BombPrefab, row->BombPrefab);
        split->Atk += row->Atk;
        split->Atk2 += row->Atk2;
        split->Atk3 += row->Atk3;
        split->MinAtkRange1 += row->MinAtkRange1;
        split->AtkRange1 += row->AtkRange1;
        split->AtkRange2 += row->AtkRange2;
        split->AtkRange += row->AtkRange;
        split->reboundAtkRange += row->reboundAtkRange;
        split->BombRange += row->BombRange;
        split->BombRatio += row->BombRatio;
        split->BombAtk += row->BombAtk;
        split->Speed += row->Speed;
        if (row->AtkType != 0) split->AtkType = row->AtkType;
    }
    splitData = std::move(split);
}

SkillPropertyType SkillData::TriggerPropertyType(IRandomSource& random) const {
    float total = 0;
    for (const auto& [type, property] : specialProperties) total += property.ratio;
    // The first draw decides whether any property triggers, the second which one. With ratios 0.2
    // and 0.3 the total is 0.5: a first draw of 0.6 gives None, while 0.4 passes, and then 0.1
    // picks the first property and 0.35 the second. The second draw is taken only after a pass, so
    // the number of values used from the stream varies.
    if (random.Value() >= total) return SkillPropertyType::None;
    const float r2 = random.Range(0.0f, total);
    float running = 0;
    for (const auto& [type, property] : specialProperties) {
        running += property.ratio;
        if (r2 <= running) return type;
    }
    return SkillPropertyType::None;
}

std::string SkillData::GetPropertyBulletPrefab(SkillPropertyType type) const {
    // A type without an entry falls back to the skill's normal bullet.
    if (const SpecialProperty* property = specialProperties.TryGet(type)) return property->prefab;
    return Prefab.str();
}

std::vector<BuffData> SkillData::GetPropertyBuff(SkillPropertyType type) const {
    std::vector<BuffData> out;
    // Returns copies, so changing their values does not alter the table.
    if (const SpecialProperty* property = specialProperties.TryGet(type))
        for (const auto& [id, buff] : property->propertyBuffs) out.push_back(buff);
    return out;
}

// The cast drops any fraction: a sum of 1.5 gives 1.
int32_t SkillData::GetBulletRebound(bool) const { return static_cast<int32_t>(ReboundNum); }
