// The battle rules over the shipped document: every card effect has a card and every card
// names known effects and registered skills; a new battle sets up and offers cards without a
// fault in either variant; every minion a barracks trains has its elite kind.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "battle/skills/AnimEventRelease.h"
#include "battle/skills/ArrowBullet.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/BombObject.h"
#include "battle/skills/Boss3SnowStorm.h"
#include "battle/skills/BulletTemplates.h"
#include "battle/skills/DeadSummonSkill.h"
#include "battle/skills/DiCiSkill.h"
#include "battle/skills/SkillField.h"
#include "battle/skills/SkillKinds.h"
#include "battle/skills/SnowBullet.h"
#include "battle/skills/SummonSkill.h"
#include "battle/skills/ZhiZhuDanSummonSkill.h"
#include "battle/units/UnitTemplates.h"
#include "battle/units/ZombieObject.h"
#include "config/LookupHelpers.h"
#include "engine/AnimatorController.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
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
        if (!perMinion) {
            EXPECT_TRUE(used.count(name)) << "no shipped card uses " << name;
        }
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

// The table of skill kinds against the shipped sheet: every shipped skill id makes the class the
// table names for it, and every id the table names has a shipped row (a mistyped id would send
// its skill to the melee class without a word); no id sits in two rows.
TEST_F(ShippedBattle, EverySkillIdMakesTheKindItsTableRowNames) {
    struct OpenFactory : SkillController {
        using SkillController::RegisterSkill;
    } factory;
    BattleRoot::Current().skillController = &factory;
    const auto& shipped = config->SkillLevels();
    ASSERT_GT(shipped.size(), 40u);
    std::set<std::string> made;
    for (const auto& [id, levels] : shipped) {
        factory.RegisterSkill(id, 1);
        std::unique_ptr<BaseSkill> skill = factory.CreateSkill(id);
        ASSERT_TRUE(skill) << id;
        EXPECT_STREQ(skill->KindName(), SkillKinds::Of(id).name) << id;
        made.insert(skill->KindName());
    }
    const std::span<const SkillKind> table = SkillKinds::Table();
    for (size_t i = 0; i < table.size(); ++i) {
        const SkillKind& row = table[i];
        EXPECT_LE(row.firstId, row.lastId) << row.name;
        for (int32_t id = row.firstId; id <= row.lastId; ++id)
            EXPECT_TRUE(shipped.contains(id)) << row.name << " " << id;
        for (size_t j = i + 1; j < table.size(); ++j)
            EXPECT_TRUE(table[j].lastId < row.firstId || table[j].firstId > row.lastId)
                << row.name << " " << table[j].name;
    }
    for (const SkillKind& row : table) EXPECT_TRUE(made.contains(row.name)) << row.name;
    EXPECT_TRUE(made.contains(SkillKinds::Melee().name));
    BattleRoot::Current().skillController = skills.get();
}

// The boss skills act on events of their own animation states: every unit that holds one has
// the state in its template with those events, and the parts of the body the skill uses.
TEST_F(ShippedBattle, BossSkillsFindTheirAnimationEventsAndBodyPartsInTheirUnits) {
    struct Need {
        const char* kind;
        std::vector<std::string> events;
        std::vector<std::string> children;
        bool blast;  // its row's BombPrefab is a blast
    };
    const Need needs[] = {{"Boss1CaiTa", {"hide", "move", "atk"}, {}, false},
                          {"Boss7WeiYi", {"hide", "move", "recover"}, {}, false},
                          {"DiCiSkill", {"atk", "left_eff", "right_eff"}, {"left_eff", "right_eff"}, true},
                          {"Boss3SnowStorm", {"atk"}, {}, true},
                          {"Boss2JiGuang", {"atk"}, {}, false}};
    UnitTemplates::Register();
    BulletTemplates::Register();
    skills->InitSkill();
    int checked = 0;
    for (const QuickType::Monster& m : *config->GetMonsters()) {
        for (int32_t id : {m.SkillId, m.SpecialSkillId, m.SpecialSkillId2}) {
            const char* kind = SkillKinds::Of(id).name;
            for (const Need& need : needs) {
                if (std::string(kind) != need.kind) continue;
                std::unique_ptr<BaseSkill> skill = skills->CreateSkill(id);
                ASSERT_TRUE(skill) << id;
                skill->Init(1, UnitType::Minion, MinionType::None, id, CampType::Enemy, nullptr);
                engine::GameObject* go =
                    engine::Assets::InstantiateNow("Assets/Prefab/Game/Unit/" + m.MId.str() + ".prefab");
                ASSERT_TRUE(go) << m.Id.str();
                ZombieObject* unit = go->GetComponent<ZombieObject>();
                ASSERT_TRUE(unit && unit->animator && unit->animator->controller()) << m.Id.str();
                const engine::AnimatorStateData* state = unit->animator->controller()->Find(skill->anim);
                ASSERT_TRUE(state) << m.Id.str() << " " << skill->anim;
                std::set<std::string> raised;
                for (const engine::AnimationEvent& e : state->events) raised.insert(e.name);
                for (const std::string& e : need.events) EXPECT_TRUE(raised.count(e)) << m.Id.str() << " " << e;
                for (const std::string& c : need.children) EXPECT_TRUE(go->FindChild(c)) << m.Id.str() << " " << c;
                if (std::string(need.kind) == "Boss1CaiTa") {
                    EXPECT_TRUE(unit->MeleeAoeCollider) << m.Id.str();
                }
                if (need.blast) {
                    engine::GameObject* b = engine::Assets::InstantiateNow(skill->data->BombPrefab.str());
                    BombObject* blast = b ? b->GetComponent<BombObject>() : nullptr;
                    EXPECT_TRUE(blast && blast->collide && blast->animator)
                        << id << " " << skill->data->BombPrefab.str();
                    if (b) engine::Object::Destroy(b);
                }
                engine::Object::Destroy(go);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 6);
    // The stone effects of the spikes go back to their pool on their own "recycle".
    engine::GameObject* stone = engine::Assets::InstantiateNow(DiCiSkill::kStoneEffect);
    ASSERT_TRUE(stone);
    EXPECT_TRUE(AnimEventRelease::Raises(stone, "recycle"));
    engine::Object::Destroy(stone);
    // The storm's effect and its falling balls.
    std::shared_ptr<SkillData> storm = skills->GetSkillData(20331);
    ASSERT_TRUE(storm);
    std::shared_ptr<SkillData> volley = skills->GetSkillData(20321);
    ASSERT_TRUE(volley);
    engine::GameObject* beam = engine::Assets::InstantiateNow(volley->Prefab.str());
    EXPECT_TRUE(beam && beam->GetComponent<ArrowBullet>()) << volley->Prefab.str();
    if (beam) engine::Object::Destroy(beam);
    std::shared_ptr<SkillData> meteor = skills->GetSkillData(10411);
    ASSERT_TRUE(meteor);
    for (const std::string& key : {Boss3SnowStorm().effect, storm->Prefab.str(), meteor->Prefab.str()}) {
        engine::GameObject* go = engine::Assets::InstantiateNow(key);
        EXPECT_TRUE(go) << key;
        if (go && key != Boss3SnowStorm().effect) {
            EXPECT_TRUE(go->GetComponent<SnowBullet>()) << key;
        }
        if (go) engine::Object::Destroy(go);
    }
    engine::GameObject* burst = engine::Assets::InstantiateNow(meteor->BombPrefab.str());
    EXPECT_TRUE(burst && burst->GetComponent<BombObject>());
    if (burst) engine::Object::Destroy(burst);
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

namespace {

// Every skill kind the factory builds is made by some shipped row, through a path the game
// creates skills by: a facility makes its default and passive skills only (a special skill
// listed on a facility's unit is never made), any other unit all five, equipment its two,
// cards theirs, and shots split into their rows' split skills.
TEST_F(ShippedBattle, EverySkillKindIsMadeBySomeShippedRow) {
    std::set<std::string> facilities;
    for (const QuickType::PropLevel* row : config->GetPropLevels())
        if (const QuickType::Prop* prop = config->GetProp(row->Id); prop && prop->Type == 2) facilities.insert(row->Minion.str());
    if (const auto* skins = config->GetPropSkins())
        for (const QuickType::PropSkin& skin : *skins)
            if (const QuickType::Prop* prop = config->GetProp(skin.PropId); prop && prop->Type == 2)
                facilities.insert(skin.Minion.str());
    std::set<int32_t> made;
    auto add = [&made](int32_t id) {
        if (id > 0) made.insert(id);
    };
    for (const QuickType::Monster& m : *config->GetMonsters()) {
        add(m.SkillId);
        for (int32_t id : m.PassiveSkillId) add(id);
        if (facilities.count(m.Id.str())) continue;
        add(m.SpecialSkillId);
        add(m.SpecialSkillId2);
        for (int32_t id : m.PassiveSkillId2) add(id);
    }
    for (const QuickType::Equip& e : config->RootData()->Equip) {
        add(e.SkillId);
        add(e.SpecialSkillId);
    }
    for (const QuickType::Choose& card : *config->GetChooses())
        for (int32_t id : card.SkillId) add(id);
    for (int id : Constants::PlayerSkillIds) add(id);
    std::set<int32_t> splits;
    for (int32_t id : made)
        if (const QuickType::Skill* row = config->GetSkill(id, 1))
            for (int32_t split : row->SplitSkill) splits.insert(split);
    made.insert(splits.begin(), splits.end());
    std::set<std::string> kinds;
    for (int32_t id : made)
        if (config->GetSkill(id, 1)) kinds.insert(SkillController::SkillClassName(id));
#define KEEPLINE_EXPECT_MADE(kind) EXPECT_TRUE(kinds.count(#kind)) << #kind " is made by no shipped row";
    KEEPLINE_BUILT_SKILL_KINDS(KEEPLINE_EXPECT_MADE)
#undef KEEPLINE_EXPECT_MADE
}

}  // namespace
