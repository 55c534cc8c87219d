// The root object's battle road on a real board: a new battle sets its controllers up in their
// order, ExitGame leaves no object of the battle and no pooled object out, and a broken layout
// or a missing map takes the player back home with a message instead of leaving the battle
// half-built.
#include <gtest/gtest.h>

#include "battle/BattleFlow.h"
#include "player/UserData.h"
#include "battle/board/BoardEffects.h"
#include "engine/Log.h"
#include "tests/battle/board/BoardScene.h"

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
    void Start(const std::string& layout = LayoutText(), const std::function<void()>& before = {}) {
        GameLanuch::rmConfig.Open = true;
        Prepare(R"("Relics": [{"id": 1, "type": 0, "childType": 1, "cleanTime": 5, "width": 1, "height": 1, "model": [1], "prefab": "Test/Relic", "scale": 1}],
                   "RelicsTemplate": [{"id": 1, "groupIds1": [1], "relicsIds1": [1], "num1": [1]}])",
                layout);
        Template("Test/Relic", {{"kind", "relic"}, {"sprite", "Test/relic.png"}});
        Cache(board_effects::kAddEffectKey);
        if (before) before();
        BattleHost host;
        host.root = sceneRoot;
        host.userData = &user;
        host.level = &level;
        host.BattleType = &type;
        host.isLoadingGame = &loading;
        host.isRecoveryGame = &recovery;
        host.isGaming = &gaming;
        host.paused = &paused;
        host.gameTime = &gameTime;
        host.timeScale = &timeScale;
        host.layers = &layers;
        host.arrow = &arrow;
        host.mainCells = &cellsObject;
        host.noDragCells = &noDragObject;
        cellsObject = mainCells->gameObject()->handle();
        noDragObject = noDrag->gameObject()->handle();
        flow = std::make_unique<BattleFlow>(std::move(host));
        flow->screens = &screens;
        flow->makeUnits = [this](EBattleType) {
            auto units = std::make_unique<RecordingUnits>();
            units->log = &log;
            return units;
        };
        loading = true;
        flow->StartGame();
        map = flow->map.Get();
    }
    static std::string GroupedLayout() {
        return LayoutText([](int x, int y, Cell& c) {
            if (x == 3 && y == 8) c.group = 1;
        });
    }
    bool Opening(const std::string& screen) { return ui->isLoading[screen] || ui->GetUI(screen); }

    std::unique_ptr<UserData> user;
    int32_t level = 1, type = 0;
    bool loading = false, recovery = false, gaming = false, paused = false;
    float gameTime = 0, timeScale = 1;
    engine::Handle<engine::GameObject> arrow, cellsObject, noDragObject;
    std::unique_ptr<BattleFlow> flow;
    std::vector<std::string> log;
};

TEST_F(BattleFlowTest, ANewBattleSetsItsControllersUpInOrder) {
    Start(GroupedLayout());
    ASSERT_TRUE(gaming);
    EXPECT_FALSE(loading);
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
    EXPECT_FALSE(gaming);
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
        if (Pool* p = pool.Get()) EXPECT_EQ(p->objectPool().CountAll(), p->objectPool().CountInactive()) << key;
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
    EXPECT_FALSE(gaming) << "no half-built battle is left running";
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
    EXPECT_FALSE(gaming);
    EXPECT_TRUE(Opening("UITip"));
}

}  // namespace
}  // namespace boardtest
