// The battle rules over the shipped document: every card effect has a card and every card
// names known effects and registered skills; a new battle sets up and offers cards without a
// fault in either variant; every minion a barracks trains has its elite kind.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillKinds.h"
#include "config/LookupHelpers.h"
#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "tests/battle/BattleFixture.h"

using namespace battletest;

namespace {

class ShippedBattle : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
        ASSERT_NE(entry, nullptr);
        std::ifstream f(entry->path, std::ios::binary);
        std::ostringstream text;
        text << f.rdbuf();
        std::string doc = text.str();
        // Load takes the members without the outer braces.
        const auto open = doc.find('{'), close = doc.rfind('}');
        Load(doc.substr(open + 1, close - open - 1));
    }
    static std::string Faults(const engine::LogCapture& log) {
        std::string out;
        for (const engine::LogLine& line : log.Lines())
            if (line.level != engine::LogLevel::Info) out += line.text + "\n";
        return out;
    }
};

TEST_F(ShippedBattle, EveryCardEffectHasACardAndEveryCardIsKnown) {
    const auto names = SkillController::CardEffectNames();
    const std::set<std::string> known(names.begin(), names.end());
    std::set<std::string> used;
    skills->InitSkill();
    for (const QuickType::Choose& card : *config->GetChooses()) {
        const auto funcs = config_detail::Split(card.Func.str(), ',');
        const auto values = config_detail::Split(card.FuncValue.str(), ',');
        if (!card.Func.empty()) {
            EXPECT_EQ(funcs.size(), values.size()) << card.Id;
            for (std::string_view f : funcs) {
                EXPECT_TRUE(known.count(std::string(f))) << card.Id << " " << f;
                used.insert(std::string(f));
            }
        }
        for (int32_t skill : card.SkillId) EXPECT_NE(skills->GetSkillData(skill), nullptr) << card.Id << " " << skill;
    }
    // Each family needs one card; the per-minion names of a family need not all have one.
    for (const char* family : {"Atk", "Hp", "HpDelta", "MoveSpeed", "MoveSpeedDelta", "AtkReboundDelta",
                               "AtkReboundRatio", "DodgeDelta", "DodgedAtkDelta", "CritKillRatio", "PassiveSkillRatio",
                               "HurtReduce", "PopulationLimit", "SummonDelta", "SummonEliteRatio"}) {
        bool any = false;
        for (const char* prefix : {"dunb", "jianb", "gongjb", "fas"}) any |= used.count(std::string(prefix) + family) > 0;
        EXPECT_TRUE(any) << family;
    }
    for (const std::string& name : names) {
        const bool perMinion = name.rfind("dunb", 0) == 0 || name.rfind("jianb", 0) == 0 ||
                               name.rfind("gongjb", 0) == 0 || name.rfind("fas", 0) == 0;
        if (!perMinion) EXPECT_TRUE(used.count(name)) << "no shipped card uses " << name;
    }
}

TEST_F(ShippedBattle, EveryMinionABarracksTrainsHasItsEliteKind) {
    std::set<std::string> minions;
    for (const QuickType::PropLevel* row : config->GetPropLevels())
        if (const QuickType::Prop* prop = config->GetProp(row->Id); prop && prop->Type == 1 && !row->Minion.empty())
            minions.insert(row->Minion.str());
    if (const auto* skins = config->GetPropSkins())
        for (const QuickType::PropSkin& skin : *skins)
            if (!skin.Minion.empty()) minions.insert(skin.Minion.str());
    ASSERT_FALSE(minions.empty());
    for (const std::string& id : minions) {
        const QuickType::Monster* base = config->GetZombie(id);
        const QuickType::Monster* elite = config->GetZombie("s" + id);
        ASSERT_NE(elite, nullptr) << "s" + id;
        ASSERT_NE(base, nullptr) << id;
        EXPECT_EQ(elite->MId.str(), base->MId.str()) << "an elite wears its minion's model";
        EXPECT_EQ(elite->Camp, base->Camp);
        EXPECT_EQ(elite->MinionType, base->MinionType);
        EXPECT_GT(elite->Hp, base->Hp);
    }
}

TEST_F(ShippedBattle, ANewBattleSetsUpAndOffersCardsWithoutFaults) {
    engine::Random::InitState(7);
    engine::LogCapture log;
    game->Init();
    skills->InitSkill();
    skills->InitChoose();
    game->InitHp();
    EXPECT_GE(game->mHp, Constants::HP);  // the level-1 facility upgrades add wall hit points
    EXPECT_EQ(game->mHp, game->mHpMax);
    EXPECT_FALSE(game->freeCells.empty());
    EXPECT_EQ(game->skills.size(), 1u);
    ASSERT_TRUE(game->skills[0]->data);
    EXPECT_EQ(game->skills[0]->data->Id, 990001);
    auto prop = game->AddProp(101, 1, false);
    RecordBoard::Place(*game, *prop, 3, 3);
    for (bool variantB : {false, true}) {
        GameLanuch::getChooseConfig.Open = variantB;
        for (int i = 0; i < 20; ++i) {
            const auto offer = skills->GetChooseItems(3, i % 2 == 1, i % 5 == 4);
            EXPECT_EQ(offer.size(), 3u) << variantB;
            if (!offer.empty()) skills->SelectChoose(offer[0]->Id);
        }
    }
    EXPECT_EQ(Faults(log), "");
}

}  // namespace

namespace {

// The units the summon kinds name must be in the sheet, and each egg they hatch from must carry
// the hatching, or the summons and hatchings silently make nothing.
TEST_F(ShippedBattle, TheSummonedUnitsAndTheHatchingEggsAreInTheSheet) {
    std::vector<std::string> made;
    SummonSkill thrower;
    DeadSummonSkill release;
    ZhiZhuDanSummonSkill hatch;
    made.insert(made.end(), thrower.msts.begin(), thrower.msts.end());
    made.insert(made.end(), release.msts.begin(), release.msts.end());
    bool anEgg = false;
    for (const auto& [egg, spiders] : hatch.mstDic) {
        made.insert(made.end(), spiders.begin(), spiders.end());
        const QuickType::Monster* m = config->GetZombie(egg);
        if (!m) continue;  // an egg kind the game does not use
        anEgg = true;
        EXPECT_TRUE(std::count(m->PassiveSkillId.begin(), m->PassiveSkillId.end(), 203001)) << egg;
    }
    EXPECT_TRUE(anEgg);
    for (const std::string& id : made) EXPECT_NE(config->GetZombie(id), nullptr) << id;
    EXPECT_NE(engine::AssetCatalogue::Main().Find(config->GetSkill(20011, 1)->BombPrefab.str()), nullptr);
    for (int32_t id : {20611, 30006, 990001, 1081})
        EXPECT_NE(engine::AssetCatalogue::Main().Find(config->GetSkill(id, 1)->Prefab.str()), nullptr) << id;
}

}  // namespace
