// The profile screen: the unlock rule of heads and frames, the player's name as it may be
// stored, selecting and using, and the badges of unseen unlocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/home/HomeFixture.h"
#include "ui/common/CustomSkin.h"
#include "ui/common/UITip.h"
#include "ui/home/UIAvatar.h"

namespace {

class AvatarTest : public HomeTest {};

TEST_F(AvatarTest, UnlockConditions) {
    struct Case {
        std::vector<int32_t> condition;
        std::string param;
        std::function<void(UserData&)> setup;
        AvatarUnlock expected;
    };
    const std::vector<Case> cases{
        {{1}, "", [](UserData&) {}, {true, 1, 1}},
        {{2, 3}, "", [](UserData&) {}, {false, 0, 3}},
        {{2, 3}, "b1,b2", [](UserData& u) {
             u.AddBossKillCount("b1");
             u.AddBossKillCount("b1");
             u.AddBossKillCount("b2");
         }, {true, 3, 3}},
        {{2, 3}, "b1,b2", [](UserData& u) {
             for (int i = 0; i < 5; ++i) u.AddBossKillCount("b1");
         }, {true, 3, 3}},
        {{8, 10}, "", [](UserData& u) { u.level(10); }, {false, 9, 10}},
        {{8, 10}, "", [](UserData& u) { u.level(11); }, {true, 10, 10}},
        {{9, 3}, "", [](UserData& u) { u.PlayDays(2); }, {false, 2, 3}},
        {{11, 5}, "", [](UserData& u) { u.ViewVideoCount(4); }, {false, 4, 5}},
        // An ad-free card meets a video count whatever the count.
        {{11, 5}, "", [](UserData& u) {
             u.cards()[PrivilegeCardType::AvoidAd1] = PrivilegeCard{5, 2'000'000'000, false};
         }, {true, 5, 5}},
        {{12, 1}, "", [](UserData& u) { u.chapterPack().push_back(1); }, {true, 1, 1}},
        {{42, 1}, "", [](UserData&) {}, {false, 0, 1}},
        {{}, "", [](UserData&) {}, {false, 0, 1}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        NewPlayer();
        cases[i].setup(*user);
        const AvatarUnlock got = UIAvatar::CheckUnlock(cases[i].condition, cases[i].param);
        EXPECT_EQ(got.unlocked, cases[i].expected.unlocked) << "case " << i;
        EXPECT_EQ(got.progress, cases[i].expected.progress) << "case " << i;
        EXPECT_EQ(got.target, cases[i].expected.target) << "case " << i;
    }
}

TEST_F(AvatarTest, ANameIsCleanedBeforeItIsKept) {
    struct Case {
        std::string typed, kept;
    };
    const std::vector<Case> cases{
        {"  Ada  ", "Ada"},
        {"Ad\na\t!", "Ada!"},
        {"ab", ""},                                      // two characters are not enough
        {" a b ", "a b"},
        {"\x01\x02\x03", ""},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},  // 20 units
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},       // "été": three units, kept whole
        // Outside the basic plane a character takes two units and is never cut in half.
        {"abcdefghijklmnopqrs\xF0\x9F\x98\x80", "abcdefghijklmnopqrs"},
        {"\xC2\x85xyz", "xyz"},                           // a C1 line break
    };
    for (const Case& c : cases) EXPECT_EQ(UIAvatar::CleanName(c.typed), c.kept) << c.typed;
}

TEST_F(AvatarTest, TheNameFieldKeepsCleanNamesAndRefusesShortOnes) {
    auto* profile = Open<UIAvatar>(UIAvatar::Key);
    ASSERT_NE(profile, nullptr);
    const std::string before = user->UserName();
    EXPECT_EQ(profile->inputName->text(), before);
    profile->OnInputNameEndEdit("  Lady\nAda  ");
    EXPECT_EQ(user->UserName(), "LadyAda");
    profile->OnInputNameEndEdit(" x ");
    Frames(3);
    EXPECT_EQ(user->UserName(), "LadyAda");
    EXPECT_EQ(profile->inputName->text(), "LadyAda");
    auto* tip = dynamic_cast<UITip*>(ui->GetUI("UITip"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text->text(), "A name needs more than 2 characters.");
}

TEST_F(AvatarTest, SelectingAnUnseenHeadClearsItsBadgeAndUseChangesOnlyThatTab) {
    user->level(21);
    auto* profile = Open<UIAvatar>(UIAvatar::Key);
    ASSERT_EQ(profile->curTagType, ETagType::Head);
    // Past stage 20 the shipped heads 2 to 4 are unlocked and unseen.
    EXPECT_TRUE(profile->redHead->activeSelf());
    for (int id : {2, 3, 4}) {
        user->SetHeadRedViewed(id);
        profile->OnAvatarSelect(id);
    }
    EXPECT_FALSE(profile->redHead->activeSelf());
    EXPECT_TRUE(profile->goUse->activeSelf());
    const int frame = user->UserFrameId();
    profile->OnClickUse();
    EXPECT_EQ(user->UserHeadId(), 4);
    EXPECT_EQ(user->UserFrameId(), frame);
    EXPECT_TRUE(profile->goUsed->activeSelf());
    // The king tab shows the king's strength with nothing worn.
    profile->ViewKing();
    EXPECT_EQ(profile->curTagType, ETagType::King);
    const auto [atk, hp] = profile->KingValues();
    EXPECT_GT(atk, 0);
    EXPECT_GT(hp, 0);
    EXPECT_FALSE(profile->goChoose->activeSelf());
}

}  // namespace

// The king tab's picture films the King's model, which opening the profile makes when no other
// screen has (without it the picture was the camera's empty background).
TEST_F(AvatarTest, OpeningTheProfileSetsTheKingBeforeItsCamera) {
    ASSERT_EQ(engine::GameObject::Find("Camera/King"), nullptr);
    auto* profile = Open<UIAvatar>(UIAvatar::Key);
    ASSERT_NE(profile, nullptr);
    engine::GameObject* king = engine::GameObject::Find("Camera/King");
    ASSERT_NE(king, nullptr);
    EXPECT_TRUE(king->activeInHierarchy());
    EXPECT_NE(king->GetComponent<CustomSkin>(), nullptr);
}

TEST_F(AvatarTest, ANewPlayerWearsAnUnlockedHeadAndFrameAndTheOthersWaitForTheirStage) {
    auto* profile = Open<UIAvatar>(UIAvatar::Key);
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->headUnlockDic.at(user->UserHeadId()).unlocked);
    EXPECT_TRUE(profile->frameUnlockDic.at(user->UserFrameId()).unlocked);
    EXPECT_FALSE(profile->headUnlockDic.at(2).unlocked);
    EXPECT_FALSE(profile->frameUnlockDic.at(2).unlocked);
}
