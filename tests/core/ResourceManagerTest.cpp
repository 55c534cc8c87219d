/*
 * Follows a template from its first request through the resource manager's cache to the object
 * pools built on it. Loads finish on later frames, so the tests request, step frames and then look
 * at the lines their callbacks wrote to log. Requests made while a load is under way are merged
 * into it, later ones are answered from the cache, and failures leave the key open for another
 * try. The pool tests depend on that order, because a pool can be made only from a template that
 * is already cached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/core/CoreSceneFixture.h"

namespace {

class ResourceManagerTest : public CoreSceneTest {
protected:
    void SetUp() override {
        CoreSceneTest::SetUp();
        engine::AssetCatalogue::Main().RegisterTemplate("Assets/Prefab/Test/Thing.prefab", [](engine::GameObject* p) {
            return engine::GameObject::Create("Thing", p);
        });
    }
    // Builds a callback that writes one line per answer: the tag, ok or null for the template, and
    // the first parameter, or "-" if there is none. A request tagged a with parameter p1 logs
    // "a:ok:p1". The storage string must live as long as the pointer from TextParamAt is read, as
    // that pointer may refer to it.
    LoadSuccessCallBack<engine::ObjectTemplate> Record(std::string tag) {
        return [this, tag](const std::string&, std::shared_ptr<const engine::ObjectTemplate> t, const ParamArray& p) {
            std::string storage;
            const std::string* param = TextParamAt(p, 0, storage);
            log.push_back(tag + (t ? ":ok:" : ":null:") + (param ? *param : "-"));
        };
    }
    std::vector<std::string> log;
    const std::string key = "Assets/Prefab/Test/Thing.prefab";
};

TEST_F(ResourceManagerTest, ANewLoadNeverCompletesInsideTheCall) {
    resources->LoadGameObject(key, Record("a"), nullptr, {std::string("p1")});
    EXPECT_TRUE(log.empty());
    // The first load is still running, so this request joins it. Callbacks then run in the order
    // of the requests.
    resources->LoadGameObject(key, Record("b"), nullptr, {std::string("p2")});
    EXPECT_TRUE(log.empty());
    Frames(2);
    // Merged requests hear the param of the request that started the load.
    EXPECT_EQ(log, (std::vector<std::string>{"a:ok:p1", "b:ok:p1"}));
    EXPECT_TRUE(resources->objects.count(key));

    // A cache hit answers at once with the request's own param.
    resources->LoadGameObject(key, Record("c"), nullptr, {std::string("p3")});
    EXPECT_EQ(log.back(), "c:ok:p3");
}

// Clear empties the objects cache but not the record of the finished load. The next request is
// therefore answered within the call, with its own parameter, and that answer does not put the
// template back into objects.
TEST_F(ResourceManagerTest, AfterClearTheFinishedRecordAnswersAndTheCacheStaysEmpty) {
    resources->LoadGameObject(key, Record("a"), nullptr, {});
    Frames(2);
    resources->Clear();
    resources->LoadGameObject(key, Record("b"), nullptr, {std::string("own")});
    EXPECT_EQ(log.back(), "b:ok:own");
    EXPECT_FALSE(resources->objects.count(key));
}

TEST_F(ResourceManagerTest, ASuccessStepThatAsksAgainIsAnsweredAtOnce) {
    resources->LoadGameObject(key, [&](const std::string& a, std::shared_ptr<const engine::ObjectTemplate>, const ParamArray&) {
        log.push_back("outer");
        // By the time a success callback runs, the load must already count as finished; otherwise
        // this request would be merged into a load whose callbacks are being worked through. The
        // log shows the inner answer arriving before the outer callback goes on.
        resources->LoadGameObject(a, Record("inner"), nullptr, {});
        log.push_back("after inner");
    });
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner:ok:-", "after inner"}));
}

TEST_F(ResourceManagerTest, AFailedLoadIsLoggedAndTheNextRequestLoadsAgain) {
    engine::LogCapture capture;
    int failures = 0;
    auto fail = [&](const std::string&, const ParamArray&) { ++failures; };
    resources->LoadGameObject("Assets/Nope.prefab", Record("a"), fail, {});
    resources->LoadGameObject("Assets/Nope.prefab", Record("b"), nullptr, {});  // no failure step: hears nothing
    // Both requests share one load, so there is one error line for the two of them and one call to
    // the only failure callback given.
    Frames(2);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Asset for Assets/Nope.prefab failed to load."), 1u);

    // Registering the template makes the same key loadable. The failed attempt must not be
    // remembered, so request c starts a new load, which again answers on a later frame.
    engine::AssetCatalogue::Main().RegisterTemplate("Assets/Nope.prefab", [](engine::GameObject* p) {
        return engine::GameObject::Create("Nope", p);
    });
    resources->LoadGameObject("Assets/Nope.prefab", Record("c"), fail, {});
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"c:ok:-"});
    EXPECT_EQ(failures, 1);
}

TEST_F(ResourceManagerTest, SpritesAndTextsMergeAndCache) {
    int sprites = 0;
    auto onSprite = [&](const std::string&, std::shared_ptr<const engine::Sprite> s, const ParamArray& p) {
        EXPECT_NE(s, nullptr);
        EXPECT_TRUE(p.empty());
        ++sprites;
    };
    resources->LoadSprite("Assets/Texture/Icon/Equip/1102.png", onSprite);
    // The second request arrives before the first has finished. Both callbacks run, yet the cache
    // holds a single sprite.
    resources->LoadSprite("Assets/Texture/Icon/Equip/1102.png", onSprite);
    Frames(2);
    EXPECT_EQ(sprites, 2);
    EXPECT_EQ(resources->spData.size(), 1u);

    std::string text;
    resources->LoadTextAsset("en", [&](const std::string&, std::shared_ptr<const engine::TextAsset> t, const ParamArray&) {
        text = t->text;
    });
    Frames(2);
    EXPECT_NE(text.find("UIMainScript1"), std::string::npos);
    EXPECT_TRUE(resources->cacheTaData.count("en"));
}

TEST_F(ResourceManagerTest, PoolsComeFromCachedTemplatesAndKeepAtMost300Idle) {
    engine::LogCapture capture;
    // GetPool does not start a load for a missing template; it returns null and logs the key once,
    // however often it is asked.
    EXPECT_EQ(pools->GetPool(key), nullptr);
    EXPECT_EQ(pools->GetPool(key), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "not found"), 1u);  // said once

    resources->LoadGameObject(key, nullptr, nullptr, {});
    Frames(2);
    Pool* pool = pools->GetPool(key);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pools->GetPool(key), pool);
    EXPECT_EQ(pool->gameObject()->name(), "Thing");
    EXPECT_EQ(pool->key, key);

    auto& objects = pool->objectPool();
    std::vector<engine::GameObject*> taken;
    // One more than the limit, so the last release finds 300 idle instances and destroys its
    // object. The first 300 are switched off and put back under the pool's own object.
    for (int i = 0; i < 301; ++i) taken.push_back(objects.Get());
    EXPECT_TRUE(taken[0]->activeSelf());
    for (auto* go : taken) objects.Release(go);
    EXPECT_EQ(objects.CountInactive(), 300);
    EXPECT_FALSE(taken.back()->IsAlive());
    EXPECT_FALSE(taken[0]->activeSelf());
    EXPECT_EQ(taken[0]->parent(), pool->gameObject());

    // Returning an idle instance twice is refused.
    capture.Clear();
    // Accepting it would put the same instance into the idle list twice and let two callers take
    // it at once.
    objects.Release(taken[0]);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "already been released"), 1u);
    EXPECT_EQ(objects.CountInactive(), 300);

    // Taking reuses idle instances; clearing destroys only the idle ones.
    engine::GameObject* reused = objects.Get();
    // Idle instances are reused last in, first out. taken[300] was destroyed, so the newest idle
    // one is taken[299].
    EXPECT_EQ(reused, taken[299]);
    objects.Clear();
    EXPECT_EQ(objects.CountInactive(), 0);
    EXPECT_TRUE(reused->IsAlive());
    // An instance that was out during Clear can still be returned and becomes the first idle one
    // again.
    objects.Release(reused);
    EXPECT_EQ(objects.CountInactive(), 1);
}

}  // namespace

TEST_F(ResourceManagerTest, TheBattlesPoolsAreMadeOncePerUnitModelAndBuffTemplate) {
    engine::LogCapture capture;
    resources->LoadGameObject(key, nullptr, nullptr, {});
    resources->LoadGameObject(PoolManager::kDefaultBuffKey, nullptr, nullptr, {});
    Frames(2);
    // A model cached under its own key; a buff with no template of its own takes the default.
    pools->InitGamePools({key, "ghost", key}, {"", "", "Assets/Prefab/Game/Buff/none.prefab"});
    ASSERT_EQ(pools->monsterPools.size(), 1u);
    EXPECT_EQ(pools->monsterPools.at(key)->key, key);
    ASSERT_EQ(pools->buffPools.size(), 1u);
    EXPECT_EQ(pools->buffPools.at("")->gameObject()->name(), "Buff");
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "ghost not found"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "none.prefab not found"), 1u);
    // The next battle makes no new pool.
    Pool* first = pools->monsterPools.at(key).Get();
    pools->InitGamePools({key}, {""});
    EXPECT_EQ(pools->monsterPools.at(key).Get(), first);
    // One unit pool and one buff pool, each a child of the manager's object; a third child would
    // mean that the second call built a duplicate.
    EXPECT_EQ(pools->gameObject()->childCount(), 2);
}
