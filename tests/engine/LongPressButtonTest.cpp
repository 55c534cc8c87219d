/*
 * Drives a long-press button with pointer events and fixed frame steps, counting the callbacks it
 * fires. SetUp builds the button with a long-press time of 1 and connects the counters. Held time
 * advances with frames, so the hold tests press first and then step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LongPressButton.h"
#include "tests/engine/UITestFixture.h"

using namespace engine;

namespace {

class LongPressButtonTest : public enginetest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UINode c = PixelCanvas();
        UINode node = c.Empty("Hold").Size(200, 100);
        node.go()->AddComponent<UIImage>();
        go = node.go();
        button = go->AddComponent<LongPressButton>();
        button->longPressTime = 1;
        button->onClick.AddListener([this] { ++clicks; });
        button->onLongPress.AddListener([this] { ++longPresses; });
        button->onTouchEnd.AddListener([this] { ++ends; });
        button->onHoldTime.AddListener([this](float held, float total) {
            helds.push_back(held);
            EXPECT_FLOAT_EQ(total, 1);
        });
        Layout();
    }
    GameObject* go = nullptr;
    LongPressButton* button = nullptr;
    int clicks = 0, longPresses = 0, ends = 0;
    std::vector<float> helds;
    Vector2 centre{500, 250};
};

TEST_F(LongPressButtonTest, ATapClicksAndEndsTheHoldWithoutALongPress) {
    EventSystem::current().Tap(centre);
    Frames(3, 0.25);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(ends, 1);
    // The release comes before the first frame, so the three frames that follow must report no
    // held time.
    EXPECT_TRUE(helds.empty());
}

TEST_F(LongPressButtonTest, AHeldButtonReportsItsTimeFiresAtTheLongPressTimeAndStartsAgain) {
    EventSystem::current().PointerDown(centre);
    Frames(4, 0.25);  // 0.25, 0.5, 0.75, 1.0: the long press, then the hold from 0
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(ends, 0);
    Frames(2, 0.25);
    // Six frames of 0.25 give one report each: 0.25, 0.5, 0.75 and 1.0, then 0.25 and 0.5 after
    // the restart, so index 5 holds 0.5.
    ASSERT_EQ(helds.size(), 6u);
    EXPECT_FLOAT_EQ(helds[0], 0.25f);
    EXPECT_FLOAT_EQ(helds[3], 1.0f);
    EXPECT_FLOAT_EQ(helds[5], 0.5f);
    // Released after a completed long press: the hold ends and no click follows.
    EventSystem::current().PointerUp(centre);
    Frame(0.25);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(button->holding());
}

TEST_F(LongPressButtonTest, TurningNonInteractableOrHiddenEndsTheHold) {
    EventSystem::current().PointerDown(centre);
    Frame(0.5);
    button->SetInteractable(false);
    Frame(0.5);
    // The hold ends once; neither the later frames nor the release may end it again.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(longPresses, 0);
    Frames(4, 0.5);
    EXPECT_EQ(longPresses, 0);
    EventSystem::current().PointerUp(centre);
    EXPECT_EQ(ends, 1);

    // A non-interactable button takes no hold at all.
    EventSystem::current().PointerDown(centre);
    Frames(3, 0.5);
    EXPECT_EQ(longPresses, 0);
    EventSystem::current().PointerUp(centre);
    button->SetInteractable(true);

    EventSystem::current().PointerDown(centre);
    Frame(0.5);
    go->SetActive(false);
    // Hiding ends the hold within the call, with no frame between. The total is 2 because the
    // press on the non-interactable button added none.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(button->holding());
}

}  // namespace
