// A battle with a real unit controller for the unit tests: a small document (two enemy kinds, a
// boss, a shield man, the King, their plain skills, a few buffs, a two-wave table and its wave
// rewards), one scene layer at the origin, a camera model that sees x in [−5, 5] and y in
// [−10, 10], and helpers that make units where a test wants them and step time by hand.
#pragma once

#include <memory>
#include <string>

#include "battle/units/CrowdSimulation.h"
#include "battle/units/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "core/GameView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/battle/BattleFixture.h"

namespace unittest {

inline std::string UnitDoc() {
    return "\"" + battletest::StageSheet() + R"(": [{"stage": 1, "hpF": 1, "atkF": 1, "template": "Lm1",
                                                  "rewardsF": 1, "rewardsF1": 1}],
        "Lm1": [{"id": 1, "time": 0, "wave": 1, "xLeft": -1, "xRight": 1, "yUp": 0, "yDown": 1, "count": 2,
                 "monster": "e1", "hpF": 1, "atkF": 1, "rewards": [2], "rewardsNum": [3], "rewards1": [1001],
                 "rewardsNum1": [1]},
                {"id": 2, "time": 2, "wave": 1, "xLeft": 0, "xRight": 0, "yUp": 0, "yDown": 0, "count": 1,
                 "monster": "e1", "hpF": 1, "atkF": 1},
                {"id": 3, "time": 0, "wave": 2, "xLeft": 0, "xRight": 0, "yUp": 0, "yDown": 0, "count": 1,
                 "monster": "e1", "hpF": 1, "atkF": 1}],
        "monster": [{"id": "e1", "mId": "e1", "camp": 0, "minionType": 0, "hp": 100, "atk": 10, "skillId": 2001,
                     "speed": 1, "scale": 1, "tElite": 1, "allowFocus": 1, "exp": 1, "iceMaxTime": 3},
                    {"id": "b1", "mId": "b1", "camp": 0, "minionType": 0, "hp": 1000, "atk": 10, "skillId": 2001,
                     "speed": 1, "scale": 1, "tElite": 2, "exp": 5},
                    {"id": "m1", "mId": "m1", "camp": 1, "minionType": 0, "hp": 100, "atk": 10, "skillId": 10002,
                     "speed": 1, "scale": 1},
                    {"id": "k1", "mId": "k1", "camp": 1, "minionType": 10, "hp": 1000, "atk": 20, "skillId": 10002,
                     "speed": 1, "scale": 1}],
        "Skill": [{"id": 2001, "level": 1, "atk": 1, "atk2": 1, "atk3": 1, "atkRange": 1.2, "atkRange1": 1.2,
                   "atkRange2": 1, "cdAtk": 1, "cdAtk2": 1, "runRatio": 1, "round": 1},
                  {"id": 10002, "level": 1, "atk": 1, "atk2": 1, "atk3": 1, "atkRange": 1.2, "atkRange1": 1.2,
                   "atkRange2": 1, "cdAtk": 1, "cdAtk2": 1, "runRatio": 1, "round": 1}],
        "Buff": [{"id": 1, "prefab": "b1", "effect": ["SlowMove"], "debuff": 1, "stackCount": 1},
                 {"id": 2, "prefab": "b2", "effect": ["StopMove"], "debuff": 1, "stackCount": 1},
                 {"id": 6, "prefab": "b6", "effect": ["StopMove"], "debuff": 1, "stackCount": 1},
                 {"id": 9, "prefab": "b9", "tickEffect": ["Heal"], "stackCount": 1},
                 {"id": 10, "prefab": "b10", "effect": ["MagicShield"], "stackCount": 1}],
        "WaveReward": [{"gold": 10}, {"gold": 20}],
        "FightLevelup": [{"level": 1, "exp": 1000}])";
}

class UnitTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::TimeDriver::Reset();
        GameView::worldToViewport = [](engine::Vector3 w) {
            return engine::Vector3((w.x + 5) / 10, (w.y + 10) / 20, w.z);
        };
        // The battle area of that view: the frame 10 wide and 20 high about the origin.
        root.area = BattleArea::Frame(5, 10, 0);
        Load(UnitDoc());
        skills->InitSkill();
        layer = engine::GameObject::Create("Layer");
        root.layers = {engine::Handle<engine::Transform>(layer->transform())};
        units = std::make_unique<ZombieController>();
        root.zombieController = units.get();
        BattleRoot::Install(&root);
        units->Init();
    }
    void TearDown() override {
        units.reset();
        GameView::worldToViewport = nullptr;
        BattleTest::TearDown();
    }

    const QuickType::Monster* Kind(const char* id) const { return config->GetZombie(id); }
    ZombieObject* Make(const char* kind, float x, float y, int32_t propId = 0) {
        return units->Summon(Kind(kind), false, x, y, propId, 0, 0, false);
    }
    // One frame of `dt` seconds of battle time.
    void Frame(float dt = 0.02f) { engine::TimeDriver::BeginFrame(dt); }

    std::unique_ptr<ZombieController> units;
    engine::GameObject* layer = nullptr;
};

}  // namespace unittest
