// A laser chain, a staff beam and a lightning chain over enemies, drawn by the software renderer the headless game
// uses: the beams' pictures stretch between the units and the staff's line runs on to the edge.
// The frame is written to keepline_beams.png in the tests' temporary folder for a look.
#include <gtest/gtest.h>
#include <filesystem>

#include "battle/skills/LaserBullet.h"
#include "battle/skills/LaserSkill.h"
#include "battle/skills/LightningBullet.h"
#include "battle/skills/LightningSkill.h"
#include "battle/skills/MagicLaserBullet.h"
#include "engine/Camera.h"
#include "engine/GraphicsSystem.h"
#include "tests/battle/skills/BeamScene.h"

namespace beamtest {
namespace {

class BeamPicture : public BeamScene {
protected:
    void SetUp() override {
        BeamScene::SetUp();
        gfx = std::make_unique<engine::GraphicsSystem>(engine::GraphicsOptions{true, 540, 960, "test", ""});
        engine::GameObject* c = engine::GameObject::Create("cam");
        c->SetTag("MainCamera");
        c->transform()->SetLocalPosition({0, 0, -10});
        auto* cam = c->AddComponent<engine::Camera>();
        cam->orthographicSize = 10;
        cam->backgroundColor = engine::Color::FromFloats(0.12f, 0.14f, 0.1f);
        StaffHits::HitList.clear();
        BulletTemplates::Register();
        for (const char* id : {"1071", "110302", "1051"}) {
            const std::string key = std::string("Assets/Prefab/Game/Skill/") + id + ".prefab";
            resources->objects[key] = engine::Assets::LoadTemplateNow(key);
        }
    }
    void TearDown() override {
        StaffHits::HitList.clear();
        gfx.reset();
        BeamScene::TearDown();
    }
    ZombieObject* Drawn(ZombieObject* z, const char* art) {
        auto* sprite = z->gameObject()->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::Assets::LoadSpriteNow(art);
        sprite->sortingOrder = 10;
        z->transform()->SetLocalScale({0.6f, 0.6f, 1});
        return z;
    }
    std::unique_ptr<engine::GraphicsSystem> gfx;
};

TEST_F(BeamPicture, ALaserChainAndAStaffBeamOverEnemies) {
    Row(1071, [](SkillData& d) {
        d.Num = 1;
        d.PassNum = 3;
        d.PassAttenuation = 0.7f;
        d.Time = 3;
        d.Interval = 0.5f;
        d.Prefab = "Assets/Prefab/Game/Skill/1071.prefab";
    });
    auto laser = Own<LaserSkill>(1071, -2.5f, -7);
    Drawn(owner, "Assets/Sprites/Unit/e01.png");
    Drawn(Enemy(-2.5f, -3), "Assets/Sprites/Unit/e01.png");
    Drawn(Enemy(-1.2f, -0.5f), "Assets/Sprites/Unit/e01.png");
    Drawn(Enemy(-3, 2), "Assets/Sprites/Unit/e01.png");
    laser->OnTrigger();
    for (int i = 0; i < 6; ++i) Step(*laser, 0.1f);
    ASSERT_EQ(BaseBullet::ActiveCount(), 3);

    Row(110302, [](SkillData& d) {
        d.Param1 = 2;
        d.Param2 = 1.5f;
        d.Param3 = 1;
        d.MinAtkRange1 = 1;
        d.AtkRange1 = 4;
    });
    ZombieObject* laserOwner = owner;
    auto staff = Own<BaseSkill>(110302, 2, -7);
    Drawn(owner, "Assets/Sprites/Unit/e01.png");
    ZombieObject* first = Drawn(Enemy(2.5f, -3), "Assets/Sprites/Unit/e01.png");
    Drawn(Enemy(1.5f, 0), "Assets/Sprites/Unit/e01.png");
    Drawn(Enemy(3, 2.5f), "Assets/Sprites/Unit/e01.png");
    BulletData record;
    record.originId = owner->id();
    record.targetId = first->id();
    record.atkF = 100;
    const engine::Vector3 at = owner->GetBulletStartPos();
    auto* beam = BaseBullet::Fire<MagicLaserBullet>(staff.get(), "Assets/Prefab/Game/Skill/110302.prefab", {at.x, at.y},
                                                    record, {0, 0});
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->path.size(), 5u);  // King, three enemies, the edge

    // A lightning chain over the top row, caught mid-flight: its first bolt striking and the
    // next two still growing.
    Row(1051, [](SkillData& d) {
        d.Num = 1;
        d.PassNum = 3;
        d.PassAttenuation = 0.8f;
        d.Round = 1;
        d.Prefab = "Assets/Prefab/Game/Skill/1051.prefab";
    });
    auto bolt = Own<LightningSkill>(1051, -4, 9);
    Drawn(owner, "Assets/Sprites/Unit/e01.png");
    for (auto [x, y] : {std::pair{-2.0f, 7.5f}, {0.2f, 8.6f}, {2.6f, 7.6f}})
        Drawn(Enemy(x, y), "Assets/Sprites/Unit/e01.png");
    bolt->OnTrigger();
    bolt->AnimEvent("atk");
    for (int i = 0; i < 7; ++i) Step(*bolt, 0.05f);
    EXPECT_EQ(Shots<LightningBullet>().size(), 3u);
    laserOwner->currectSkill = laser.get();

    gfx->DrawFrame();
    engine::Image frame = gfx->renderer()->ReadPixels();
    EXPECT_TRUE(
        frame.SavePng((std::filesystem::path(testing::TempDir()) / "keepline_beams.png").string()));  // to look at
    // The staff's violet line is drawn along its path.
    int violet = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const engine::Color c = frame.At(x, y);
            if (c.b > 200 && c.r > 150 && c.g < 150) ++violet;
        }
    EXPECT_GT(violet, 200);
    // The laser's first link, from (-2.5, -7) up to (-2.5, -3), is one unbroken bright line,
    // not a dotted trail of its tiled pictures (48 pixels a unit, the view centred on 0).
    int gaps = 0;
    for (int y = (10 - -6.5) * 48; y >= (10 - -3.5) * 48; --y) {
        bool lit = false;
        for (int x = 150 - 3; x <= 150 + 3; ++x) {
            const engine::Color c = frame.At(x, y);
            lit = lit || (c.r > 200 && c.g > 180);
        }
        gaps += !lit;
    }
    EXPECT_EQ(gaps, 0);
    laserOwner->currectSkill = nullptr;
}

}  // namespace
}  // namespace beamtest
