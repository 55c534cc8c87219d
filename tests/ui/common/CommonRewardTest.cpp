/*
 * Drives the reward dialog from its arguments to its closing: which cells appear and in what
 * order, how tall the background gets, when each cell grows in, and what closing opens and raises.
 * The fixture subscribes to its events before a test opens a dialog, so openedAt holds the
 * unscaled time of the latest opening and disables counts the disable events. Tests open through
 * Reward, read the result back through Cells and Amounts, and measure animation times from
 * openedAt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UtilsText.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "tests/ui/common/DialogFixture.h"
#include "ui/common/PlaceholderScreen.h"
#include "ui/common/UICommonReward.h"
#include "ui/common/UIEquipItem.h"
#include "ui/common/UIMoneyInfo.h"

namespace {

class CommonRewardTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The handler receives the name of the opened screen, so the key check keeps a detail or
        // return screen from moving openedAt. The time is unscaled because one test stops scaled
        // time.
        events->OpenUI += EventHandler<const std::string&>::Lambda(this, "open", [this](const std::string& name) {
            if (name == UICommonReward::Key) openedAt = engine::Time::unscaledTime();
        });
        events->OnCommonRewardDisable += EventHandler<>::Lambda(this, "disable", [this] { ++disables; });
    }
    UICommonReward* Reward(ParamArray param) { return Open<UICommonReward>(UICommonReward::Key, std::move(param)); }
    // The cells shown, in order.
    static std::vector<engine::GameObject*> Cells(UICommonReward* dialog) {
        std::vector<engine::GameObject*> cells;
        // A child that is no longer alive is skipped, so cells replaced by a second request are
        // not counted along with their successors.
        for (auto* child : dialog->listRect->gameObject()->children())
            if (child->IsAlive()) cells.push_back(child);
        return cells;
    }
    static std::vector<std::string> Amounts(UICommonReward* dialog) {
        std::vector<std::string> amounts;
        for (auto* cell : Cells(dialog)) {
            auto* num = cell->FindChild("go/root/num");
            // A missing or hidden amount node gives "-", which keeps the cell's place in the list
            // and tells it apart from a shown text.
            amounts.push_back(num && num->activeSelf() ? TextOf(num) : "-");
        }
        return amounts;
    }
    static EquipData Equip(int quality) {
        EquipData e;
        // The id repeats the quality, so pieces of different quality also differ in id. The
        // equipId 11 is the one Equip entry in the fixture's kDoc.
        e.id = quality;
        e.equipId = 11;
        e.level = 1;
        e.quality = quality;
        return e;
    }

    double openedAt = -1;
    int disables = 0;
};

TEST_F(CommonRewardTest, RewardsMergeIntoOneCellPerIdAndTheCallersListStaysTheCallers) {
    // Id 2 appears twice: 100 + 50 gives "x150" in the place of its first entry, and id 6 follows
    // with "x5".
    const std::vector<RewardData> rewards{{2, 100}, {6, 5}, {2, 50}};
    UICommonReward* dialog = Reward({std::string("UICommonReward1"), rewards});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txt_title->text(), "UICommonReward1");
    EXPECT_EQ(Amounts(dialog), (std::vector<std::string>{"x150", "x5"}));
    EXPECT_EQ(SpriteOf(Cells(dialog)[0]->FindChild("go/root/icon")), "Assets/Texture/Icon/Money/2.png");
    EXPECT_EQ(SpriteOf(Cells(dialog)[1]->FindChild("go/root/quality")), "Assets/Texture/Box/ui_itemBox3d.png");

    // A further request while open shows the merged list once, not the earlier cells again.
    ui->OpenUI(UICommonReward::Key, {std::string("again"), std::vector<RewardData>{{6, 1}, {13, 2}}});
    Frames(1);
    // The second request adds to the first: id 2 keeps 150, id 6 goes from 5 to 5 + 1 = 6, and id
    // 13 is new and joins at the end.
    EXPECT_EQ(Amounts(dialog), (std::vector<std::string>{"x150", "x6", "x2"}));

    dialog->Close();
    Frames(2);
    EXPECT_EQ(ui->GetUI(UICommonReward::Key), nullptr);
    // The merge must work on the dialog's own data, so the list passed in still holds both entries
    // of id 2.
    EXPECT_EQ(rewards, (std::vector<RewardData>{{2, 100}, {6, 5}, {2, 50}}));
    EXPECT_EQ(disables, 1);
}

TEST_F(CommonRewardTest, RewardsThenEquipmentGrowInTurnOnABackgroundOfRowsPlusOne) {
    engine::Time::SetTimeScale(0);  // a paused battle: the cells still appear
    const std::vector<EquipData> equips{Equip(3), Equip(4), Equip(5)};
    // Equipment is passed first, yet the reward cells come first. The index in the names runs on
    // across both kinds: item0, item1, then the equipment up to equip4.
    UICommonReward* dialog = Reward({std::string("t"), equips, std::vector<RewardData>{{2, 10}, {6, 1}}});
    ASSERT_NE(dialog, nullptr);
    const auto cells = Cells(dialog);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0]->name(), "item0");
    EXPECT_EQ(cells[1]->name(), "item1");
    EXPECT_EQ(cells[4]->name(), "equip4");
    EXPECT_EQ(TextOf(cells[2]->FindChild("go/lv")), Utils::FormatLanguage("UIFacilityItemScript1", 1));

    const float unit = dialog->layout->cellSize().y + dialog->layout->spacing().y;
    // Five cells fill two rows, and one extra row makes three units of cell height plus spacing.
    EXPECT_FLOAT_EQ(dialog->bgRect->sizeDelta().y, 3 * unit);
    // A row takes four cells and an empty list still counts as one row: 4 cells give 1 row, 5 give
    // 2, 9 give 3. The height is one unit more than the rows, so 0 cells give 2 units.
    for (auto [n, rows] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}})
        EXPECT_FLOAT_EQ(dialog->BackgroundHeight(n), static_cast<float>(rows + 1) * unit) << n << " cells";

    // When each cell first shows a scale above 0, and whether its effect showed by then.
    std::vector<double> started(cells.size(), -1);
    std::vector<bool> effectAtStart(cells.size(), false);
    // The last cell is due at 0.25 + 0.1 * 4 = 0.65 s, so one second leaves it time to reach full
    // scale before the checks below.
    while (engine::Time::unscaledTime() < openedAt + 1.0) {
        Frames(1);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Only the first frame with a positive scale is recorded; later frames must not
            // overwrite the start time or the effect's state at that moment.
            if (started[i] >= 0 || cells[i]->transform()->localScale().x <= 0) continue;
            started[i] = engine::Time::unscaledTime() - openedAt;
            auto* eff = cells[i]->FindChild("go/eff");
            effectAtStart[i] = eff && eff->activeSelf();
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double due = 0.25 + 0.1 * static_cast<double>(i);
        // To the frame: a tween made during a frame already runs in that frame's tween step.
        EXPECT_NEAR(started[i], due, 0.02 + 1e-6) << "cell " << i;
        EXPECT_FLOAT_EQ(cells[i]->transform()->localScale().x, 1) << "cell " << i;
        // Cells 0 and 1 are rewards and start without the effect; cells 2 to 4 are equipment and
        // have it from the start.
        EXPECT_EQ(effectAtStart[i], i >= 2) << "cell " << i;
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(CommonRewardTest, ClosingOpensTheReturnScreenAndRaisesTheEvent) {
    // The return screen is opened by name, so a template has to exist under the name passed as the
    // third argument.
    engine::AssetCatalogue::Main().RegisterTemplate(
        "UISweep", [](engine::GameObject* parent) { return PlaceholderScreen::Build(parent, "UISweep", 1, false); });
    UICommonReward* dialog = Reward({std::string("t"), std::vector<RewardData>{{2, 1}}, std::string("UISweep")});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ui->GetUI("UISweep"), nullptr);
    dialog->Close();
    Frames(3);
    EXPECT_NE(ui->GetUI("UISweep"), nullptr);
    EXPECT_EQ(disables, 1);
    // Without a return screen only the event.
    ui->CloseUI("UISweep");
    Reward({std::string("t"), std::vector<RewardData>{{2, 1}}})->Close();
    Frames(3);
    EXPECT_EQ(ui->GetAllUI(), std::vector<std::string>{});
    EXPECT_EQ(disables, 2);
}

TEST_F(CommonRewardTest, TypeThreeHasNoAmountAndATapOpensTheCurrencyDetail) {
    UICommonReward* dialog = Reward({std::string("t"), std::vector<RewardData>{{30, 1}, {6, 3}}});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Amounts(dialog), (std::vector<std::string>{"-", "x3"}));
    // The second cell starts to grow at 0.25 + 0.1 = 0.35 s. Waiting until 0.7 s gives it a size
    // that a click can hit.
    RunUntil(openedAt, 0.7);
    ASSERT_TRUE(engine::UITest::Click("UILayer2/UICommonReward/Bg/List/item1/go")) << engine::UITest::Dump();
    Frames(3);
    auto* info = dynamic_cast<UIMoneyInfo*>(ui->GetUI(UIMoneyInfo::Key));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txt_name->text(), "Money6");
}

TEST_F(CommonRewardTest, AnArgumentThatIsNoListAddsNoCells) {
    UICommonReward* dialog = Reward({std::string("t"), 5});
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Cells(dialog).empty());
    // Without cells the background keeps the height of a single row of cells, the same as for one
    // cell.
    EXPECT_FLOAT_EQ(dialog->bgRect->sizeDelta().y, dialog->BackgroundHeight(1));
}

}  // namespace
