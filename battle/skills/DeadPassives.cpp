// The three death passives: a trap on the spot, charges to enemies, a charge to the King.
//
// Design note: the charges land after their unit is gone, so their arrival uses only what was
// taken at the start: the target's or the King's object (held weakly), the dead unit's handle
// for its attack read at arrival, and a copy of the row's buff records.
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/DeadPassiveEliteDunBing.h"
#include "battle/skills/DeadPassiveEnemyBuffSkill.h"
#include "battle/skills/DeadPassiveKingBuffSkill.h"
#include "battle/skills/MeleeArea.h"
#include "battle/skills/ShotPools.h"
#include "battle/skills/SkillBuffs.h"
#include "battle/skills/SkillField.h"
#include "battle/skills/TrapObject.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

bool HudOpen() { return BattleRoot::Current().Screens().HasGameHud(); }

}  // namespace

void DeadPassiveEliteDunBing::OnDead(engine::Vector3 pos) {
    BaseSkill::OnDead(pos);
    if (battle.Random().Value() > data->TrapRatio) return;
    // The trap strikes the player's units whatever the owner's camp.
    ZombieObject* dead = skill_field::Registered(battle, originId);
    TrapObject::Place(*this, pos, dead ? dead->GetAtk() : 0, CampType::Enemy);
}

void DeadPassiveEnemyBuffSkill::OnDead(engine::Vector3 pos) {
    BaseSkill::OnDead(pos);
    if (battle.Random().Value() <= data->RunRatio) StartFire();
}

void DeadPassiveEnemyBuffSkill::StartFire() {
    BaseSkill::StartFire();
    if (unitType != UnitType::Minion) return;
    ZombieController* units = battle.Units();
    ZombieObject* dead = skill_field::Registered(battle, originId);
    if (!units || !dead) return;
    const engine::Vector3 from = dead->GetPos();
    const engine::Handle<ZombieObject> deadHandle(dead);
    const auto buffs = data->buffs;
    std::vector<int32_t> excluded;
    for (int32_t i = 0; static_cast<float>(i) < data->Param1; ++i) {
        ZombieObject* target = units->FindTarget(*dead, data->AtkType, static_cast<int32_t>(dead->campType()),
                                                 data->MinAtkRange1, data->AtkRange1 * data->AtkRange2, data->AtkRange,
                                                 from, &excluded);
        if (!target || !HudOpen()) continue;
        excluded.push_back(target->id());
        const engine::Handle<engine::GameObject> aim(target->gameObject());
        BattleRoot::Current().Screens().PlayFlyBuff(
            data->Prefab.str(), from, [aim] { return aim.Get(); },
            [deadHandle, buffs](engine::GameObject* arrivedAt) {
                ZombieObject* unit = arrivedAt ? arrivedAt->GetComponent<ZombieObject>() : nullptr;
                ZombieObject* source = deadHandle.Get();
                if (!unit) return;
                skill_buffs::Roll(*unit, buffs, source && source->Data() ? static_cast<float>(source->Data()->Atk()) : 0.0f);
            });
    }
}

void DeadPassiveKingBuffSkill::OnDead(engine::Vector3 pos_) {
    BaseSkill::OnDead(pos_);
    pos = pos_;
    if (battle.Random().Value() <= data->RunRatio) StartFire();
}

void DeadPassiveKingBuffSkill::StartFire() {
    BaseSkill::StartFire();
    if (unitType != UnitType::Minion) return;
    ZombieController* units = battle.Units();
    const std::vector<ZombieObject*> kings = units ? units->GetZombieObjectsByConfigId("k1") : std::vector<ZombieObject*>{};
    if (kings.empty() || !HudOpen()) return;
    const engine::Handle<ZombieObject> king(kings.front());
    const auto buffs = data->buffs;
    BattleRoot::Current().Screens().PlayFlyRageAnim(data->Prefab.str(), 1, pos, [king, buffs] {
        if (ZombieObject* k = king.Get()) skill_buffs::Roll(*k, buffs);
    });
}
