// The card choice: the candidate filter, both offer variants (slot categories, rerolls, the
// forced unplaced offer, the wall-repair card, short offers), learning cards, the cards learned
// at battle start, the snapshot half and the shown effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/battle/cards/CardDoc.h"

using namespace battletest;
using QuickType::Choose;

namespace {

std::vector<int32_t> Ids(const std::vector<const Choose*>& cards) {
    std::vector<int32_t> ids;
    for (const Choose* c : cards) ids.push_back(c->Id);
    return ids;
}

class CardChoiceTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Load(CardDoc());
        skills = std::make_unique<OpenController>();
        root.skillController = skills.get();
        skills->InitSkill();
        OpenCells(0, 0, 7, 3);
        game->mGold = 10;
        game->mHp = 9000;
    }
    OpenController& open() { return static_cast<OpenController&>(*skills); }
    std::vector<int32_t> CandidateIds(bool isBoss = false, const Choose** wall = nullptr) {
        return Ids(open().Candidates(isBoss, wall));
    }
    void Place(int32_t typeId) {
        auto prop = game->AddProp(typeId, 1, false);
        RecordBoard::Place(*game, *prop, static_cast<int32_t>(game->mProps.size()), 0);
    }
};

TEST_F(CardChoiceTest, TheFilterDropsCardsByEachRule) {
    auto has = [this](int32_t id) {
        const auto ids = CandidateIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Dropped from the start: locked prop, skin-only card, facility level, no weight, missing
    // first card, type level, too little gold, a healthy wall, the skin requirement.
    for (int32_t id : {2001, 2002, 2003, 2004, 2006, 2008, 2009, 1007, 2012}) EXPECT_FALSE(has(id)) << id;
    for (int32_t id : {2101, 2005, 2007, 2010, 2011, 2013}) EXPECT_TRUE(has(id)) << id;

    root.BattleType = EBattleType::Trail;
    EXPECT_FALSE(has(2005));
    root.BattleType = EBattleType::Normal;
    skills->SelectChoose(2010);
    EXPECT_TRUE(has(2006));
    skills->SelectChoose(2007);
    EXPECT_FALSE(has(2007));  // learned its StudyNum times
    skills->SelectChoose(2101);
    EXPECT_TRUE(has(2008));
    game->mGold = 20;
    EXPECT_TRUE(has(2009));
    game->mHp = 5400;  // exactly 60 %
    EXPECT_TRUE(has(1007));
    units.wave = units.maxWave;
    EXPECT_FALSE(has(2011));
    player.skinLevel = 2;  // the level-2 row applies whatever skin is used (ForProp 1)
    player.skin = 9999;
    EXPECT_TRUE(has(2012));
    player.skinLevel = 1;  // the level-1 row needs the skin in use, and the card level 2
    player.skin = 1011;
    EXPECT_FALSE(has(2012));

    // After a boss kill the wall-repair card leaves the draw but stays the wall candidate.
    const Choose* wall = nullptr;
    const auto boss = CandidateIds(true, &wall);
    EXPECT_EQ(std::count(boss.begin(), boss.end(), 1007), 0);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Id, 1007);
}

TEST_F(CardChoiceTest, VariantBTakesEachSlotsCategory) {
    GameLanuch::getChooseConfig.Open = true;
    Place(101);
    for (int round = 0; round < 20; ++round) {
        const auto offer = Ids(skills->GetChooseItems(3, false, false));
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_TRUE(offer[0] == 2101 || offer[0] == 2102) << offer[0];  // placed
        EXPECT_EQ(offer[1], 2201);                                      // unplaced, barracks only
        EXPECT_NE(std::set<int32_t>({2010, 2005, 2007, 2011, 2013}).count(offer[2]), 0u) << offer[2];  // neutral
    }
    // A reroll uses the first slot's weights for every slot.
    const auto reroll = Ids(skills->GetChooseItems(2, true, false));
    EXPECT_EQ(std::set<int32_t>(reroll.begin(), reroll.end()), (std::set<int32_t>{2101, 2102}));
}

TEST_F(CardChoiceTest, VariantBForcesOneOfferToUnplacedPropsOnce) {
    GameLanuch::getChooseConfig.Open = true;
    Place(101);
    skills->InitChoose();
    EXPECT_EQ(skills->forceRandomUnputTimes, 1);
    game->mLevel = 5;
    game->rerollFreeCount = 1;
    engine::Random::Script({0.35});
    const auto forced = Ids(skills->GetChooseItemsB(3, false, false));
    EXPECT_EQ(skills->forceRandomUnputTimes, 0);
    EXPECT_EQ(forced[0], 2201);  // barracks first (weight 100), then the 50/50 fallback
    EXPECT_EQ(std::set<int32_t>(forced.begin(), forced.end()), (std::set<int32_t>{2201, 2301, 2401}));
    const auto next = Ids(skills->GetChooseItemsB(1, false, false));
    EXPECT_TRUE(next[0] == 2101 || next[0] == 2102);
}

TEST_F(CardChoiceTest, VariantBPutsTheWallRepairCardInAtARandomSlot) {
    GameLanuch::getChooseConfig.Open = true;
    Place(101);
    game->mHp = 1000;
    // slot 0: category, prop, card; then the wall roll and its slot
    engine::Random::Script({0, 0, 0, 0.55, 0});
    EXPECT_EQ(Ids(skills->GetChooseItemsB(1, false, true)), std::vector<int32_t>{1007});
    engine::Random::Script({0, 0, 0, 0.56});
    EXPECT_NE(Ids(skills->GetChooseItemsB(1, false, true)), std::vector<int32_t>{1007});
}

TEST_F(CardChoiceTest, OffersEndShortWhenCandidatesRunOut) {
    // Only four cards pass the filter here.
    player.facilityLevel = 0;
    game->mHp = 9000;
    units.wave = units.maxWave;
    for (int32_t id : {2005, 2007, 2010, 2013}) {
        for (int i = 0; i < 5; ++i) skills->SelectChoose(id);
    }
    const auto left = CandidateIds();
    for (bool variantB : {false, true}) {
        GameLanuch::getChooseConfig.Open = variantB;
        const auto offer = Ids(skills->GetChooseItems(6, false, false));
        EXPECT_EQ(std::set<int32_t>(offer.begin(), offer.end()), std::set<int32_t>(left.begin(), left.end()))
            << variantB;
        EXPECT_EQ(offer.size(), left.size());
    }
    // Past the six slot weights the missing entry reads 0 and the fallback still fills the slot.
    GameLanuch::getChooseConfig.Open = true;
    skills = std::make_unique<OpenController>();
    root.skillController = skills.get();
    skills->InitSkill();
    player.facilityLevel = 5;
    units.wave = 1;
    EXPECT_EQ(skills->GetChooseItems(8, false, false).size(), 8u);
}

TEST_F(CardChoiceTest, VariantAStartsFromPlacedPropsAndWalksThePoolFromItsEnd) {
    GameLanuch::getChooseConfig.Open = false;
    Place(101);
    // First attempt: placed pool (2101 w10, 2102 w30, 2008 … dropped); not top-only; r = 0.
    engine::Random::Script({1.0, 0.9, 0});
    auto offer = skills->GetChooseItemsA(1, false);
    EXPECT_EQ(Ids(offer), std::vector<int32_t>{2102});  // r = 0 is the last row's share
    engine::Random::Script({1.0, 0.9, 39});
    EXPECT_EQ(Ids(skills->GetChooseItemsA(1, false)), std::vector<int32_t>{2101});

    // A pick already in the offer passes to the next rows; past the end nothing is added.
    const std::vector<const Choose*> up = skills->GetUpChoose(open().Candidates(false, nullptr));
    std::vector<const Choose*> items{config->GetChoose(2101)};
    engine::Random::Script({35});
    skills->RandomNotExist(items, up, false);
    EXPECT_EQ(Ids(items), (std::vector<int32_t>{2101, 2102}));
    engine::Random::Script({0});
    skills->RandomNotExist(items, up, false);
    EXPECT_EQ(items.size(), 2u);

    // A top-level-only attempt adds a card only of the most learned type.
    skills->ChooseLevel[102] = 2;
    items.clear();
    engine::Random::Script({0});
    skills->RandomNotExist(items, up, true);
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(skills->IsTopLevelChoose(*config->GetChoose(2101)));
    EXPECT_TRUE(skills->IsTopLevelChoose(*config->GetChoose(2201)));
}

TEST_F(CardChoiceTest, LearningRecordsCountsTypeLevelsAndPropWeights) {
    skills->SelectChoose(2102);
    skills->SelectChoose(2102);
    skills->SelectChoose(424242);  // unknown: nothing
    EXPECT_EQ(skills->GetChooseItems().size(), 1u);
    EXPECT_EQ(skills->GetChooseItems().at(2102).count, 2);
    EXPECT_EQ(skills->ChooseLevel.at(101), 2);
    EXPECT_EQ(skills->ChoosePropIdWeightDic.at(101), 116);
    for (int i = 0; i < 10; ++i) skills->SelectChoose(2102);
    EXPECT_EQ(skills->ChoosePropIdWeightDic.at(101), 150);
    skills->SelectChoose(2101);  // PropLvType 0: weights unchanged
    EXPECT_EQ(skills->ChoosePropIdWeightDic.at(101), 150);
    EXPECT_EQ(skills->ChoosePropIdWeightDic.at(0), 100);

    const GameSkillData record = skills->Record();
    OpenController resumed;
    root.skillController = &resumed;
    resumed.InitSkill();
    GameSkillData withUnknown = record;
    withUnknown.chooses.insert_or_assign(777, 2);
    resumed.Recovery(withUnknown);
    EXPECT_EQ(resumed.GetChooseItems().at(2102).count, 12);
    EXPECT_EQ(resumed.GetChooseItems().at(2101).count, 1);
    EXPECT_FALSE(resumed.GetChooseItems().contains(777));
    EXPECT_EQ(resumed.forceRandomUnputTimes, 0);
    EXPECT_FLOAT_EQ(resumed.GetAttribute(UnitType::Minion, MinionType::DunBing, AttributeType::Hp), 1.2f);
    root.skillController = skills.get();
}

TEST_F(CardChoiceTest, StartCardsComeFromUpgradesRelicsEquipmentAndSkins) {
    const std::string extra = R"(, "RelicsTalent": [{"id": 11101, "chooseId": 2007}, {"id": 11102, "chooseId": 0}])";
    Load(CardDoc() + extra);
    skills->InitSkill();
    game->propUpgradeChooseIds = {2101, 2101};
    player.relicTalents = {11101, 11102};
    player.equip.ChooseIds = {0, 2010};
    player.skinRows = {config->GetPropSkinLevel(1011, 1), config->GetPropSkinLevel(1011, 2)};
    skills->InitChoose();
    EXPECT_EQ(skills->GetChooseItems().at(2101).count, 2);
    EXPECT_TRUE(skills->GetChooseItems().contains(2007));
    // 2010 comes from the equipment; its skin row names a card that is not a skin card.
    EXPECT_EQ(skills->GetChooseItems().at(2010).count, 1);
    EXPECT_EQ(skills->GetChooseItems().at(2002).count, 4);  // once per facility 101 … 104
    EXPECT_EQ(skills->forceRandomUnputTimes, 1);

    SkillController_Trail trail;
    root.skillController = &trail;
    player.trailCards = {2010, 2010};
    trail.InitSkill();
    EXPECT_EQ(trail.GetChooseItems().at(2010).count, 2);
    root.skillController = skills.get();
}

TEST_F(CardChoiceTest, ShownEffectsReachTheBoardTheUnitsAndTheWall) {
    Place(101);
    ZombieData minion;
    minion.id = 5;
    skills->SelectChoose(2101);
    EXPECT_EQ(board->effects, std::vector<std::string>{"101 glow"});
    skills->SelectChoose(1007);
    EXPECT_EQ(board->effects.back(), "wall wallfx");
    root.gameController = nullptr;  // learned before a board exists: no effect, no crash
    skills->SelectChoose(2101);
    EXPECT_EQ(board->effects.size(), 2u);
}

}  // namespace
