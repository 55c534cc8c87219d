// A unit made from its template passes the events of its animation to its current skill: the
// attack's "atk" and the phases of the bosses' skills ("hide", "move" ...), for every spawn of
// the pooled object.
#include <gtest/gtest.h>

#include <vector>

#include "battle/units/UnitTemplates.h"
#include "tests/battle/skills/BossScene.h"

namespace unittest {
namespace {

class UnitAnimEventsTest : public BossScene {};

TEST_F(UnitAnimEventsTest, ATemplateUnitHandsItsAnimationEventsToItsCurrentSkill) {
    const std::string key = "Assets/Prefab/Game/Unit/b1.prefab";
    const nlohmann::json row = {{"unit", true}, {"id", "b1"}, {"animator", "Assets/Animators/boss.json"}};
    engine::AssetCatalogue::Main().RegisterTemplate(key, [row](engine::GameObject* parent) {
        engine::GameObject* g = engine::GameObject::Create("b1", parent);
        UnitTemplates::Build(g, row);
        return g;
    });
    auto t = engine::Assets::LoadTemplateNow(key);
    ASSERT_TRUE(t);
    resources->objects[key] = t;
    pools->InitGamePools({"b1"}, {});
    struct Listening : BaseSkill {
        std::vector<std::string> heard;
        void AnimEvent(const std::string& name) override { heard.push_back(name); }
    };
    for (int spawn = 0; spawn < 2; ++spawn) {
        ZombieObject* boss = Make("b1", 0, 0);
        ASSERT_TRUE(boss->animator);
        Listening skill;
        skill.Init(boss->id(), UnitType::Minion, MinionType::DunBing, 2001, CampType::Enemy, nullptr);
        boss->currectSkill = &skill;
        boss->SetEnabled(false);  // its own behaviour would choose another skill
        boss->animator->Play("skill1a", 0, 0);
        boss->animator->Advance(1.2f);
        EXPECT_EQ(skill.heard, (std::vector<std::string>{"hide", "move", "atk"})) << "spawn " << spawn;
        boss->currectSkill = nullptr;
        units->RemoveZombie(boss);
        boss->OnRelease();
    }
}

}  // namespace
}  // namespace unittest
