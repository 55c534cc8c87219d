/*
 * Shoots a single silk line when the skill starts and takes it away if the boss dies. StartFire
 * finds the target and passes it to Fire, which takes a pooled object, fills in the shot and keeps
 * a handle to the line. OnDead uses that handle later.
 */
#include "battle/skills/Boss7SpiderSilk.h"

#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void Boss7SpiderSilk::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                           const QuickType::Lm1* cfg) {
    engine::Log::Info("Boss7SpiderSilk: init");
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill2";
}

void Boss7SpiderSilk::OnTrigger() {
    engine::Log::Info("Boss7SpiderSilk: trigger");
    BaseSkill::OnTrigger();
    skill_field::PlaySound(data->AtkSound.str(), true);
    StartFire();
}

void Boss7SpiderSilk::StartFire() {
    ZombieObject* boss = skill_field::OwnerUnit(*this);
    // The search is repeated here instead of relying on the earlier readiness check. If it finds
    // nothing, no line is shot, yet the base firing still starts and runs its course.
    ZombieObject* target = boss ? battle.Units()->FindTargetInAtkRange(*boss, *this, nullptr) : nullptr;
    if (target) Fire(boss->GetBulletStartPos(), target->GetId(), static_cast<float>(boss->Data()->Atk()));
    BaseSkill::StartFire();
}

void Boss7SpiderSilk::Fire(engine::Vector3 startPos, int32_t targetId, float atkF) {
    const std::string key = data->Prefab.str();
    engine::GameObject* go = BaseBullet::Take(key, BaseBullet::kFlyLayer, startPos);
    SpiderSilkBullet* line = go ? go->GetComponent<SpiderSilkBullet>() : nullptr;
    if (!line) {
        // The prefab gave no usable line, so the object goes back under the key it was taken with
        // and the bullet handle keeps its earlier value.
        BaseBullet::Release(key, go);
        return;
    }
    bullet = engine::Handle<SpiderSilkBullet>(line);
    BulletData shot;
    shot.Cfg = Cfg;
    shot.originId = originId;
    shot.targetId = targetId;
    shot.atkF = atkF;
    shot.comboNum = comboNum;
    line->Show(this, shot, {0, 0}, key);
}

void Boss7SpiderSilk::OnDead(engine::Vector3 pos) {
    BaseSkill::OnDead(pos);
    // The handle may be empty if no line was shot, and a line that has already ended must not be
    // removed a second time.
    if (SpiderSilkBullet* line = bullet.Get(); line && !line->removed) line->Remove();
}
