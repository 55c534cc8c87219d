/*
 * Checks that UI content turns grey with its button's interactable flag, that pointer events
 * shrink the content and restore it, and that an icon can grey itself and its children on demand.
 * MakeButton has to run first in a button test: it fills the fixture's button, image and label
 * pointers and runs the frames in which the material arrives. Pointer then hands one event
 * straight to the component and lets the scale tween finish, so the checks read settled values.
 */
#include <gtest/gtest.h>

#include "core/UIGray.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "tests/core/CoreSceneFixture.h"

namespace {

class UIGrayTest : public CoreSceneTest {
protected:
    // A button whose content (child "content") holds an image and a label.
    UIGray* MakeButton(bool skip = false) {
        auto* go = engine::GameObject::Create("Button");
        // Kept inactive while it is built, so that UIGray wakes with skipGray set and the whole
        // content tree in place.
        go->SetActive(false);
        button = go->AddComponent<engine::Button>();
        auto* content = engine::GameObject::Create("content", go);
        image = content->AddComponent<engine::UIImage>();
        label = engine::GameObject::Create("label", content)->AddComponent<engine::Text>();
        auto* gray = go->AddComponent<UIGray>();
        gray->skipGray = skip;
        go->SetActive(true);
        Frames(2);  // the material arrives
        return gray;
    }
    void Pointer(UIGray* g, engine::PointerEventType type) {
        engine::PointerEventData data{};
        g->OnPointerEvent(type, data);
        Frames(15);  // 0.3 s: the 0.2 s tween ends
    }
    engine::Button* button = nullptr;
    engine::UIImage* image = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(UIGrayTest, GreyFollowsTheButtonsInteractableFlag) {
    UIGray* gray = MakeButton();
    ASSERT_NE(gray->mt, nullptr);
    EXPECT_TRUE(gray->dyLoad);
    EXPECT_FALSE(image->greyScale);
    button->SetInteractable(false);
    Utils::UpdateGray(button);
    EXPECT_TRUE(image->greyScale);
    EXPECT_TRUE(label->greyScale);
    EXPECT_EQ(gray->mt->GetFloat("_IsGrayScale"), 1.0f);
    // The explicit false wins over the button, which is still non-interactable here.
    Utils::UpdateGray(button, false);
    EXPECT_FALSE(image->greyScale);
}

TEST_F(UIGrayTest, PressDragOutAndBackIn) {
    UIGray* gray = MakeButton();
    engine::Transform* content = gray->childRoot.Get();
    ASSERT_NE(content, nullptr);
    Pointer(gray, engine::PointerEventType::Down);
    EXPECT_NEAR(content->localScale().x, 0.9f, 1e-4f);
    Pointer(gray, engine::PointerEventType::Exit);
    EXPECT_NEAR(content->localScale().x, 1.0f, 1e-4f);
    // isDown survives the Exit; that is what lets Enter shrink the content again without a new
    // Down.
    EXPECT_TRUE(gray->isDown);
    Pointer(gray, engine::PointerEventType::Enter);
    EXPECT_NEAR(content->localScale().x, 0.9f, 1e-4f);

    // Made non-interactable while pressed: the pressed scale stays until a later event.
    button->SetInteractable(false);
    // This Up has no effect because the button is non-interactable: the scale stays at 0.9 until
    // the second Up.
    Pointer(gray, engine::PointerEventType::Up);
    EXPECT_NEAR(content->localScale().x, 0.9f, 1e-4f);
    button->SetInteractable(true);
    Pointer(gray, engine::PointerEventType::Up);
    EXPECT_NEAR(content->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(gray->isDown);
}

TEST_F(UIGrayTest, SkipGrayKeepsColoursButStillShrinks) {
    UIGray* gray = MakeButton(true);
    button->SetInteractable(false);
    Utils::UpdateGray(button);
    EXPECT_FALSE(image->greyScale);
    // With skipGray no material is held, even after the frames MakeButton ran.
    EXPECT_EQ(gray->mt, nullptr);
    button->SetInteractable(true);
    Pointer(gray, engine::PointerEventType::Down);
    EXPECT_NEAR(gray->childRoot->localScale().x, 0.9f, 1e-4f);
}

TEST_F(UIGrayTest, ImageGrayOnDemand) {
    auto* go = engine::GameObject::Create("Icon");
    go->SetActive(false);
    auto* own = go->AddComponent<engine::UIImage>();
    auto* child = engine::GameObject::Create("frame", go)->AddComponent<engine::UIImage>();
    auto* gray = go->AddComponent<ImageGray>();
    gray->gray = true;
    go->SetActive(true);
    Frames(2);
    EXPECT_TRUE(own->greyScale);
    EXPECT_TRUE(child->greyScale);
    // One call reaches both the icon's own image and the child's.
    gray->UpdateStatus(false);
    EXPECT_FALSE(own->greyScale);
    EXPECT_FALSE(child->greyScale);
}

}  // namespace
