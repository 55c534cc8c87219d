// A battle board in a frame loop for the board tests: the main scene's managers, a camera, the
// root object's scene layers with the main area and the no-drag markers, a map built from a
// small layout with the board's own templates, and a battle root with a fresh battle state, a
// skill controller, the board controller and fakes of the player, the units, the screens and
// the root's battle road. Props of the test document are 1 × 1 (ids 1, 201), 1 × 2 (101, 102),
// 2 × 1 (202), 2 × 2 (203) and an L of three (204); levels 1 to 3; their templates are made here.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/board/BoardTemplates.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/MainCells.h"
#include "battle/board/Map.h"
#include "battle/board/NoDragCells.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "tests/battle/BattleFixture.h"

namespace boardtest {

// One layout cell: type, relic group, fixed.
struct Cell {
    // 0 is no cell, 1 a Facility cell and 2 a locked one; LayoutText writes the number as it
    // stands.
    int typ = 0;
    int group = 0;
    bool noDrag = false;
};

// A layout text: Facility cells in rows 12..17 of columns 1..6 (row 17's corners fixed), Locked
// cells elsewhere from row 6 down, nothing above; `edit` may change cells before it is written.
inline std::string LayoutText(const std::function<void(int x, int y, Cell&)>& edit = {}) {
    std::string text = "{\"data\": [";
    // Cells are written column by column, so cell (x, y) is entry x * 18 + y of the 144: (3, 13)
    // is entry 67. Swapping the two loops would turn the board on its side without any parse
    // error.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 18; ++y) {
            Cell c;
            if (y >= 12) c.typ = (x >= 1 && x <= 6) ? 1 : 2;
            else if (y >= 6) c.typ = 2;
            // This comes after the row rules and so overrides the locked type that columns 0 and 7
            // have just been given; both corners become Facility cells outside the main area's
            // columns.
            if (y == 17 && (x == 0 || x == 7)) c = {1, 0, true};
            // `edit` runs last, so it can change even the fixed corners. The test for an empty
            // function is needed because calling an empty std::function throws.
            if (edit) edit(x, y, c);
            // x + y is 0 for the first cell alone, which is therefore the one entry without a
            // leading comma.
            text += (x + y ? "," : "") + std::string("{\"typ\":") + std::to_string(c.typ) + ",\"group\":" +
                    std::to_string(c.group) + ",\"noDrag\":" + (c.noDrag ? "true" : "false") + "}";
        }
    return text + "]}";
}

// Records how the battle ended instead of ending it, so a test can check both that an end came and
// which kind it was.
struct FakeFlow : IBattleFlow {
    std::vector<std::string> calls;
    void GameWin() override { calls.push_back("win"); }
    void GameFail(bool manual) override { calls.push_back(manual ? "fail manual" : "fail"); }
};

// The props of the test document: id → (type, width, height, model, func).
inline std::string PropRows() {
    // A model lists its shape column by column, entry col * height + row. For 204, `[1, 1, 0, 1]`,
    // entry 2 is column 1, row 0, so the hole is at the top right. Prop 6 is the one row whose
    // scale is not 1, which lets a test see whether a prop gets its own size back.
    return R"("Prop": [{"id": 1, "type": 0, "level": 1, "weight": 1, "width": 1, "height": 1, "model": [1], "max": 9, "func": "WaveGold", "scale": 1},
          {"id": 101, "type": 1, "level": 1, "weight": 1, "width": 1, "height": 2, "model": [1, 1], "max": 9, "func": "GenerateMinion", "scale": 1},
          {"id": 102, "type": 1, "level": 1, "weight": 1, "width": 1, "height": 2, "model": [1, 1], "max": 9, "func": "GenerateMinion", "scale": 1},
          {"id": 201, "type": 2, "level": 1, "weight": 1, "width": 1, "height": 1, "model": [1], "max": 9, "func": "Attack", "scale": 1},
          {"id": 202, "type": 2, "level": 1, "weight": 1, "width": 2, "height": 1, "model": [1, 1], "max": 9, "func": "Attack", "scale": 1},
          {"id": 203, "type": 2, "level": 1, "weight": 1, "width": 2, "height": 2, "model": [1, 1, 1, 1], "max": 9, "func": "Attack", "scale": 1},
          {"id": 204, "type": 2, "level": 1, "weight": 1, "width": 2, "height": 2, "model": [1, 1, 0, 1], "max": 9, "func": "Attack", "scale": 1},
          {"id": 6, "type": 0, "level": 1, "weight": 1, "width": 1, "height": 1, "model": [1], "max": 9, "func": "Shield", "scale": 1.5}])";
}

// Gives each prop three rows. The prefab text, such as `Test/Prop/201_2`, has to equal the key
// that Prepare registers, or the board finds no template for that level.
inline std::string PropLevelRows() {
    std::string rows = "\"PropLevel\": [";
    bool first = true;
    for (int id : {1, 101, 102, 201, 202, 203, 204, 6})
        for (int lv = 1; lv <= 3; ++lv) {
            rows += (first ? "" : ",") + std::string("{\"id\": ") + std::to_string(id) + ", \"level\": " + std::to_string(lv) +
                    ", \"cd\": 2, \"effect\": 2.9, \"sell\": " + std::to_string(3 * lv) + ", \"prefab\": \"Test/Prop/" +
                    std::to_string(id) + "_" + std::to_string(lv) + "\"}";
            first = false;
        }
    return rows + "]";
}

// SetUp makes the engine side alone; a test or a derived SetUp then calls Build once for the
// battle. The fixture owns the battle objects, while the scene objects belong to the engine's
// object tree.
class BoardScene : public ::testing::Test {
protected:
    // The same text stands as `map` in the stage row that Prepare writes; the two must change
    // together.
    static constexpr const char* kMapKey = "Test/Map";

    void SetUp() override {
        app = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        // The asset cache, the launch statics and the event system outlive a fixture, so they are
        // reset before the first object is made; a test must not see what an earlier one left.
        engine::Assets::ClearCache();
        engine::MainThread::Bind();
        GameLanuch::ResetStatics();
        engine::EventSystem::current().Reset();
        sceneRoot = engine::GameObject::Create("GameRoot");
        bus = sceneRoot->AddComponent<EventManager>();
        resources = sceneRoot->AddComponent<ResourceManager>();
        pools = sceneRoot->AddComponent<PoolManager>();
        ui = sceneRoot->AddComponent<UIManager>();
        ui->CreateDefaultLayers(3);
        // Screen converts through Camera::main(), so the scene needs this tagged camera before a
        // pointer event can be aimed at a world point.
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 12.8f;
        cameraObject->transform()->SetPosition({0, 0, -10});
        // Prepare loads keys such as BoardTemplates::kMainCellsKey that it does not register
        // itself, so this has to come first.
        BoardTemplates::Register();
    }

    // Takes the battle down in the reverse of its building: the shelf first, then the board's exit
    // while the root is still installed, then the root, the controllers, the game data and at last
    // the engine with its objects.
    void TearDown() override {
        EditPropController::Clear();
        EditPropController::items.clear();
        // The board is null when a test never reached Build.
        if (board) board->ExitGame();
        // The installed root is a member of this fixture and points at the objects freed below, so
        // it is withdrawn before they go.
        BattleRoot::Install(nullptr);
        board.reset();
        skills.reset();
        game.reset();
        app.reset();
        engine::Assets::ClearCache();
        engine::Random::ClearScript();
        GameLanuch::ResetStatics();
        engine::EventSystem::current().Reset();
    }

    // A template of the board family made from a row, cached as the battle's loading would.
    void Template(const std::string& key, const nlohmann::json& row) {
        // The row is captured by value because the builder runs when the template is loaded, which
        // may be after the caller's row is gone.
        engine::AssetCatalogue::Main().RegisterTemplate(key, [row](engine::GameObject* parent) {
            engine::GameObject* g = engine::GameObject::Create(row.value("name", std::string("T")), parent);
            BoardTemplates::Build(g, row);
            return g;
        });
        Cache(key);
    }
    void Cache(const std::string& key) {
        auto t = engine::Assets::LoadTemplateNow(key);
        ASSERT_TRUE(t) << key;
        // The board takes its templates from this table and not from the catalogue, so a template
        // that is registered but not stored here counts as missing.
        resources->objects[key] = t;
    }

    // Loads the document, makes the templates, caches the layout and makes the scene layers with
    // the main area and the no-drag markers.
    void Prepare(const std::string& extra = "", const std::string& layout = LayoutText()) {
        config = std::make_unique<ConfigManager>();
        // `extra` holds whole sheets in the form `"Name": [...]` without a leading comma, because
        // one is put in front of it when it is not empty. Choose row 1046 is the card that brings
        // the stack cell, and CellUnlock rows 1 and 2 are the one-cell and two-cell pieces that
        // the tests lay.
        const std::string doc = "{\"" + battletest::StageSheet() +
                                R"(": [{"stage": 1, "map": "Test/Map", "blockDataTemplate": [1], "relicsTemplates": [1],
                                         "freeCellTemplates": [9], "adCellTemplates": [9], "propIds": [101]}],
            "CellTemplate": [{"id": 9, "cellCounts": [1, 2]}],
            "CellUnlock": [{"id": 1, "width": 1, "height": 1, "count": 1, "model": [1]},
                           {"id": 2, "width": 2, "height": 1, "count": 2, "model": [1, 1]}],
            "FightLevelup": [{"level": 1, "exp": 10}],
            "Skill": [{"id": 990001, "level": 1, "cdAtk": 1, "cdAtk2": 1}],
            "Choose": [{"id": 1046, "func": "AddPropStack", "funcValue": "1", "weight": 1, "studyNum": 9}],
            )" + PropRows() + "," + PropLevelRows() + (extra.empty() ? "" : "," + extra) + "}";
        ASSERT_TRUE(config->LoadConfigText(doc)) << (config->LastError() ? config->LastError()->ToString() : "");
        // The ids repeat those of PropRows and PropLevelRows. The row that GetProp returns is used
        // unchecked, so an id added here needs its Prop row as well.
        for (int id : {1, 101, 102, 201, 202, 203, 204, 6})
            for (int lv = 1; lv <= 3; ++lv) {
                const QuickType::Prop* p = config->GetProp(id);
                // The three levels of a prop share size, scale and sprite and differ in their key
                // alone, so a merge changes the level but not the footprint.
                Template("Test/Prop/" + std::to_string(id) + "_" + std::to_string(lv),
                         {{"kind", "prop"}, {"width", p->Width}, {"height", p->Height}, {"scale", p->Scale},
                          {"sprite", "Test/prop.png"}, {"name", "prop"}});
            }
        // `block` is only a key; the block template itself is cached by the loop below, in time
        // for Build, which instantiates the map later.
        Template(kMapKey, {{"kind", "map"}, {"block", "Assets/Prefab/Game/Maps/Block.prefab"}, {"blockRoot", {-3.745, 8.705}},
                           {"deskY", 2.82}, {"wallY", 3.07}, {"stackCell", {5.35, -9.485}}});
        for (const char* key : {"Assets/Prefab/Game/Maps/Block.prefab", CellUnlockObject::kTemplateKey, Map::kStackCellKey,
                                NoDragCells::kPlusKey, GameController::kMergeEffectKey, GameController::kGiftboxKey})
            Cache(key);
        // The 1 matches `blockDataTemplate` of the stage row. With the text already in the cache,
        // the map is built from this layout without a file.
        resources->cacheTaData[Map::LayoutKey(1)] = std::make_shared<engine::TextAsset>(engine::TextAsset{"", layout});

        // The handles are appended, so one Prepare for each fixture gives the indices 0 to 4 on
        // which the two lines with `layers[4]` rely.
        for (int i = 0; i < 5; ++i) layers.emplace_back(engine::GameObject::Create("Layer" + std::to_string(i), sceneRoot)->transform());
        auto cellsTemplate = engine::Assets::LoadTemplateNow(BoardTemplates::kMainCellsKey);
        auto noDragTemplate = engine::Assets::LoadTemplateNow(BoardTemplates::kNoDragCellsKey);
        mainCells = cellsTemplate->Instantiate(layers[4]->gameObject())->GetComponent<MainCells>();
        noDrag = noDragTemplate->Instantiate(layers[4]->gameObject())->GetComponent<NoDragCells>();
    }

    // Prepares, then builds the battle on the layout (the map's build runs at once).
    void Build(const std::string& extra = "", const std::string& layout = LayoutText()) {
        Prepare(extra, layout);
        game = std::make_unique<GameData>();
        skills = std::make_unique<SkillController>();
        board = MakeBoard();
        // The root borrows plain pointers; the fixture keeps the owners alive until TearDown has
        // uninstalled it.
        root.config = config.get();
        root.gameData = game.get();
        root.skillController = skills.get();
        root.gameController = board.get();
        // One object fills both roles, so a call through either pointer meets the same board
        // state.
        root.boardController = board.get();
        root.zombieController = &units;
        root.userData = &player;
        root.screens = &screens;
        root.flow = &flow;
        root.layers = layers;
        root.rootTransform = sceneRoot->transform();
        root.mainCells = mainCells;
        root.noDragCells = noDrag;
        // The Init calls take no arguments and find their neighbours through the installed root,
        // so it must be filled and installed before them. Game data goes first, since the skills
        // and the board work on it.
        BattleRoot::Install(&root);
        game->Init();
        skills->InitSkill();
        board->Init();

        mapObject = resources->objects[kMapKey]->Instantiate(sceneRoot);
        map = mapObject->GetComponent<Map>();
        root.map = map;
        // Installed again now that the map is known, so that the root is complete before InitMap
        // runs.
        BattleRoot::Install(&root);
        bool built = false;
        // Set before InitMap, which calls it before returning; the check right after would fail if
        // the build were spread over later frames.
        map->onBuilt = [&built] { built = true; };
        map->InitMap(0);
        ASSERT_TRUE(built);
        // The shelf starts last, once the map stands.
        EditPropController::Init();
    }
    // A derived fixture overrides this to test another controller. Build runs from SetUp or the
    // test body, not from a constructor, so the override is the one called.
    virtual std::unique_ptr<GameController> MakeBoard() { return std::make_unique<GameController>(); }

    // ---- things on the board ----------------------------------------------------------------
    // A new prop on the shelf (shown).
    PropObject* Shelf(int typeId, int level = 1, bool ad = false) {
        // The record is made first and the board then builds the object for it. ShowThings gives
        // the object its slot on the shelf, so its position is good for aiming a press.
        auto data = game->AddProp(typeId, level, ad);
        PropObject* p = board->AddProp(data);
        EditPropController::ShowThings(false);
        return p;
    }
    // A new prop put on the board with its footprint's first cell at (x, y).
    PropObject* Place(int typeId, int x, int y, int level = 1) {
        // Goes straight to MoveProp, past the ground test, merging and displacement of PutProp.
        // The caller must therefore choose cells that are free and suitable.
        auto data = game->AddProp(typeId, level, false);
        PropObject* p = board->AddProp(data);
        PutPos at;
        at.startX = x;
        at.startY = y;
        // The end cell is inclusive: a 2 × 2 prop placed at (3, 12) ends at (4, 13).
        at.endX = x + data->width - 1;
        at.endY = y + data->height - 1;
        at.centerX = map->GetCellPositon(x, y).x;
        board->MoveProp(*data, at);
        // The prop never passes through ShowThings, so it is made active by hand.
        p->gameObject()->SetActive(true);
        return p;
    }
    // The world point of a cell's centre, nudged by (dx, dy) cell widths.
    engine::Vector2 CellPoint(int x, int y, float dx = 0, float dy = 0) const {
        const engine::Vector3 c = map->GetCellPositon(x, y);
        // World y grows upwards while rows count downwards, so a positive dy leans towards the row
        // with the smaller number: (3, 13, 0, 0.2) lies a fifth of a cell height above the centre,
        // on the side of row 12.
        return {c.x + dx * Constants::CELL_WIDTH, c.y + dy * Constants::CELL_HEIGHT};
    }
    engine::Vector2 Screen(engine::Vector2 world) const {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    // 0 means no prop. The number is the id of one prop record, not its type id such as 201.
    int32_t PropAt(int x, int y) const { return game->mMap[x][y].propId; }
    // Steps the engine by hand, so `Frames(2)` advances exactly two sixtieths of a second however
    // slowly the test runs.
    void Frames(int n = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) app->StepSeconds(seconds);
    }

    std::unique_ptr<engine::Application> app;
    // The plain pointers from here to `ui`, and the scene pointers further down, refer to objects
    // of the engine and dangle once `app` is reset.
    engine::GameObject* sceneRoot = nullptr;
    EventManager* bus = nullptr;
    ResourceManager* resources = nullptr;
    PoolManager* pools = nullptr;
    UIManager* ui = nullptr;
    std::unique_ptr<ConfigManager> config;
    std::vector<engine::Handle<engine::Transform>> layers;
    MainCells* mainCells = nullptr;
    NoDragCells* noDrag = nullptr;
    engine::GameObject* mapObject = nullptr;
    Map* map = nullptr;
    std::unique_ptr<GameData> game;
    std::unique_ptr<SkillController> skills;
    std::unique_ptr<GameController> board;
    battletest::FakePlayer player;
    battletest::FakeUnits units;
    battletest::FakeScreens screens;
    FakeFlow flow;
    // Installed by address, so a test can change a field after Build, such as `root.screens =
    // nullptr`, and the running battle sees it.
    BattleRoot root;
};

}  // namespace boardtest
