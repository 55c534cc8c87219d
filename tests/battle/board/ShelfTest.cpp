// The shelf of new items: laying out the row (and squeezing it), putting things back into it,
// the rolls of what arrives (cell pieces with their video boost, levels, types), and paying and
// clearing the leftovers.
#include <gtest/gtest.h>

#include "tests/battle/board/BoardScene.h"
#include "tests/core/ScriptedRandom.h"

namespace boardtest {
namespace {

class ShelfTest : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Build(R"("WaveReward": [{"id": 1, "type0Prob": 0, "type1Prob": 0, "type2Prob": 100, "cellProb": 30, "adCellProb": 20,
                                  "itemLevel": [0, 0], "gold": 10}],
                 "RefreshReward": [{"id": 1, "type0Prob": 0, "type1Prob": 0, "type2Prob": 100, "itemLevel": [0, 0], "gold": 5},
                                   {"id": 2, "type0Prob": 0, "type1Prob": 0, "type2Prob": 100, "itemLevel": [0, 0], "gold": 7}])");
    }
    std::vector<float> Xs() {
        std::vector<float> xs;
        for (BaseObject* item : EditPropController::Items()) xs.push_back(item->transform()->localPosition().x);
        return xs;
    }
    std::vector<int32_t> Ids() {
        std::vector<int32_t> ids;
        for (BaseObject* item : EditPropController::Items()) ids.push_back(dynamic_cast<PropObject*>(item)->propData->id);
        return ids;
    }
};

TEST_F(ShelfTest, AWideRowIsSqueezedToFitAndANarrowOneKeepsItsWidths) {
    for (int i = 0; i < 5; ++i) Shelf(202);  // each 1.07 × 2 + 0.4 = 2.54 wide
    const float w = 2.54f, total = 5 * w, k = 3.9f / (total / 2);
    std::vector<float> xs = Xs();
    ASSERT_EQ(xs.size(), 5u);
    EXPECT_NEAR(xs[0], -3.9f + k * w / 2, 1e-4);
    EXPECT_NEAR(xs[4] + k * w / 2, 3.9f, 1e-4) << "the last thing's right edge";
    for (BaseObject* item : EditPropController::Items()) EXPECT_FLOAT_EQ(item->transform()->localPosition().y, -11);
    // Three things of width 2.54 (7.62 < 7.8) start at -3.81 and keep their widths.
    EditPropController::RemoveItems();
    for (int i = 0; i < 3; ++i) Shelf(202);
    xs = Xs();
    EXPECT_NEAR(xs[0], -7.62f / 2 + w / 2, 1e-4);
    EXPECT_NEAR(xs[1] - xs[0], w, 1e-4);
}

TEST_F(ShelfTest, AThingPutBackJoinsTheRowByItsPlaceOrItsLastSlot) {
    for (int i = 0; i < 5; ++i) Shelf(201);
    std::vector<int32_t> ids = Ids();
    PropObject* moved = board->GetProp(ids[1]);
    // Picked up: the others close the gap.
    bus->EmitPickUp(moved, moved->propData.get());
    EXPECT_EQ(Ids().size(), 4u);
    // Dropped on the row between the third and the fourth thing: it goes there by x.
    Frames(30);
    const std::vector<float> xs = Xs();
    moved->transform()->SetLocalPosition({(xs[2] + xs[3]) / 2, -11.4f, 0});
    bus->EmitPutBack(moved);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{ids[0], ids[2], ids[3], ids[1], ids[4]}));
    // Coming back from the board it returns to its last index.
    bus->EmitPickUp(moved, moved->propData.get());
    moved->transform()->SetLocalPosition({0, -5, 0});
    bus->EmitPutBack(moved);
    EXPECT_EQ(Ids()[3], ids[1]);
    // A prop that was never on the shelf goes to the middle.
    PropObject* fresh = Place(201, 3, 13);
    ASSERT_EQ(fresh->preIndex, -1);
    fresh->PutBack();
    bus->EmitPutBack(fresh);
    EXPECT_EQ(Ids()[2], fresh->propData->id);
    EXPECT_EQ(Ids().size(), 6u);
}

TEST_F(ShelfTest, ABoughtPieceAtTheGiftBoxJoinsTheRowByX) {
    Shelf(201);
    Shelf(201);
    auto piece = game->AddCellUnlock(1, false);
    board->AddCellUnlock(piece);
    CellUnlockObject* object = board->cellUnlocks.at(piece->id).Get();
    object->gameObject()->SetActive(true);
    object->transform()->SetLocalPosition({0, Constants::BOX_Y, 0});
    bus->EmitPutBack(object);
    const auto items = EditPropController::Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1], object) << "before the first thing whose x is at least 0";
}

TEST_F(ShelfTest, TheCellPieceRollAndItsVideoBoost) {
    ScriptedRandom random;
    const QuickType::Reward& wave = *config->GetWaveReward(0);
    // 3 empty locked cells and no empty cell: the video weight 20 becomes 20 × 1.6 = 32.
    for (int x = 1; x <= 6; ++x)
        for (int y = 12; y <= 17; ++y) game->mMap[x][y].cellType = MapCellType::Lock;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 18; ++y)
            if (game->mMap[x][y].cellType == MapCellType::Lock && !(x == 0 && y < 9)) game->mMap[x][y].cellType = MapCellType::None;
    game->mMap[0][17].cellType = game->mMap[7][17].cellType = MapCellType::None;
    ASSERT_EQ(game->GetNullBlockCount(), 3);
    ASSERT_EQ(game->GetEmptyCellCount(), 0);
    struct Case {
        const char* what;
        float r;  // the 0..100 roll, as a fraction
        bool avoidAd;
        int pieces, videoPieces;
    };
    const Case cases[] = {
        {"r just below 30: a free piece", 0.299f, false, 1, 0},
        {"r just above 30: a video piece", 0.301f, false, 1, 1},
        {"r just below 62: a video piece", 0.619f, false, 1, 1},
        {"r just above 62: none", 0.621f, false, 0, 0},
        {"r just below 50 with the AvoidAd card: a video piece", 0.499f, true, 1, 1},
        {"r just above 50 with the AvoidAd card: none", 0.501f, true, 0, 0},
    };
    struct NoAds : battletest::FakePlayer {
        bool avoid = false;
        bool CheckCardOpen(PrivilegeCardType t) const override { return avoid && t == PrivilegeCardType::AvoidAd; }
    } noAds;
    root.userData = &noAds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        noAds.avoid = c.avoidAd;
        for (auto& [id, h] : board->cellUnlocks) engine::Object::Destroy(h->gameObject());
        board->cellUnlocks.clear();
        game->mUnlocks.clear();
        game->freeCells = {1};
        game->adCells = {1};
        random.floats = {c.r};
        EditPropController::RandomReward(1, wave);
        int video = 0;
        for (const auto& piece : game->mUnlocks) video += piece->ad ? 1 : 0;
        EXPECT_EQ(static_cast<int>(game->mUnlocks.size()), c.pieces);
        EXPECT_EQ(video, c.videoPieces);
    }
}

TEST_F(ShelfTest, LevelsAndTypesOfARoll) {
    ScriptedRandom random;
    random.floats = std::deque<float>(64, 0.5f);  // lucky-level and type draws in the middle
    QuickType::Reward reward = *config->GetWaveReward(0);
    reward.CellProb = reward.AdCellProb = 0;
    reward.ItemLevel = QuickType::List<int32_t>({100, 0});
    game->freeCells.clear();
    game->adCells.clear();
    // No building of types 1 or 2 placed: no high level, whatever the odds.
    auto levels = [&] {
        std::vector<int32_t> out;
        for (const auto& [id, level] : EditPropController::RandomReward(3, reward)) out.push_back(level);
        return out;
    };
    const auto first = EditPropController::RandomReward(3, reward);
    ASSERT_EQ(first.size(), 3u);
    for (const auto& [id, level] : first) {
        EXPECT_EQ(level, 1);
        EXPECT_EQ(config->GetProp(id)->Type, 2) << "only buildings have weight";
    }
    // With one placed and videos on, every roll is level 2 (weight 100) and a copy of it.
    Place(202, 1, 12);
    const auto pairs = EditPropController::RandomReward(2, reward);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (std::pair<int32_t, int32_t>{202, 2}));
    // Without rewarded videos only the lucky level 2 remains.
    player.rv = false;
    skills->AddAttribute("RefreshTwoLvPropRatio", Structure::AttributeValue{Structure::OneFloatOverlay(1.0f)});
    EXPECT_EQ(levels(), (std::vector<int32_t>{2, 2, 2}));
}

TEST_F(ShelfTest, RerollsUseTheRefreshRowsAndLeftoversPayAsCoins) {
    ScriptedRandom random;
    random.floats = std::deque<float>(64, 0.5f);
    EXPECT_EQ(game->refreshNum, 0);
    EditPropController::RefreshThings(2);
    EXPECT_EQ(game->refreshNum, 1);
    EditPropController::ShowThings(false);
    ASSERT_EQ(EditPropController::Items().size(), 2u);
    screens.calls.clear();
    const int32_t gold = game->mGold;
    EXPECT_TRUE(EditPropController::FlyItemCoin());
    EXPECT_EQ(screens.calls.size(), 2u);
    EXPECT_EQ(screens.calls[0], std::string("fly ") + GameController::kCoinKey + " 3");
    // The leftovers' gold is the battle's at once; the coins only show it.
    EXPECT_EQ(game->mGold, gold + 6);
    EditPropController::RemoveItems();
    EXPECT_TRUE(EditPropController::Items().empty());
    EXPECT_TRUE(game->mProps.empty());
    // Only cell pieces left: nothing to pay; a removed piece gives its size back.
    auto piece = game->AddCellUnlock(2, true);
    const std::size_t sizes = game->adCells.size();
    board->AddCellUnlock(piece);
    EditPropController::ShowThings(false);
    EXPECT_FALSE(EditPropController::FlyItemCoin());
    EditPropController::RemoveItems();
    EXPECT_EQ(game->adCells.size(), sizes + 1);
}

}  // namespace
}  // namespace boardtest
