/*
 * Gives the minion that owns the skill its configured self buffs once the skill is ready, each on
 * its own random roll, and publishes the length of the invincible one through the static WuDiTime.
 */
#include "battle/skills/ZhiZhuDanWuDiSkill.h"

#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/Log.h"

namespace {
constexpr int32_t kInvincible = 16;  // BuffType Invincible
}

void ZhiZhuDanWuDiSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                              const QuickType::Lm1* cfg) {
    engine::Log::Info("egg invincibility for unit " + std::to_string(id));
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
}

void ZhiZhuDanWuDiSkill::OnReady() {
    BaseSkill::OnReady();
    if (unitType != UnitType::Minion || !data) return;
    ZombieController* units = battle.Units();
    ZombieObject* egg = units ? units->FindMinion(originId) : nullptr;
    if (!egg) {
        engine::Log::Info("egg invincibility: unit " + std::to_string(originId) + " is not there");
        return;
    }
    for (const auto& [key, buff] : data->selfBuffs) {
        if (buff.id <= 0) continue;
        // The buff lands only when the draw is below its ratio: a draw of 0.4 passes a ratio of
        // 0.5 and fails one of 0.4.
        if (battle.Random().Value() >= buff.ratio) continue;
        egg->AddBuff(buff.Clone());
        if (key == kInvincible) WuDiTime = buff.time;
    }
}
