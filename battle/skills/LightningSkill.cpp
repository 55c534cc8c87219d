/*
 * Turns each round into chains of bolt records and launches them on delays. StartFire must run
 * first, as it fixes the owner and attack that the rounds read; animation events then call
 * FireRound, which picks the first targets, and AddBullets extends each into a chain and hands it
 * to FireBullet. Damage is left to the bolts, so a round is over for this class once they are
 * scheduled.
 */
#include "battle/skills/LightningSkill.h"

#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/LightningBullet.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"

namespace {

constexpr float kLinkDelay = 0.15f;

}  // namespace

void LightningSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                          const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    Melee = false;
    // Counts firings across the skill's life; EndFire does not reset it, otherwise the bonus
    // firing could never be reached.
    curAtkTimes = 0;
}

void LightningSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void LightningSkill::AnimEvent(const std::string& name) {
    BaseSkill::AnimEvent(name);
    // The event's name is not tested: each animation event that arrives here launches a round.
    FireRound();
}

void LightningSkill::StartFire() {
    PlayOnce(data->AtkSound);
    unit = SkillOwner::Of(*this);
    atkF = unit.Atk();
    if (unit.TargetId() <= 0) {
        EndFire();
        return;
    }
    needAtkTimes = static_cast<int32_t>(data->Param1);
    // Counted only after the target check, so a firing that finds no target does not bring the
    // bonus closer. A Param1 below 1 turns the counting off.
    if (needAtkTimes > 0) ++curAtkTimes;
    if (Unit* owner = unit.unit()) {
        const engine::Vector3 s = owner->GetBulletStartPos();
        startPos = {s.x, s.y};
    }
    BaseSkill::StartFire();
}

void LightningSkill::FireRound() {
    BaseSkill::FireRound();
    ZombieController* units = battle.Units();
    Unit* owner = unit.unit();
    if (!unit.Present() || !units || !owner) {
        EndFire();
        return;
    }
    int32_t n = data->Num;
    if (needAtkTimes > 0 && curAtkTimes >= needAtkTimes) {
        // With Param1 3, Num 2 and Param2 1, the third firing gets 3 lines. The count is used up
        // by the first round, so later rounds of the same firing go back to 2.
        curAtkTimes -= needAtkTimes;
        n += static_cast<int32_t>(data->Param2);
    }
    // Holds the first targets of this round only, so its lines start on different units while a
    // later round may choose the same ones again.
    std::vector<int32_t> excluded;
    for (int32_t i = 0; i < n; ++i) {
        ZombieObject* t = units->FindTarget(*owner, data->AtkType, -1, 0, 0, 0, std::nullopt, &excluded);
        if (!t) break;
        excluded.push_back(t->id());
        lineBullets.emplace_back();
        AddBullets(static_cast<int32_t>(lineBullets.size()) - 1, t->id());
    }
    // Lines from earlier rounds count too, so a later round that finds nothing does not end the
    // firing here.
    if (lineBullets.empty()) EndFire();
}

void LightningSkill::AddBullets(int32_t line, int32_t firstTargetId) {
    ZombieController* units = battle.Units();
    ZombieObject* u = units ? units->FindMinion(firstTargetId) : nullptr;
    if (!u) return;
    AddBullet(line, originId, *u, atkF, minionType, Cfg);
    std::vector<int32_t> chainIds{u->id()};
    // With k = 3 and targets A, B, C the records run owner to A, A to B, B to C. Each search
    // starts from the unit just reached but uses the owner's camp and ranges, and chainIds stops
    // the chain from returning to a unit.
    const int32_t k = data->GetBulletPass(combo);
    Unit* owner = unit.unit();
    if (owner) {
        const int32_t camp = static_cast<int32_t>(owner->GetCampType());
        const float minRange = owner->GetMinAtkRange(), atkRange = owner->GetAtkRange(),
                    seekRange = owner->GetSeekRange();
        for (int32_t i = 1; i < k; ++i) {
            const int32_t origin = u->id();
            u = units->FindTarget(*u, data->AtkType, camp, minRange, atkRange, seekRange, std::nullopt, &chainIds);
            if (!u) break;
            chainIds.push_back(u->id());
            AddBullet(line, origin, *u, atkF, minionType, Cfg);
        }
    }
    FireBullet(line);
}

void LightningSkill::AddBullet(int32_t line, int32_t origin, Unit& target, float atk, MinionType minion,
                               const QuickType::Lm1* cfg) {
    BulletData record;
    record.originId = origin;
    record.targetId = target.GetId();
    const engine::Vector3 p = target.GetPos();
    record.targetPos = {p.x, p.y};
    record.Cfg = cfg;
    record.atkF = atk;
    record.unitType = unitType;
    record.minionType = minion;
    record.comboNum = comboNum;
    lineBullets[line].push_back(record);
}

void LightningSkill::FireBullet(int32_t line) {
    const auto& chain = lineBullets[line];
    // A chain of one link is both first and last, so its only bolt carries the blast.
    for (std::size_t i = 0; i < chain.size(); ++i) Fire(static_cast<int32_t>(i), chain[i], i + 1 == chain.size());
}

void LightningSkill::Fire(int32_t index, BulletData record, bool bomb) {
    // The record is copied into the callback because EndFire may clear lineBullets before the
    // delay is over. The firing is not checked, so bolts already scheduled still appear after it
    // has ended.
    life_.After(kLinkDelay * static_cast<float>(index), [this, index, record, bomb]() mutable {
        if (!battle.Units()) return;  // the battle has stopped
        record.bomb = data->BombAtk > 0 && bomb;
        // Replaces the attack stored when the chain was built. With atkF 100 and PassAttenuation
        // 0.5 the links carry 50, 25 and 12.5; the first is already reduced once.
        record.atkF = std::pow(data->PassAttenuation, static_cast<float>(index + 1)) * atkF;
        ShowBolt(record);
        // Depends on being the last link, not on the blast, so a row without BombAtk can still
        // rebound.
        if (bomb && unit.prop() && unit.unit() && unit.unit()->CanRebound()) Rebound(record);
    });
}

void LightningSkill::Rebound(const BulletData& bullet) {
    if (battle.Random().Value() >= data->ReboundRatio) return;
    // Only the struck unit is excluded, so earlier units of the chain can be hit again by a
    // rebound.
    for (ZombieObject* found : unit.ReboundTargets(bullet.targetId, *data, {bullet.targetId})) {
        BulletData record;
        record.originId = bullet.targetId;
        record.targetId = found->id();
        const engine::Vector3 p = found->GetPos();
        record.targetPos = {p.x, p.y};
        record.Cfg = Cfg;
        record.unitType = unitType;
        record.minionType = minionType;
        record.comboNum = comboNum;
        // Taken from the full attack, not from the last link's reduced one: atkF 100 and
        // ReboundAttenuation 0.5 give 50 however long the chain was.
        record.atkF = atkF * data->ReboundAttenuation;
        ShowBolt(record);
    }
}

void LightningSkill::EndFire() {
    BaseSkill::EndFire();
    lineBullets.clear();
}

void LightningSkill::ShowBolt(const BulletData& record) {
    BaseBullet::Fire<LightningBullet>(this, data->Prefab.str(), startPos, record, {0, -1});
}
