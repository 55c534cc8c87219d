/*
 * Rolls once when the owner dies and, on success, places randomly picked units next to the body.
 * The placing is a free function that needs a body, a list of ids and a wave row but no skill
 * object.
 */
#include "battle/skills/DeadSummonSkill.h"

#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/Log.h"

namespace summon_release {

void Beside(const std::vector<std::string>& ids, int32_t count, float range, ZombieObject& body,
            const QuickType::Lm1* cfg) {
    ZombieController* units = body.battle.Units();
    if (!units || ids.empty()) return;
    IRandomSource& random = body.battle.Random();
    for (int32_t i = 0; i < count; ++i) {
        const std::string& id = ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))];
        engine::Log::Info("summon " + id + " beside unit " + std::to_string(body.id()));
        // One draw serves both axes: with o = 0.3 a body at (2, 5) gets its unit at (2.3, 5.3).
        const float o = random.Range(-range, range);
        const engine::Vector3 p = body.GetPos();
        units->SummonZombie(id, p.x + o, p.y + o, cfg);
    }
}

}  // namespace summon_release

void DeadSummonSkill::OnDead(engine::Vector3 pos) {
    BaseSkill::OnDead(pos);
    IRandomSource& random = battle.Random();
    if (!data || random.Value() > data->RunRatio) {
        engine::Log::Info("skill " + std::to_string(skillId) + ": no release on this death");
        return;
    }
    ZombieController* units = battle.Units();
    const engine::Handle<ZombieObject>* body = units ? units->zombies.TryGet(originId) : nullptr;
    ZombieObject* unit = body ? body->Get() : nullptr;
    if (!unit) return;
    // The integer Range leaves out its upper end, so min 1 and max 2 become Range(1, 3) and give 1
    // or 2.
    summon_release::Beside(msts, random.Range(min, max + 1), randomRange, *unit, Cfg);
}
