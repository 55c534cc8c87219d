// The equipment screens and their cell over the shipped configuration and a player kept in
// memory: what a cell shows and when its late sprites are dropped, the piece popup following
// only its own piece and growing its rows, the tier step's acquisition popup, the merge's
// tagged materials, its taps while the effect plays and its second look at the choice, and the
// inventory filled a piece a frame and started over by a restart. The steps, merges, lowering
// and dressing end to end are the scenario scripts beside this file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/Constants.h"
#include "core/UtilsText.h"
#include "engine/Animator.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/progression/EquipList.h"
#include "ui/progression/UIEquip.h"
#include "ui/progression/UIEquipDetail.h"
#include "ui/progression/UIEquipMerge.h"
#include "ui/progression/UIEquipPropertyItem.h"

namespace {

class EquipScreens : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        user->equipDatas().clear();
        user->dressedEquips().clear();
        user->FinishTutorial(TutorialType::KingEquip);
        user->level(9);
    }
    // A piece of the template at the level, under the smallest free id.
    int32_t Give(int32_t templateId, int32_t level = 1) {
        std::optional<EquipData> piece = config->GetEquipByTemplateId(templateId);
        EXPECT_TRUE(piece.has_value()) << templateId;
        piece->level = level;
        const int32_t id = user->GetNextAvailableId();
        user->AddNewEquip(*piece);
        return id;
    }
    // A piece under a chosen id.
    EquipData& Put(int32_t id, int32_t templateId) {
        EquipData piece = *config->GetEquipByTemplateId(templateId);
        piece.id = id;
        return user->equipDatas()[id] = piece;
    }
    // The shipped document with one text replaced (it must be there).
    void LoadChanged(const std::string& from, const std::string& to) {
        std::string doc = ShippedConfig();
        const auto at = doc.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        doc.replace(at, from.size(), to);
        ASSERT_TRUE(config->LoadConfigText(doc));
    }
    static std::string Address(const engine::Handle<engine::UIImage>& image) {
        auto* loader = image ? image->GetComponent<UISpriteLoader>() : nullptr;
        return loader ? loader->address : "<none>";
    }
    static bool Active(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }
    UIEquipItem* NewCell() {
        engine::UINode parent = engine::UIBuilder::Node("cells", nullptr);
        return UIEquipItem::Build(parent, "cell");
    }
};

TEST_F(EquipScreens, ACellShowsItsPieceOrTheEmptySlotOfItsPart) {
    // The Hunter's Bow with one icon per quality; the other bows keep the row's icon.
    LoadChanged(R"("icon": "Assets/Texture/Icon/Equip/1101.png", "skinId": [])",
                R"("icon": "Assets/Texture/Icon/Equip/1101.png", "skinId": [301, 302, 303, 304, 305, 306])");
    UIEquipItem* cell = NewCell();
    struct Case {
        int32_t templateId;
        std::string icon;
        bool glow;
        std::string glowState;
    };
    const Case cases[] = {
        {11013, "Assets/Texture/Icon/Equip/303.png", false, ""},  // Rare: no glow
        {11014, "Assets/Texture/Icon/Equip/304.png", true, "idle4"},
        {11036, "Assets/Texture/Icon/Equip/1103.png", true, "idle6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        cell->SetData(*config->GetEquipByTemplateId(c.templateId), false, true, false, false, true);
        Frames(1);  // an animator takes its state at its next update
        EXPECT_EQ(Address(cell->img_icon), c.icon);
        EXPECT_EQ(Active(cell->go_qualityEff), c.glow);
        if (c.glow) {
            const auto* animator = cell->go_qualityEff->GetComponent<engine::Animator>();
            EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, c.glowState);
        }
        // Quality level 0: no badge, but its text still reads "+0".
        EXPECT_FALSE(cell->qualutyLv->gameObject()->activeSelf());
        EXPECT_EQ(cell->qualityLv->text(), "+0");
    }
    cell->SetData(*config->GetEquipByTemplateId(140141), false, true, false, false, true);
    EXPECT_TRUE(cell->qualutyLv->gameObject()->activeSelf());
    EXPECT_EQ(cell->qualityLv->text(), "+1");

    cell->SetPart(EquipPart::Ring);
    EXPECT_TRUE(Active(cell->go_none));
    EXPECT_FALSE(Active(cell->go_full));
    EXPECT_EQ(Address(cell->none_quality), UIEquipItem::NeutralBox);
    EXPECT_EQ(Address(cell->none_type), Constants::EquipType.at(EquipPart::Ring));
    EXPECT_FALSE(cell->img_none_qualityLv->gameObject()->activeSelf());
    EXPECT_FALSE(cell->txt_none_qualityLv->gameObject()->activeSelf());
    cell->SetPartAndQuality(EquipPart::Ring, EquipQuality::Blue, 0);
    EXPECT_FALSE(cell->img_none_qualityLv->gameObject()->activeSelf());
    EXPECT_TRUE(cell->txt_none_qualityLv->gameObject()->activeSelf());
    EXPECT_EQ(cell->txt_none_qualityLv->text(), "+0");
    EXPECT_TRUE(Active(cell->go_gray));

    // Taps: an empty slot and a piece without its detail open nothing.
    cell->OnClickEquip();
    cell->SetData(*config->GetEquipByTemplateId(1101), false, true, false, false, true);
    cell->OnClickEquip();
    Frames(3);
    EXPECT_FALSE(IsOpen("UIEquipDetail"));
}

TEST_F(EquipScreens, TheBetterPieceArrowComparesWithThePieceWornInThePart) {
    const int32_t worn = Give(14015);     // Legend armor, worn
    const int32_t raised = Give(140141);  // Epic+1 armor: lower quality, higher quality level
    const int32_t plain = Give(14014);    // Epic armor
    user->DressedEquip(worn);
    UIEquipItem* cell = NewCell();
    cell->SetData(*user->GetEquipData(raised), true, true, false, false, true);
    cell->CheckDressRedDot();
    EXPECT_TRUE(Active(cell->go_mergeTips));
    cell->SetData(*user->GetEquipData(plain), true, true, false, false, true);
    cell->go_mergeTips->SetActive(false);
    cell->CheckDressRedDot();
    EXPECT_FALSE(Active(cell->go_mergeTips));
}

// A pooled cell filled again before its sprites came shows none of the earlier piece's, and a
// material cell that shows another money by the time its frame arrives takes no tap.
TEST_F(EquipScreens, LateSpritesOfAnEarlierFillAreDropped) {
    UIEquipItem* cell = NewCell();
    cell->SetData(*config->GetEquipByTemplateId(1301), true, true, false, false, true);
    cell->SetPart(EquipPart::Ring);
    Frames(10);
    EXPECT_EQ(cell->img_icon->sprite(), nullptr);
    EXPECT_NE(cell->none_type->sprite(), nullptr);

    engine::UINode parent = engine::UIBuilder::Node("materials", nullptr);
    engine::GameObject* templ = EquipList::BuildMaterialTemplate(parent);
    int taps = 0;
    engine::GameObject* shown = EquipList::MakeMaterialCell(templ, parent.go(), 401, 2, [&] { ++taps; });
    engine::GameObject* moved = EquipList::MakeMaterialCell(templ, parent.go(), 402, 2, [&] { ++taps; });
    moved->SetName("403");
    Frames(10);
    shown->FindChild("go")->GetComponent<engine::Button>()->Press();
    moved->FindChild("go")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(taps, 1);
}

TEST_F(EquipScreens, ThePopupFollowsOnlyItsOwnPieceAndGrowsItsRows) {
    const int32_t plain = Give(1201);
    const int32_t other = Give(1202);
    const int32_t sword = Give(11025);  // an S sword: one property more
    auto* detail = Open<UIEquipDetail>(UIEquipDetail::Key, {*user->GetEquipData(plain), true});
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->PropertyRows().size(), 4u);
    EquipData* changed = user->GetEquipData(other);
    changed->level = 7;
    events->EmitEquipDataChange(changed);
    EXPECT_EQ(detail->data.id, plain);
    EXPECT_EQ(detail->txt_lv->text(), Utils::FormatLanguage("UIEquipDetail6", 1, 6));

    detail = Open<UIEquipDetail>(UIEquipDetail::Key, {*user->GetEquipData(sword), true});
    auto rows = detail->PropertyRows();
    ASSERT_EQ(rows.size(), 5u);
    for (UIEquipPropertyItem* row : rows) EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_FALSE(rows[0]->Locked());  // the S property of an S piece

    detail = Open<UIEquipDetail>(UIEquipDetail::Key, {*user->GetEquipData(plain), true});
    rows = detail->PropertyRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_FALSE(rows[4]->gameObject()->activeSelf());
}

// The tier step of a row that asks for gems opens where to get gems, not grade stones.
TEST_F(EquipScreens, AFailedTierStepOpensTheAcquisitionOfItsRowsCurrency) {
    LoadChanged(R"({"id": 1, "maxLevel": 6, "moneyId": 13, "moneyNum": 5})",
                R"({"id": 1, "maxLevel": 6, "moneyId": 6, "moneyNum": 5})");
    user->moneys()[6] = 0;
    const int32_t id = Give(1201, 6);
    auto* detail = Open<UIEquipDetail>(UIEquipDetail::Key, {*user->GetEquipData(id), true});
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->go_tier->activeSelf());
    detail->OnTierUp();
    Frames(3);
    ASSERT_TRUE(IsOpen("UICommonItemAcquisition"));
    EXPECT_EQ(TextAt("UICommonItemAcquisition", "Panel/Name"), Utils::GetLanguage("Money6"));
    EXPECT_EQ(user->GetEquipData(id)->tier, 1);
}

class EquipMergeScreen : public EquipScreens {
protected:
    UIEquipMerge* OpenMerge() { return Open<UIEquipMerge>(UIEquipMerge::Key); }
    // Frames until the merge effect has played.
    void PlayThrough(UIEquipMerge* merge) {
        for (int i = 0; i < 300 && merge->Merging(); ++i) Frames(1);
        ASSERT_FALSE(merge->Merging());
    }
};

// An armor blueprint unit chosen beside a piece whose id is the blueprint's currency id: the
// unit is spent, the piece of that number stays.
TEST_F(EquipMergeScreen, ABlueprintUnitNeverStandsForThePieceOfItsNumber) {
    Put(1, 14014);    // Epic armor: takes two Epic armors or armor blueprints (404)
    Put(2, 14024);
    Put(404, 14014);  // an Epic armor that fits too, numbered like the blueprint
    user->moneys()[404] = 1;
    UIEquipMerge* merge = OpenMerge();
    ASSERT_NE(merge, nullptr);
    merge->OnPieceTap(1);
    merge->OnMaterialTap(404);
    merge->OnPieceTap(2);
    EXPECT_EQ(merge->needIds, (std::vector<MergeMaterial>{MergeMaterial::Money(404), MergeMaterial::Equip(2)}));
    merge->OnMergeBtnClick();
    PlayThrough(merge);
    Frames(3);
    EXPECT_NE(user->GetEquipData(404), nullptr);
    EXPECT_EQ(user->GetEquipData(2), nullptr);
    EXPECT_EQ(user->GetMoneyNum(404), 0);
    EXPECT_EQ(user->GetEquipData(1)->qualityLv, 1);
    EXPECT_TRUE(IsOpen("UICommonReward"));
}

TEST_F(EquipMergeScreen, TapsWaitForTheEffectAndTheMergeLooksAtItsChoiceAgain) {
    Put(1, 14014);
    Put(2, 14014);
    Put(3, 14014);
    Put(4, 14014);
    UIEquipMerge* merge = OpenMerge();
    ASSERT_NE(merge, nullptr);
    merge->OnPieceTap(1);
    merge->OnPieceTap(2);
    merge->OnPieceTap(3);
    merge->OnMergeBtnClick();
    ASSERT_TRUE(merge->Merging());
    // While the effect plays nothing changes the choice, and a second merge does not start.
    merge->OnTargetTap();
    merge->OnPieceTap(4);
    merge->OnMergeBtnClick();
    EXPECT_EQ(merge->targetId, 1);
    EXPECT_EQ(merge->needIds.size(), 2u);
    // A chosen piece goes away before the effect ends: nothing merges.
    user->RemoveEquip(3);
    PlayThrough(merge);
    Frames(3);
    EXPECT_EQ(user->GetEquipData(1)->qualityLv, 0);
    EXPECT_NE(user->GetEquipData(2), nullptr);
    EXPECT_FALSE(IsOpen("UICommonReward"));
    EXPECT_TRUE(merge->needIds.empty());
}

// The quick merge takes its candidates once, merges each at most once in the order of the
// player's data, and a piece consumed by an earlier merge is passed over.
TEST_F(EquipMergeScreen, QuickMergeMergesEachCandidateOnceInOrder) {
    for (int i = 0; i < 7; ++i) Give(1201, i == 2 ? 3 : 1);  // White necklaces; the rule takes three more
    const int32_t sword = Give(1102);
    std::vector<RewardData> refunds;
    const std::vector<int32_t> merged = UIEquipMerge::QuickMerge(refunds);
    EXPECT_EQ(merged, (std::vector<int32_t>{1}));
    EXPECT_EQ(user->GetEquipData(1)->quality, 2);
    for (int32_t gone : {2, 3, 4}) EXPECT_EQ(user->GetEquipData(gone), nullptr) << gone;
    for (int32_t kept : {5, 6, 7, sword}) EXPECT_EQ(user->GetEquipData(kept)->quality, 1) << kept;
    EXPECT_EQ(refunds, (std::vector<RewardData>{{2, 200}}));  // levels 1 and 2 of piece 3
}

TEST_F(EquipScreens, TheInventoryFillsAPieceAFrameAndARestartStartsOver) {
    for (int i = 0; i < 12; ++i) Give(1201 + (i % 2));
    auto* page = Open<UIEquip>(UIEquip::Key);
    ASSERT_NE(page, nullptr);
    EquipList* list = page->list.Get();
    ASSERT_NE(list, nullptr);
    // The cell template arrives first (the game preloads it with the hub).
    for (int i = 0; i < 60 && list->Cells().empty(); ++i) Frames(1);
    const size_t first = list->Cells().size();
    Frames(1);
    EXPECT_EQ(list->Cells().size(), first + 1);
    // A restart gives the cells back and places the first piece again at once.
    page->RefreshSort();
    EXPECT_EQ(list->Cells().size(), 1u);
    for (int i = 0; i < 30 && list->Filling(); ++i) Frames(1);
    const auto cells = list->Cells();
    ASSERT_EQ(cells.size(), 12u);
    std::set<std::string> names;
    for (UIEquipItem* cell : cells) names.insert(cell->gameObject()->name());
    EXPECT_EQ(names.size(), 12u);

    // The sort button: Part saved goes to Quality, and the choice is saved.
    user->SetSort(static_cast<int32_t>(SortType::Part));
    page->OnSortByQuality();
    // The fill the sort restarted runs out before the screen goes, leaving no task waiting.
    for (int i = 0; i < 30 && list->Filling(); ++i) Frames(1);
    EXPECT_EQ(user->GetSort(), static_cast<int32_t>(SortType::Quality));
    EXPECT_EQ(page->txt_sort->text(), Utils::GetLanguage("UIEquipScript1"));
}

}  // namespace
