// A unit made from its template passes the events of its animation to its current skill: the
// attack's "atk" and the phases of the bosses' skills ("hide", "move" ...), for every spawn of
// the pooled object.
#include <gtest/gtest.h>

#include <vector>

#include "battle/units/UnitTemplates.h"
#include "tests/battle/skills/BossScene.h"

namespace unittest {
namespace {

class UnitAnimEventsTest : public BossScene {
protected:
    // The unit kind b1 built from its template with the given animator, its pool ready.
    void TemplateUnit(const std::string& animator) {
        const std::string key = "Assets/Prefab/Game/Unit/b1.prefab";
        const nlohmann::json row = {{"unit", true}, {"id", "b1"}, {"animator", animator}};
        engine::AssetCatalogue::Main().RegisterTemplate(key, [row](engine::GameObject* parent) {
            engine::GameObject* g = engine::GameObject::Create("b1", parent);
            UnitTemplates::Build(g, row);
            return g;
        });
        auto t = engine::Assets::LoadTemplateNow(key);
        ASSERT_TRUE(t);
        resources->objects[key] = t;
        pools->InitGamePools({"b1"}, {});
    }
    // The shipped b1 comes back for the tests after these in the same process: the family's
    // entry over the code template, and no cached copy of the test's template.
    void TearDown() override {
        engine::AssetCatalogue::Main().RegisterFamilyBuilder(UnitTemplates::kFamily, &engine::BuildVisual);
        engine::Assets::ClearCache();
        BossScene::TearDown();
    }
};

struct Listening : BaseSkill {
    std::vector<std::string> heard;
    int ends = 0;
    void OnTrigger() override {
        BaseSkill::OnTrigger();
        StartFire();
    }
    void AnimEvent(const std::string& name) override { heard.push_back(name); }
    void EndFire() override {
        ++ends;
        BaseSkill::EndFire();
    }
};

TEST_F(UnitAnimEventsTest, ATemplateUnitHandsItsAnimationEventsToItsCurrentSkill) {
    TemplateUnit("Assets/Animators/boss.json");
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

// The clips end in idle: a firing of several rounds must play its clip once a round, or only the
// first round would fire (a summoner threw one unit of its four).
TEST_F(UnitAnimEventsTest, EachRoundOfAFiringPlaysTheAttackAgain) {
    TemplateUnit("Assets/Animators/unit.json");
    ZombieObject* u = Make("b1", 0, 0);
    ASSERT_TRUE(u->animator);
    Row(2001).Round = 3;
    Row(2001).CdAtk = Row(2001).CdAtk2 = 100;  // one firing only
    auto skill = std::make_unique<Listening>();
    skill->Init(u->id(), UnitType::Minion, MinionType::DunBing, 2001, CampType::Enemy, nullptr);
    skill->MustRun = true;
    Listening* k = skill.get();
    u->defauleSkill = std::move(skill);
    u->currectSkill = k;
    u->ChangeStatus(ZombieStatus::Attack);
    Frames(150);  // three plays of 0.5 s and time to spare
    EXPECT_EQ(k->heard, (std::vector<std::string>{"atk", "atk", "atk"}));
    EXPECT_EQ(k->ends, 1);
    EXPECT_FALSE(k->IsFiring());
}

}  // namespace
}  // namespace unittest
