// The shipped templates of the beam kinds build the objects their skills take from the pools:
// each bullet kind with its drawn parts, and the holy light with its relay-ready animator and
// its "bomb" shape.
#include <gtest/gtest.h>

#include "battle/skills/BulletTemplates.h"
#include "battle/skills/LaserBullet.h"
#include "battle/skills/LightningBullet.h"
#include "battle/skills/LuoLeiSkill.h"
#include "battle/skills/MagicLaserBullet.h"
#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"

namespace {

TEST(BeamTemplates, TheShippedKeysBuildTheirKinds) {
    engine::MainThread::Bind();
    BulletTemplates::Register();
    auto make = [](int id) {
        auto t = engine::Assets::LoadTemplateNow("Assets/Prefab/Game/Skill/" + std::to_string(id) + ".prefab");
        return t ? t->Instantiate(nullptr) : nullptr;
    };
    engine::GameObject* laser = make(1071);
    ASSERT_TRUE(laser && laser->GetComponent<LaserBullet>());
    EXPECT_TRUE(laser->GetComponent<LaserBullet>()->parts.line.Get());
    engine::GameObject* bolt = make(1051);
    ASSERT_TRUE(bolt && bolt->GetComponent<LightningBullet>());
    EXPECT_TRUE(bolt->GetComponent<LightningBullet>()->parts.line1.Get());
    for (int id : {10512, 120301}) {
        engine::GameObject* strike = make(id);
        ASSERT_TRUE(strike && strike->GetComponent<LuoLeiBullet>()) << id;
    }
    engine::GameObject* staff = make(110302);
    ASSERT_TRUE(staff && staff->GetComponent<MagicLaserBullet>());
    EXPECT_TRUE(staff->GetComponent<MagicLaserBullet>()->line.Get());
    engine::GameObject* light = make(10712);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->GetComponent<engine::Animator>(), nullptr);
    EXPECT_TRUE(light->GetComponent<engine::Animator>()->HasState("bomb"));
    EXPECT_TRUE(light->GetComponent<engine::Animator>()->HasState("hp"));
    EXPECT_NE(light->FindChild("bomb"), nullptr);
    engine::SceneManager::Reset();
}

}  // namespace
