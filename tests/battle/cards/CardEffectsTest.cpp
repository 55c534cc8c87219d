// The card effects and the attribute store: where each family of effect names lands, how
// values combine, the change event, the per-wave table and the immediate actions.
#include <gtest/gtest.h>

#include <functional>

#include "battle/board/GameController.h"
#include "battle/skills/BaseSkill.h"
#include "config/AttributeValues.h"
#include "tests/battle/cards/CardDoc.h"

using namespace battletest;
using Structure::OneFloatOverlay;
using Structure::TwoFloatOverlay;

namespace {

// Feeds effect names and values to the skill controller and reads each result back from the store
// where it should land. Most tests go through Learn, which hands a made-up card straight to
// ParseFunc; the skill upgrade test selects a real row of CardDoc instead. Unit attribute events
// raised on the bus are collected in a list that the summing test checks. Values add up within a
// test, so the order of the calls matters wherever a name is learned twice.
class CardEffectsTest : public BattleTest {
protected:
    // The handler is attached last, after InitSkill, so the list holds only events raised from
    // then on.
    void SetUp() override {
        BattleTest::SetUp();
        Load(CardDoc());
        skills->InitSkill();
        bus->AttributeChange += EventHandler<UnitType, MinionType, AttributeType, float>::Lambda(
            &changes, "change", [this](UnitType, MinionType mt, AttributeType at, float v) {
                changes.push_back({mt, at, v});
            });
    }
    // Names and values are comma lists matched by position. The type argument matters only to
    // effects stored per prop, hence its default of 0.
    void Learn(const std::string& func, const std::string& values, int32_t type = 0) {
        skills->ParseFunc(Card(func, values, type), {1, 2, 0});
    }
    // The unit type of an event is not kept, so a minion and a prop change of the same attribute
    // look alike here.
    struct Change {
        MinionType mt;
        AttributeType at;
        float value;
    };
    std::vector<Change> changes;
};

// All rows are learned into one controller with no reset in between, so a new row must not add to
// a slot that an earlier row already fills.
TEST_F(CardEffectsTest, EveryFamilyLandsInItsStore) {
    SkillController& s = *skills;
    struct Case {
        const char* name;
        const char* value;
        std::function<float()> read;
        float expected;
    };
    // The name does not always match the attribute read: jianbDodgeDelta lands in DodgeRatio, and
    // dunbPopulationLimit belongs to the prop side, not the minion. Readers without a capture use
    // the static overlays, where the unit prefix becomes a number: dunb 0, jianb 1, gongjb 2, fas
    // 3. A value such as 0.8|0.2 splits into param1 0.8 and param2 0.2.
    const Case cases[] = {
        {"kingHp", "0.1", [&] { return s.GetAttribute(UnitType::Minion, MinionType::King, AttributeType::Hp); }, 0.1f},
        {"fasHpDelta", "0.2",
         [&] { return s.GetAttribute(UnitType::Minion, MinionType::FaShi, AttributeType::HpDelta); }, 0.2f},
        {"jianbDodgeDelta", "0.3",
         [&] { return s.GetAttribute(UnitType::Minion, MinionType::JianBing, AttributeType::DodgeRatio); }, 0.3f},
        {"gongjbHurtReduce", "0.1",
         [&] { return s.GetAttribute(UnitType::Minion, MinionType::GongJianBing, AttributeType::HurtReduce); }, 0.1f},
        {"jianbReleaseGeneralAtkRatio", "0.2",
         [&] { return s.GetAttribute(UnitType::Minion, MinionType::JianBing, AttributeType::ReleaseGeneralAtkRatio); },
         0.2f},
        {"dunbPopulationLimit", "1",
         [&] { return s.GetAttribute(UnitType::Prop, MinionType::DunBing, AttributeType::PopulationLimit); }, 1},
        {"fasSummonEliteRatio", "0.1",
         [&] { return s.GetAttribute(UnitType::Prop, MinionType::FaShi, AttributeType::SummonEliteRatio); }, 0.1f},
        {"touShiCheAllCdDelta", "-0.05",
         [&] { return s.GetAttribute(UnitType::Prop, MinionType::Trebuchet, AttributeType::AllCdDelta); }, -0.05f},
        {"AddInitCell", "0.5", [&] { return s.GetFuncAttr("AddInitCell"); }, 0.5f},
        {"ShieldDelta", "0.3", [&] { return s.GetFuncAttr("ShieldDelta"); }, 0.3f},
        {"MergeGold", "5", [&] { return s.GetSpecialAttribute("MergeGold"); }, 5},
        {"DoubleAtkByWallHealth", "0.5", [&] { return s.GetSpecialAttribute("DoubleAtkByWallHealth"); }, 0.5f},
        {"103AddCd4", "-0.2", [] { return OneFloatOverlay::Get("103AddCd4"); }, -0.2f},
        {"102Summon2SoliderRatio3", "0.2", [] { return OneFloatOverlay::Get("102Summon2SoliderRatio3"); }, 0.2f},
        {"KingAtkWithWeapon3", "0.1", [] { return OneFloatOverlay::Get("KingAtkWithWeapon3"); }, 0.1f},
        {"dunbEliteHpDelta", "0.2", [] { return OneFloatOverlay::Get(0, "EliteHpDelta"); }, 0.2f},
        {"RelicsCdDelta4", "-0.2", [] { return OneFloatOverlay::Get("RelicsCdDelta4"); }, -0.2f},
        {"Clean2Coin6", "1", [] { return OneFloatOverlay::Get("Clean2Coin6"); }, 1},
        {"IgnoreInterception", "0.3", [] { return OneFloatOverlay::Get("IgnoreInterception"); }, 0.3f},
        {"fasAtkRangeDeltaByHp", "0.8|0.2", [] { return TwoFloatOverlay::Get(3, "AtkRangeDeltaByHp").param2; }, 0.2f},
        {"jianbEliteCdDeltaByHp", "0.8|-0.2", [] { return TwoFloatOverlay::Get(1, "EliteCdDeltaByHp").param1; }, 0.8f},
        {"gongjbEliteDataAtkExtraByTime", "0.05|0.5",
         [] { return TwoFloatOverlay::Get(2, "EliteDataAtkExtraByTime").param2; }, 0.5f},
        {"PropDestroyAddGold", "3",
         [&] { return float(SkillController::SumInt(s.GetAttribute("PropDestroyAddGold"))); }, 3},
        {"PropDestroyByRefresh", "true",
         [&] {
             // An absent entry reads as -1, so the row fails its comparison with 1 instead of
             // indexing an empty list.
             const auto& v = s.GetAttribute("PropDestroyByRefresh");
             return v.empty() ? -1.0f : float(std::get<Structure::PropDestoryByRefreshArgs>(v[0].value).got);
         },
         1},
    };
    for (const Case& c : cases) {
        Learn(c.name, c.value);
        EXPECT_FLOAT_EQ(c.read(), c.expected) << c.name;
    }
    // The facility store is keyed by the card's prop id.
    Learn("AddEffect,AddCd,AddDoubleShieldRatio,MainFacilityNumAddBullet", "0.2,-0.1,0.3,0.4", 9);
    EXPECT_FLOAT_EQ(SkillController::SumFloat(s.GetAttribute(PropOtherType::Well, AttributeType::EffectDelta)), 0.2f);
    EXPECT_FLOAT_EQ(SkillController::SumFloat(
                        s.GetAttribute(PropOtherType::Well, AttributeType::MainFacilityNumAddBullet)),
                    0.4f);
    // Prop id 9 filled only the Well's entry; another facility's stays empty.
    EXPECT_TRUE(s.GetAttribute(PropOtherType::CookingPot, AttributeType::EffectDelta).empty());
    // Unknown and differently spelt names change nothing.
    const std::size_t before = s.NormalAttributes.size();
    Learn("addwallhpmax,Nonsense,DunbAtk", "1,1,1");
    EXPECT_EQ(s.NormalAttributes.size(), before);
    // This holds because no row above stores a dunb minion attribute: the population limit went to
    // the prop side and the elite bonus to an overlay. A row such as dunbHp in the table would
    // break it.
    EXPECT_TRUE(s.GetAttribute(UnitType::Minion, MinionType::DunBing).empty());
}

TEST_F(CardEffectsTest, UnitAttributesSumAndRaiseOneEventEach) {
    Learn("dunbAtk,gongjbAtk", "0.1,0.2");
    Learn("dunbAtk,gongjbAtk", "0.1,0.2");
    EXPECT_FLOAT_EQ(skills->GetAttribute(UnitType::Minion, MinionType::DunBing, AttributeType::Atk), 0.2f);
    EXPECT_FLOAT_EQ(skills->GetAttribute(UnitType::Minion, MinionType::GongJianBing, AttributeType::Atk), 0.4f);
    // Two cards with two names each give four events, in the order of the names, so index 1 is the
    // first card's gongjbAtk.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[1].mt, MinionType::GongJianBing);
    EXPECT_FLOAT_EQ(changes[1].value, 0.2f);  // the added amount, not the total
    Learn("AddWallHpMax", "0.1");
    Learn("AddWallHpMax", "0.1");
    // The list keeps one entry per card while the overlay holds their sum, 0.1 + 0.1 = 0.2.
    EXPECT_EQ(skills->GetAttribute("AddWallHpMax").size(), 2u);  // listed twice
    EXPECT_FLOAT_EQ(OneFloatOverlay::Get("AddWallHpMax"), 0.2f);
    // Values that do not parse, and values missing from a short list, count 0.
    Learn("fasAtk,AddWavePropNum,fasHp", "x,1,5");
    Learn("fasHp", "");
    // The only value goes to the first name, so fasHp finds none at its position and stays at the
    // 5 learned earlier.
    Learn("fasMoveSpeed,fasHp", "0.5");
    EXPECT_FLOAT_EQ(skills->GetAttribute(UnitType::Minion, MinionType::FaShi, AttributeType::Atk), 0);
    EXPECT_FLOAT_EQ(skills->GetAttribute(UnitType::Minion, MinionType::FaShi, AttributeType::Hp), 5);
    EXPECT_FLOAT_EQ(skills->GetAttribute(UnitType::Minion, MinionType::FaShi, AttributeType::MoveSpeed), 0.5f);
}

// A value is filed under the wave after the current one. Both cards learned in wave 2 go to wave
// 3, where 0.5 replaces 0.3 instead of adding up to 0.8; the card learned in wave 3 goes to wave
// 4.
TEST_F(CardEffectsTest, NextWaveAttackKeepsTheLastValueOfItsWave) {
    units.wave = 2;
    Learn("NextWaveAtkDelta", "0.3");
    Learn("NextWaveAtkDelta", "0.5");
    units.wave = 3;
    Learn("NextWaveAtkDelta", "0.1");
    EXPECT_FLOAT_EQ(skills->GetWaveDelta(3, AttributeType::AtkDelta), 0.5f);
    EXPECT_FLOAT_EQ(skills->GetWaveDelta(4, AttributeType::AtkDelta), 0.1f);
    EXPECT_FLOAT_EQ(skills->GetWaveDelta(2, AttributeType::AtkDelta), 0);
    // The wave is still 3, so a stored 0.9 would show up at wave 4; without the board that entry
    // keeps its 0.1.
    root.gameController = nullptr;
    Learn("NextWaveAtkDelta", "0.9");
    EXPECT_FLOAT_EQ(skills->GetWaveDelta(4, AttributeType::AtkDelta), 0.1f);
}

TEST_F(CardEffectsTest, ImmediateActionsNeedTheBoard) {
    // The healing is a share of the maximum, not of the current health: 0.3 × 9000 = 2700. From
    // 7000 that would reach 9700, and from 1000 it gives 3700.
    game->mHpMax = 9000;
    game->mHp = 7000;
    Learn("RestoreWallHealth", "0.3");
    EXPECT_EQ(game->mHp, 9000);  // 2700, capped
    game->mHp = 1000;
    Learn("RestoreWallHealth", "0.3");
    EXPECT_EQ(game->mHp, 3700);

    game->mGold = 0;
    // Halves go up: 2.5 pays out 3, and 19.5 costs 20, which is why 19 gold is too little and 25
    // leaves 5.
    Learn("GetGold", "2.5");
    EXPECT_EQ(game->mGold, 3) << "the card's gold is the battle's before its coins land";
    game->mGold = 19;
    Learn("RefreshCard", "19.5");  // too little: counts as learned, pays nothing, no offer
    EXPECT_EQ(game->mGold, 19);
    game->mGold = 25;
    Learn("RefreshCard", "19.5");
    // The whole call list is compared below, which also shows that the refused RefreshCard and the
    // wall repairs added no screen call.
    EXPECT_EQ(game->mGold, 5);
    // The coins come from the pool the HUD keeps and clears ("UI/Game/coin" was never loaded).
    EXPECT_EQ(screens.calls,
              (std::vector<std::string>{std::string("fly ") + GameController::kCoinKey + " 3", "offer after 10"}));

    root.gameController = nullptr;
    // Cleared because the calls recorded above would otherwise fail the empty check.
    screens.calls.clear();
    Learn("GetGold,RestoreWallHealth,RefreshCard", "5,1,1");
    EXPECT_TRUE(screens.calls.empty());
    EXPECT_EQ(game->mHp, 3700);
}

// The skill is created before the card is selected. That order is the point: the running skill
// must see the upgrade through data it shares with the registry, with atk 10 + 5 = 15 and level 2.
TEST_F(CardEffectsTest, SkillCardsUpgradeTheSharedRegistryEntry) {
    ASSERT_NE(skills->GetSkillData(1011), nullptr);  // the shield man's skill
    std::unique_ptr<BaseSkill> fighting = skills->CreateSkill(1011);
    fighting->Init(5, UnitType::Prop, MinionType::Ballista, 1011, CampType::Player, nullptr);
    skills->SelectChoose(2013);
    EXPECT_FLOAT_EQ(fighting->data->Atk, 15);
    EXPECT_EQ(fighting->data->Level, 2);
}

}  // namespace
