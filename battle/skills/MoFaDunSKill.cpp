/*
 * Gives a minion its self buffs when it is ready, and may answer the loss of its shield with a
 * burst. StartFire takes the burst from a pool, places and sizes it, hooks Strike to its "atk"
 * event and ends the firing at once, so the damage comes later, on the burst's own animation.
 */
#include "battle/skills/MoFaDunSKill.h"

#include "battle/BattleRoot.h"
#include "battle/skills/BombObject.h"
#include "battle/skills/MeleeArea.h"
#include "battle/skills/ShotPools.h"
#include "battle/skills/SkillBuffs.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void MoFaDunSKill::OnReady() {
    BaseSkill::OnReady();
    if (unitType != UnitType::Minion) return;
    if (ZombieObject* owner = melee_area::LivingUnit(battle, originId)) skill_buffs::Roll(*owner, data->selfBuffs);
}

void MoFaDunSKill::OnMagicShieldRemove() {
    BaseSkill::OnMagicShieldRemove();
    // With RunRatio 0.3 a roll of 0.25 goes on to the burst and one of 0.45 stops here.
    if (battle.Random().Value() > data->RunRatio) return;
    if (auto* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), true, false);
    StartFire();
}

void MoFaDunSKill::StartFire() {
    BaseSkill::StartFire();
    ZombieObject* owner = melee_area::LivingUnit(battle, originId);
    if (!owner) return;  // the owner is dead: the firing flag stays
    const std::string key = data->BombPrefab.str();
    engine::GameObject* go = shot_pools::Take(key, BattleRoot::Current().Layer(1));
    BombObject* burst = go ? go->GetComponent<BombObject>() : nullptr;
    if (burst) {
        go->transform()->SetPosition(owner->GetPos());
        burst->SetSize(data->BombRange);
        // The callback can outlast this call, so it holds a handle and a SkillRef and checks both
        // before striking.
        engine::Handle<BombObject> self(burst);
        const SkillRef skill(this);
        burst->On("atk", [skill, self](const std::string&) {
            auto* shield = static_cast<MoFaDunSKill*>(skill.Get());
            if (BombObject* b = self.Get(); b && shield) shield->Strike(*b);
        });
        burst->Show(key, [] {});
    } else if (go) {
        // An instance without a BombObject cannot strike, so it goes straight back to its pool.
        shot_pools::Give(key, go);
    }
    EndFire();  // the cooldown restarts; the burst goes on by itself
}

void MoFaDunSKill::Strike(BombObject& burst) {
    ZombieObject* owner = melee_area::LivingUnit(battle, originId);
    for (ZombieObject* target : burst.Enemies(campType)) {
        BulletData shot;
        shot.originId = originId;
        // The owner may die between the burst's start and its strike; the record then carries
        // attack 0 and no direction.
        shot.atkF = owner ? owner->GetAtk() : 0;
        shot.Cfg = Cfg;
        shot.unitType = unitType;
        shot.minionType = minionType;
        shot.comboNum = comboNum;
        if (owner) shot.movedir = melee_area::DirTo(*owner, *target);
        BulletAttackMinion(shot, target, this, comboNum, -1);
    }
}
