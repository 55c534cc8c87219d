/*
 * One roll decides whether the passive runs at all; after that, each pass picks one more unit and
 * gives it a pooled effect. The effect's "Show" event does the healing and its "Hide" event
 * returns the effect to the pool it came from. An effect that cannot raise "Show" heals and goes
 * back at once.
 */
#include "battle/skills/HealSkill.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/AnimEventRelease.h"
#include "battle/skills/ShotPools.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

void HealSkill::OnDefaultSkillTrigger() {
    BaseSkill::OnDefaultSkillTrigger();
    if (battle.Random().Value() >= data->RunRatio) return;
    ZombieController* units = battle.Units();
    if (!units) return;
    const std::string key = data->Prefab.str();
    const float share = data->Param2;
    std::vector<int32_t> healed;
    // Param1 is compared as a float, so 2.5 allows three passes (0, 1 and 2).
    for (int32_t i = 0; static_cast<float>(i) < data->Param1; ++i) {
        ZombieObject* unit = nullptr;
        // Every pass starts again at the front of the registry; the healed list is what moves it
        // on to the next unit.
        for (const auto& [id, handle] : units->zombies) {
            ZombieObject* u = units->FindMinion(id);
            // Hit points are not looked at, so a unit at full health can take one of the places.
            if (u && u->campType() == CampType::Player && std::find(healed.begin(), healed.end(), id) == healed.end()) {
                unit = u;
                break;
            }
        }
        if (!unit) continue;
        healed.push_back(unit->id());
        engine::GameObject* effect = shot_pools::Take(key, BattleRoot::Current().Layer(1));
        if (!effect) continue;
        // A pooled effect may come back with another scale, so it is reset.
        effect->transform()->SetLocalScale({1, 1, 1});
        const engine::Vector3 p = unit->GetPos();
        effect->transform()->SetLocalPosition({p.x, p.y, p.y});
        // Bound to the unit chosen now; the effect never looks it up again.
        engine::Handle<ZombieObject> target(unit);
        auto heal = [target, share] {
            // Worked out when the effect shows, from the maximum at that moment: a share of 0.1 of
            // 250 heals 25. A unit gone by then gets nothing.
            if (ZombieObject* u = target.Get(); u && u->Data())
                u->Heal(battle::RoundToInt(static_cast<double>(share) * u->Data()->mHpMax));
        };
        AnimEventRelease* relay = effect->GetComponent<AnimEventRelease>();
        if (!relay || !relay->Raises("Show")) {
            // An effect whose animation never shows would hold its heal and its object forever.
            static bool warned = false;
            if (!std::exchange(warned, true)) engine::Log::Warning(key + ": the heal effect raises no \"Show\"; healed at once");
            heal();
            shot_pools::Give(key, effect);
            continue;
        }
        relay->SetOnEvent("Show", heal, false);
        // The effect may be gone before "Hide", so the closure holds a handle instead of the bare
        // pointer.
        engine::Handle<engine::GameObject> self(effect);
        relay->SetOnEvent("Hide", [self, key] { shot_pools::Give(key, self.Get()); }, false);
    }
}
