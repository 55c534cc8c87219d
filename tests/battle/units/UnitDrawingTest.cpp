// A unit made from its shipped template and placed the way a wave places it draws its body at the
// size its sprite and scales give, on the software renderer the headless game uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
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
    // A unit made from its template and placed as a wave places it: into its layer, far back
    // in z, flattened in depth.
    ZombieObject* PlaceUnit(const char* id) {
        GameObject* pool = GameObject::Create("pool");
        GameObject* layer = GameObject::Create("Layer");
        GameObject* unit = Assets::InstantiateNow(std::string("Assets/Prefab/Game/Unit/") + id + ".prefab", pool);
        auto* zombie = unit ? unit->GetComponent<ZombieObject>() : nullptr;
        SpriteRenderer* body = zombie ? zombie->mainSprite.Get() : nullptr;
        if (!body || body->sprite->placeholder()) {
            ADD_FAILURE() << id << ": no unit with art";
            return nullptr;
        }
        unit->SetParent(layer, true);
        unit->transform()->SetLocalPosition({0, 0, -200});
        unit->transform()->SetLocalScale({Constants::SCALE, Constants::SCALE, 0.01f});
        Frames(3);  // the animator takes its rest and moves
        Transform* bodyT = body->transform();
        const Vector3 b = bodyT->position();
        bodyT->SetPosition({b.x, b.y, b.y});  // the depth sort's own step
        return zombie;
    }
    // The mean brightness of the lit pixels of the frame.
    static double Brightness(const Image& frame) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                Color c = frame.At(x, y);
                if (c.r + c.g + c.b > 60) sum += c.r + c.g + c.b, ++n;
            }
        return n ? sum / n : 0;
    }

    void TearDown() override {
        gfx.reset();
        // Other tests read the unit rows with the plain builder.
        AssetCatalogue::Main().RegisterFamilyBuilder(UnitTemplates::kFamily, &BuildVisual);
        WorldTest::TearDown();
    }
};

TEST_F(UnitDrawingTest, AWaveUnitCoversWhatItsSpriteAndScalesSay) {
    ZombieObject* zombie = PlaceUnit("e01");
    ASSERT_NE(zombie, nullptr);
    SpriteRenderer* body = zombie->mainSprite.Get();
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
    const float scale = 1.25f * Constants::SCALE * 75.f / 100.f;
    // The idle motion breathes by a few hundredths.
    EXPECT_NEAR(drawn.Width(), opaque.Width() * scale, opaque.Width() * scale * 0.1f + 2);
    EXPECT_NEAR(drawn.Height(), opaque.Height() * scale, opaque.Height() * scale * 0.1f + 2);
    // Centred where it stands.
    EXPECT_NEAR((drawn.x0 + drawn.x1) / 2.f, 540, 10);
}

}  // namespace

namespace {

// The bar's red fill starts at the left edge of its dark ground and ends at the hit points' share.
// The facilities' fighters are units of the unit sheet too: each is built from its own template,
// with its picture, not as a bare object.
TEST_F(UnitDrawingTest, EveryFacilityUnitHasItsTemplateAndArt) {
    for (const char* id : {"t_ballista", "t_trebuchet", "t_lightning", "t_birdnest", "t_seesaw", "t_mirror"}) {
        SCOPED_TRACE(id);
        ZombieObject* unit = PlaceUnit(id);
        ASSERT_NE(unit, nullptr);
        EXPECT_TRUE(unit->collider.Get());
    }
}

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

namespace {

// A struck unit lights up white for a moment and then shows its own colours again.
TEST_F(UnitDrawingTest, AStruckUnitFlashesWhite) {
    ZombieObject* zombie = PlaceUnit("e03");
    ASSERT_NE(zombie, nullptr);
    gfx->DrawFrame();
    const double plain = Brightness(gfx->renderer()->ReadPixels());
    zombie->SetMaterial(true);
    gfx->DrawFrame();
    EXPECT_GT(Brightness(gfx->renderer()->ReadPixels()), plain * 1.3);
    zombie->SetMaterial(false);
    gfx->DrawFrame();
    EXPECT_NEAR(Brightness(gfx->renderer()->ReadPixels()), plain, plain * 0.02);
}

// Under shots landing faster than the flash lasts, a unit blinks: it shows its own colours for a
// good part of the time instead of staying washed out.
TEST_F(UnitDrawingTest, AUnitStruckWithoutPauseBlinksInsteadOfStayingWhite) {
    ZombieObject* zombie = PlaceUnit("b1");
    ASSERT_NE(zombie, nullptr);
    SpriteRenderer* body = zombie->mainSprite.Get();
    int lit = 0;
    const int frames = 120;
    for (int i = 0; i < frames; ++i) {
        if (i % 2 == 0) zombie->FlashHit();
        Frames(1);
        lit += body->GetPropertyFloat("_Flash", 0) > 0.5f;
    }
    EXPECT_GT(lit, frames / 5);
    EXPECT_LT(lit, frames * 2 / 3);
    Frames(30);
    EXPECT_LT(body->GetPropertyFloat("_Flash", 0), 0.5f);
}

// A buff's ring and the marked target's frame show all four edges at their size, on a body drawn
// large as on a boss.
TEST_F(UnitDrawingTest, RingsAreWholeFramesOfTheirSize) {
    const float scale = 3;
    for (auto [key, size] : {std::pair{"Assets/Prefab/Game/Buff/6.prefab", 0.9f},
                             std::pair{ZombieObject::kAttackTargetKey, 1.1f}}) {
        GameObject* body = GameObject::Create("body");
        body->transform()->SetLocalPosition({0, 0, -200});
        body->transform()->SetLocalScale({scale, scale, 1});
        GameObject* made = Assets::InstantiateNow(key, body);
        ASSERT_NE(made, nullptr) << key;
        if (Transform* badge = made->transform()->Find("badge")) badge->gameObject()->SetActive(false);
        gfx->DrawFrame();
        const Image frame = gfx->renderer()->ReadPixels();
        Box ring;
        int top = 0, right = 0;
        const int want = static_cast<int>(size * scale * 75);
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (Color c = frame.At(x, y); c.r + c.g + c.b > 60) ring.Add(x, y);
        for (int x = ring.x0; x <= ring.x1; ++x) top += frame.At(x, ring.y0 + 1).r > 60;
        for (int y = ring.y0; y <= ring.y1; ++y) right += frame.At(ring.x1 - 1, y).r > 60;
        EXPECT_NEAR(ring.Width(), want, want * 0.06) << key;
        EXPECT_NEAR(ring.Height(), want, want * 0.06) << key;
        EXPECT_GT(top, ring.Width() * 3 / 4) << key;
        EXPECT_GT(right, ring.Height() * 3 / 4) << key;
        Object::Destroy(body);
        Frames(1);
    }
}

// A buff's badge grows with a common unit's body but stops there: on a boss it covered half the face.
TEST_F(UnitDrawingTest, ABuffBadgeGrowsWithTheBodyOnlyUpToACommonUnitsSize) {
    for (auto [scale, width] : {std::pair{1.0f, 0.5f}, std::pair{1.25f, 0.625f}, std::pair{2.2f, 0.625f}}) {
        GameObject* body = GameObject::Create("body");
        body->transform()->SetLocalScale({scale, scale, 1});
        GameObject* made = Assets::InstantiateNow("Assets/Prefab/Game/Buff/6.prefab", body);
        ASSERT_NE(made, nullptr);
        UnitTemplates::FitBuffBadge(made);
        Transform* badge = made->transform()->Find("badge");
        ASSERT_NE(badge, nullptr);
        const auto* picture = badge->gameObject()->GetComponent<SpriteRenderer>();
        EXPECT_NEAR(picture->sprite->WorldSize().x * badge->lossyScale().x, width, 0.01f) << scale;
        Object::Destroy(body);
    }
}

// However large a unit is drawn, its hit-point bar stands above its head.
TEST_F(UnitDrawingTest, TheHpBarStandsAboveTheBody) {
    for (const char* id : {"e01", "k1", "b1"}) {
        ZombieObject* zombie = PlaceUnit(id);
        ASSERT_NE(zombie, nullptr) << id;
        ASSERT_NE(zombie->hpBar.Get(), nullptr) << id;
        const Bounds2D body = zombie->mainSprite.Get()->bounds();
        const float barY = zombie->hpBar.Get()->transform()->position().y;
        EXPECT_GT(barY, body.Max().y - body.size.y * 0.1f) << id;
    }
}

}  // namespace
