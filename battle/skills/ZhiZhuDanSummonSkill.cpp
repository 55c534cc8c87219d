/*
 * Hatches an egg by letting it kill itself. Update counts the egg's living time, switches its
 * animation, and at the end of the cooldown deals it lethal damage. OnDead then releases the
 * units, and isSelfKill tells it whether the egg died by hatching or was broken.
 */
#include "battle/skills/ZhiZhuDanSummonSkill.h"

#include "battle/rules/ZombieController.h"
#include "battle/skills/DeadSummonSkill.h"
#include "battle/skills/ZhiZhuDanWuDiSkill.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

// Null without a controller, for an id that isn't registered, and for a handle that is empty.
ZombieObject* Registered(const BattleContext& battle, int32_t id) {
    ZombieController* units = battle.Units();
    const engine::Handle<ZombieObject>* unit = units ? units->zombies.TryGet(id) : nullptr;
    return unit ? unit->Get() : nullptr;
}

void PlayState(ZombieObject& egg, const char* state) {
    if (engine::Animator* a = egg.animator.Get(); a && a->HasState(state)) a->Play(state);
}

}  // namespace

engine::Dictionary<std::string, std::vector<std::string>> ZhiZhuDanSummonSkill::Released() {
    engine::Dictionary<std::string, std::vector<std::string>> d;
    for (const char* egg : {"BMap4_5a", "BMap4_5b", "BMap4_5c"}) d.try_emplace(egg, std::vector<std::string>{"m102"});
    return d;
}

void ZhiZhuDanSummonSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_,
                                CampType camp, const QuickType::Lm1* cfg) {
    engine::Log::Info("egg hatching for unit " + std::to_string(id));
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    liveTime = 0;
    isSelfKill = isBornAnim = isRunAnim = false;
}

void ZhiZhuDanSummonSkill::Update() {
    BaseSkill::Update();
    ZombieObject* egg = Registered(battle, originId);
    if (!egg || egg->IsDead()) return;
    if (!isBornAnim) {
        isBornAnim = true;
        PlayState(*egg, "idle");
    }
    liveTime += engine::Time::deltaTime();
    // The flag makes this run once; without it the state would be restarted every frame.
    if (liveTime >= ZhiZhuDanWuDiSkill::WuDiTime && !isRunAnim) {
        isRunAnim = true;
        PlayState(*egg, "run");
    }
    if (liveTime >= Cd()) {
        // Must be set before the damage, because OnDead reads it and would otherwise release
        // nothing.
        isSelfKill = true;
        // Twice mHp goes off: an mHp of 50 takes 100.
        egg->Data()->AddHp(-2 * egg->Data()->mHp);
        egg->OnHit(true);
    }
}

void ZhiZhuDanSummonSkill::OnDead(engine::Vector3 pos) {
    BaseSkill::OnDead(pos);
    if (!isSelfKill) return;  // an egg broken before it hatched releases nothing
    ZombieObject* egg = Registered(battle, originId);
    if (!egg || !egg->Data() || !egg->Data()->zombie) return;
    // Looked up by the egg's own monster id, so an egg that isn't in the table releases nothing.
    const std::vector<std::string>* released = mstDic.TryGet(egg->Data()->zombie->Id.str());
    if (!released) return;
    // The upper bound is exclusive, hence max + 1: the defaults draw 1 or 2.
    summon_release::Beside(*released, battle.Random().Range(min, max + 1), randomRange, *egg, Cfg);
}
