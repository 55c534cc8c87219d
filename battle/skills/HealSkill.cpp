#include "battle/skills/HealSkill.h"

#include <algorithm>
#include <vector>

#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/skills/ShotPools.h"
#include "battle/units/AnimEventRelease.h"
#include "battle/units/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void HealSkill::OnDefaultSkillTrigger() {
    BaseSkill::OnDefaultSkillTrigger();
    if (RandomSource::Current().Value() >= data->RunRatio) return;
    ZombieController* units = ZombieController::Current();
    if (!units) return;
    const std::string key = data->Prefab.str();
    const float share = data->Param2;
    std::vector<int32_t> healed;
    for (int32_t i = 0; static_cast<float>(i) < data->Param1; ++i) {
        ZombieObject* unit = nullptr;
        for (const auto& [id, handle] : units->zombies) {
            ZombieObject* u = units->FindMinion(id);
            if (u && u->campType() == CampType::Player && std::find(healed.begin(), healed.end(), id) == healed.end()) {
                unit = u;
                break;
            }
        }
        if (!unit) continue;
        healed.push_back(unit->id());
        engine::GameObject* effect = shot_pools::Take(key, BattleRoot::Current().Layer(1));
        if (!effect) continue;
        effect->transform()->SetLocalScale({1, 1, 1});
        const engine::Vector3 p = unit->GetPos();
        effect->transform()->SetLocalPosition({p.x, p.y, p.y});
        AnimEventRelease* relay = effect->GetComponent<AnimEventRelease>();
        if (!relay) relay = effect->AddComponent<AnimEventRelease>();
        // Bound to the unit chosen now; the effect never looks it up again.
        engine::Handle<ZombieObject> target(unit);
        relay->SetOnEvent("Show", [target, share] {
            if (ZombieObject* u = target.Get(); u && u->Data())
                u->Heal(battle::RoundToInt(static_cast<double>(share) * u->Data()->mHpMax));
        });
        engine::Handle<engine::GameObject> self(effect);
        relay->SetOnEvent("Hide", [self, key] { shot_pools::Give(key, self.Get()); });
    }
}
