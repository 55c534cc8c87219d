/*
 * Sends pointer, key and text input through the EventSystem and checks which UI element or world
 * object reacts. Tests build a canvas with UINode builders, call Layout where screen positions
 * matter, then press by coordinates through EventSystem or by path through UITest. A press goes to
 * the frontmost hit, so sibling order, canvas order and canvas groups decide who receives it.
 * Listeners write to locals of the test, which the assertions then read. The last test steps an
 * Application of its own instead of using the fixture.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/ObjectCopy.h"
#include "engine/Physics2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITest.h"
#include "tests/engine/UITestFixture.h"

using namespace engine;

namespace {

class UIEventTest : public enginetest::UIFixture {
protected:
    // A world object with a collider at the world origin, which the main camera shows in the
    // middle of the screen; it counts the presses it gets.
    GameObject* WorldTarget(int* presses) {
        // The camera is created here as well, so one call per test is enough. The listener keeps
        // the raw pointer, and the counter must outlive the object.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        GameObject* thing = GameObject::Create("Thing");
        thing->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        thing->AddComponent<EventTrigger>()->AddListener(PointerEventType::Down, [presses](PointerEventData&) { ++*presses; });
        return thing;
    }
    // PixelCanvas elements without an offset are centred on this point, and Pos moves them from
    // it.
    Vector2 centre{500, 250};
};

TEST_F(UIEventTest, UiAboveAWorldColliderTakesThePress) {
    int worldPresses = 0, clicks = 0;
    WorldTarget(&worldPresses);
    UINode c = PixelCanvas();
    UINode button = c.Button("Button", "Go").Size(200, 100).OnClick([&] { ++clicks; });
    Layout();

    auto hits = EventSystem::current().RaycastAll(centre);
    ASSERT_EQ(hits.size(), 2u);  // the button (its label takes no ray casts), then the world thing
    EXPECT_EQ(hits[0].gameObject.Get(), button.go());
    EXPECT_EQ(hits.back().gameObject.Get()->name(), "Thing");
    EXPECT_NE(hits.back().collider, nullptr);

    EventSystem::current().Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldPresses, 0);

    // Not interactable: no click, and the button still covers the world.
    button.Interactable(false);
    // The hit list decides before interactability does: the button swallows the press without
    // acting on it.
    EventSystem::current().Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldPresses, 0);

    // A group that lets ray casts through, then an inactive button: the world gets the press.
    button.Group(1, true, false);
    Layout();
    EventSystem::current().Tap(centre);
    EXPECT_EQ(worldPresses, 1);
    // Blocking is switched back on so that the next press can reach the world for one reason
    // alone, the inactive button.
    button.go()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    button.Active(false);
    Layout();
    EventSystem::current().Tap(centre);
    EXPECT_EQ(worldPresses, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventTest, FrontCanvasAndLaterSiblingsComeFirst) {
    UINode back = PixelCanvas("Back", 0);
    UINode front = PixelCanvas("Front", 10);
    UINode a = back.Panel("A", {255, 0, 0, 255}).Size(300, 300);
    UINode b = back.Panel("B", {0, 255, 0, 255}).Size(100, 100);
    UINode f = front.Panel("F", {0, 0, 255, 255}).Size(50, 50).Pos(200, 0);
    Layout();
    // Both panels are centred here and B was added after A, so B is in front although it is
    // smaller.
    auto hits = EventSystem::current().RaycastAll(centre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), b.go());
    EXPECT_EQ(hits[1].gameObject.Get(), a.go());
    // F is centred at x = 500 + 200 = 700 and spans 675 to 725, while A ends at 650, so F is hit
    // alone.
    hits = EventSystem::current().RaycastAll({700, 250});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), f.go());
    (void)a;

    // The click helper reports a covered element.
    bool clicked = false;
    // The 40-pixel button lies wholly behind the 50-pixel panel F on the front canvas, so the
    // click is refused until F is switched off.
    UINode under = back.Button("Under", "x").Size(40, 40).Pos(200, 0).OnClick([&] { clicked = true; });
    EXPECT_FALSE(UITest::Click("Back/Under"));
    EXPECT_FALSE(clicked);
    f.Active(false);
    EXPECT_TRUE(UITest::Click("Back/Under"));
    EXPECT_TRUE(clicked);
    (void)under;
}

TEST_F(UIEventTest, DragStartsPastTheThresholdAndThenNoClickFollows) {
    UINode c = PixelCanvas();
    UINode pad = c.Panel("Pad", {200, 200, 200, 255}).Size(400, 400);
    std::vector<std::string> log;
    auto* trigger = pad.go()->AddComponent<EventTrigger>();
    for (auto [type, name] : {std::pair{PointerEventType::Down, "down"}, {PointerEventType::Up, "up"},
                              {PointerEventType::Click, "click"}, {PointerEventType::BeginDrag, "begin"},
                              {PointerEventType::Drag, "drag"}, {PointerEventType::EndDrag, "end"},
                              {PointerEventType::Enter, "enter"}, {PointerEventType::Exit, "exit"}})
        trigger->AddListener(type, [&log, name](PointerEventData&) { log.push_back(name); });
    Layout();
    EventSystem& es = EventSystem::current();
    es.pixelDragThreshold = 10;

    es.PointerDown(centre);
    // Nine pixels stay under the threshold of 10, so the release still counts as a click.
    es.PointerMove(centre + Vector2{9, 0});
    es.PointerUp(centre + Vector2{9, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    log.clear();
    es.PointerDown(centre);
    es.PointerMove(centre + Vector2{6, 0});
    // The distance is measured from the press and not from the last move: this step is 6 pixels
    // long but lies 12 from the start, which begins the drag.
    es.PointerMove(centre + Vector2{12, 0});
    es.PointerMove(centre + Vector2{20, 0});
    es.PointerUp(centre + Vector2{20, 0});
    // The moves to 12 and 20 and the release together make three drags. The release reports up
    // before end, and a press that became a drag gives no click.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "drag", "up", "end", "exit"}));

    // A release outside the pressed element is no click either.
    log.clear();
    es.PointerDown(centre);
    // The release is about 546 pixels from the press. With the threshold above that no drag
    // starts, so the missing click is due to leaving the pad, which spans x from 300 to 700.
    es.pixelDragThreshold = 1000;
    es.PointerUp({990, 10});
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("click")), 0);
}

TEST_F(UIEventTest, ButtonsListenersTogglesAndCodeClicks) {
    UINode c = PixelCanvas();
    int a = 0, b = 0;
    UINode button = c.Button("B", "b");
    auto* btn = button.Get<Button>();
    int idA = btn->onClick.AddListener([&] { ++a; });
    btn->onClick.AddListener([&] { ++b; });
    // The label has no click handler of its own, so the click travels up to the button and runs
    // both listeners once.
    EXPECT_TRUE(EventSystem::SendClick(button.Child("Label").go()));  // the label's button takes it
    EXPECT_TRUE(btn->onClick.RemoveListener(idA));
    EXPECT_FALSE(btn->onClick.RemoveListener(idA));
    // Just the second listener is left, which takes b to 2 while a stays at 1.
    btn->onClick.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    btn->onClick.RemoveAllListeners();
    btn->Press();
    EXPECT_EQ(b, 2);
    // A canvas group above that is not interactable makes the button not interactable.
    c.Group(1, false);
    EXPECT_FALSE(btn->IsInteractable());

    UINode c2 = PixelCanvas("Toggles");
    auto* group = c2.go()->AddComponent<ToggleGroup>();
    UINode t1 = c2.Toggle("T1", "one", true, group).Pos(0, 100);
    UINode t2 = c2.Toggle("T2", "two", false, group).Pos(0, -100);
    std::vector<bool> changes;
    t1.OnToggle([&](bool on) { changes.push_back(on); });
    // Switching T2 on makes the group switch T1 off, and T1's listener hears of it with false.
    EXPECT_TRUE(UITest::Click("Toggles/T2"));
    EXPECT_TRUE(t2.Get<Toggle>()->isOn());
    EXPECT_FALSE(t1.Get<Toggle>()->isOn());
    EXPECT_FALSE(t1.Child("Background/Checkmark").go()->activeSelf());
    EXPECT_EQ(changes, std::vector<bool>{false});
    // The one toggle on stays on when the group needs one.
    UITest::Click("Toggles/T2");
    EXPECT_TRUE(t2.Get<Toggle>()->isOn());
    // The group rule still applies without notification: T2 goes off, but T1's listener is not
    // called, so the count of changes stays at 1.
    t1.Get<Toggle>()->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FALSE(t2.Get<Toggle>()->isOn());
}

TEST_F(UIEventTest, SliderFollowsThePointerAndInputFieldEdits) {
    UINode c = PixelCanvas();
    UINode slider = c.Slider("S", 0, 10, 0).Size(400, 40).Pos(0, 100);
    // Set before the pointer events, because the expected values depend on rounding.
    slider.Get<Slider>()->wholeNumbers = true;
    std::vector<float> values;
    slider.OnValue([&](float v) { values.push_back(v); });
    Layout();
    EventSystem& es = EventSystem::current();
    // The slider is 400 wide around x = 500, so it starts at 300. A quarter of the range 0 to 10
    // is 2.5, rounded to 3; three quarters is 7.5, rounded to 8; the release past the end is
    // clamped to 10.
    es.PointerDown({300 + 100, 350});  // a quarter of the way
    es.PointerMove({300 + 300, 350});  // no threshold on a slider
    es.PointerUp({300 + 500, 350});   // past the end
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));
    EXPECT_FLOAT_EQ(slider.Child("Fill Area/Fill").rect()->anchorMax().x, 1);

    UINode field = c.InputField("F", "name").Pos(0, -100).CharacterLimit(5);
    std::vector<std::string> ended;
    field.OnEndEdit([&](const std::string& s) { ended.push_back(s); });
    // The limit counts characters and not bytes: "héllo" is five characters but six bytes in
    // UTF-8. Type also ends the edit, hence the one OnEndEdit call and the lost focus.
    EXPECT_TRUE(UITest::Type("Canvas/F", "héllo world"));
    auto* f = field.Get<InputField>();
    EXPECT_EQ(f->text(), "héllo");
    EXPECT_EQ(ended, std::vector<std::string>{"héllo"});
    EXPECT_FALSE(f->isFocused());
    EXPECT_FALSE(field.Child("Placeholder").go()->activeSelf());
    EXPECT_EQ(field.Child("Text").Get<Text>()->text(), "héllo");

    // Escape gives back the text the edit began with; a press elsewhere ends an edit.
    UITest::Click("Canvas/F");
    es.SubmitKey(UIKey::Backspace);
    es.SubmitKey(UIKey::Backspace);
    EXPECT_EQ(f->text(), "hél");
    es.SubmitKey(UIKey::Escape);
    EXPECT_EQ(f->text(), "héllo");
    UITest::Click("Canvas/F");
    // The field already holds five characters, so the extra one is dropped and the text at the end
    // of the edit is unchanged.
    es.SubmitText("!");
    // The caret object follows the focus during a frame, so one is run before its state is read,
    // here and after the tap.
    Frame();
    EXPECT_TRUE(field.Child("Text/Caret").go()->activeSelf());
    es.Tap({5, 5});
    Frame();
    EXPECT_FALSE(field.Child("Text/Caret").go()->activeSelf());
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended.back(), "héllo");
}

TEST_F(UIEventTest, DumpListsTheVisibleTree) {
    UINode c = PixelCanvas("Screen");
    c.Text("Title", "Hello", 20).Size(200, 40);
    c.Button("Ok", "OK").Interactable(false);
    c.Image("Icon", "UI/Icon/coin").Size(64, 64);
    UINode hidden = c.Panel("Hidden").Active(false);
    hidden.Text("Inner", "secret");
    std::string dump = UITest::Dump();
    // The rect is left, bottom, width, height: 500 - 100 = 400 and 250 - 20 = 230. The icon works
    // out likewise, 500 - 32 = 468 and 250 - 32 = 218.
    EXPECT_NE(dump.find("Screen/Title active=1 text=\"Hello\" rect=400,230,200,40\n"), std::string::npos) << dump;
    // The match stops at "rect=" because this test gives the button no size of its own.
    EXPECT_NE(dump.find("Screen/Ok active=1 interactable=0 rect="), std::string::npos) << dump;
    EXPECT_NE(dump.find("Screen/Ok/Label active=1 text=\"OK\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("Screen/Icon active=1 sprite=\"UI/Icon/coin\" rect=468,218,64,64"), std::string::npos) << dump;
    // The line break right after active=0 shows that a hidden element is listed without further
    // fields, and its children are left out altogether.
    EXPECT_NE(dump.find("Screen/Hidden active=0\n"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("secret"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(UIEventTest, CopiedWidgetsPointAtTheirOwnParts) {
    UINode c = PixelCanvas();
    int clicks = 0;
    UINode button = c.Button("Template", "Buy").Size(200, 100).Pos(-200, 0).OnClick([&] { ++clicks; });
    UINode slider = c.Slider("Bar", 0, 1, 0.5f).Pos(0, 150);
    GameObject* copy = engine::Instantiate(button.go(), c.go());
    GameObject* sliderCopy = engine::Instantiate(slider.go(), c.go());
    copy->SetName("Copy");
    // Copies start out at the template's place. Moved 400 pixels apart, the two no longer overlap,
    // so a click by path on either is not refused as covered.
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});
    Layout();
    auto* b = copy->GetComponent<Button>();
    ASSERT_NE(b, nullptr);
    // References inside the copied tree must lead to the copied parts. If they still pointed into
    // the template, the copy would work on the template's widgets.
    EXPECT_EQ(b->targetGraphic.Get(), copy->GetComponent<Graphic>());
    EXPECT_EQ(copy->FindChild("Label")->GetComponent<Text>()->text(), "Buy");
    EXPECT_EQ(sliderCopy->GetComponent<Slider>()->fillRect.Get(),
              sliderCopy->FindChild("Fill Area/Fill")->GetComponent<RectTransform>());
    // The centre is at 500 + 200 = 700 and half the width is 100, so the left edge is at 600.
    EXPECT_FLOAT_EQ(copy->GetComponent<RectTransform>()->worldRect().x, 600);

    // The copy takes taps of its own and has none of the template's listeners.
    int copyClicks = 0;
    b->onClick.AddListener([&] { ++copyClicks; });
    EXPECT_TRUE(UITest::Click("Canvas/Copy"));
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(UITest::Click("Canvas/Template"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST(UISystemTest, UntilShownEndsTheRunOnceEveryNamedElementIsShown) {
    LaunchOptions options;
    options.untilShown = {"Canvas/Home", "Canvas/Bar"};
    // A manual clock makes time pass only through StepSeconds, so the test does not depend on real
    // time.
    Application app(options, std::make_unique<ManualClock>());
    UISystem ui;
    app.AddSystem(&ui);
    UINode canvas = UIBuilder::Canvas("Canvas", {1000, 500}, 0, 0);
    canvas.Panel("Home");
    UINode bar = canvas.Panel("Bar");
    bar.go()->SetActive(false);
    // Home alone is shown here; the run goes on until both paths are visible in the same step.
    app.StepSeconds(0.02);
    EXPECT_FALSE(app.quitRequested()) << "one of the two is hidden";
    bar.go()->SetActive(true);
    app.StepSeconds(0.02);
    EXPECT_TRUE(app.quitRequested());
    // The system is a local declared after the application and is destroyed first, so it is taken
    // out while it still exists.
    app.RemoveSystem(&ui);
}

}  // namespace
