/*
 * Checks how screens are opened, loaded, placed on a layer and closed by key. For a screen that is
 * not yet open, OpenUI only starts a load, so a test makes its calls, runs frames and then looks
 * at the screen made from the template registered under that key. TestScreen records the data it
 * receives, while opened and closed record the manager's events, so an update can be told from a
 * fresh open. The last two tests cover layer scaling by screen shape and the panel that moves with
 * the top inset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "tests/core/CoreSceneFixture.h"

namespace {

// Records every UpdateData call: the first argument as text, or "-" when absent.
struct TestScreen : UIBase {
    std::vector<std::string> calls;
    void UpdateData(const ParamArray& param) override {
        // The returned pointer may refer to storage, so storage has to live until push_back has
        // copied the text.
        std::string storage;
        const std::string* text = TextParamAt(param, 0, storage);
        calls.push_back(text ? *text : "-");
    }
};

void RegisterScreen(const std::string& key, int layer) {
    // layer is captured by value because the template runs during a later load, after
    // RegisterScreen has returned.
    engine::AssetCatalogue::Main().RegisterTemplate(key, [layer](engine::GameObject* parent) {
        auto* go = engine::GameObject::Create("made", parent);
        go->AddComponent<TestScreen>()->layer = layer;
        return go;
    });
}

class UIManagerTest : public CoreSceneTest {
protected:
    void SetUp() override {
        CoreSceneTest::SetUp();
        RegisterScreen("UITestA", 0);
        RegisterScreen("UITestTop", 2);
        engine::AssetCatalogue::Main().RegisterTemplate("UINoScreen", [](engine::GameObject* parent) {
            return engine::GameObject::Create("plain", parent);
        });
        events->OpenUI += EventHandler<const std::string&>::Lambda(this, "open", [this](const std::string& n) {
            opened.push_back(n);
        });
        events->CloseUI += EventHandler<const std::string&>::Lambda(this, "close", [this](const std::string& n) {
            closed.push_back(n);
        });
    }
    TestScreen* Screen(const std::string& key) { return dynamic_cast<TestScreen*>(ui->GetUI(key)); }
    std::vector<std::string> opened, closed;
};

TEST_F(UIManagerTest, TwoOpensInOneFrameMakeOneScreenThatHearsBoth) {
    ui->OpenUI("UITestA", {std::string("first")});
    ui->OpenUI("UITestA", {std::string("second")});
    EXPECT_EQ(ui->GetUI("UITestA"), nullptr);  // still loading
    Frames(4);
    TestScreen* screen = Screen("UITestA");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"first", "second"}));
    // The template called its object "made"; the manager renames it to the key.
    EXPECT_EQ(screen->gameObject()->name(), "UITestA");
    EXPECT_EQ(opened, std::vector<std::string>{"UITestA"});
    EXPECT_TRUE(ui->loadingParamDic.empty());

    // Opening an open screen only updates it: no event, no second instance.
    ui->OpenUI("UITestA", {});
    EXPECT_EQ(screen->calls.back(), "-");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(ui->GetAllUI(), std::vector<std::string>{"UITestA"});
    EXPECT_EQ(ui->layers[0]->gameObject()->childCount(), 1);
}

// A screen closed while it loads never shows (an overlay opened and closed in one frame would
// otherwise stay up for good), unless it is opened again before it is made.
TEST_F(UIManagerTest, AScreenClosedWhileLoadingIsNotShownUnlessOpenedAgain) {
    ui->OpenUI("UITestA", {std::string("first")});
    ui->CloseUI("UITestA");
    Frames(4);
    EXPECT_EQ(ui->GetUI("UITestA"), nullptr);
    EXPECT_TRUE(opened.empty());
    // A cancelled load raises neither event, so a listener that pairs opens with closes stays
    // balanced.
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(ui->layers[0]->gameObject()->childCount(), 0);

    ui->OpenUI("UITestA", {std::string("second")});
    ui->CloseUI("UITestA");
    // This open revokes the close before the load finishes, so the screen is made after all and
    // raises a single open event.
    ui->OpenUI("UITestA", {std::string("third")});
    Frames(4);
    ASSERT_NE(Screen("UITestA"), nullptr);
    EXPECT_EQ(Screen("UITestA")->calls.back(), "third");
    EXPECT_EQ(opened, std::vector<std::string>{"UITestA"});
}

TEST_F(UIManagerTest, AScreenEndsLastOnItsOwnLayer) {
    // Already on layer 2 before the screen arrives: it keeps index 0 and the screen comes last, so
    // new screens are appended.
    auto* earlier = engine::GameObject::Create("earlier", ui->layers[2]->gameObject());
    ui->OpenUI("UITestTop", {});
    Frames(4);
    TestScreen* screen = Screen("UITestTop");
    ASSERT_NE(screen, nullptr);
    engine::GameObject* layer2 = ui->layers[2]->gameObject();
    EXPECT_EQ(screen->gameObject()->parent(), layer2);
    EXPECT_EQ(layer2->GetChild(layer2->childCount() - 1), screen->gameObject());
    EXPECT_EQ(earlier->GetSiblingIndex(), 0);
    EXPECT_EQ(screen->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(UIManagerTest, CloseByKeyOrObjectRaisesTheEventOnce) {
    ui->OpenUI("UITestA", {});
    ui->OpenUI("UITestTop", {});
    Frames(4);
    ui->CloseUI("UITestA");
    // The second close finds no open screen and adds nothing to closed.
    ui->CloseUI("UITestA");
    ui->GetUI("UITestTop")->Close();
    EXPECT_EQ(closed, (std::vector<std::string>{"UITestA", "UITestTop"}));
    EXPECT_TRUE(ui->GetAllUI().empty());
    // The cast picks the overload that takes an object; a null one just has to be tolerated.
    ui->CloseUI(static_cast<engine::GameObject*>(nullptr));

    // Closed screens open afresh.
    ui->OpenUI("UITestA", {std::string("again")});
    Frames(4);
    EXPECT_EQ(Screen("UITestA")->calls, std::vector<std::string>{"again"});
}

TEST_F(UIManagerTest, FailedLoadsReturnTheKeyToClosedAndKeepTheQueue) {
    engine::LogCapture capture;
    ui->OpenUI("UIMissing", {});
    ui->OpenUI("UIMissing", {std::string("queued")});
    Frames(4);
    EXPECT_FALSE(ui->isLoading["UIMissing"]);
    EXPECT_EQ(ui->GetUI("UIMissing"), nullptr);
    // Two opens leave one queued entry, and the failed load does not discard it.
    EXPECT_EQ(ui->loadingParamDic["UIMissing"].size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Asset for UIMissing failed to load."), 1u);

    // This template loads, but its object carries no screen component, so making it counts as a
    // failure and the key stops loading as well.
    ui->OpenUI("UINoScreen", {});
    Frames(4);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Failed to instantiate UINoScreen"), 1u);
    EXPECT_FALSE(ui->isLoading["UINoScreen"]);
}

TEST_F(UIManagerTest, LayersMatchHeightFromRatioPointSix) {
    struct Case {
        float w, h, match;
    };
    // 1080 / 1800 is exactly 0.6 and already matches height (1); 1080 / 1920 = 0.5625 lies below
    // it and matches width (0).
    for (Case c : {Case{1080, 1800, 1}, Case{1080, 1920, 0}}) {
        UIManager::screenWidth = c.w;
        UIManager::screenHeight = c.h;
        auto* go = engine::GameObject::Create("UI");
        auto* manager = go->AddComponent<UIManager>();
        manager->CreateDefaultLayers(2);
        Frames(1);
        EXPECT_EQ(manager->layers[1]->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match)
            << c.w << "x" << c.h;
        engine::Object::Destroy(go);
        for (auto& layer : manager->layers) engine::Object::Destroy(layer->gameObject());
    }
    // These are static, so the last case's size would carry over into later tests if it were not
    // cleared.
    UIManager::screenWidth = 0;
    UIManager::screenHeight = 0;
}

TEST_F(UIManagerTest, LayerSizeInCanvasUnitsAndTheSafeTopPanel) {
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetSafeAreaInsets(100, 0);
    Frames(2);
    EXPECT_NEAR(ui->Width(), 1080, 0.5f);
    EXPECT_NEAR(ui->Height(), 1920, 0.5f);

    engine::AssetCatalogue::Main().RegisterTemplate("UISafeTop", [](engine::GameObject* parent) {
        auto* go = engine::GameObject::Create("made", parent);
        // Inactive until safeTop is set, so that the screen wakes with its panel known.
        go->SetActive(false);
        auto* top = engine::UIBuilder::Node("Top", go).Top(160).rect();
        go->AddComponent<TestScreen>()->safeTop = top;
        go->SetActive(true);
        return go;
    });
    ui->OpenUI("UISafeTop", {});
    Frames(4);
    auto* screen = ui->GetUI("UISafeTop");
    ASSERT_NE(screen, nullptr);
    auto* top = screen->safeTop.Get();
    // Half of the 100 pixel inset is applied: the top edge moves to -50 and the bottom edge to
    // -210, so the height stays 160. One pixel is one canvas unit at this size, as the width and
    // height checks show.
    EXPECT_NEAR(top->offsetMax().y, -50, 1e-3f);
    EXPECT_NEAR(top->offsetMax().y - top->offsetMin().y, 160, 1e-3f);
    engine::Screen::SetSafeAreaInsets(0, 0);
}

}  // namespace
