/*
 * Firing has two stages: StartFire captures the owner's values, and FireRound schedules bulletNum
 * delayed launches. Each launch chooses its target afresh, while attack, start point and the right
 * to rebound stay as captured. bulletNum has to be set before the round: OnTrigger does it for the
 * normal attack, and OnDefaultSkillTrigger for the passive throw, which then runs both stages
 * itself.
 */
#include "battle/skills/FlyStoneSkill.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/PropObject.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/FlyStoneBullet.h"
#include "battle/skills/ShotOwner.h"
#include "battle/skills/ShotRules.h"
#include "battle/units/ZombieObject.h"
#include "core/AudioManager.h"
#include "core/RandomSource.h"
#include "engine/Log.h"

void FlyStoneSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                         const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    Melee = false;
}

void FlyStoneSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    bulletNum = data->GetBulletNum(combo);
    StartFire();
}

void FlyStoneSkill::StartFire() {
    const ShotOwner owner = ShotOwner::Of(*this);
    if (!owner) {
        EndFire();
        return;
    }
    // Held for the delayed launches, which ask this owner for a target long after this call has
    // returned.
    owner_ = LaunchOwner::Of(owner.unit());
    atkF = owner.Atk();
    canRebound = owner.CanRebound();
    startPos = owner.BulletStartPos();
    targetId = owner.TargetId();
    // With no target unit the owner's aim point is taken. A positive id must still be found in the
    // registry, or the firing ends before it starts.
    if (targetId <= 0) {
        const engine::Vector3 p = owner.TargetPos();
        targetPos = {p.x, p.y};
    } else {
        ZombieController* units = battle.Units();
        ZombieObject* target = units ? units->FindMinion(targetId) : nullptr;
        if (!target) {
            EndFire();
            return;
        }
        const engine::Vector3 c = target->GetCenterPos();
        targetPos = {c.x, c.y};
    }
    BaseSkill::StartFire();
}

void FlyStoneSkill::FireRound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(data->AtkSound.str(), true, false);
    BaseSkill::FireRound();
    if (!ShotOwner::Of(*this).Exists()) {
        EndFire();
        return;
    }
    AddBullet();
}

std::vector<BaseBullet*> FlyStoneSkill::AddBullet() {
    for (int32_t i = 0; i < bulletNum; ++i) AddBullet(i);
    return {};
}

void FlyStoneSkill::AddBullet(int32_t i) {
    // Rolled once per stone when it is scheduled. The prefab is chosen from the same roll and both
    // travel with the launch, so they cannot disagree.
    const SkillPropertyType type = data->TriggerPropertyType(battle.Random());
    const std::string key = data->GetPropertyBulletPrefab(type);
    SkillRef self(this);
    // With an interval of 0.2, three stones leave at 0, 0.2 and 0.4. The launch goes through a
    // reference to the skill, so it does nothing if the skill is gone when its turn comes.
    tweener = delayed_launch::After(data->FireInterval * static_cast<float>(i), owner_, [self, i, type, key] {
        if (auto* skill = dynamic_cast<FlyStoneSkill*>(self.Get())) skill->Launch(i, type, key);
    });
}

int32_t FlyStoneSkill::GetBulletTargetId() {
    if (unitType == UnitType::Prop) {
        // A prop is found on the board by its id, as owner_ holds no unit for it; a prop that is
        // gone gives 0.
        GameController* board = BattleRoot::Current().boardController;
        PropObject* prop = board ? board->GetProp(originId) : nullptr;
        return prop ? prop->GetTargetId({}) : 0;
    }
    // The owner's object answers also after its death, unless it now serves another unit.
    ZombieObject* unit = owner_.object.Get();
    return unit && !owner_.Reused() ? unit->GetTargetId({}) : 0;
}

void FlyStoneSkill::Launch(int32_t i, SkillPropertyType type, const std::string& key) {
    tweener = {};
    targetId = GetBulletTargetId();
    ZombieController* units = battle.Units();
    ZombieObject* target = targetId > 0 && units ? units->FindMinion(targetId) : nullptr;
    // Drops only this stone. The position captured by StartFire is no substitute, and the next
    // stone asks for a target again.
    if (!target) return;
    const engine::Vector3 c = target->GetCenterPos();
    targetPos = {c.x, c.y};
    const engine::Vector2 d = shot_rules::Toward(startPos, targetPos);
    BulletData shot = BaseBullet::ShotOf(*this, targetId, targetPos, atkF);
    shot.propertyType = type;
    shot.canSplit = true;
    shot.canRebound = canRebound;
    // A stone thrown by the skill always lands with a blast, while split stones roll for theirs.
    shot.bomb = true;
    BaseBullet::Fire<FlyStoneBullet>(this, key, startPos, shot, shot_rules::FanDirection(d, i, data->DirDelta));
}

void FlyStoneSkill::OnDefaultSkillTrigger() {
    BaseSkill::OnDefaultSkillTrigger();
    // A RunRatio of 0.2 lets rolls below 0.2 through, and a ratio of 0 lets none through.
    if (battle.Random().Value() >= data->RunRatio) return;
    engine::Log::Info("skill " + std::to_string(skillId) + ": a passive throw");
    GameController* board = BattleRoot::Current().boardController;
    PropObject* prop = board && unitType == UnitType::Prop ? board->GetProp(originId) : nullptr;
    const SkillController* skills = BattleRoot::Current().skillController;
    // Only a skill owned by a prop still on the board gets past this point.
    if (!prop || !prop->propData || !skills) return;
    const float s = SkillController::SumFloat(skills->GetAttribute(static_cast<PropOtherType>(prop->propData->typeId),
                                                                   AttributeType::MainFacilityNumAddBullet));
    // With s at 0.3 and a main prop count of 4, a roll of 0.1 throws 5 stones and a roll of 0.5
    // throws one.
    bulletNum = battle.Random().Value() < s ? board->GetMainPropTypeNum() + 1 : 1;
    StartFire();
    FireRound();
}

void FlyStoneSkill::CancelLast() {
    // The handle is emptied as well, so a removal that follows a death finds nothing left to
    // cancel.
    if (tweener.IsActive()) tweener.Kill();
    tweener = {};
}

void FlyStoneSkill::OnDead(engine::Vector3 pos) {
    BaseSkill::OnDead(pos);
    CancelLast();
}

void FlyStoneSkill::OnRemove() {
    BaseSkill::OnRemove();
    CancelLast();
}

int32_t Boss7FlyStoneSkill::GetBulletTargetId() {
    ZombieObject* unit = owner_.object.Get();
    ZombieController* units = battle.Units();
    // An owner that is gone or now serves another unit gives 0, which makes Launch drop the stone.
    if (!unit || owner_.Reused() || !units || !data) return 0;
    // Searches anew from the boss's present place and ranges at each launch, instead of taking the
    // target the boss is fighting.
    ZombieObject* found =
        units->FindTarget(*unit, data->AtkType, static_cast<int32_t>(unit->GetCampType()), unit->GetMinAtkRange(),
                          unit->GetAtkRange(), unit->GetSeekRange(), std::nullopt, nullptr);
    return found ? found->id() : 0;
}
