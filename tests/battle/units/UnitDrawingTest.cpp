// A unit made from its shipped template and placed the way a wave places it draws its body at the
// size its sprite and scales give, on the software renderer the headless game uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "battle/units/HitNum.h"
#include "battle/units/UnitTemplates.h"
#include "battle/units/ZombieObject.h"
#include "config/Constants.h"
#include "engine/AssetCatalogue.h"
#include "engine/Camera.h"
#include "engine/GraphicsSystem.h"
#include "engine/RenderComponents.h"
#include "engine/Transform.h"
#include "tests/engine/WorldFixture.h"

namespace {

using namespace engine;

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    void Add(int x, int y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    int Width() const { return x1 < x0 ? 0 : x1 - x0 + 1; }
    int Height() const { return y1 < y0 ? 0 : y1 - y0 + 1; }
};

struct UnitDrawingTest : engine_test::WorldTest {
    std::unique_ptr<GraphicsSystem> gfx;
    void SetUp() override {
        WorldTest::SetUp();
        UnitTemplates::Register();
        // The game's own frame: 1080 × 1920 seeing 25.6 units high, 75 px a unit.
        gfx = std::make_unique<GraphicsSystem>(GraphicsOptions{true, 1080, 1920, "test", ""});
        GameObject* c = GameObject::Create("cam");
        c->SetTag("MainCamera");
        c->transform()->SetLocalPosition({0, 0, -10});
        auto* cam = c->AddComponent<Camera>();
        cam->orthographicSize = 12.8f;
        cam->backgroundColor = Color::Black();
    }
    void TearDown() override {
        gfx.reset();
        // Other tests read the unit rows with the plain builder.
        AssetCatalogue::Main().RegisterFamilyBuilder(UnitTemplates::kFamily, &BuildVisual);
        WorldTest::TearDown();
    }
};

TEST_F(UnitDrawingTest, AWaveUnitCoversWhatItsSpriteAndScalesSay) {
    GameObject* pool = GameObject::Create("pool");
    GameObject* layer = GameObject::Create("Layer");
    GameObject* unit = Assets::InstantiateNow("Assets/Prefab/Game/Unit/e01.prefab", pool);
    ASSERT_NE(unit, nullptr);
    auto* zombie = unit->GetComponent<ZombieObject>();
    ASSERT_NE(zombie, nullptr);
    SpriteRenderer* body = zombie->mainSprite.Get();
    ASSERT_NE(body, nullptr);
    ASSERT_FALSE(body->sprite->placeholder());
    // Placed as a wave places it: into its layer, far back in z, flattened in depth.
    unit->SetParent(layer, true);
    unit->transform()->SetLocalPosition({0, 0, -200});
    unit->transform()->SetLocalScale({Constants::SCALE, Constants::SCALE, 0.01f});
    Frames(3);  // the animator takes its rest and moves
    Transform* bodyT = body->transform();
    const Vector3 b = bodyT->position();
    bodyT->SetPosition({b.x, b.y, b.y});  // the depth sort's own step
    gfx->DrawFrame();
    Image frame = gfx->renderer()->ReadPixels();

    // The art's opaque part against what the frame shows of it.
    const Image& art = body->sprite->image();
    Box opaque, drawn;
    for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < art.width; ++x)
            if (art.At(x, y).a > 128) opaque.Add(x, y);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            Color c = frame.At(x, y);
            if (c.r + c.g + c.b > 60) drawn.Add(x, y);
        }
    // The row's body scale, the unit's and 75 px a unit over the art's 100 px a unit.
    const float scale = 0.9f * Constants::SCALE * 75.f / 100.f;
    // The idle motion breathes by a few hundredths.
    EXPECT_NEAR(drawn.Width(), opaque.Width() * scale, opaque.Width() * scale * 0.1f + 2);
    EXPECT_NEAR(drawn.Height(), opaque.Height() * scale, opaque.Height() * scale * 0.1f + 2);
    // Centred where it stands.
    EXPECT_NEAR((drawn.x0 + drawn.x1) / 2.f, 540, 10);
}

}  // namespace

namespace {

// The bar's red fill starts at the left edge of its dark ground and ends at the hit points' share.
TEST_F(UnitDrawingTest, AnHpBarFillsItsGroundFromTheLeft) {
    HpBar* bar = HpBar::Make(GameObject::Create("unit"));
    const Bounds2D ground = bar->gameObject()->FindChild("bg")->GetComponent<SpriteRenderer>()->bounds();
    for (auto [hp, share] : {std::pair{120, 1.0f}, {60, 0.5f}, {0, 0.0f}}) {
        bar->Init(hp, 120);
        const Bounds2D fill = bar->bar.Get()->bounds();
        EXPECT_NEAR(fill.Min().x, ground.Min().x, 1e-4f) << hp;
        EXPECT_NEAR(fill.Max().x - fill.Min().x, ground.size.x * share, 1e-4f) << hp;
    }
}

}  // namespace
