// The board between waves as the screens ask it: at the wave's start what the edit phase left on
// the shelf and the stack cell pays its coins and goes, while the placed props stay.
#include <gtest/gtest.h>

#include "battle/BoardRules.h"
#include "tests/battle/board/BoardScene.h"

namespace {

class BoardRulesTest : public boardtest::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Build();
    }
};

TEST_F(BoardRulesTest, TheWavesStartPaysForTheLeftoversAndClearsThem) {
    skills->SelectChoose(1046);
    Frames(2);  // the stack cell comes with the card
    ASSERT_TRUE(map->stackCell);
    PropObject* placed = Place(201, 3, 13);
    PropObject* parked = Place(201, 4, 13, 2);
    const engine::Vector3 spot = map->stackCell->transform()->position();
    ASSERT_TRUE(board->PutProp(*parked->propData, {spot.x, spot.y}, false));
    const int32_t leftover = Shelf(202)->propData->id, parkedId = parked->propData->id;
    const int32_t gold = game->Gold();
    EXPECT_FALSE(BoardRules::NothingPlaced());
    EXPECT_TRUE(BoardRules::PropOnShelf());

    EXPECT_TRUE(BoardRules::ClearShelf());
    EXPECT_EQ(game->Gold(), gold + 3 + 6) << "the shelf prop's and the parked level-2 prop's sell prices";
    EXPECT_FALSE(board->GetProp(leftover));
    EXPECT_TRUE(board->stackProps.empty());
    EXPECT_FALSE(board->props.contains(parkedId));
    EXPECT_TRUE(EditPropController::Items().empty());
    EXPECT_EQ(PropAt(3, 13), placed->propData->id);
    EXPECT_FALSE(BoardRules::PropOnShelf());
    EXPECT_FALSE(BoardRules::ClearShelf()) << "nothing left, no coin flies";
    EXPECT_EQ(game->Gold(), gold + 9);
}

}  // namespace
