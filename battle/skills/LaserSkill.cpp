/*
 * Runs a firing of chained beams as two separate jobs: choosing and drawing links, and dealing
 * damage on a clock. StartFire opens one entry per line in four parallel vectors (targets, side
 * targets, beam objects, hold ratios), FireRound sizes and fills the chains, and EndFire clears
 * all four together, so a line index is good only within one firing. FixedUpdate advances the
 * clock, repairs lines that lost a unit through FindTarget and then FireBullet, and calls OnHit
 * when a tick is due. Beams appear later than their targets are chosen, because Fire delays each
 * link, but damage needs no beam to exist.
 */
#include "battle/skills/LaserSkill.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/LaserBullet.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

constexpr float kLinkDelay = 0.15f;

// Units are kept as ids and looked up again at each use, so one that has left the battle simply
// comes back null. The id test lets callers pass the −1 of an empty position without a lookup.
ZombieObject* Living(const BattleContext& battle, int32_t id) {
    ZombieController* units = battle.Units();
    return units && id > 0 ? units->FindMinion(id) : nullptr;
}

}  // namespace

void LaserSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                      const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    Melee = false;
    TimeSkill = true;
    loopAudio = true;
}

void LaserSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void LaserSkill::StartFire() {
    // The owner and its attack are taken once here; later ticks and links of this firing use this
    // atkF even if the owner's attack changes.
    unit = SkillOwner::Of(*this);
    atkF = unit.Atk();
    Unit* owner = unit.unit();
    if (owner) {
        const engine::Vector3 s = owner->GetBulletStartPos();
        startPos = {s.x, s.y};
    }
    for (int32_t i = 0; i < data->Num; ++i) {
        // Each search excludes the first targets already stored by the lines before it, so the
        // lines start on different units. With Num 3 and two units in reach, the lists become {a},
        // {b} and {−1}; the third line exists but holds nothing.
        const int32_t a = owner ? GetFirstTargetId(0) : 0;
        lineTargetIds.push_back({a > 0 ? a : -1});
        lineReboundIds.emplace_back();
        lineBulletGosDic.emplace_back();
        lineKeepAtkRatios.push_back(1);
    }
    if (lineTargetIds.empty()) {
        EndFire();
        return;
    }
    time = 0;
    // Zero makes the first tick due on the first FixedUpdate step of the firing.
    nextHitTime = 0;
    curKillTimeRatio = 1;
    addKeepAtkRatio = data->Param1;
    // The row gives the cap as a bonus over 1: Param2 of 0.5 caps the hold ratio at 1.5. Param4
    // works the same way for the firing time.
    maxKeepAtkRatio = data->Param2 + 1;
    addKillTimeRatio = data->Param3;
    maxKillTimeRatio = data->Param4 + 1;
    FireRound();
    // An owner gone at the first round has ended the firing already; it must not start again.
    if (!lineTargetIds.empty()) BaseSkill::StartFire();
}

void LaserSkill::FireRound() {
    BaseSkill::FireRound();
    if (!unit.Present()) {
        EndFire();
        return;
    }
    const int32_t pass = data->GetBulletPass(combo);
    // A chain has at least its first target, even when the row grants no pass.
    targetNum = pass > 1 ? pass : 1;
    for (std::size_t line = 0; line < lineTargetIds.size(); ++line) {
        // With targetNum 3 the list {a} from StartFire becomes {a, −1, −1, −1}: three positions to
        // fill and the closing −1. FindTarget indexes up to targetNum − 1 without checking the
        // size, so this has to come before it.
        lineTargetIds[line].insert(lineTargetIds[line].end(), static_cast<std::size_t>(targetNum), -1);
        FindTarget(static_cast<int32_t>(line), 0);
        FireBullet(static_cast<int32_t>(line), 0);
    }
}

int32_t LaserSkill::GetFirstTargetId(int32_t allowTargetId) {
    ZombieController* units = battle.Units();
    Unit* owner = unit.unit();
    if (!units || !owner) return 0;
    std::vector<int32_t> excluded;
    // Only the heads of the lines are excluded; a unit further down another line's chain can still
    // be picked. A line that re-targets passes its own head as allowTargetId, otherwise it would
    // be barred from keeping it.
    for (const auto& ids : lineTargetIds)
        if (!ids.empty() && ids[0] != allowTargetId) excluded.push_back(ids[0]);
    ZombieObject* t =
        units->FindTarget(*owner, data->AtkType, static_cast<int32_t>(owner->GetCampType()), owner->GetMinAtkRange(),
                          owner->GetAtkRange(), owner->GetSeekRange(), std::nullopt, &excluded);
    return t ? t->id() : 0;
}

void LaserSkill::FindTarget(int32_t line, int32_t index) {
    auto& ids = lineTargetIds[line];
    auto& beams = lineBulletGosDic[line];
    // Side beams start at the end of the chain, so they go whenever any part of the line is
    // re-targeted. Their ids must be read before the list is cleared, since the beam map is keyed
    // by target id.
    for (int32_t id : lineReboundIds[line]) {
        if (auto it = beams.find(id); it != beams.end()) {
            RemoveBeam(it->second.Get());
            beams.erase(it);
        }
    }
    lineReboundIds[line].clear();
    // Beams from index on are removed while ids still holds the old targets; once the loop below
    // overwrites them, the keys to those beams are lost. Links before index keep their beams.
    for (int32_t p = index; p < targetNum; ++p) {
        if (auto it = beams.find(ids[p]); it != beams.end()) {
            RemoveBeam(it->second.Get());
            beams.erase(it);
        }
    }
    ZombieController* units = battle.Units();
    Unit* owner = unit.unit();
    // One search for the line's first target serves both the exclusion and position 0, so the
    // unit kept out of the chain is the one that heads it.
    const int32_t first = GetFirstTargetId(ids[0]);
    std::vector<int32_t> excluded{first};
    const int32_t camp = owner ? static_cast<int32_t>(owner->GetCampType()) : -1;
    const float minRange = owner ? owner->GetMinAtkRange() : 0;
    const float atkRange = owner ? owner->GetAtkRange() : 0;
    const float seekRange = owner ? owner->GetSeekRange() : 0;
    Unit* from = owner;
    for (int32_t p = index; p < targetNum; ++p) {
        ZombieObject* u = nullptr;
        if (p == 0)
            u = Living(battle, first);
        else if (units && from)
            u = units->FindTarget(*from, data->AtkType, camp, minRange, atkRange, seekRange, std::nullopt, &excluded);
        if (!u) {
            // A chain cannot jump over a gap, so everything from the failed position on is
            // emptied. This keeps the filled positions contiguous, which the scan in FixedUpdate
            // relies on when it stops at the first −1.
            std::fill(ids.begin() + p, ids.begin() + targetNum, -1);
            break;
        }
        excluded.push_back(u->id());
        ids[p] = u->id();
        // The hold bonus belongs to the line's head, so choosing a head starts it again at 1.
        if (p == 0) lineKeepAtkRatios[line] = 1;
        from = u;
    }
}

void LaserSkill::FireBullet(int32_t line, int32_t index) {
    const auto& ids = lineTargetIds[line];
    // The last argument is true only at position targetNum − 1, so a chain that ran out of targets
    // earlier launches no link that could fan out side beams.
    for (int32_t p = index; p < targetNum; ++p)
        if (ids[p] > 0) Fire(line, p, p == 0 ? originId : ids[p - 1], ids[p], p == targetNum - 1);
}

void LaserSkill::Fire(int32_t line, int32_t index, int32_t origin, int32_t target, bool laster) {
    // The delay grows with the position: links 0, 1 and 2 appear after 0, 0.15 and 0.3 s. A link
    // re-targeted at position 2 also waits 0.3 s.
    life_.After(kLinkDelay * static_cast<float>(index), [this, line, index, origin, target, laster] {
        // The firing may have ended during the delay and emptied the per-line vectors, so both the
        // flag and the index are checked before either is used.
        if (!isFiring || line >= static_cast<int32_t>(lineBulletGosDic.size())) return;
        BulletData record;
        record.originId = origin;
        record.targetId = target;
        record.Cfg = Cfg;
        record.unitType = unitType;
        record.minionType = minionType;
        record.comboNum = comboNum;
        record.time = data->Time - time;
        record.atkF = index == 0 ? atkF : atkF * std::pow(data->PassAttenuation, static_cast<float>(index + 1));
        if (engine::GameObject* beam = ShowBeam(record))
            lineBulletGosDic[line][target] = engine::Handle<engine::GameObject>(beam);
        if (laster && unit.prop() && unit.unit() && unit.unit()->CanRebound()) Rebound(line, record, record.atkF);
    });
}

void LaserSkill::Rebound(int32_t line, const BulletData& bData, float atk) {
    // The draw must fall below ReboundRatio for side beams to appear, and it is made once for the
    // whole fan, not per beam.
    if (battle.Random().Value() >= data->ReboundRatio) return;
    std::vector<int32_t> excluded{bData.targetId};
    // The chain's own units are kept out because side beams share the line's beam map: a second
    // beam on the same target id would overwrite the handle of the chain's beam, and RemoveBeam
    // could no longer reach it.
    excluded.insert(excluded.end(), lineTargetIds[line].begin(), lineTargetIds[line].end());
    for (ZombieObject* found : unit.ReboundTargets(bData.targetId, *data, std::move(excluded))) {
        // Stored before the beam is made, so the side target takes tick damage even if no beam
        // object could be shown.
        lineReboundIds[line].push_back(found->id());
        BulletData record;
        record.originId = bData.targetId;
        record.targetId = found->id();
        record.Cfg = Cfg;
        record.atkF = data->ReboundAttenuation * atk;
        record.time = data->Time - time;
        record.unitType = unitType;
        record.minionType = minionType;
        record.comboNum = comboNum;
        record.canRebound = true;  // marks a side beam
        if (engine::GameObject* beam = ShowBeam(record))
            lineBulletGosDic[line][found->id()] = engine::Handle<engine::GameObject>(beam);
    }
}

void LaserSkill::FixedUpdate(float cdDelta_) {
    if (isFiring) {
        // The limit is worked out anew each step, so a kill lengthens the firing already running:
        // Time 4 with a ratio raised to 1.25 ends at 5 s.
        if (time < data->Time * curKillTimeRatio) {
            time += engine::Time::deltaTime();
            for (std::size_t line = 0; line < lineTargetIds.size(); ++line) {
                const auto& ids = lineTargetIds[line];
                // The scan covers the filled part of the line and stops at its first lost unit,
                // because FindTarget has then renewed everything after it. A position at −1 is not
                // searched again here; it is filled only when a unit before it is lost.
                for (std::size_t p = 0; p < ids.size() && ids[p] >= 0; ++p) {
                    if (Living(battle, ids[p])) continue;
                    FindTarget(static_cast<int32_t>(line), static_cast<int32_t>(p));
                    FireBullet(static_cast<int32_t>(line), static_cast<int32_t>(p));
                    break;
                }
            }
            if (time >= nextHitTime) {
                OnHit();
                // Advancing by Interval rather than from the current time keeps the average tick
                // rate even when steps don't line up with it. At most one tick is dealt per step.
                nextHitTime += data->Interval;
            }
        } else {
            EndFire();
        }
        // The sound is silenced while no line holds a target; during a pause the flag is left as
        // it was.
        if (engine::Time::timeScale() > 0) mute = !AnyTarget();
    }
    BaseSkill::FixedUpdate(cdDelta_);
}

bool LaserSkill::AnyTarget() const {
    for (const auto& ids : lineTargetIds)
        for (int32_t id : ids)
            if (id >= 0) return true;
    return false;
}

// Damage is computed here from atkF, independent of the value stored in the beam records. A unit
// that died since the scan is skipped, and the units after it are still struck.
void LaserSkill::OnHit() {
    ZombieController* units = battle.Units();
    Unit* owner = unit.unit();
    if (!units) return;
    const engine::Vector3 from = owner ? owner->GetPos() : engine::Vector3{};
    auto strike = [&](ZombieObject* z, float damage) {
        const engine::Vector3 to = z->GetPos();
        return units->Attack(originId, unitType, minionType, z, this, comboNum, -1, damage,
                             {to.x - from.x, to.y - from.y}, SkillPropertyType::None);
    };
    for (std::size_t line = 0; line < lineTargetIds.size(); ++line) {
        const auto& ids = lineTargetIds[line];
        for (std::size_t p = 0; p < ids.size(); ++p) {
            ZombieObject* z = Living(battle, ids[p]);
            if (!z) continue;
            // With atkF 100, PassAttenuation 0.5 and a hold ratio of 1.2, positions 0, 1 and 2
            // take 120, 60 and 30: the head's bonus carries down the whole chain.
            const float damage =
                lineKeepAtkRatios[line] * (std::pow(data->PassAttenuation, static_cast<float>(p)) * atkF);
            const bool killed = strike(z, damage);
            if (p != 0) continue;
            // Only the head affects the two ratios. The hold ratio rises after the strike, so a
            // new head takes its first tick at 1; with Param1 0.1 the next is at 1.1.
            if (killed) curKillTimeRatio = std::min(curKillTimeRatio + addKillTimeRatio, maxKillTimeRatio);
            lineKeepAtkRatios[line] = std::min(lineKeepAtkRatios[line] + addKeepAtkRatio, maxKeepAtkRatio);
        }
        // Side targets count as one step past a full chain and get no hold bonus: atkF 100, both
        // attenuations 0.5 and targetNum 2 give 12.5 each.
        const float side =
            std::pow(data->PassAttenuation, static_cast<float>(targetNum)) * atkF * data->ReboundAttenuation;
        for (int32_t id : lineReboundIds[line])
            if (ZombieObject* z = Living(battle, id)) strike(z, side);
    }
}

void LaserSkill::EndFire() {
    BaseSkill::EndFire();
    // Beams are removed before the maps are cleared, since the maps hold the only handles this
    // skill has to them.
    for (auto& beams : lineBulletGosDic)
        for (auto& [id, beam] : beams) RemoveBeam(beam.Get());
    lineTargetIds.clear();
    lineReboundIds.clear();
    lineBulletGosDic.clear();
    lineKeepAtkRatios.clear();
}

engine::GameObject* LaserSkill::ShowBeam(const BulletData& record) {
    LaserBullet* beam = BaseBullet::Fire<LaserBullet>(this, data->Prefab.str(), startPos, record, {0, -1});
    return beam ? beam->gameObject() : nullptr;
}

void LaserSkill::RemoveBeam(engine::GameObject* beam) {
    // A beam may already be gone by its own time, so an empty handle is normal here and does
    // nothing.
    if (LaserBullet* b = beam ? beam->GetComponent<LaserBullet>() : nullptr) b->OnRemove();
}
