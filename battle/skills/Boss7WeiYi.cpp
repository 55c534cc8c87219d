/*
 * Watches the boss's hit points and turns a fall through a threshold into a pending jump.
 * RefreshHp sets isWaitTrigger, IsTargetReady reports it, and OnTrigger consumes it while readying
 * the second special skill. The animation events then carry out the jump itself.
 */
#include "battle/skills/Boss7WeiYi.h"

#include "battle/skills/SkillField.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/Log.h"
#include "engine/Transform.h"

void Boss7WeiYi::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                      const QuickType::Lm1* cfg) {
    engine::Log::Info("Boss7WeiYi: init");
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    anim = "skill";
    // The largest int stands above every threshold, so a first report that is already low, say
    // 85%, counts as a fall through 0.9.
    lastHp = 2147483647;
    ForceCDFinish();  // the first jump waits for no cooldown
}

void Boss7WeiYi::RefreshHp(int32_t curHp, int32_t maxHp) {
    if (!isWaitTrigger && !isFiring && maxHp != 0) {
        const float now = static_cast<float>(curHp) / static_cast<float>(maxHp);
        const float before = static_cast<float>(lastHp) / static_cast<float>(maxHp);
        // With a maximum of 1000, going from 620 to 580 passes 0.6 and makes a jump due. One blow
        // from 950 to 400 passes four thresholds but still gives a single jump.
        for (float r : triggerHpRList)
            if (now <= r && before > r) {
                isWaitTrigger = true;
                break;
            }
    }
    // Updated even while a jump is pending or running, so thresholds passed in that time are
    // skipped and not made up later.
    lastHp = curHp;
}

void Boss7WeiYi::OnTrigger() {
    BaseSkill::OnTrigger();
    skill_field::PlaySound(data->AtkSound.str(), true);
    BaseSkill::StartFire();
    if (ZombieObject* boss = skill_field::OwnerUnit(*this); boss && boss->specialSkill2) {
        boss->specialSkill2->ForceCDFinish();
        boss->specialSkill2->MustRun = true;
    }
    // Until this is cleared IsTargetReady stays true, and the same fall would set off another
    // jump.
    isWaitTrigger = false;
}

void Boss7WeiYi::AnimEvent(const std::string& name) {
    ZombieObject* boss = skill_field::OwnerUnit(*this);
    if (name == "hide") {
        if (!boss) return;
        boss->Concealed(true);
        boss->RemoveAllBuff();
    } else if (name == "move") {
        engine::Log::Info("Boss7WeiYi: move");
        if (!boss) return;
        IRandomSource& random = battle.Random();
        const float x = random.Range(-2.35f, 2.35f);
        const float y = random.Range(1.66f, 5.89f);
        boss->transform()->SetLocalPosition({x, y, -200});
    } else if (name == "recover") {
        if (boss) boss->Concealed(false);
    }
}
