#include "battle/skills/LuoLeiSkill.h"

#include <nlohmann/json.hpp>

#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void LuoLeiSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                       const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    Melee = false;
}

void LuoLeiSkill::OnDefaultSkillTrigger() {
    BaseSkill::OnDefaultSkillTrigger();
    if (battle.Random().Value() < data->RunRatio) OnTrigger();
}

void LuoLeiSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void LuoLeiSkill::StartFire() {
    BaseSkill::StartFire();
    PlayOnce(data->AtkSound);
    SkillOwner owner = SkillOwner::PropOrLiving(battle, originId);
    Unit* from = owner.unit();
    ZombieController* units = battle.Units();
    if (!from || !units) return;
    // Every strike deals its owner's attack, as every other skill does (not the struck enemy's).
    const float atk = owner.Atk();
    const int32_t n = data->GetBulletNum(combo);
    std::vector<int32_t> excluded;
    for (int32_t i = 0; i < n; ++i) {
        ZombieObject* t = units->FindTarget(*from, static_cast<int32_t>(TargetType::Near),
                                            static_cast<int32_t>(from->GetCampType()), data->MinAtkRange1,
                                            data->AtkRange1 * data->AtkRange2, data->AtkRange, std::nullopt, &excluded);
        if (!t) continue;
        excluded.push_back(t->id());
        AddBullet(i, t->id(), t->GetCenterPos(), atk, i == n - 1);
    }
}

void LuoLeiSkill::AddBullet(int32_t i, int32_t targetId, engine::Vector3 targetPos, float atkF, bool bomb) {
    life_.After(data->FireInterval * static_cast<float>(i), [this, targetId, targetPos, atkF, bomb] {
        engine::GameObject* go =
            BaseBullet::Take(data->Prefab.str(), BaseBullet::kFlyLayer, {targetPos.x, targetPos.y, targetPos.y});
        LuoLeiBullet* strike = go ? go->GetComponent<LuoLeiBullet>() : nullptr;
        if (!strike) {
            BaseBullet::Release(data->Prefab.str(), go);
            return;
        }
        BulletData record;
        record.originId = originId;
        record.targetId = targetId;
        record.targetPos = {targetPos.x, targetPos.y};
        record.atkF = atkF;
        record.unitType = unitType;
        record.minionType = minionType;
        record.comboNum = comboNum;
        record.Cfg = Cfg;
        record.bomb = data->BombAtk > 0 && bomb;
        strike->Show(this, record, {0, 0}, data->Prefab.str());
    });
}

// ---- LuoLeiBullet -------------------------------------------------------------------------------

void LuoLeiBullet::ReadTemplate(const nlohmann::json& row) { landAfter = row.value("landAfter", landAfter); }

void LuoLeiBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    BaseBullet::Show(s, data, dir, key);
    unit = SkillOwner::PropOrLiving(battle, data.originId);
    lineMove = isBezier = updateHit = false;
    time_ = 0;
    gameObject()->SetActive(true);
    Refresh();
    bomb = data.bomb;
}

void LuoLeiBullet::Refresh() {
    ZombieController* units = battle.Units();
    ZombieObject* target = units ? units->FindMinion(bulletData.targetId) : nullptr;
    if (unit.unit() && target) {
        transform()->SetPosition(target->GetCenterPos());
        return;
    }
    OnRemove();
}

void LuoLeiBullet::Update() {
    Step();
    if (removed) return;
    time_ += engine::Time::deltaTime();
    if (time_ >= landAfter) OnRemove();
}

void LuoLeiBullet::OnRemove() {
    if (removed) return;
    PlayBombSound();
    ZombieController* units = battle.Units();
    ZombieObject* target = units ? units->FindMinion(bulletData.targetId) : nullptr;
    if (BaseSkill* s = skill.Get(); s && target) {
        const engine::Vector3 at = transform()->position(), to = target->GetPos();
        bulletData.movedir = {to.x - at.x, to.y - at.y};
        units->BulletAttackMinion(bulletData, target, s, bulletData.comboNum, -1, 1);
        if (bomb) Bomb(transform()->position(), s);
    }
    Remove();
}
