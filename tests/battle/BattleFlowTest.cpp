// The root object's battle road on a real board: a new battle sets its controllers up in their
// order, ExitGame leaves no object of the battle and no pooled object out, a broken layout or a
// missing map takes the player back home with a message instead of leaving the battle
// half-built, and a battle stopped between waves resumes from its snapshot text.
#include <gtest/gtest.h>

#include "battle/BattleArea.h"
#include "battle/BattleFlow.h"
#include "battle/GameRecovery.h"
#include "battle/board/BoardEffects.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/RollingwoodSkill.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "player/UserData.h"
#include "tests/battle/board/BoardScene.h"
#include "tests/core/ScriptedRandom.h"
#include "tests/engine/TempDir.h"

namespace boardtest {
namespace {

// A unit controller that notes what the battle had set up when it was asked to start.
struct RecordingUnits : IUnitQueries {
    std::vector<std::string>* log = nullptr;
    void Init() override {
        const BattleRoot& root = BattleRoot::Current();
        log->push_back(std::string("units init: skills ") + (root.skillController && !root.skillController->skillDatas.empty() ? "set up" : "none") +
                       ", board " + (root.boardController && root.boardController->gameData ? "set up" : "none") + ", wall skills " +
                       std::to_string(root.gameData ? root.gameData->skills.size() : 0) + ", relics " +
                       std::to_string(root.boardController ? root.boardController->relics.size() : 0) + ", shelf " +
                       (EditPropController::gameController ? "set up" : "none"));
    }
    void ExitGame() override { log->push_back("units exit"); }
};

class BattleFlowTest : public BoardScene {
protected:
    void Start(const std::string& layout = LayoutText(), const std::function<void()>& before = {},
               const std::string& extra = {}) {
        GameLanuch::rmConfig.Open = true;
        Prepare(R"("Relics": [{"id": 1, "type": 0, "childType": 1, "cleanTime": 5, "width": 1, "height": 1, "model": [1], "prefab": "Test/Relic", "scale": 1}],
                   "RelicsTemplate": [{"id": 1, "groupIds1": [1], "relicsIds1": [1], "num1": [1]}])" +
                    (extra.empty() ? "" : "," + extra),
                layout);
        Template("Test/Relic", {{"kind", "relic"}, {"sprite", "Test/relic.png"}});
        Cache(board_effects::kAddEffectKey);
        if (before) before();
        BattleHost host;
        host.root = sceneRoot;
        flow = std::make_unique<BattleFlow>(std::move(host));
        // The board scene's layers and cells, lent to the flow: it makes only what is missing.
        flow->scene.layers = layers;
        flow->scene.mainCells = mainCells->gameObject()->handle();
        flow->scene.noDragCells = noDrag->gameObject()->handle();
        flow->screens = &screens;
        flow->random = battleRandom;
        flow->makeUnits = [this](EBattleType) {
            auto units = std::make_unique<RecordingUnits>();
            units->log = &log;
            return units;
        };
        flow->State().isLoadingGame = true;
        flow->StartGame();
        map = flow->map.Get();
    }
    static std::string GroupedLayout() {
        return LayoutText([](int x, int y, Cell& c) {
            if (x == 3 && y == 8) c.group = 1;
        });
    }
    bool Opening(const std::string& screen) { return ui->isLoading[screen] || ui->GetUI(screen); }

    std::unique_ptr<BattleFlow> flow;
    std::vector<std::string> log;
    IRandomSource* battleRandom = nullptr;
};

TEST_F(BattleFlowTest, ANewBattleSetsItsControllersUpInOrder) {
    Start(GroupedLayout());
    ASSERT_TRUE(flow->State().isGaming);
    EXPECT_FALSE(flow->State().isLoadingGame);
    // The unit controller starts after the skills, cards and board, before the wall, the
    // relics and the shelf.
    EXPECT_EQ(log, std::vector<std::string>{"units init: skills set up, board set up, wall skills 0, relics 0, shelf none"});
    ASSERT_TRUE(flow->gameData);
    EXPECT_EQ(flow->gameData->skills.size(), Constants::PlayerSkillIds.size());
    EXPECT_EQ(flow->gameController->relics.size(), 1u) << "the relic drawn for the layout's group";
    EXPECT_EQ(EditPropController::gameController, flow->gameController.get());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "time stands still until the start button";
    // The stage's first play gives its props; the edit screen and the HUD open.
    ASSERT_EQ(flow->gameController->props.size(), 1u);
    EXPECT_EQ(flow->gameController->props.begin()->second->propData->typeId, 101);
    EXPECT_TRUE(Opening("UIEdit"));
    EXPECT_TRUE(Opening("UIGame"));
    EXPECT_EQ(BattleRoot::Current().boardController, flow->gameController.get());
    // The battle area is battle data from the start, with no camera in the scene: the frame of
    // the battle at height 0, one hundredth inside its edges.
    const BattleArea& area = BattleRoot::Current().area;
    EXPECT_FLOAT_EQ(area.left, -7.056f);
    EXPECT_FLOAT_EQ(area.right, 7.056f);
    EXPECT_FLOAT_EQ(area.top, 12.544f);
    EXPECT_FLOAT_EQ(area.bottom, -12.544f);
    EXPECT_TRUE(area.Shows(7.1f, -12.7f));
    EXPECT_FALSE(area.Holds(7.1f, -12.7f));
}

TEST_F(BattleFlowTest, ABattleDrawsOnlyFromItsOwnStream) {
    ScriptedRandom process;
    SeededStream own(7);
    battleRandom = &own;
    Start(GroupedLayout());
    ASSERT_TRUE(flow->State().isGaming);
    EXPECT_EQ(flow->gameController->relics.size(), 1u);
    EXPECT_GT(own.draws, 0) << "the map, its relic and the shelf are drawn";
    EXPECT_TRUE(process.asked.empty()) << process.asked.size() << " draws from the process's source";
    EXPECT_EQ(&BattleRoot::Current().Random(), &own);
}

TEST(BattleAreaTest, ANarrowScreenNarrowsTheAreaToWhatItShows) {
    // Targets are sought only in what the camera shows, so the crowd keeps units within that too.
    const BattleArea frame = BattleArea::FramedAt(0);
    const float phone = BattleArea::kFrameHalfHeight * 900.0f / 1950.0f;  // a tall phone
    const BattleArea narrow = frame.ShownBy(phone);
    EXPECT_FLOAT_EQ(narrow.right, phone * 0.98f);
    EXPECT_FLOAT_EQ(narrow.left, -phone * 0.98f);
    EXPECT_FLOAT_EQ(narrow.top, frame.top);
    for (float wide : {BattleArea::kFrameHalfWidth, 20.0f, 0.0f, -1.0f}) {
        EXPECT_FLOAT_EQ(frame.ShownBy(wide).right, frame.right) << wide;  // the frame's own width
        EXPECT_FLOAT_EQ(frame.ShownBy(wide).left, frame.left) << wide;
    }
}

// The battle's objects and whoever holds the flow read and write one state: a pause, a speed or an
// attack mark set through the installed root is the flow's, the clock moves only while the battle
// runs, and leaving keeps the stage and mode but not the pause, the speed or the win.
TEST_F(BattleFlowTest, TheBattleStateIsOneCopyThatOutlivesTheBattle) {
    Start(GroupedLayout());
    flow->State().level = 4;
    flow->State().BattleType = EBattleType::Challenge;
    BattleRoot& installed = BattleRoot::Current();
    ASSERT_EQ(&installed, &flow->root);
    installed.paused = true;
    installed.timeScale = 2;
    installed.won = true;
    installed.AttackTargetId(5);
    EXPECT_TRUE(flow->State().paused);
    EXPECT_EQ(flow->State().timeScale, 2);
    EXPECT_EQ(flow->State().attackTargetId, 5);

    flow->Step(0.25f);
    flow->Step(0.5f);
    EXPECT_FLOAT_EQ(flow->State().gameTime, 0.75f);

    flow->ExitGame();
    flow->Step(1);
    EXPECT_FLOAT_EQ(flow->State().gameTime, 0.75f) << "no clock outside a battle";
    EXPECT_EQ(flow->State().level, 4);
    EXPECT_EQ(flow->State().BattleType, EBattleType::Challenge);
    EXPECT_FALSE(flow->State().paused);
    EXPECT_EQ(flow->State().timeScale, 1);
    EXPECT_FALSE(flow->State().won);
    EXPECT_FALSE(BattleRoot::Installed());
    BattleRoot::Current().AttackTargetId(9);
    EXPECT_EQ(BattleRoot::Current().AttackTargetId(), 0) << "the null root keeps no mark";
}

TEST_F(BattleFlowTest, ExitGameLeavesNoObjectAndNoPooledObjectOut) {
    Start(GroupedLayout());
    EditPropController::ShowThings(false);
    PropObject* prop = flow->gameController->props.begin()->second.Get();
    ASSERT_TRUE(flow->gameController->PutProp(*prop->propData, CellPoint(3, 13), false));
    flow->gameController->AddCellUnlock(flow->gameData->AddCellUnlock(1, false));
    prop->ShowAddEffect(AddEffectType::Coin, 3);
    PropObject* single = flow->gameController->AddProp(flow->gameData->AddProp(201, 1, false));
    noDrag->ShowHint(*single->propData);
    ASSERT_FALSE(noDrag->hintList.empty());
    Frames(2);
    ASSERT_GT(layers[0]->childCount(), 0) << "a pop-up is showing";

    flow->ExitGame();
    EXPECT_TRUE(Opening("UIMain"));
    EXPECT_TRUE(Opening("UIBottom"));
    Frames(1);
    EXPECT_FALSE(flow->State().isGaming);
    EXPECT_EQ(log.back(), "units exit");
    for (int i = 0; i < 3; ++i) {
        int alive = 0;
        for (engine::GameObject* child : layers[i]->gameObject()->children()) alive += child->IsAlive() ? 1 : 0;
        EXPECT_EQ(alive, 0) << "layer " << i;
    }
    EXPECT_FALSE(flow->mapObject);
    EXPECT_FALSE(flow->gameData);
    EXPECT_FALSE(flow->gameController);
    EXPECT_EQ(BattleRoot::Current().gameData, nullptr);
    EXPECT_EQ(EditPropController::gameController, nullptr);
    for (const auto& [key, pool] : pools->otherPoos)
        if (Pool* p = pool.Get()) {
            EXPECT_EQ(p->objectPool().CountAll(), p->objectPool().CountInactive()) << key;
        }
    EXPECT_EQ(bus->PickUp.Count(), 0u);
    EXPECT_EQ(bus->DragPos.Count(), 0u);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Once only.
    flow->ExitGame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "units exit"), 1);
}

TEST_F(BattleFlowTest, ABrokenLayoutGoesBackHomeWithAMessage) {
    engine::LogCapture capture;
    std::string broken = LayoutText();
    broken.replace(broken.find("\"data\""), 6, "\"cells\"");
    Start(broken);
    EXPECT_FALSE(flow->State().isGaming) << "no half-built battle is left running";
    EXPECT_TRUE(capture.Contains("no \"data\""));
    EXPECT_TRUE(Opening("UIMain"));
    EXPECT_TRUE(Opening("UITip"));
    EXPECT_FALSE(Opening("UIEdit"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(BattleFlowTest, AMissingMapTemplateGoesBackHomeToo) {
    engine::LogCapture capture;
    Start(LayoutText(), [this] { resources->objects.erase(kMapKey); });
    EXPECT_TRUE(capture.Contains("LoadMap error Test/Map"));
    EXPECT_FALSE(flow->State().isGaming);
    EXPECT_TRUE(Opening("UITip"));
}

// ---- the snapshot and the resume ------------------------------------------------------------------

// A battle between waves with something of everything: a prop on the board and one on the shelf,
// a cell piece, the relic of the layout's group, a learned card, gold, a hurt wall, a skill
// part-way through its cooldown.
class ResumeTest : public BattleFlowTest {
protected:
    void SetUpBattle() {
        Start(GroupedLayout());
        EditPropController::ShowThings(false);
        PropObject* prop = flow->gameController->props.begin()->second.Get();
        ASSERT_TRUE(flow->gameController->PutProp(*prop->propData, CellPoint(3, 13), false));
        flow->gameController->AddProp(flow->gameData->AddProp(203, 2, false));
        flow->gameController->AddCellUnlock(flow->gameData->AddCellUnlock(2, false));
        flow->skillController->SelectChoose(1046);
        flow->gameData->mGold = 37;
        flow->gameData->mHp -= 5;
        flow->gameData->propUpgradeAtk.insert_or_assign(MinionType::DunBing, 3);
        ASSERT_FALSE(flow->gameData->skills.empty());
        flow->gameData->skills[0]->CdTime = 0.25f;
    }
    // Leaves the battle and resumes the document (the loading screen done, the map built).
    void Resume(std::shared_ptr<GameRecoveryData> data) {
        flow->ExitGame();
        Frames(1);
        flow->LoadRecoveryGame(std::move(data));
        ASSERT_TRUE(flow->State().isLoadingGame && flow->State().isRecoveryGame);
        flow->RecoveryGame();
        ASSERT_TRUE(flow->State().isGaming);
    }
};

TEST_F(ResumeTest, ABattleStoppedBetweenWavesContinuesFromItsRecord) {
    SetUpBattle();
    const std::string before = GameRecovery::Write(flow->root);
    std::string error;
    auto data = GameRecovery::Read(before, &error);
    ASSERT_TRUE(data) << error;
    Resume(data);

    // The board objects are back, in the registries of both the board and the battle state.
    EXPECT_EQ(flow->gameController->props.size(), 2u);
    EXPECT_EQ(flow->gameController->cellUnlocks.size(), 1u);
    EXPECT_EQ(flow->gameController->relics.size(), 1u);
    EXPECT_EQ(flow->gameData->mProps.size(), 2u);
    EXPECT_EQ(flow->gameData->mUnlocks.size(), 1u);
    EXPECT_EQ(flow->gameData->mRelics.size(), 1u);
    const int32_t placed = flow->gameData->mMap[3][13].propId;
    EXPECT_TRUE(std::any_of(flow->gameData->mProps.begin(), flow->gameData->mProps.end(),
                            [&](const auto& p) { return p->id == placed && p->x == 3; }));
    // The player's skill is of the factory's kind again, its cooldown where it was.
    ASSERT_EQ(flow->gameData->skills.size(), Constants::PlayerSkillIds.size());
    EXPECT_FLOAT_EQ(flow->gameData->skills[0]->CdTime, 0.25f);
    EXPECT_EQ(flow->skillController->chooses.at(1046).count, 1);
    ASSERT_NE(dynamic_cast<ZombieController*>(flow->zombieController.get()), nullptr);
    EXPECT_TRUE(Opening("UIEdit"));

    // Written again, the battle is the same but for what the resume remakes by design.
    const auto diff = nlohmann::json::diff(nlohmann::json::parse(before), nlohmann::json::parse(GameRecovery::Write(flow->root)));
    std::vector<std::string> paths;
    for (const auto& op : diff) paths.push_back(op["path"].get<std::string>());
    EXPECT_EQ(paths, std::vector<std::string>{}) << diff.dump(1);

    // New ids do not collide with restored ones.
    EXPECT_EQ(flow->gameData->AddCellUnlock(1, false)->id, 2);
    const auto prop = flow->gameData->AddProp(1, 1, false);
    for (const auto& relic : flow->gameData->mRelics) EXPECT_GT(prop->id, relic->id);
}

// The player skill's object holds every key of its format, the rolling logs' row included, and
// a resume reads each back.
TEST_F(ResumeTest, ThePlayerSkillKeepsEveryKeyOfItsObject) {
    SetUpBattle();
    auto* logs = dynamic_cast<RollingwoodSkill*>(flow->gameData->skills[0].get());
    ASSERT_NE(logs, nullptr);
    logs->cdAttack = 1.5f;
    logs->roundInterval = 0.25f;
    logs->counter = 3;
    logs->bulletScaleX = 1.5f;
    logs->bulletOffset = 0.4f;
    const std::string text = GameRecovery::Write(flow->root);
    const nlohmann::json skill = nlohmann::json::parse(text)["gameData"]["skills"][0];
    for (const char* key : {"cdAttack", "roundInterval", "counter", "bulletScaleX", "bulletOffset"})
        EXPECT_TRUE(skill.contains(key)) << key;
    std::string error;
    auto data = GameRecovery::Read(text, &error);
    ASSERT_TRUE(data) << error;
    Resume(data);
    logs = dynamic_cast<RollingwoodSkill*>(flow->gameData->skills[0].get());
    ASSERT_NE(logs, nullptr);
    EXPECT_FLOAT_EQ(logs->cdAttack, 1.5f);
    EXPECT_FLOAT_EQ(logs->roundInterval, 0.25f);
    EXPECT_EQ(logs->counter, 3);
    EXPECT_FLOAT_EQ(logs->bulletScaleX, 1.5f);
    EXPECT_FLOAT_EQ(logs->bulletOffset, 0.4f);
}

TEST_F(ResumeTest, CardsReplayedOnResumeActNoMoreAndShowNothing) {
    SetUpBattle();
    const std::string text = GameRecovery::Write(flow->root);
    // The learned card now repairs the wall and pays gold at once, with a show on the wall.
    auto* card = const_cast<QuickType::Choose*>(config->GetChoose(1046));
    card->Func = "RestoreWallHealth,GetGold";
    card->FuncValue = "0.5,7";
    card->EffectPrefab = "Test/Effect";
    screens.calls.clear();
    auto data = GameRecovery::Read(text);
    ASSERT_TRUE(data);
    const int32_t hp = data->gameData->mHp;
    Resume(data);
    EXPECT_EQ(flow->gameData->mHp, hp);
    EXPECT_EQ(flow->gameData->mGold, 37);
    EXPECT_EQ(screens.calls, std::vector<std::string>{});
    EXPECT_EQ(flow->skillController->chooses.at(1046).count, 1);
}

TEST_F(ResumeTest, ADamagedRecordIsNoRecord) {
    SetUpBattle();
    const nlohmann::json good = nlohmann::json::parse(GameRecovery::Write(flow->root));
    ASSERT_TRUE(GameRecovery::Read(good.dump()));
    using J = nlohmann::json;
    using Edit = std::function<void(J&)>;
    const J::json_pointer prop("/gameControllerData/propDatas/0");
    const std::vector<std::pair<std::string, Edit>> cases{
        {"not 8 columns", [](J& d) { d["gameData"]["mMap"].erase(7); }},
        {"column 2 is not 18 cells", [](J& d) { d["gameData"]["mMap"][2].erase(0); }},
        {"out of its place", [](J& d) { std::swap(d["gameData"]["mMap"][0][0], d["gameData"]["mMap"][0][1]); }},
        {"missing", [](J& d) { d["gameData"].erase("mMap"); }},
        {"cellType: out of range", [](J& d) { d["gameData"]["mMap"][1][1]["cellType"] = 3; }},
        {"not width × height", [&](J& d) { d[prop]["shapeData"].push_back(1); }},
        {"shape outside the grid", [&](J& d) { d[prop]["x"] = 8; }},
        {"footprint outside the grid", [&](J& d) { d[prop]["pos"]["endY"] = 18; }},
        {"id: out of range", [&](J& d) { d[prop]["id"] = 0; }},
        {"twice", [](J& d) {
             d["gameControllerData"]["relicsDatas"][0]["id"] = d["gameControllerData"]["propDatas"][0]["id"];
         }},
        {"no prop 999", [&](J& d) { d[prop]["typeId"] = 999; }},
        {"mGold: out of range", [](J& d) { d["gameData"]["mGold"] = -1; }},
        {"mGold: not a whole number", [](J& d) { d["gameData"]["mGold"] = "37"; }},
        {"minionNum: out of range", [&](J& d) { d[prop]["minionNum"] = int64_t{1} << 40; }},
        {"KingStatus: out of range", [](J& d) { d["gameData"]["KingStatus"] = 4; }},
        {"status: out of range", [](J& d) { d["gameControllerData"]["relicsDatas"][0]["status"] = -1; }},
        {"no minion type", [](J& d) { d["gameData"]["propUpgradeAtk"]["Dragon"] = 1; }},
        {"no stage 99", [](J& d) { d["gameData"]["stageLevel"] = 99; }},
        {"no layout 1", [](J& d) { d["gameData"]["roundIndex"] = 1; }},
        {"outside the asset root", [&](J& d) { d[prop]["propLevel"]["prefab"] = "Test/../../../etc/passwd"; }},
        {"outside the asset root", [&](J& d) { d[prop]["prop"]["icon"] = "/etc/passwd"; }},
        {"chooses.1046: out of range", [](J& d) { d["skillControllerData"]["chooses"]["1046"] = 2000000000; }},
        {"bad key x", [](J& d) { d["skillControllerData"]["chooses"]["x"] = 1; }},
        {"curWave: out of range", [](J& d) { d["zombieController"]["curWave"] = 0; }},
        {"waveTime: not a number", [](J& d) { d["zombieController"]["waveTime"] = nullptr; }},
        {"no player skill", [](J& d) { d["gameData"]["skills"][0]["skillId"] = 5; }},
        {"not an object", [](J& d) { d["gameData"] = J::array(); }},
    };
    for (const auto& [why, edit] : cases) {
        J damaged = good;
        edit(damaged);
        std::string error;
        EXPECT_FALSE(GameRecovery::Read(damaged.dump(), &error)) << why;
        EXPECT_NE(error.find(why), std::string::npos) << why << " / " << error;
    }
    for (const std::string& text :
         {std::string("{\"gameData\":"), std::string(""), std::string(400, '[') + std::string(400, ']')}) {
        std::string error;
        EXPECT_FALSE(GameRecovery::Read(text, &error)) << text.substr(0, 20);
    }
}

TEST_F(ResumeTest, TheStoredRecordFollowsTheSwitchAndThePlayersLevel) {
    TempDir dir;
    engine::Files::SetPersistentDataPath(dir.path());
    engine::PlayerPrefs::Discard();
    SetUpBattle();
    battletest::FakePlayer player;
    flow->root.userData = &player;
    GameLanuch::battleRecordABConfig.Open = true;
    player.level_ = Constants::BattleRecoveryUnlockLevel;
    GameRecovery::RecordGame();
    EXPECT_FALSE(GameRecovery::CheckRecord()) << "level 5 exactly writes nothing";
    player.level_ += 1;
    GameRecovery::RecordGame();
    EXPECT_TRUE(GameRecovery::CheckRecord());
    GameLanuch::battleRecordABConfig.Open = false;
    EXPECT_FALSE(GameRecovery::CheckRecord());
    GameRecovery::Delete();
    GameLanuch::battleRecordABConfig.Open = true;
    EXPECT_TRUE(GameRecovery::GetRecord()) << "a closed switch deletes nothing";

    // A damaged text: absent, logged, and gone from the store.
    engine::PlayerPrefs::SetString(GameRecovery::Key, "{\"gameData\": {\"mMap\": []}}");
    engine::LogCapture capture;
    EXPECT_FALSE(GameRecovery::CheckRecord());
    EXPECT_TRUE(capture.Contains("battle snapshot refused"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameRecovery::Key));
    flow->root.userData = nullptr;
    engine::PlayerPrefs::Discard();
}

}  // namespace
}  // namespace boardtest
