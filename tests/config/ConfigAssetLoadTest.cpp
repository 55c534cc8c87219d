// The default text loader: the document comes from the engine's assets under the key "config".
#include <gtest/gtest.h>

#include "../engine/WorldFixture.h"
#include "config/ConfigManager.h"
#include "engine/AssetCatalogue.h"

namespace {

struct ConfigAssetLoad : engine_test::WorldTest {
    void TearDown() override {
        WorldTest::TearDown();
        engine::AssetCatalogue::Main().Rebuild();  // forget the test's document
    }
};

TEST_F(ConfigAssetLoad, LoadsTheTextAssetConfigOnALaterFrame) {
    engine::AssetCatalogue::Main().Add(
        {"config", engine::AssetKind::Text, {}, nlohmann::json(R"({"Prop": [{"id": 4}], "newDifficultyStageProperty11": [{"stage": 1}]})"), {}, {}});
    ConfigManager manager;
    int calls = 0;
    manager.LoadConfig([&] { ++calls; });
    EXPECT_FALSE(manager.Inited());
    Frames(3);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(manager.Inited());
    EXPECT_EQ(manager.RootData()->Prop[0].Id, 4);
}

}  // namespace
