// A shot whose asset key no pool serves is skipped (no bare object is made) and reported once
// per key, with or without the pool service; a served key gives a pooled object back and forth.
#include <gtest/gtest.h>

#include "battle/skills/ShotPools.h"
#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "tests/core/CoreSceneFixture.h"

namespace {

TEST(ShotPools, AKeyWithoutAPoolSkipsTheShotAndIsReportedOnce) {
    engine::LogCapture log;
    EXPECT_EQ(shot_pools::Take("Bullet/None.prefab", nullptr), nullptr);
    EXPECT_EQ(shot_pools::Take("Bullet/None.prefab", nullptr), nullptr);
    EXPECT_EQ(shot_pools::Take("Bullet/Other.prefab", nullptr), nullptr);
    EXPECT_EQ(shot_pools::Take("", nullptr), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

class ShotPoolsScene : public CoreSceneTest {};

TEST_F(ShotPoolsScene, ServedKeysComeFromTheirPoolAndGoBack) {
    const std::string key = "Assets/Prefab/Test/Shot.prefab";
    engine::AssetCatalogue::Main().RegisterTemplate(key, [](engine::GameObject* p) {
        return engine::GameObject::Create("Shot", p);
    });
    engine::LogCapture log;
    EXPECT_EQ(shot_pools::Take(key, nullptr), nullptr);  // not loaded yet
    resources->LoadGameObject(key, nullptr, nullptr, {});
    Frames(2);
    engine::GameObject* layer = engine::GameObject::Create("Layer");
    engine::GameObject* shot = shot_pools::Take(key, layer->transform());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform()->parent(), layer->transform());
    shot_pools::Give(key, shot);
    EXPECT_EQ(pools->GetPool(key)->objectPool().CountInactive(), 1);
    EXPECT_EQ(shot_pools::Take(key, nullptr), shot);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
