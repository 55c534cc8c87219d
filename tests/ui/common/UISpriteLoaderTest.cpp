#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "tests/core/CoreSceneFixture.h"
#include "ui/common/UISpriteLoader.h"

namespace {

class UISpriteLoaderTest : public CoreSceneTest {
protected:
    engine::UIImage* NewImage(const char* name) {
        return engine::GameObject::Create(name, root)->AddComponent<engine::UIImage>();
    }
    const std::string first = "Assets/Texture/Icon/Equip/1102.png";
    const std::string second = "Assets/Texture/Icon/Equip/1101.png";
};

TEST_F(UISpriteLoaderTest, ABlankImageDrawsNothingUntilItsSpriteArrives) {
    engine::UIImage* blank = NewImage("blank");
    UISpriteLoader::Load(blank, first);
    EXPECT_FALSE(blank->enabled());  // no white box while the sprite loads
    Frames(2);
    ASSERT_TRUE(blank->sprite());
    EXPECT_EQ(blank->sprite()->key(), first);
    EXPECT_TRUE(blank->enabled());

    // An image with a picture keeps showing it while the next one loads.
    UISpriteLoader::Load(blank, second);
    EXPECT_TRUE(blank->enabled());
    Frames(2);
    EXPECT_EQ(blank->sprite()->key(), second);

    // A blank image its screen switched off stays off when its sprite arrives.
    engine::UIImage* off = NewImage("off");
    off->SetEnabled(false);
    UISpriteLoader::Load(off, first);
    Frames(2);
    EXPECT_TRUE(off->sprite());
    EXPECT_FALSE(off->enabled());

    // Filled again before the first sprite arrived: shown once with the later sprite only.
    engine::UIImage* refilled = NewImage("refilled");
    UISpriteLoader::Load(refilled, first);
    UISpriteLoader::Load(refilled, second);
    Frames(2);
    ASSERT_TRUE(refilled->sprite());
    EXPECT_EQ(refilled->sprite()->key(), second);
    EXPECT_TRUE(refilled->enabled());
}

}  // namespace
