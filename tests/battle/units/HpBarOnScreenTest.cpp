// Hit-point bars over the shipped units in the game's own frame (camera at the origin, 12.8
// units up to the top of the screen): a common unit shows a bar only once hurt and never a
// number, a boss shows both from the moment it comes in, and a boss coming in where its wave row
// puts it has its bar and number on the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "battle/rules/ZombieController.h"
#include "battle/units/HitNum.h"
#include "battle/units/UnitTemplates.h"
#include "battle/units/ZombieObject.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
#include "engine/RenderComponents.h"
#include "engine/Transform.h"
#include "tests/battle/BattleFixture.h"

namespace {

constexpr float kScreenTop = 12.8f;  // the game camera's orthographic size, the camera at y 0

class HpBarOnScreen : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UnitTemplates::Register();
        const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
        ASSERT_NE(entry, nullptr);
        std::ifstream f(entry->path, std::ios::binary);
        std::ostringstream text;
        text << f.rdbuf();
        const std::string doc = text.str();
        const auto open = doc.find('{'), close = doc.rfind('}');
        Load(doc.substr(open + 1, close - open - 1));
        skills->InitSkill();
        for (int i = 0; i < 8; ++i)
            layers.push_back(engine::Handle<engine::Transform>(engine::GameObject::Create("Layer")->transform()));
        root.layers = layers;
        units = std::make_unique<ZombieController>();
        root.zombieController = units.get();
        BattleRoot::Install(&root);
        units->Init();
    }
    void TearDown() override {
        units.reset();
        engine::AssetCatalogue::Main().RegisterFamilyBuilder(UnitTemplates::kFamily, &engine::BuildVisual);
        BattleTest::TearDown();
    }
    // A unit built from its shipped template and brought in as a wave brings it.
    ZombieObject* Spawn(const char* id, float x, float y, const QuickType::Lm1* row = nullptr) {
        const QuickType::Monster* kind = config->GetZombie(id);
        engine::GameObject* go =
            engine::Assets::InstantiateNow(std::string("Assets/Prefab/Game/Unit/") + id + ".prefab", layers[0]->gameObject());
        ZombieObject* unit = go ? go->GetComponent<ZombieObject>() : nullptr;
        if (!kind || !unit) {
            ADD_FAILURE() << id << ": no template";
            return nullptr;
        }
        unit->Init(++lastId, kind, row, 0, 0, false, false, x, y, false);
        return unit;
    }
    static bool Shown(const engine::Component* c) { return c && c->isActiveAndEnabled(); }
    // The highest point the bar or its number reaches, in world units.
    static float Top(const HpBar& bar) {
        float top = bar.back.Get() ? bar.back.Get()->bounds().Max().y : -1e9f;
        if (const engine::WorldText* t = bar.txt.Get()) top = std::max(top, t->transform()->position().y + 0.3f);
        return top;
    }
    std::vector<engine::Handle<engine::Transform>> layers;
    std::unique_ptr<ZombieController> units;
    int32_t lastId = 0;
};

TEST_F(HpBarOnScreen, ACommonUnitShowsASlimBarOnceHurtAndABossItsNumberFromTheStart) {
    ZombieObject* enemy = Spawn("e01", 0, 6);
    ZombieObject* boss = Spawn("b1", 2, 6);
    ASSERT_TRUE(enemy && boss);
    HpBar* bar = enemy->hpBar.Get();
    HpBar* bossBar = boss->hpBar.Get();
    ASSERT_TRUE(bar && bossBar);
    EXPECT_FALSE(Shown(bar->bar.Get()));
    EXPECT_FALSE(Shown(bar->back.Get()));
    EXPECT_FALSE(Shown(bar->txt.Get()));
    EXPECT_TRUE(Shown(bossBar->bar.Get()));
    EXPECT_TRUE(Shown(bossBar->txt.Get()));

    enemy->AddHp(-enemy->mData->mHpMax / 2);
    EXPECT_TRUE(Shown(bar->bar.Get()));
    EXPECT_TRUE(Shown(bar->back.Get()));
    EXPECT_FALSE(Shown(bar->txt.Get()));
    // A boss's number stays short however large its hit points.
    boss->AddHp(-1);
    const std::string caption = bossBar->txt.Get()->text;
    EXPECT_EQ(caption, HitNum::ShortForm(boss->mData->mHp) + "/" + HitNum::ShortForm(boss->mData->mHpMax));
    EXPECT_LE(caption.size(), 13u) << caption;
}

// The fixed step shows the bar only when it must change: a stale note of what it last set would
// leave a bar up on a hidden unit or down on a unit brought back from its pool.
TEST_F(HpBarOnScreen, ABarHidesWhileItsUnitIsConcealedAndComesBackWithTheUnit) {
    ZombieObject* boss = Spawn("b1", 0, 6);
    ASSERT_NE(boss, nullptr);
    boss->battle = units->UnitContext();
    engine::GameObject* bar = boss->hpBar.Get()->gameObject();
    auto stepsShow = [&](bool concealed) {
        boss->Concealed(concealed);
        boss->FixedUpdate();
        boss->FixedUpdate();
        return bar->activeSelf();
    };
    EXPECT_TRUE(stepsShow(false));
    EXPECT_FALSE(stepsShow(true));
    EXPECT_TRUE(stepsShow(false));
    EXPECT_FALSE(stepsShow(true));
    boss->AddHp(-2 * boss->mData->mHpMax);
    boss->OnDead(true);
    EXPECT_FALSE(bar->activeSelf());
    // Used again, as the pool hands it out: shown at once, hidden again when concealed.
    boss->Init(++lastId, config->GetZombie("b1"), nullptr, 0, 0, false, false, 0, 6, false);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FALSE(stepsShow(true));
}

TEST_F(HpBarOnScreen, EveryBossComingInWhereItsWaveRowSaysHasItsBarOnTheScreen) {
    int bosses = 0;
    for (const char* sheet : {"Lm5", "Lm10", "Lm15", "Lm20"}) {
        const auto* rows = config->GetZombiesTemplate(sheet);
        ASSERT_NE(rows, nullptr) << sheet;
        for (const QuickType::Lm1& row : *rows) {
            const QuickType::Monster* kind = config->GetZombie(row.Monster.str());
            if (!kind || kind->TElite != 2) continue;
            // The highest point of the row's band.
            const float y = units->GetSummonBaseY() - std::min(row.YUp, row.YDown);
            ZombieObject* unit = Spawn(kind->MId.str().c_str(), row.XRight, y, &row);
            ASSERT_NE(unit, nullptr);
            HpBar* bar = unit->hpBar.Get();
            ASSERT_NE(bar, nullptr) << row.Id;
            EXPECT_LT(Top(*bar), kScreenTop) << sheet << " row " << row.Id << " " << kind->MId.str();
            // Over its head, not in its face.
            EXPECT_GT(bar->transform()->position().y, unit->mainSprite.Get()->bounds().center.y) << row.Id;
            ++bosses;
        }
    }
    EXPECT_GE(bosses, 4);
}

}  // namespace
