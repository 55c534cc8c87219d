/*
 * Checks four small widgets: a mesh gradient, a group of tabs, a lock display and a fill bar. The
 * first three are driven by direct calls on freshly made objects, with no frames run. The fill bar
 * reads keys in its update, so its test steps an application on a manual clock, one short frame
 * for each key press.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Widgets.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RenderComponents.h"
#include "engine/SceneManager.h"

namespace {

class WidgetsTest : public ::testing::Test {
protected:
    // The tests leave their objects in the scene; the reset keeps them out of the next test.
    void TearDown() override { engine::SceneManager::Reset(); }
};

std::vector<UIVertex> Quad() {
    // bottom-left, top-left, top-right, bottom-right
    return {{{0, 0, 0}, {}}, {{0, 10, 0}, {}}, {{4, 10, 0}, {}}, {{4, 0, 0}, {}}};
}

TEST_F(WidgetsTest, GradientColoursAlongItsAxis) {
    auto* g = engine::GameObject::Create("Label")->AddComponent<Gradient>();
    const engine::Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    g->color1 = red;
    g->color2 = blue;

    auto quad = Quad();
    g->ModifyMesh(quad);
    // With no direction set the gradient runs vertically: the vertices at y = 10 take color1 and
    // those at y = 0 take color2.
    EXPECT_EQ(quad[1].color, red);
    EXPECT_EQ(quad[2].color, red);
    EXPECT_EQ(quad[0].color, blue);

    g->isFlip = true;
    quad = Quad();
    g->ModifyMesh(quad);
    EXPECT_EQ(quad[1].color, blue);
    EXPECT_EQ(quad[0].color, red);

    g->isFlip = false;
    g->range = 0.5f;
    quad = Quad();
    g->ModifyMesh(quad);
    // A range of 0.5 leaves the top vertex halfway between the colours: 255 * 0.5 = 127.5, cut to
    // 127 in red and blue.
    EXPECT_EQ(quad[1].color, (engine::Color{127, 0, 127, 255}));

    // A mesh flat along the axis gets color2 instead of dividing by zero.
    g->range = 0;
    g->dir = Gradient::Dir::Horizontal;
    std::vector<UIVertex> flat{{{2, 0, 0}, {}}, {{2, 5, 0}, {}}};
    g->ModifyMesh(flat);
    EXPECT_EQ(flat[0].color, blue);
    EXPECT_EQ(flat[1].color, blue);

    // Disabled: the mesh keeps its colours.
    g->SetEnabled(false);
    quad = Quad();
    g->ModifyMesh(quad);
    EXPECT_EQ(quad[1].color, engine::Color::White());
}

TEST_F(WidgetsTest, SwitchMarksAndReportsByIdOrClick) {
    auto* root = engine::GameObject::Create("Tabs");
    auto* group = root->AddComponent<UISwitch>();
    std::vector<int> reported;
    group->OnItemSelect = [&](int id) { reported.push_back(id); };
    std::vector<UISwitchItem*> tabs;
    // Two tabs share id 2, so selecting it marks and reports both.
    for (int id : {1, 2, 2}) {
        auto* tab = engine::GameObject::Create("Tab", root);
        // Inactive until its id, group and mark are set, because waking uses them.
        tab->SetActive(false);
        auto* item = tab->AddComponent<UISwitchItem>();
        item->id = id;
        item->group = group;
        auto* mark = engine::GameObject::Create("select", tab);
        item->select = mark;
        tab->SetActive(true);  // wakes: hides its mark and registers once
        // Registers a second time; the count of 3 below holds only if the group ignores an item it
        // already has.
        group->Reg(item);
        tabs.push_back(item);
    }
    EXPECT_EQ(group->items.size(), 3u);
    EXPECT_FALSE(tabs[0]->select->activeSelf());

    group->OnSelect(2);
    EXPECT_EQ(reported, (std::vector<int>{2, 2}));
    EXPECT_FALSE(tabs[0]->select->activeSelf());
    EXPECT_TRUE(tabs[1]->select->activeSelf());
    EXPECT_TRUE(tabs[2]->select->activeSelf());

    reported.clear();
    // No item has id 9: nothing is reported, yet the earlier marks are cleared.
    group->OnSelect(9);
    EXPECT_TRUE(reported.empty());
    for (auto* t : tabs) EXPECT_FALSE(t->select->activeSelf());

    tabs[0]->OnClick();
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_TRUE(tabs[0]->select->activeSelf());
}

TEST_F(WidgetsTest, ModuleLockShowsOneLook) {
    auto* go = engine::GameObject::Create("Entry");
    auto* lockLook = engine::GameObject::Create("lock", go);
    auto* openLook = engine::GameObject::Create("unlock", go);
    auto* lock = go->AddComponent<UIModuleLock>();
    lock->go_lock = lockLook;
    lock->go_unlock = openLook;
    lock->Set(true);
    EXPECT_TRUE(lockLook->activeSelf());
    EXPECT_FALSE(openLook->activeSelf());
    lock->Set(false);
    EXPECT_FALSE(lockLook->activeSelf());
    EXPECT_TRUE(openLook->activeSelf());
}

TEST_F(WidgetsTest, FillAmountStepsWithTheArrowKeysWithinZeroAndOne) {
    engine::Application app(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
    auto* go = engine::GameObject::Create("Bar");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* fill = go->AddComponent<FillAmount>();
    fill->_fillAmount = 0.95f;
    auto press = [&](engine::KeyCode key) {
        engine::InputDriver::BeginFrame();
        engine::InputDriver::Key(key, true);
        app.StepSeconds(0.02);  // the frame's Update sees the key go down
        // Released after the frame, so that the next press of the same key counts as a new
        // key-down.
        engine::InputDriver::Key(key, false);
    };
    app.StepSeconds(0.02);
    // A press moves the amount by 0.1: 0.95 + 0.1 is held at 1, the next press stays there, and
    // the left arrow then gives 0.9.
    press(engine::KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(fill->_fillAmount, 1.0f);
    press(engine::KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(fill->_fillAmount, 1.0f);
    press(engine::KeyCode::LeftArrow);
    EXPECT_NEAR(fill->_fillAmount, 0.9f, 1e-6f);
    // The renderer receives the amount too; -1 lies outside the range, so it could not pass for a
    // real value.
    EXPECT_NEAR(sprite->GetPropertyFloat("_FillAmount", -1), 0.9f, 1e-6f);
}

}  // namespace
