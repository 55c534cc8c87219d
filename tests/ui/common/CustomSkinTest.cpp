// The king's dressing over a small model: a skin shows its part under its bone and hides the
// bone's other parts (sub-bones stay), ids below 1 and parts the model lacks change nothing.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/common/CustomSkin.h"

namespace {

class CustomSkinTest : public HomeTest {};

TEST_F(CustomSkinTest, ASkinShowsItsPartAndHidesTheOthersOfItsBone) {
    // Skin 1 of the shipped configuration: node "skin1" under the bone "body" (path "Body").
    engine::GameObject* king = engine::GameObject::Create("King");
    engine::GameObject* body = engine::GameObject::Create("Body", king);
    engine::GameObject* worn = engine::GameObject::Create("skin2", body);
    engine::GameObject* part = engine::GameObject::Create("skin1", body);
    engine::GameObject* head = engine::GameObject::Create("Head", body);
    head->SetTag("Bone");
    part->SetActive(false);
    auto* skin = king->AddComponent<CustomSkin>();
    skin->Dressed(CustomSkin::Skins{{SkinPos::Suit, 1}}, "");
    EXPECT_TRUE(part->activeSelf());
    EXPECT_FALSE(worn->activeSelf());
    EXPECT_TRUE(head->activeSelf());
    // A weapon id of 0, and a skin whose parts this model lacks, leave the model as it is.
    worn->SetActive(true);
    skin->Dressed(CustomSkin::Skins{{SkinPos::Weapon, 0}, {SkinPos::Head, 101}}, "");
    EXPECT_TRUE(worn->activeSelf());
    EXPECT_TRUE(part->activeSelf());
}

}  // namespace
