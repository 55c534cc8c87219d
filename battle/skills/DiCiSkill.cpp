/*
 * Turns the animation's events into rounds of delayed blasts. Each "atk" event schedules one timer
 * per spike, and each timer picks its own target when it runs, so targets are chosen across the
 * series and not at its start. The blast then raises an "atk" event of its own, and only there are
 * the units standing in it struck. The owner and its attack are taken once per firing in StartFire
 * and serve all of its rounds.
 */
#include "battle/skills/DiCiSkill.h"

#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/BombObject.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

void DiCiSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                     const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill2";
}

void DiCiSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    engine::Log::Info("DiCiSkill: trigger");
    StartFire();
}

void DiCiSkill::StartFire() {
    unit = skill_field::ShotOwner::Of(*this);
    atkF = unit.atkF;
    bulletNum = data->GetBulletNum(combo);
    BaseSkill::StartFire();
}

void DiCiSkill::AnimEvent(const std::string& name) {
    if (name == "atk") {
        FireRound();
        return;
    }
    // The event name doubles as the name of the child that marks where the effect appears, so the
    // two must match.
    if (name != "left_eff" && name != "right_eff") return;
    ZombieObject* boss = skill_field::Registered(battle, originId);
    if (!boss) return;
    engine::GameObject* point = boss->gameObject()->FindChild(name);
    if (!point) {
        skill_field::WarnOnce(boss->GetName() + " has no child " + name + "; its stone effect is skipped");
        return;
    }
    AddEff(point->transform()->position());
}

// The hit count starts anew with each round. AddBullet has already read bulletNum when it is
// computed again, so the new value, with the combo as it stands now, applies to the next round.
void DiCiSkill::FireRound() {
    roundAtkNum = 0;
    AddBullet();
    bulletNum = data->GetBulletNum(combo);
}

// Only kills in the last round roll. With round 3 of 3 a success raises the limit to 4, and
// further kills in round 3 then return at once, since 3 < 4.
void DiCiSkill::OnKillUnit() {
    if (round < roundLimit) return;
    engine::Log::Info("DiCiSkill: kill in the last round");
    if (battle.Random().Value() < data->KillComboRatio) {
        engine::Log::Info("DiCiSkill: one more round");
        roundLimit += 1;
    }
}

std::vector<BaseBullet*> DiCiSkill::AddBullet() {
    // One list per round, shared by its timers, which run after this call has returned. Each spike
    // adds its target, so later spikes of the round pass over it; the next round starts with an
    // empty list. With FireInterval 0.2 three spikes come at 0, 0.2 and 0.4 seconds.
    auto struck = std::make_shared<std::vector<int32_t>>();
    for (int32_t i = 0; i < bulletNum; ++i)
        skill_field::Later(*this, unit, data->FireInterval * static_cast<float>(i),
                           [struck](BaseSkill& self) { static_cast<DiCiSkill&>(self).Spike(struck); });
    // No spike exists yet at this point, so there is nothing to hand back.
    return {};
}

void DiCiSkill::Spike(const std::shared_ptr<std::vector<int32_t>>& struck) {
    ZombieObject* target = unit.FindTarget(data->AtkType, struck.get());
    if (!target) {
        engine::Log::Info("DiCiSkill: no enemy left for a spike");
        EndFire();
        return;
    }
    struck->push_back(target->id());
    skill_field::PlaySound(data->AtkSound.str(), true);
    skill_field::PlaySound(data->BombSound.str(), true);
    const std::string key = data->BombPrefab.str();
    const engine::Vector3 at = target->transform()->position();
    // The y is repeated as z, so the depth of a blast follows its height on the field.
    BombObject* blast = BaseBullet::TakeBlast(key, BaseBullet::kBlastLayer, {at.x, at.y, at.y});
    if (!blast) return;
    blast->SetSize(data->BombRange);
    // The event comes later, when the skill or the blast may be gone, so both are held by handles
    // and looked up again; if either is missing, nothing is struck.
    SkillRef self(this);
    const int32_t targetId = target->id();
    engine::Handle<BombObject> handle(blast);
    blast->On("atk", [self, handle, targetId](const std::string&) {
        auto* skill = static_cast<DiCiSkill*>(self.Get());
        BombObject* b = handle.Get();
        if (!skill || !b) return;
        // The spike's target where it stands now; a target gone since marks the spike itself.
        ZombieObject* t = skill_field::Registered(skill->battle, targetId);
        const engine::Vector3 tp = t ? t->GetPos() : b->transform()->position();
        const engine::Vector3 tw = t ? t->transform()->position() : b->transform()->position();
        for (ZombieObject* u : b->Enemies(skill->campType)) {
            BulletData shot;
            shot.originId = skill->originId;
            shot.targetId = targetId;
            shot.targetPos = {tp.x, tp.y};
            shot.atkF = skill->atkF;
            shot.Cfg = skill->Cfg;
            shot.unitType = skill->unitType;
            shot.minionType = skill->minionType;
            shot.comboNum = skill->comboNum;
            const engine::Vector3 p = u->transform()->position();
            // Points from the spike's target to the unit struck and is not normalised: target at
            // (1, 1) and unit at (3, 1) give (2, 0), while the target itself gets (0, 0).
            shot.movedir = {p.x - tw.x, p.y - tw.y};
            skill->BulletAttackMinion(shot, u, skill, skill->comboNum, -1);
        }
    });
    blast->Show(key, nullptr);
}

void DiCiSkill::AddEff(engine::Vector3 pos) {
    engine::GameObject* go = BaseBullet::Take(kStoneEffect, BaseBullet::kBlastLayer, {pos.x, pos.y, pos.y});
    if (go) skill_field::ReleaseOnEvent(go, kStoneEffect, "recycle");
}
