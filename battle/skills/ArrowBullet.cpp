/*
 * Flies an arrow and works out what its hits set off. Show resets the flight state, Update counts
 * down the time without hits and moves the arrow, and OnHit deals the damage, then may start a
 * blast, split into further arrows or leave a trap. OnHit stores direction and attack factor in
 * bulletData first, because Blast and Split read them from there.
 */
#include "battle/skills/ArrowBullet.h"

#include <algorithm>

#include "battle/cards/SkillData.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BombObject.h"
#include "battle/skills/ShotOwner.h"
#include "battle/skills/ShotRules.h"
#include "battle/skills/TrapObject.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void ArrowBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    BaseBullet::Show(s, data, dir, key);
    moveDir = dir;
    FaceTo(dir);
    noHitTime = 0;
    lineMove = true;
    updateHit = true;
    isFirstHit = true;
    allowHit = true;
}

// Call this after Show, which clears the delay. Zero or less allows hits at once.
void ArrowBullet::SetNoHitTime(float t) {
    noHitTime = t;
    allowHit = updateHit = t <= 0;
}

void ArrowBullet::Update() {
    if (!allowHit) {
        noHitTime -= engine::Time::deltaTime();
        if (noHitTime <= 0) {
            noHitTime = 0;
            allowHit = updateHit = true;
        }
    }
    // The arrow keeps moving while hits are still held off.
    Step();
}

void ArrowBullet::OnHit(float atkF, ZombieObject* target, BaseSkill* s) {
    BaseBullet::OnHit(atkF, target, s);
    if (!s || !s->data) return;
    bulletData.movedir = moveDir;
    bulletData.atkF =
        shot_rules::AttenuatedAtk(atkF, hitNum, reboundNum, s->data->PassAttenuation, s->data->ReboundAttenuation);
    ZombieController* units = battle.Units();
    if (!units) return;
    units->BulletAttackMinion(bulletData, target, s, bulletData.comboNum, -1, 1);
    // Only a unit's arrows leave traps; a prop's never do.
    ZombieObject* owner = s->unitType == UnitType::Minion ? units->FindMinion(s->originId) : nullptr;
    // A target killed by this hit sets off no blast, split or trap. isFirstHit then stays set, so
    // the next target that survives counts as the first.
    if (!target || !target->IsAlive()) return;
    if (isFirstHit) {
        isFirstHit = false;
        if (battle.Random().Value() < s->data->BombRatio) Blast(target, s);
        if (bulletData.canSplit && s->data->Split > 0) Split(target, s);
    }
    if (owner && target->IsAlive() && s->data->trapData && !s->data->trapData->Prefab.empty() &&
        battle.Random().Value() <= s->data->TrapRatio) {
        const engine::Vector3 p = target->GetPos();
        TrapObject::Place(*s, {p.x, p.y, p.y}, owner->GetAtk(), s->campType);
    }
}

void ArrowBullet::Blast(ZombieObject* target, BaseSkill* s) {
    const std::string key = s->data->BombPrefab.str();
    const engine::Vector3 centre = target->GetCenterPos();
    BombObject* blast = TakeBlast(key, kBlastLayer);
    if (!blast) return;
    blast->transform()->SetPosition(centre);
    blast->SetSize(s->data->BombRange);
    // The "atk" event comes later, when the arrow or the skill may be gone, so the handler holds
    // references and resolves them again instead of keeping raw pointers.
    ShotView view(this);
    SkillRef ref(s);
    blast->On("atk", [view, ref, blast = engine::Handle<BombObject>(blast)](const std::string&) mutable {
        BaseSkill* skill_ = ref.Get();
        BombObject* b = blast.Get();
        if (!skill_ || !skill_->data || !b) return;
        // The blast scales the factor already weakened by earlier hits: 0.8 with a BombAtk of 0.5
        // gives 0.4.
        const float f = view.Data().atkF * skill_->data->BombAtk;
        for (engine::GameObject* go : b->Overlaps()) {
            BulletData& data = view.Data();
            auto* u = go->GetComponent<ZombieObject>();
            if (u && !u->IsDead() && u->campType() != skill_->campType) {
                const engine::Vector3 from = view.Position(), to = u->GetPos();
                // Each unit is struck in the direction from the arrow to itself, so movedir is
                // rewritten for each one.
                data.movedir = {to.x - from.x, to.y - from.y};
                data.hited.push_back(u->id());
                skill_->Attack(data.originId, data.unitType, data.minionType, u, skill_, data.comboNum, -1, f,
                               data.movedir, SkillPropertyType::None);
            } else if (go->name() == "WallBottom" && skill_->campType == CampType::Enemy) {
                if (BaseBullet* arrow = view.Same()) arrow->HitWall(skill_);
            }
        }
    });
    // Shown after the handler is attached, so no "atk" event can come before it.
    blast->Show(key, {});
}

void ArrowBullet::Split(ZombieObject* target, BaseSkill* s) {
    const std::shared_ptr<QuickType::Skill>& split = s->data->splitData;
    ZombieController* units = battle.Units();
    if (!split || !units) return;
    const std::string key = split->Prefab.str();
    // The struck unit and each one found go on this list, so every new arrow gets a different
    // target.
    std::vector<int32_t> excluded{target->id()};
    const engine::Vector3 c = target->GetCenterPos();
    const engine::Vector2 from{c.x, c.y};
    ShotOwner finder = ShotOwner::Of(*s);
    if (!finder) return;
    for (int32_t i = 0; i < s->data->Split; ++i) {
        // The search starts at the struck unit, with the split skill's ranges and the finder's
        // camp (-1). A range of 0 falls back to the finder's own.
        ZombieObject* next = units->FindTarget(finder.AsUnit(), split->AtkType, -1, split->MinAtkRange1,
                                               split->AtkRange1 * split->AtkRange2, split->AtkRange,
                                               engine::Vector3{from.x, from.y, 0}, &excluded);
        // With no target left the rest are not fired: a Split of 3 with two other enemies in reach
        // gives two arrows.
        if (!next) return;
        excluded.push_back(next->id());
        const engine::Vector3 pc = next->GetCenterPos();
        const engine::Vector2 p{pc.x, pc.y};
        BulletData shot;
        shot.originId = bulletData.originId;
        shot.targetId = next->id();
        shot.targetPos = p;
        shot.Cfg = bulletData.Cfg;
        shot.unitType = bulletData.unitType;
        shot.minionType = bulletData.minionType;
        shot.comboNum = bulletData.comboNum;
        shot.canRebound = bulletData.canRebound;
        shot.atkF = bulletData.atkF * split->Atk * split->Atk2 * split->Atk3;
        shot.isSplit = true;
        const engine::Vector2 d = p - from;
        const float len = d.Magnitude();
        // When both centres coincide there is no direction to normalise, so the arrow goes
        // straight up.
        auto* arrow = Fire<ArrowBullet>(s, key, from, shot, len > 0 ? d / len : engine::Vector2{0, 1});
        if (!arrow) continue;
        // Hits are held off for about two thirds of the flight: a distance of 6 at speed 12 takes
        // 0.5 s, so the delay is 0.333 s. Without a positive speed there is no delay.
        arrow->SetNoHitTime(split->Speed > 0 ? len / split->Speed * 0.666f : 0);
        arrow->hited.push_back(target->id());
    }
}
