/*
 * Runs the game root frame by frame through its start-up, its tap routing and its animation waits.
 * The base fixture replaces the root's start-up services with functions that note their name and
 * keep the completion callback, so a test decides when the configuration and the server are done.
 * The tap tests put a recording battle under the root and compare its log of orders, while the
 * animation tests feed a fixed animator state to the waiting routines. The services and the launch
 * flags are static, so set-up and tear-down both put the launch flags back and tear-down empties
 * the services.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "config/ConfigManager.h"
#include "core/GameLanuch.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "player/UserData.h"
#include "tests/core/CoreSceneFixture.h"
#include "ui/GameBoot.h"
#include "ui/GameRoot.h"
#include "ui/common/UILoading.h"
#include "ui/home/UILogin.h"

namespace {

// The start-up steps held by the test, released one by one.
class GameRootTest : public CoreSceneTest {
protected:
    void SetUp() override {
        CoreSceneTest::SetUp();
        // The launch flags are static and would carry over from an earlier test; a left-over
        // AccountLogOut would lead this root to the login screen.
        GameLanuch::ResetStatics();
        GameBoot::RegisterScreens();
        // The callback is kept, not called, so the chain stands still here until the test calls
        // configDone. Before the root has asked for the configuration configDone is empty, and
        // calling it throws.
        GameRoot::services.loadConfig = [this](std::function<void()> done) {
            steps.push_back("config");
            configDone = std::move(done);
        };
        GameRoot::services.startServer = [this](std::function<void()> done) {
            steps.push_back("server");
            serverDone = std::move(done);
        };
        // Notes the step but yields a null pointer: the chain goes on to the home screens without
        // a user data object.
        GameRoot::services.makeUserData = [this] {
            steps.push_back("userdata");
            return std::unique_ptr<UserData>();
        };
        // The flag is read at each call, not when the service is set. It is separate from the
        // callback, so a test raises it before it calls configDone.
        GameRoot::services.configReady = [this] { return configReady; };
        events->OpenUI += EventHandler<const std::string&>::Lambda(this, "open", [this](const std::string& n) {
            opened.push_back(n);
        });
    }
    void TearDown() override {
        // The services capture this fixture; left in the static they would point at a destroyed
        // object when the next root starts.
        GameRoot::services = {};
        GameLanuch::ResetStatics();
        CoreSceneTest::TearDown();
    }
    // Without `loadHome` the root starts as if the home screens were loading already, so no
    // loading screen opens (and no template load is left pending at the end of the test).
    GameRoot* MakeRoot(bool loadHome = true) {
        auto* r = root->AddComponent<GameRoot>();
        // Has to be set between adding the component and the first frame, so that the start-up
        // already finds it.
        r->isLoadingMain = !loadHome;
        Frames(1);
        return r;
    }
    bool Open(const std::string& name) { return ui->GetUI(name) != nullptr; }
    // Gives "-" when the loading screen is not open or has no text, so a comparison fails with a
    // readable value instead of a null access.
    std::string ProgressText() {
        auto* loading = dynamic_cast<UILoading*>(ui->GetUI("UILoading"));
        return loading && loading->progressText ? loading->progressText->text() : "-";
    }

    std::vector<std::string> steps, opened;
    std::function<void()> configDone, serverDone;
    bool configReady = false;
};

TEST_F(GameRootTest, StartUpChainRunsInOrderAndOpensTheHomeScreensOnce) {
    GameRoot* game = MakeRoot();
    // One frame has run and only the configuration was asked for: the server step waits for its
    // callback.
    EXPECT_EQ(steps, (std::vector<std::string>{"config"}));
    Frames(8);
    ASSERT_TRUE(Open("UILoading"));
    // The two home templates are preloaded; the screen waits for configuration and server.
    EXPECT_EQ(ProgressText(), "100.0%");
    EXPECT_EQ(game->AttackTargetId(), 0);
    EXPECT_FALSE(Open("UIMain"));

    // Flag first, then callback. The server step follows within the call itself, which is why it
    // is checked without running a frame.
    configReady = true;
    configDone();
    EXPECT_EQ(steps, (std::vector<std::string>{"config", "server"}));
    Frames(3);
    EXPECT_FALSE(Open("UIMain"));  // the server layer is not ready yet
    EXPECT_FALSE(GameLanuch::NakamaInit);

    // The flag and the user data step are also set inside this call; only the change of screens
    // needs the frames below.
    serverDone();
    EXPECT_TRUE(GameLanuch::NakamaInit);
    EXPECT_EQ(steps, (std::vector<std::string>{"config", "server", "userdata"}));
    Frames(6);
    EXPECT_FALSE(Open("UILoading"));
    EXPECT_TRUE(Open("UIMain"));
    EXPECT_TRUE(Open("UIBottom"));
    // The exact list checks both the order and that no screen was opened a second time.
    EXPECT_EQ(opened, (std::vector<std::string>{"UILoading", "UIMain", "UIBottom"}));
    EXPECT_FALSE(game->isLoadingMain);
    // The root's own log starts with "loadmain": the loading screen is asked for before the
    // configuration, so it can cover the wait.
    EXPECT_EQ(game->startupLog, (std::vector<std::string>{"loadmain", "config", "server", "userdata"}));
    ASSERT_NE(game->rt, nullptr);
    EXPECT_EQ(game->rt->width, 256);
}

TEST_F(GameRootTest, LoadMainTwiceOpensTheLoadingScreenOnce) {
    configReady = true;
    GameRoot* game = MakeRoot();
    // The root has already begun loading home in its first frame, so this call and the one four
    // frames later are both repeats that must change nothing.
    game->LoadMain();
    Frames(4);
    game->LoadMain();
    configDone();
    serverDone();
    Frames(6);
    EXPECT_EQ(opened, (std::vector<std::string>{"UILoading", "UIMain", "UIBottom"}));
}

TEST_F(GameRootTest, AfterALogOutTheLoginScreenLeadsToTheHomeScreens) {
    configReady = true;
    // Set after the fixture's reset and before the root exists. The start-up uses the flag up, as
    // the check below shows, and opens the login screen in place of the loading screen.
    GameLanuch::AccountLogOut = true;
    GameRoot* game = MakeRoot();
    configDone();
    serverDone();
    Frames(4);
    EXPECT_FALSE(GameLanuch::AccountLogOut);
    EXPECT_TRUE(Open("UILogin"));
    EXPECT_TRUE(game->isLoadingMain);
    game->LoadMain();  // still loading home: nothing
    Frames(4);
    EXPECT_EQ(opened, (std::vector<std::string>{"UILogin"}));

    // Continuing from the login screen is what opens the loading screen, and from there the usual
    // way to the home screens follows.
    dynamic_cast<UILogin*>(ui->GetUI("UILogin"))->OnLoginBtnClick(UILogin::ContinueType);
    Frames(8);
    EXPECT_EQ(opened, (std::vector<std::string>{"UILogin", "UILoading", "UIMain", "UIBottom"}));
    EXPECT_FALSE(Open("UILogin"));
}

// A configuration the manager gave up on: the loading screen says why and offers to try again;
// the start-up goes on only once a document loads.
TEST_F(GameRootTest, AConfigurationGivenUpOnShowsTheReasonAndTriesAgainOnRequest) {
    // The loader below hands out the front document and drops it while another remains, so the
    // last one is repeated. The first load gets "{}" and is refused; the second gets a sheet with
    // one stage and is accepted.
    std::vector<std::string> documents = {"{}", R"({"newDifficultyStageProperty11": [{"stage": 1}]})"};
    ConfigServices config;
    config.loadText = [&](const std::string&, auto onLoaded, auto) {
        const std::string text = documents.front();
        if (documents.size() > 1) documents.erase(documents.begin());
        onLoaded(text);
    };
    // One unreadable document is enough to give up, so the error panel shows within a few frames.
    config.retry.maxUnreadableTries = 1;
    ConfigManager manager(std::move(config));
    // With both hooks empty the root depends on the manager made above, which therefore has to
    // exist before the root. No "config" step is noted in this test and configDone stays empty.
    GameRoot::services.loadConfig = nullptr;
    GameRoot::services.configReady = nullptr;
    MakeRoot();
    Frames(8);
    auto* loading = dynamic_cast<UILoading*>(ui->GetUI("UILoading"));
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->errorPanel->activeSelf());
    EXPECT_EQ(loading->errorReason->text(), "the document holds none of the game's sheets");
    EXPECT_FALSE(loading->bar->gameObject()->activeSelf());
    EXPECT_FALSE(app->quitRequested());  // a player decides
    EXPECT_TRUE(steps.empty());

    // The second document is loaded within the click, so the manager is ready and the server step
    // is asked for before another frame runs.
    loading->OnClickRetry();
    EXPECT_TRUE(manager.Inited());
    EXPECT_EQ(steps, (std::vector<std::string>{"server"}));
    serverDone();
    Frames(6);
    EXPECT_TRUE(Open("UIMain"));
    EXPECT_FALSE(Open("UILoading"));
}

TEST_F(GameRootTest, APreloadThatMatchesNothingCompletesAtOnce) {
    ui->OpenUI("UILoading", {std::string("no-such-label")});
    Frames(4);
    auto* loading = dynamic_cast<UILoading*>(ui->GetUI("UILoading"));
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->isLoading);
    EXPECT_EQ(ProgressText(), "100.0%");
    // A mask as wide as the bar is a full bar: nothing to load counts as finished, not as zero
    // progress.
    EXPECT_FLOAT_EQ(loading->progressMask->sizeDelta().x, loading->bar->sizeDelta().x);
}

TEST_F(GameRootTest, PreloadCachesOnlyLoadedTemplatesAndKeepsCachedOnes) {
    engine::AssetCatalogue::Main().RegisterTemplate(
        "Tests/Preload/Good.prefab", [](engine::GameObject* p) { return engine::GameObject::Create("good", p); },
        {"preloadtest"});
    // A file key whose file does not exist fails to load.
    engine::CatalogueEntry broken;
    broken.key = "Tests/Preload/Broken.prefab";
    broken.kind = engine::AssetKind::Template;
    broken.path = "no/such/file.prefab";
    broken.labels = {"preloadtest"};
    engine::AssetCatalogue::Main().Add(broken);
    // An empty template stands in the cache under a home screen's name. The last check compares
    // pointers, so loading it again and replacing it would be noticed.
    auto earlier = std::make_shared<const engine::ObjectTemplate>();
    resources->objects["UIMain"] = earlier;

    // The 7 is not a string; it stays in the key list as an empty key and does not stop the
    // preload.
    ui->OpenUI("UILoading", {std::string("preloadtest"), std::string("main"), 7});
    Frames(8);
    auto* loading = dynamic_cast<UILoading*>(ui->GetUI("UILoading"));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->keys, (std::vector<std::string>{"preloadtest", "main", ""}));
    // Two entries carry the label preloadtest, one good and one broken, which leaves at least two
    // for the other keys.
    EXPECT_GE(loading->total, 4);
    EXPECT_FALSE(loading->isLoading);
    // The broken entry counts towards progress although it failed; otherwise the screen would
    // never reach the end. It only stays out of the cache.
    EXPECT_EQ(ProgressText(), "100.0%");
    EXPECT_TRUE(resources->objects.count("Tests/Preload/Good.prefab"));
    EXPECT_FALSE(resources->objects.count("Tests/Preload/Broken.prefab"));
    EXPECT_EQ(resources->objects["UIMain"], earlier);
}

// A battle of plain objects: each unit object has an id; 1 and 2 are kings.
struct FakeBattle : BattleTapTargets {
    // Set by the tap fixture before any tap, because the target calls below write through it.
    GameRoot* game = nullptr;
    std::map<engine::GameObject*, TapUnit> units;
    std::vector<int32_t> kings{1, 2};
    std::vector<int32_t> dead;
    std::vector<std::string> log;
    std::optional<TapUnit> UnitOf(engine::GameObject* hit) override {
        auto it = units.find(hit);
        if (it == units.end()) return std::nullopt;
        return it->second;
    }
    // An id lives unless a test lists it as dead, so units need no further set-up.
    bool Lives(int32_t id) override { return std::find(dead.begin(), dead.end(), id) == dead.end(); }
    void BecomeAttackTarget(int32_t id) override {
        log.push_back("become " + std::to_string(id));
        game->AttackTargetId(id);
    }
    // Target id 0 stands for no target.
    void UnBecomeAttackTarget(int32_t id) override {
        log.push_back("unbecome " + std::to_string(id));
        game->AttackTargetId(0);
    }
    std::vector<int32_t> Kings() override { return kings; }
    // Only y and z are logged, with the six decimals of to_string: a y of -3.6 reads "-3.600000",
    // so a test compares the start of the line.
    void MoveTo(int32_t id, engine::Vector3 p) override {
        log.push_back("move " + std::to_string(id) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
    }
    void StopAndMove(int32_t id) override { log.push_back("stop " + std::to_string(id)); }
};

class TapTest : public GameRootTest {
protected:
    void SetUp() override {
        GameRootTest::SetUp();
        // Starts as if home were loading already, so no loading screen opens over the taps.
        game = MakeRoot(false);
        battle = std::make_shared<FakeBattle>();
        battle->game = game;
        game->battle = battle;
        arrow = engine::GameObject::Create("arrow");
        // The marker starts hidden, so a test that finds it active knows that a walk order showed
        // it.
        arrow->SetActive(false);
        game->Battle().scene.arrow = engine::Handle<engine::GameObject>(arrow);
    }
    // Makes an object that the battle recognises as a unit. By default it may be focused and is
    // not concealed, which makes it a valid target.
    engine::GameObject* Unit(int32_t id, bool focus = true, bool concealed = false) {
        auto* go = engine::GameObject::Create("unit" + std::to_string(id));
        battle->units[go] = TapUnit{id, focus, concealed};
        return go;
    }
    GameRoot* game = nullptr;
    std::shared_ptr<FakeBattle> battle;
    engine::GameObject* arrow = nullptr;
};

TEST_F(TapTest, TheWalkFloorIsInclusive) {
    game->RouteTap({1, -3.61f, 0}, {});
    EXPECT_TRUE(battle->log.empty());
    EXPECT_FALSE(arrow->activeSelf());
    game->RouteTap({1, -3.6f, 0}, {});
    // One move for each of the two kings; the tap just below the floor gave none.
    ASSERT_EQ(battle->log.size(), 2u);
    EXPECT_EQ(battle->log[0].rfind("move 1 -3.6", 0), 0u);
    EXPECT_TRUE(arrow->activeSelf());
    // 196.4 is 200 plus the tap's y of -3.6.
    EXPECT_NEAR(arrow->transform()->position().z, 196.4f, 1e-4);
}

TEST_F(TapTest, TapsOverTheUIAreIgnoredEvenOnAUnit) {
    auto* button = engine::GameObject::Create("button");
    button->SetLayer(5);
    // The button comes first in one tap and last in the other: a UI object anywhere among the hits
    // cancels the tap. The point itself lies above the walk floor, so it would otherwise be an
    // order.
    game->RouteTap({0, 0, 0}, {button, Unit(7)});
    game->RouteTap({0, 0, 0}, {Unit(8), button});
    EXPECT_TRUE(battle->log.empty());
    EXPECT_EQ(game->AttackTargetId(), 0);
}

TEST_F(TapTest, TargetsSwitchAndWalkOrdersClearThem) {
    auto* first = Unit(7);
    auto* second = Unit(8);
    // Unit 5 may not be focused and unit 6 is concealed, so the tap passes over both and takes 7.
    game->RouteTap({0, 0, 0}, {Unit(5, false), Unit(6, true, true), first});
    EXPECT_EQ(game->AttackTargetId(), 7);
    game->RouteTap({0, 0, 0}, {second});
    EXPECT_EQ(game->AttackTargetId(), 8);
    // Three groups: taking 7, letting 7 go, taking 8. Each stops both kings, and the old target is
    // released before the new one is taken.
    EXPECT_EQ(battle->log, (std::vector<std::string>{"become 7", "stop 1", "stop 2", "unbecome 7", "stop 1", "stop 2",
                                                      "become 8", "stop 1", "stop 2"}));
    // Units that may not be focused are walked past.
    battle->log.clear();
    arrow->SetActive(false);
    game->RouteTap({0, 1, 0}, {Unit(9, false)});
    EXPECT_EQ(game->AttackTargetId(), 0);
    // The release comes before the move orders in the log.
    EXPECT_EQ(battle->log.front(), "unbecome 8");
    EXPECT_TRUE(arrow->activeSelf());

    // Without kings a walk order only hides the marker.
    game->RouteTap({0, 0, 0}, {second});
    battle->kings.clear();
    battle->log.clear();
    game->RouteTap({0, 2, 0}, {});
    EXPECT_TRUE(battle->log.empty());
    EXPECT_FALSE(arrow->activeSelf());
    // With kings a walk order brought the target to 0; without them it is not released either.
    EXPECT_EQ(game->AttackTargetId(), 8);
}

TEST_F(TapTest, ATapIsHandledOnceWhateverTheNumberOfFixedSteps) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    // The root needs a camera to turn the tap's screen position into a point in the world.
    game->mainCamera = engine::Handle<engine::Camera>(cameraObject->GetComponent<engine::Camera>());
    auto moves = [this] {
        // Counts the orders of king 1 alone, so one handled tap adds one although both kings move.
        // The total runs on through the test.
        return std::count_if(battle->log.begin(), battle->log.end(), [](const std::string& l) { return l.rfind("move 1", 0) == 0; });
    };
    // The display system starts each frame's input; the tap arrives before the frame runs.
    auto step = [this](double seconds, bool tap) {
        engine::InputDriver::BeginFrame();
        if (tap) engine::InputDriver::Tap({270, 600});
        app->StepSeconds(seconds);
    };
    // Two fixed steps in the frame of the tap.
    step(0.045, true);
    // No new tap in this frame: the count stays at 1 over all the fixed steps of both frames.
    step(0.045, false);
    EXPECT_EQ(moves(), 1);
    // No fixed step in the frame of the tap: the next one takes it.
    step(0.001, false);
    step(0.001, true);
    EXPECT_EQ(moves(), 1);
    // This frame has no tap of its own, so the rise from 1 to 2 is the tap kept from the short
    // frame before.
    step(0.03, false);
    EXPECT_EQ(moves(), 2);
    // While time stands still nothing is handled, then or later.
    engine::Time::SetTimeScale(0);
    step(0.03, true);
    // The scale is static, so it has to return to 1 for the later tests as well. Unlike the tap of
    // the short frame, the one made at scale 0 is dropped, and the count stays at 2.
    engine::Time::SetTimeScale(1);
    step(0.03, false);
    EXPECT_EQ(moves(), 2);
}

class AnimWaitTest : public GameRootTest {
protected:
    // A state named "open", 0.5 s long. The reader returns it unchanged at each call, so the waits
    // depend on time alone.
    engine::AnimatorStateInfo state{"open", 0.5f, 0, false, 1};
    GameRoot::StateReader Reader() {
        return [this] { return state; };
    }
};

TEST_F(AnimWaitTest, CountsZeroAndThree) {
    GameRoot* game = MakeRoot();
    game->Battle().State().timeScale = 2;
    int none = 0, three = 0, async = 0;
    // A count of 0 means that the callback is not called at all, not that it repeats without end.
    game->StartRoutine(GameRoot::AnimCompleteCallback(Reader(), "open", [&] { ++none; }, 0));
    game->StartRoutine(GameRoot::AnimCompleteCallback(Reader(), "open", [&] { ++three; }, 3));
    // Waits for "other" while the reader keeps reporting "open"; this form still makes its three
    // calls.
    game->AnimCompleteCallbackForAsync(Reader(), "other", [&] { ++async; }, 3);
    // At battle speed 2 each repetition takes 0.25 real seconds.
    std::vector<int> seen;
    // 90 frames of 0.02 s are 1.8 s, well past the third call at about 0.75 s, so a fourth would
    // show in the totals.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        seen.push_back(three);
    }
    EXPECT_EQ(none, 0);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(async, 3);
    // Callbacks spaced by one state length: after about 13, 26 and 38 frames of 0.02 s.
    EXPECT_EQ(seen[10], 0);
    // seen[i] is the count after i + 1 frames: seen[20] is at 0.42 s, between the calls at 0.25 s
    // and 0.5 s. The samples lie between the calls, so a frame of rounding does not matter.
    EXPECT_EQ(seen[20], 1);
    EXPECT_EQ(seen[32], 2);
    EXPECT_EQ(seen[45], 3);
}

}  // namespace
