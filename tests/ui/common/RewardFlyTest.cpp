#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "config/ConfigManager.h"
#include "core/UtilsCollections.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "tests/core/CoreSceneFixture.h"
#include "tests/core/ScriptedRandom.h"
#include "ui/GameRoot.h"
#include "ui/common/FlyCoin.h"
#include "ui/common/UtilsFly.h"
#include "ui/common/UtilsReward.h"

namespace {

TEST(RewardMerge, AddsByIdAndKeepsTheListsApart) {
    std::vector<RewardData> first{{2, 10}, {6, 1}};
    std::vector<RewardData> second{{6, 4}, {11, 3}, {11, 2}};
    auto& result = Utils::MergeRewardDatas(first, second);
    EXPECT_EQ(&result, &first);
    EXPECT_EQ(first, (std::vector<RewardData>{{2, 10}, {6, 5}, {11, 5}}));
    // The second list is untouched and shares nothing with the first.
    first[2].num = 99;
    EXPECT_EQ(second, (std::vector<RewardData>{{6, 4}, {11, 3}, {11, 2}}));
    // Merging a list into itself doubles every amount.
    std::vector<RewardData> self{{2, 1}, {3, 2}};
    Utils::MergeRewardDatas(self, self);
    EXPECT_EQ(self, (std::vector<RewardData>{{2, 2}, {3, 4}}));
}

TEST(CollectionHelpers, AddRangeSharesALoneArrayAndJoinsTwo) {
    auto a = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    auto b = std::make_shared<std::vector<int>>(std::vector<int>{3});
    EXPECT_EQ(Utils::AddRange<int>(nullptr, b), b);
    EXPECT_EQ(Utils::AddRange<int>(a, nullptr), a);
    auto none = Utils::AddRange<int>(nullptr, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->empty());
    auto joined = Utils::AddRange(a, b);
    EXPECT_NE(joined, a);
    EXPECT_EQ(*joined, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(*a, (std::vector<int>{1, 2}));
}

TEST(CollectionHelpers, AreArraysEqualByLengthAndPlace) {
    struct Case {
        std::vector<int64_t> a, b;
        bool equal;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{1, 2, 3}, {1, 2, 3}, true},
        {{1, 2, 3}, {1, 3, 2}, false},
        {{1, 2}, {1, 2, 3}, false},
        {{5'000'000'000}, {705'032'704}, false},  // equal in their low 32 bits only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::AreArraysEqual(c.a, c.b), c.equal) << c.a.size() << " " << c.b.size();
        if (c.a.empty() || c.a[0] < 1'000'000'000) {
            const std::vector<int32_t> a(c.a.begin(), c.a.end()), b(c.b.begin(), c.b.end());
            EXPECT_EQ(Utils::AreArraysEqual(a, b), c.equal);
        }
    }
}

TEST(CollectionHelpers, DeepCopyGivesAnIndependentEqualValue) {
    const std::vector<RewardData> rewards{{2, 10}, {-1, 0}, {7, 2'000'000'000}};
    std::vector<RewardData> copy = Utils::DeepCopy(rewards);
    EXPECT_EQ(copy, rewards);
    copy[0].num = 1;
    EXPECT_EQ(rewards[0].num, 10);
    const std::map<int, std::vector<ItemData>> byBox{{1, {{3, 4}}}, {2, {}}};
    EXPECT_EQ(Utils::DeepCopy(byBox), byBox);
}

TEST(CollectionHelpers, CompareDictionariesListsAndReturnsNewAndChanged) {
    const Utils::StringMap old{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    engine::LogCapture log;
    EXPECT_EQ(Utils::CompareDictionaries(old, old).size(), 0u);

    log.Clear();
    const Utils::StringMap now{{"d", "4"}, {"c", "30"}, {"a", "1"}, {"e", "5"}};
    const Utils::StringMap diff = Utils::CompareDictionaries(old, now);
    std::vector<std::pair<std::string, std::string>> entries(diff.begin(), diff.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{{"d", "4"}, {"e", "5"}, {"c", "30"}}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "Added:\nKey: d, Value: 4\nKey: e, Value: 5\n\nRemoved:\nKey: b, Value: 2\n\nModified:\n"
              "Key: c, Old Value: 3, New Value: 30\n");
}

TEST(EquipEffects, ParseEquipDatasOverlaysByQualityAndSFlag) {
    // Effect n adds 10^(n-1) rage, so the sum spells out which effects were taken.
    ConfigManager config;
    ASSERT_TRUE(config.LoadConfigText(R"({
        "Equip": [{"id": 1, "func1": 11, "func2": 12, "func3": 13, "func4": 14, "func5": 15},
                  {"id": 2, "func1": 99, "func2": 12, "func3": 98}],
        "EquipProperty": [{"id": 11, "initRage": 1}, {"id": 12, "initRage": 10}, {"id": 13, "initRage": 100},
                          {"id": 14, "initRage": 1000}, {"id": 15, "initRage": 10000, "choose": 7}]
    })"));
    auto piece = [](int equipId, int quality, bool s) {
        EquipData d;
        d.equipId = equipId;
        d.quality = quality;
        d.S = s;
        return d;
    };
    struct Case {
        std::vector<EquipData> pieces;
        int rage;
    };
    const Case cases[] = {
        {{}, 0},
        {{piece(1, 2, false)}, 0},
        {{piece(1, 2, true)}, 1},
        {{piece(1, 3, false)}, 10},
        {{piece(1, 4, true)}, 111},
        {{piece(1, 5, false)}, 1110},
        {{piece(1, 6, true)}, 11111},
        {{piece(2, 6, true)}, 10},                        // ids without a row are skipped
        {{piece(1, 3, false), piece(1, 3, true)}, 21},    // pieces add up
        {{piece(42, 6, true), piece(1, 3, false)}, 10},   // a piece without an Equip row adds nothing
    };
    for (const Case& c : cases) {
        const auto sum = Utils::ParseEquipDatas(c.pieces);
        EXPECT_EQ(sum.InitRage, c.rage) << c.pieces.size();
    }
    EXPECT_EQ(Utils::ParseEquipDatas({piece(1, 6, false)}).ChooseIds, (std::vector<int32_t>{7}));
}

// The main scene's managers, a root object (stopped before its start-up), a main camera of
// 9.6 units half-height on a 540 × 960 screen, a UI canvas laid out every frame and pooled
// icon templates. The random source is scripted: unscripted draws give the lower bound.
class FlyTest : public CoreSceneTest {
protected:
    static constexpr const char* kCoin = "Assets/Test/FlyCoin.prefab";
    static constexpr const char* kOrb = "Assets/Test/BuffOrb.prefab";

    void SetUp() override {
        CoreSceneTest::SetUp();
        engine::Screen::SetSize(540, 960);
        app->AddSystem(&uiSystem);
        GameRoot::services.loadConfig = [](std::function<void()>) {};
        game = root->AddComponent<GameRoot>();
        game->isLoadingMain = true;  // no loading screen
        for (int i = 0; i < 2; ++i)
            game->Battle().scene.layers.push_back(engine::GameObject::Create("layer" + std::to_string(i))->transform());

        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        cameraObject->transform()->SetPosition({0, 0, -10});

        canvas = ui->layers[0].Get();
        counter = engine::UINode(canvas->gameObject()).Image("counter").Pos(200, 700).Size(80, 80).rect();
        Template(kCoin, [](engine::GameObject* parent) {
            auto node = engine::UIBuilder::Node("coin", parent);
            node.Size(40, 40);
            node.go()->AddComponent<FlyCoin>();
            return node.go();
        });
        Template(kOrb, [](engine::GameObject* parent) {
            auto* orb = engine::GameObject::Create("orb", parent);
            orb->AddComponent<FlyCoin>();
            engine::GameObject::Create("tuowei", orb);
            return orb;
        });
        Frames(1);
    }
    void TearDown() override {
        app->RemoveSystem(&uiSystem);
        GameRoot::services = {};
        engine::Time::SetTimeScale(1);
        CoreSceneTest::TearDown();
    }
    void Template(const std::string& key, engine::TemplateFactory factory) {
        auto t = std::make_shared<engine::ObjectTemplate>();
        t->key = key;
        t->factory = std::move(factory);
        resources->objects[key] = t;
    }
    ObjectPool& PoolOf(const std::string& key) { return pools->GetPool(key)->objectPool(); }
    // Icons under a parent, in the order they were taken.
    std::vector<FlyCoin*> Coins(engine::GameObject* parent) {
        std::vector<FlyCoin*> coins;
        for (auto* child : parent->children())
            if (auto* coin = child->GetComponent<FlyCoin>(); coin && child->activeSelf()) coins.push_back(coin);
        return coins;
    }
    // Frames of `dt` until `done` holds; the seconds that took, or -1 after `limit` seconds.
    double Until(const std::function<bool()>& done, double dt = 0.01, double limit = 5) {
        double elapsed = 0;
        while (!done()) {
            if (elapsed > limit) return -1;
            app->StepSeconds(dt);
            elapsed += dt;
        }
        return elapsed;
    }

    engine::UISystem uiSystem;
    ScriptedRandom random;
    GameRoot* game = nullptr;
    engine::RectTransform* canvas = nullptr;
    engine::RectTransform* counter = nullptr;
};

TEST_F(FlyTest, WaitsThenFliesAndLandsOnceEvenInOneLongFrame) {
    auto* go = engine::GameObject::Create("coin");
    auto* coin = go->AddComponent<FlyCoin>();
    go->SetActive(false);  // stepped by hand only
    int arrived = 0;
    coin->Fly({0, 0}, {10, 0}, {10, 10}, {0, 10}, 1.0f, 0.3f, [&] { ++arrived; });
    coin->Step(0.2f);
    EXPECT_FALSE(coin->start);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0);
    coin->Step(0.2f);  // the wait ends and the flight begins in the same frame
    EXPECT_TRUE(coin->start);
    EXPECT_GT(go->transform()->localPosition().x, 0);
    coin->Step(5.0f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 10);
    coin->Step(1.0f);
    EXPECT_EQ(arrived, 1);
    // Reused: a fresh wait before the new flight.
    coin->Fly({0, 0}, {0, 0}, {0, 0}, {5, 5}, 0.5f, 0.4f, [&] { ++arrived; });
    coin->Step(0.39f);
    EXPECT_FALSE(coin->start);
    coin->Step(0.02f);
    EXPECT_TRUE(coin->start);
    engine::Object::Destroy(go);
}

TEST_F(FlyTest, AtMostTenIconsFlyToTheCounterEachCallingBackOnce) {
    int arrived = 0;
    Utils::PlayFlyItemAnim(kCoin, 0, counter->transform()->position(), counter, [&] { ++arrived; });
    Utils::PlayFlyItemAnim(kCoin, -3, counter->transform()->position(), counter, [&] { ++arrived; });
    EXPECT_EQ(PoolOf(kCoin).CountAll(), 0);

    Utils::PlayFlyItemAnim(kCoin, 25, {0, 0, 0}, counter, [&] { ++arrived; });
    EXPECT_EQ(Coins(canvas->gameObject()).size(), 10u);
    Frames(100);  // 2 s: scatter, wait and flight are over
    EXPECT_EQ(arrived, 10);
    EXPECT_EQ(PoolOf(kCoin).CountAll(), 10);
    EXPECT_EQ(PoolOf(kCoin).CountInactive(), 10);
    EXPECT_TRUE(Coins(canvas->gameObject()).empty());
    Frames(50);
    EXPECT_EQ(arrived, 10);
}

TEST_F(FlyTest, TheFirstIconKeepsItsTimingTheOthersDrawTheirs) {
    // Scatter draws for three icons (0.5: no offset), then per icon at the scatter's end:
    // [time, delay,] a, b.
    random.floats = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,  // dx, dy × 3
                     0, 1,                                 // icon 0: a, b
                     1, 1, 0, 0,                           // icon 1: time 1.2, delay 0.4, a, b
                     0.5f, 0.5f, 0, 0};                    // icon 2: time 1.1, delay 0.35
    int arrived = 0;
    Utils::PlayFlyItemAnim(kCoin, 3, {0, 0, 0}, counter, [&] { ++arrived; });
    const auto coins = Coins(canvas->gameObject());
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_GT(Until([&] { return coins[2]->bezierTime > 0; }), 0);
    EXPECT_FLOAT_EQ(coins[0]->bezierTime, 1.0f);
    EXPECT_FLOAT_EQ(coins[0]->delayTime, 0.3f);
    EXPECT_FLOAT_EQ(coins[1]->bezierTime, 1.2f);
    EXPECT_FLOAT_EQ(coins[1]->delayTime, 0.4f);
    EXPECT_FLOAT_EQ(coins[2]->bezierTime, 1.1f);
    EXPECT_FLOAT_EQ(coins[2]->delayTime, 0.35f);
    // Icon 0 drew a = 1.2 and b = -1.2 for its swing out and across; it heads for the counter.
    const engine::Vector2 S = coins[0]->bezierStart;
    EXPECT_FLOAT_EQ(coins[0]->bezierControl1.x, S.x * 1.2f);
    EXPECT_FLOAT_EQ(coins[0]->bezierControl2.x, S.x * -1.2f);
    EXPECT_FLOAT_EQ(coins[0]->bezierEnd.x, 200);
    EXPECT_FLOAT_EQ(coins[0]->bezierEnd.y, 700);
    EXPECT_NEAR(Until([&] { return arrived == 1; }), 1.3, 0.015);
    EXPECT_NEAR(Until([&] { return arrived == 3; }), 0.3, 0.015);  // icon 1 lands 1.6 s after its scatter
}

TEST_F(FlyTest, IconsStartWhereTheWorldPointShowsAndLandOnTheTarget) {
    // World (2, -1) is 100 px right and 50 px down on screen: (200, -100) canvas units.
    random.floats = {1, 0};  // scatter to (+150, -150)
    int arrived = 0;
    Utils::PlayFlyItemAnim(kCoin, 1, {2, -1, 0}, {-300, 500}, canvas, nullptr, [&] { ++arrived; });
    auto coins = Coins(canvas->gameObject());
    ASSERT_EQ(coins.size(), 1u);
    auto* icon = coins[0]->gameObject()->transform();
    EXPECT_NEAR(icon->localPosition().x, 200, 1e-3);
    EXPECT_NEAR(icon->localPosition().y, -100, 1e-3);
    Frames(1);  // laid out on its way: never drawn at the template's own place
    EXPECT_GE(icon->localPosition().x, 200);
    EXPECT_LE(icon->localPosition().y, -100);
    Until([&] { return coins[0]->bezierTime > 0; });
    EXPECT_NEAR(icon->localPosition().x, 350, 1e-3);  // the layout keeps the scattered point
    EXPECT_NEAR(icon->localPosition().y, -250, 1e-3);
    EXPECT_NEAR(coins[0]->bezierStart.x, 350, 1e-3);
    EXPECT_NEAR(coins[0]->bezierStart.y, -250, 1e-3);
    // Halfway along, the icon is between the scattered point and the target, not back at the start.
    coins[0]->Step(0.3f + 0.5f);
    Frames(1);
    EXPECT_LT(icon->localPosition().y, 500);
    EXPECT_GT(icon->localPosition().y, -250);
    Until([&] { return arrived == 1; });
    EXPECT_EQ(PoolOf(kCoin).CountInactive(), 1);
}

TEST_F(FlyTest, AReusedIconWaitsItsWholeNewDelay) {
    int arrived = 0;
    Utils::PlayFlyItemAnim(kCoin, 1, {0, 0, 0}, {0, 300}, canvas, nullptr, [&] { ++arrived; });
    Until([&] { return arrived == 1; });
    random.floats = {0.5f, 0.5f, 1, 1};  // time 1.2, delay 0.4
    Utils::PlayFlyItemAnim(kCoin, 1, {0, 0, 0}, {0, 300}, canvas, nullptr, [&] { ++arrived; });
    EXPECT_EQ(PoolOf(kCoin).CountAll(), 1);
    auto* coin = Coins(canvas->gameObject()).at(0);
    Until([&] { return coin->bezierTime > 0; });
    EXPECT_FALSE(coin->start);
    EXPECT_NEAR(Until([&] { return arrived == 2; }), 1.6, 0.015);
}

TEST_F(FlyTest, WithoutAPoolNothingShowsAndNothingCallsBack) {
    engine::LogCapture log;
    int arrived = 0;
    const std::string missing = "Assets/Test/NeverLoaded.prefab";
    Utils::PlayFlyItemAnim(missing, 5, {0, 0, 0}, counter, [&] { ++arrived; });
    Utils::PlayFlyItemAnim(missing, 5, {0, 0, 0}, {0, 0}, canvas, nullptr, [&] { ++arrived; });
    Utils::PlayFlyBuffAnim(missing, {0, 0, 0}, {1, 1, 0}, canvas, nullptr, [&] { ++arrived; });
    Utils::PlayFlySummonPointAnim(missing, 2, {0, 0, 0}, {0, 0}, canvas, nullptr, [&] { ++arrived; });
    Utils::PlayFlyCardFrenchBallAnim(missing, 2, {0, 0, 0}, {0, 0}, canvas, nullptr, [&] { ++arrived; });
    Utils::PlayFlyBuff(missing, {0, 0, 0}, [] { return nullptr; }, [&](engine::GameObject*) { ++arrived; });
    Frames(150);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(canvas->gameObject()->childCount(), 1);  // the counter only
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not found"), 1u);
}

TEST_F(FlyTest, SummonPointsWaitForGameTimeCardBallsFlyStraightOff) {
    int arrived = 0;
    engine::Time::SetTimeScale(0);
    Utils::PlayFlySummonPointAnim(kCoin, 2, {0, 0, 0}, {100, 400}, canvas, nullptr, [&] { ++arrived; });
    Utils::PlayFlyBuffAnim(kCoin, {0, 0, 0}, {0, 4, 0}, canvas, nullptr, [&] { ++arrived; });
    Utils::PlayFlyCardFrenchBallAnim(kCoin, 1, {2, 0, 0}, {100, 400}, canvas, nullptr, [&] { ++arrived; });
    Frames(20);
    auto coins = Coins(canvas->gameObject());
    ASSERT_EQ(coins.size(), 4u);
    EXPECT_EQ(coins[0]->bezierTime, 0);  // the summon points' scatter waits for game time
    EXPECT_GT(coins[2]->bezierTime, 0);  // the buff icon scatters on real time
    EXPECT_NEAR(coins[2]->bezierEnd.y, 400, 1e-3);  // world y 4 is 200 px up
    // The card ball has no scatter to wait for: 0.8 s from its start, at once.
    EXPECT_FLOAT_EQ(coins[3]->bezierTime, 0.8f);
    EXPECT_TRUE(coins[3]->start);
    EXPECT_NEAR(coins[3]->bezierStart.x, 200, 1e-3);
    EXPECT_NEAR(coins[3]->bezierStart.y, 0, 1e-3);
    EXPECT_NEAR(coins[3]->bezierControl1.x, 150, 1e-3);  // halfway across
    EXPECT_NEAR(coins[3]->bezierControl1.y, 400, 1e-3);  // S.y + |T.y - S.y|
    engine::Time::SetTimeScale(1);
    Frames(100);
    EXPECT_EQ(arrived, 4);
}

TEST_F(FlyTest, ABuffOrbRisesPausesAndFliesToItsTarget) {
    auto* unit = engine::GameObject::Create("unit");
    unit->transform()->SetPosition({3, 5, 0});
    std::vector<engine::GameObject*> reached;
    Utils::PlayFlyBuff(kOrb, {1, 1, 0}, [&] { return unit; }, [&](engine::GameObject* t) { reached.push_back(t); });
    engine::GameObject* layer = game->BattleLayer(1)->gameObject();
    ASSERT_EQ(layer->childCount(), 1);
    engine::GameObject* orb = layer->GetChild(0);
    auto* trail = orb->FindChild("tuowei");
    EXPECT_FALSE(trail->activeSelf());
    auto* coin = orb->GetComponent<FlyCoin>();
    ASSERT_NE(coin, nullptr);
    // 0.5 s rise and at least 0.5 s pause, on real time.
    engine::Time::SetTimeScale(0);
    Frames(45);
    EXPECT_NEAR(orb->transform()->position().y, 2, 1e-4);
    EXPECT_EQ(coin->bezierTime, 0);
    Frames(10);
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_FLOAT_EQ(coin->bezierTime, 0.3f);
    EXPECT_FLOAT_EQ(coin->bezierEnd.x, 3);
    EXPECT_FLOAT_EQ(coin->bezierEnd.y, 5);
    Frames(20);
    EXPECT_EQ(reached, (std::vector<engine::GameObject*>{unit}));
    EXPECT_EQ(PoolOf(kOrb).CountInactive(), 1);
}

TEST_F(FlyTest, ABuffOrbWithoutATargetEndsQuietly) {
    int reached = 0;
    auto done = [&](engine::GameObject*) { ++reached; };
    Utils::PlayFlyBuff(kOrb, {0, 0, 0}, [] { return nullptr; }, done);
    Utils::PlayFlyBuff(kOrb, {0, 0, 0}, {}, done);
    Frames(60);
    EXPECT_EQ(PoolOf(kOrb).CountInactive(), 2);
    // A target destroyed during the flight gets nothing either.
    auto* unit = engine::GameObject::Create("unit");
    Utils::PlayFlyBuff(kOrb, {0, 0, 0}, [&] { return unit; }, done);
    Until([&] { return game->BattleLayer(1)->GetChild(0)->gameObject()->GetComponent<FlyCoin>()->bezierTime > 0; });
    engine::Object::Destroy(unit);
    Frames(40);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(PoolOf(kOrb).CountInactive(), 2);
    EXPECT_EQ(PoolOf(kOrb).CountAll(), 2);
}

TEST_F(FlyTest, TweenHelpers) {
    // DoWait is a timer on game time.
    bool waited = false;
    Utils::DoWait(0.5f).OnComplete([&] { waited = true; });
    Frames(24);
    EXPECT_FALSE(waited);
    Frames(2);
    EXPECT_TRUE(waited);

    // OnComplete replaces the completion and runs it at the end of the frame, through the root.
    std::vector<std::string> calls;
    engine::Tween t = Utils::DoWait(0.1f);
    t.OnComplete([&] { calls.push_back("old"); });
    EXPECT_EQ(Utils::OnComplete(t, [&] { calls.push_back("new"); }), t);
    Frames(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
    // A killed tween is handed back untouched and never calls.
    engine::Tween killed = Utils::DoWait(0.1f);
    killed.Kill();
    EXPECT_EQ(Utils::OnComplete(killed, [&] { calls.push_back("killed"); }), killed);
    Frames(10);
    EXPECT_EQ(calls.size(), 1u);

    // SliderTween: real time; to 0 in 0.1 s whatever the duration; a new one stops the old.
    auto* slider = engine::UINode(canvas->gameObject()).Slider("bar", 0, 1, 1).Get<engine::Slider>();
    engine::Time::SetTimeScale(0);
    Utils::SliderTween(slider, 0.5f, 10);
    Frames(5);
    EXPECT_LT(slider->value(), 1);
    EXPECT_GT(slider->value(), 0.5f);
    Utils::SliderTween(slider, 0, 10);
    Frames(4);
    EXPECT_GT(slider->value(), 0);
    Frames(2);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    Frames(10);
    EXPECT_FLOAT_EQ(slider->value(), 0);  // the first tween does not come back
}

}  // namespace
