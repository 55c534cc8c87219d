// The battle state: start values, wall hit points and shield, experience and levels, gold, the
// King's summon points and card-count heals, cell pieces, the grid and the player's skills.
#include <gtest/gtest.h>

#include "battle/board/GameData.h"
#include "battle/skills/BaseSkill.h"
#include "engine/Time.h"
#include "tests/battle/board/BoardDoc.h"

using namespace battletest;

namespace {

class GameDataTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Load(BoardDoc());
        bus->HpChange += EventHandler<>::Lambda(&hpEvents, "hp", [this] { ++hpEvents.n; });
        bus->ShieldChange += EventHandler<>::Lambda(&shieldEvents, "shield", [this] { ++shieldEvents.n; });
        bus->LevelChange += EventHandler<>::Lambda(&levelEvents, "level", [this] { ++levelEvents.n; });
        bus->ExpChange += EventHandler<>::Lambda(&expEvents, "exp", [this] { ++expEvents.n; });
        bus->KingStatusChange += EventHandler<>::Lambda(&kingEvents, "king", [this] { ++kingEvents.n; });
    }
    Counter hpEvents, shieldEvents, levelEvents, expEvents, kingEvents;
};

TEST_F(GameDataTest, InitTakesThePlayersValuesAndTheReachedUpgrades) {
    player.workers = 4;
    player.freeReroll = 2;
    player.talentHp = 0.3f;
    player.facilityLevel = 1;  // reaches the level-1 rows only
    engine::Random::Script({0, 0});
    game->Init();
    EXPECT_EQ(game->workerNum, 4);
    EXPECT_EQ(game->rerollFreeCount, 2);
    EXPECT_EQ(game->allCardCount, 1);
    EXPECT_EQ(game->RebornNum, 1);
    EXPECT_FLOAT_EQ(game->talentMinionHp, 0.3f);
    // The barracks line's level-1 minion is a DunBing; the fountain (type Other) adds no bonus.
    EXPECT_EQ(game->GetPropUpgradeAtk(MinionType::DunBing), 3);
    EXPECT_EQ(game->GetPropUpgradeHp(MinionType::DunBing), 4);
    EXPECT_FLOAT_EQ(game->GetPropUpgradeHpDelta(MinionType::DunBing), 0.2f);
    EXPECT_EQ(game->GetPropUpgradeAtk(MinionType::King), 0);
    EXPECT_EQ(game->propUpgradeChooseIds, std::vector<int32_t>{1001});
    EXPECT_EQ(game->freeCells, (std::vector<int32_t>{2, 3, 2}));
    EXPECT_EQ(game->adCells, std::vector<int32_t>{4});

    player.facilityLevel = 2;
    engine::Random::Script({1, 0});
    game->Init();
    EXPECT_EQ(game->GetPropUpgradeAtk(MinionType::DunBing), 8);
    EXPECT_EQ(game->propUpgradeChooseIds, (std::vector<int32_t>{1001, 1001}));  // duplicates kept
    EXPECT_EQ(game->freeCells, std::vector<int32_t>{1});
}

TEST_F(GameDataTest, InitHpSumsUpgradesTalentsAndCardsAndRoundsUp) {
    struct Case {
        int facilityLevel;
        float talentWall;
        bool card;
        int expected;
    };
    const Case cases[] = {
        {0, 0, false, 9000},
        {1, 0, false, 10000},           // +100 barracks, +900 fountain
        {1, 50.9f, false, 10050},       // the talent is truncated
        {2, 0, false, 15000},           // × 1.5
        {2, 0, true, 17500},            // × (1.5 + 0.25)
        {0, 1.5f, true, 11252},         // ceiling of 9001 × 1.25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        player.facilityLevel = c.facilityLevel;
        player.talentWall = c.talentWall;
        skills = std::make_unique<SkillController>();
        root.skillController = skills.get();
        skills->InitSkill();
        if (c.card) skills->SelectChoose(1001);
        game->InitHp();
        EXPECT_EQ(game->mHp, c.expected);
        EXPECT_EQ(game->mHpMax, c.expected);
        EXPECT_EQ(game->cacheHp, c.expected);
    }
    ASSERT_EQ(game->skills.size(), 1u);
    EXPECT_STREQ(game->skills[0]->KindName(), "RollingwoodSkill");
    EXPECT_EQ(game->skills[0]->unitType, UnitType::Prop);
    EXPECT_EQ(game->skills[0]->campType, CampType::Player);
    EXPECT_EQ(game->skills[0]->data, skills->GetSkillData(990001));
}

TEST_F(GameDataTest, ShieldAbsorbsFirstAndTheWallFailsOnce) {
    game->shield = 100;
    game->AttackPlayer(100);
    EXPECT_EQ(game->shield, 0);
    EXPECT_EQ(game->mHp, 9000);
    EXPECT_EQ(shieldEvents.n, 1);
    EXPECT_EQ(hpEvents.n, 0);

    game->shield = 50;
    game->AttackPlayer(80);
    EXPECT_EQ(game->shield, 0);
    EXPECT_EQ(game->mHp, 8970);
    EXPECT_EQ(hpEvents.n, 2);  // AddHp's, then the hit's own

    game->AttackPlayer(20000);
    EXPECT_EQ(game->mHp, 0);
    EXPECT_EQ(game->costHp, 30 + 20000);  // the whole hit, not what was left
    EXPECT_TRUE(game->failed);
    game->AttackPlayer(5);
    EXPECT_EQ(board->reborn, 1);

    game->mHp = game->mHpMax;
    const int32_t cost = game->costHp;
    game->AddHp(500);
    EXPECT_EQ(game->mHp, game->mHpMax);
    EXPECT_EQ(game->costHp, cost);
}

TEST_F(GameDataTest, GoldFloorsAtZeroButTheDebugSetterDoesNot) {
    game->AddGold(300, "ingame");
    game->AddGold(-500, "ingame");
    EXPECT_EQ(game->mGold, 0);
    game->SetGold(-5);
    EXPECT_EQ(game->mGold, -5);
}

TEST_F(GameDataTest, ExperienceRaisesAtMostOneLevelPerCall) {
    game->AddExp(35);  // passes the needs of levels 1 and 2
    EXPECT_EQ(game->mLevel, 2);
    EXPECT_EQ(game->mExp, 25);
    game->AddExp(0);
    EXPECT_EQ(game->mLevel, 3);
    EXPECT_EQ(game->mExp, 5);
    game->AddExp(100);  // the last level: experience grows, no level
    EXPECT_EQ(game->mLevel, 3);
    EXPECT_EQ(game->mExp, 105);
    EXPECT_EQ(levelEvents.n, 2);
    EXPECT_EQ(expEvents.n, 3);

    game = std::make_unique<GameData>();
    root.gameData = game.get();
    player.expDelta = 0.5f;
    game->AddLevel(2);  // 15 of 10, then 30 of 20
    EXPECT_EQ(game->mLevel, 3);
    EXPECT_EQ(game->mExp, 15);
    game->AddExp(3);  // 4.5 rounds to the even 4
    EXPECT_EQ(game->mExp, 19);
}

TEST_F(GameDataTest, SummonPointsCountOnlyWhileTheKingWaits) {
    game->AddKingSummonPoint(7);
    EXPECT_EQ(game->KingStatus, KingStatus::Stay);
    game->AddKingSummonPoint(7);
    EXPECT_EQ(game->KingSummonPoint, 10);
    EXPECT_EQ(game->KingStatus, KingStatus::CanSummon);
    EXPECT_EQ(kingEvents.n, 2);
    for (KingStatus status : {KingStatus::CanSummon, KingStatus::Summoned, KingStatus::Dead}) {
        game->KingStatus = status;
        game->AddKingSummonPoint(3);
        EXPECT_EQ(game->KingSummonPoint, 10);
    }
    EXPECT_EQ(kingEvents.n, 2);
}

TEST_F(GameDataTest, UpgradeKingHealsByTheCardCountWithOrWithoutTheHud) {
    player.kingHpBy1in3 = 0.01f;
    game->ChooseNum = 3;
    game->_kingHpMax = 1000;
    game->mKingHp = 500;
    game->KingStatus = KingStatus::CanSummon;
    game->UpgradeKing();
    EXPECT_EQ(game->mKingHp, 770);  // 0.01 × 9000 × 3
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"hide", "idle1"}));

    screens.hud = false;
    screens.calls.clear();
    game->UpgradeKing();
    EXPECT_EQ(game->mKingHp, 1000);  // capped at the King's maximum
    EXPECT_TRUE(screens.calls.empty());

    screens.hud = true;
    for (KingStatus status : {KingStatus::Stay, KingStatus::Dead}) {
        screens.calls.clear();
        game->KingStatus = status;
        game->mKingHp = 1;
        player.kingAtkBy1in3 = 0.1f;
        game->UpgradeKing();
        EXPECT_EQ(game->mKingHp, 1);
        EXPECT_EQ(screens.calls, std::vector<std::string>{"hide"});
    }

    // On the field the King unit itself heals; both bonuses show the combo effect.
    ZombieData king;
    king.Init(7, config->GetZombie("k1"), nullptr, 400, 0, false, false, false);
    units.kings = {&king};
    game->KingStatus = KingStatus::Summoned;
    screens.calls.clear();
    game->UpgradeKing();
    EXPECT_EQ(king.mHp, 670);
    EXPECT_EQ(units.calls, std::vector<std::string>{"hp 7 270"});
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"hide", "idle1 combo"}));
}

TEST_F(GameDataTest, RandomCellIdDrawsASizeAndAPieceOfIt) {
    game->freeCells = {2, 3, 2};
    engine::Random::Script({2, 1});
    EXPECT_EQ(game->RandomCellId(false), 5);  // the second row of size 2
    EXPECT_EQ(game->freeCells, (std::vector<int32_t>{3, 2}));
    game->ReturnCellId(3, false);
    EXPECT_EQ(game->freeCells, (std::vector<int32_t>{3, 2, 3}));

    // No row of the drawn size, or nothing left: no piece.
    game->adCells = {6};
    EXPECT_EQ(game->RandomCellId(true), 0);
    EXPECT_TRUE(game->adCells.empty());
    EXPECT_EQ(game->RandomCellId(true), 0);

    auto piece = game->AddCellUnlock(3, true);
    EXPECT_EQ(piece->id, 1);
    EXPECT_TRUE(piece->originAd);
    EXPECT_EQ(piece->shapeData, (std::vector<int32_t>{1, 1, 1, 0}));  // padded to 2 × 2
    EXPECT_FLOAT_EQ(piece->centerX, 0.5f);
    EXPECT_EQ(game->AddCellUnlock(1, false)->id, 2);
}

TEST_F(GameDataTest, GridSettersIgnoreCellsOutsideAndQueriesCount) {
    OpenCells(0, 0, 1, 1);
    game->SetMapCell(2, 0, BlockData{2, 0, 0, true});
    game->SetPropPos(-1, 0, 5);
    game->SetPropPos(8, 17, 5);
    game->SetPropPos(0, 0, 5);
    game->SetRelicsPos(1, 0, 6);
    game->RemoveMapProp(0, 0, 99);  // another id: kept
    EXPECT_EQ(game->mMap[0][0].propId, 5);
    EXPECT_EQ(game->GetEmptyCellCount(), 2);
    EXPECT_EQ(game->GetNullBlockCount(), 1);
    EXPECT_TRUE(game->IsCellNoDrag(2, 0));
    EXPECT_FALSE(game->IsCellNoDrag(-1, 0));
    EXPECT_FALSE(game->IsCellNoDrag(8, 0));
    EXPECT_FALSE(game->IsEmptyCell(-3, 40));
}

TEST_F(GameDataTest, PropsShareTheIdCounterWithRelicsAndMergeOnlyWithATwin) {
    auto a = game->AddProp(101, 1, false);
    EXPECT_EQ(a->id, 100000);
    EXPECT_FALSE(game->CanUpgradeProp(*a));
    auto b = game->AddProp(101, 1, true);
    EXPECT_TRUE(game->CanUpgradeProp(*a));
    auto top = game->AddProp(101, 2, false);
    auto twin = game->AddProp(101, 2, false);
    EXPECT_FALSE(game->CanUpgradeProp(*top));  // the last level
    EXPECT_EQ(twin->id, 100003);
    EXPECT_EQ(game->AddRelics(1, 0, false)->id, 100004);
    game->RemoveProp(b.get());
    EXPECT_EQ(game->mProps.size(), 3u);
}

TEST_F(GameDataTest, AdPropsAndVideoExchangeCounts) {
    EXPECT_EQ(game->GetRemainAdPropCount(2), 2);
    game->AddAdPropCount(2);
    EXPECT_EQ(game->GetRemainAdPropCount(2), 1);
    EXPECT_EQ(game->GetRemainAdPropCount(7), 0);
    EXPECT_EQ(game->VideoExchangeCoinMaxCount(), 1);
    player.lifeTime = true;
    EXPECT_EQ(game->VideoExchangeCoinMaxCount(), 2);
    units.wave = 1;
    EXPECT_FALSE(game->CheckVideoExchangeCoinCount());
    units.wave = 2;
    EXPECT_TRUE(game->CheckVideoExchangeCoinCount());
}

TEST_F(GameDataTest, CheckSelectNeedsTheRefreshPriceRoundedUp) {
    QuickType::Choose plain = Card("dunbAtk", "0.1");
    QuickType::Choose refresh = Card("dunbAtk,RefreshCard", "0.1,2.5");
    game->mGold = 2;
    EXPECT_TRUE(GameData::CheckSelect(plain));
    EXPECT_FALSE(GameData::CheckSelect(refresh));
    game->mGold = 3;
    EXPECT_TRUE(GameData::CheckSelect(refresh));
    // A value list shorter than the names reads 0 for the missing value.
    EXPECT_TRUE(GameData::CheckSelect(Card("dunbAtk,RefreshCard", "0.1")));
}

class PlayerSkillTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        skills->InitSkill();
        game->InitHp();
        // The battle's driving of its skills, on a skill that is ready whenever cooled down (the
        // logs themselves also wait for an enemy near the wall).
        struct Ready : BaseSkill {
            void OnTrigger() override {
                BaseSkill::OnTrigger();
                StartFire();
            }
        };
        game->skills[0] = std::make_unique<Ready>();
        game->skills[0]->Init(0, UnitType::Prop, MinionType::None, Constants::PlayerSkillIds[0], CampType::Player, nullptr);
        skill = game->skills[0].get();
    }
    BaseSkill* skill = nullptr;
};

// The pass ends with the failed roll, as the battle's rules have it: a skill after the one that
// failed is not visited in that frame (its cooldown does not move) and goes on in the next.
TEST_F(PlayerSkillTest, AFailedRunRollResetsTheCooldownAndEndsThePass) {
    skills->AddAttribute("WallCostHpSummonRollingWood", Structure::AttributeValue{Structure::OneFloatOverlay(0.1f)});
    game->skills.push_back(std::make_unique<BaseSkill>());
    BaseSkill* second = game->skills.back().get();
    second->Init(0, UnitType::Prop, MinionType::None, Constants::PlayerSkillIds[0], CampType::Player, nullptr);
    second->ResetCd();
    game->costHp = game->mHpMax;  // far above the threshold
    engine::TimeDriver::BeginFrame(0.02f);
    engine::Random::Script({0.9});
    game->Update();
    EXPECT_EQ(skill->CdTime, 0);
    EXPECT_EQ(game->costHp, game->mHpMax);  // the wall check was skipped
    EXPECT_EQ(second->CdTime, 0);           // and so was the next skill
    game->costHp = 0;
    game->Update();
    EXPECT_FLOAT_EQ(second->CdTime, engine::Time::deltaTime());
    EXPECT_GT(second->CdTime, 0);
    engine::TimeDriver::Reset();
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
}

TEST_F(PlayerSkillTest, WallLossFiresTheSkillWhileItCoolsAndClearsTheCount) {
    skills->AddAttribute("WallCostHpSummonRollingWood", Structure::AttributeValue{Structure::OneFloatOverlay(0.1f)});
    skill->ResetCd();
    game->costHp = game->mHpMax / 10;  // exactly at the threshold
    engine::Random::Script({0.2});
    game->Update();
    EXPECT_EQ(game->costHp, 0);
    EXPECT_EQ(skill->CdTime, 0);  // fired and ended at once
    EXPECT_FALSE(skill->IsFiring());

    game->costHp = game->mHpMax;
    engine::Random::Script({0.9});  // the roll fails: the count still returns to 0
    game->Update();
    EXPECT_EQ(game->costHp, 0);

    // Ready and rolled well: it fires, and the end handler runs its combo roll.
    skill->ForceCDFinish();
    engine::Random::Script({0.1, 0.99});
    game->Update();
    EXPECT_EQ(skill->CdTime, 0);
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
}

}  // namespace
