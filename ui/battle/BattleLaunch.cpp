#include "ui/battle/BattleLaunch.h"

#include <cstdio>
#include <set>
#include <fstream>
#include <sstream>

#include "battle/BattleRoot.h"
#include "battle/board/BoardDump.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/Map.h"
#include "battle/board/GameData.h"
#include "battle/board/PropObject.h"
#include "battle/board/StackCell.h"
#include "battle/units/ZombieController.h"
#include "battle/units/SkillController.h"
#include "player/UserData.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/FrameHooks.h"
#include "engine/GameObject.h"
#include "engine/GraphicsSystem.h"
#include "engine/LaunchOptions.h"
#include "engine/ScenarioScript.h"
#include "engine/Time.h"
#include "ui/GameRoot.h"
#include "ui/battle/BattleScreens.h"

int BattleLaunch::stage = 0;
std::string BattleLaunch::script;
bool BattleLaunch::autoPlay = false;

namespace {

bool Open(const char* screen) {
    auto* ui = UIManager::Instance();
    return ui && ui->GetUI(screen);
}

bool AtHome() {
    GameRoot* root = GameRoot::Instance();
    return root && root->userData && !root->isGaming && !root->isLoadingGame && Open("UIMain");
}

bool InEdit() {
    GameRoot* root = GameRoot::Instance();
    return root && root->isGaming && BattleRoot::Current().boardController && Open("UIEdit") && engine::Time::timeScale() == 0;
}

// Starts a stage from the home screens, as the stage button does.
void StartStage(int level) {
    GameRoot* root = GameRoot::Instance();
    if (!root) return;
    if (auto* ui = UIManager::Instance()) {
        ui->CloseUI("UIMain");
        ui->CloseUI("UIBottom");
        // A tutorial step of the hub (a new player's first one) belongs to the hub; its catcher
        // would take every tap of the battle.
        std::vector<std::string> steps;
        for (const std::string& name : ui->GetAllUI())
            if (name.rfind("Tutorial", 0) == 0) steps.push_back(name);
        for (const auto& [name, loading] : ui->isLoading)
            if (loading && name.rfind("Tutorial", 0) == 0) steps.push_back(name);
        for (const std::string& name : steps) ui->CloseUI(name);
    }
    root->LoadGame(level, 0);
}

std::optional<engine::Vector2> ToScreen(engine::Vector3 world, std::string& error) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        error = "no main camera";
        return std::nullopt;
    }
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return engine::Vector2{p.x, p.y};
}

bool Index(const std::string& text, int& out) {
    try {
        out = std::stoi(text);
        return out >= 0;
    } catch (...) {
        return false;
    }
}

void RegisterScriptWords() {
    using engine::ScenarioScript;
    ScenarioScript::RegisterCondition("home", AtHome);
    ScenarioScript::RegisterCondition("edit", InEdit);
    ScenarioScript::RegisterCondition("unlock", [] {
        auto* ui = UIManager::Instance();
        UIBase* edit = ui ? ui->GetUI("UIEdit") : nullptr;
        engine::GameObject* panel = edit ? edit->gameObject()->FindChild("Unlock") : nullptr;
        return panel && panel->activeSelf();
    });
    ScenarioScript::RegisterPoint("cell", 2, [](const ScenarioScript::Args& a, std::string& error) -> std::optional<engine::Vector2> {
        Map* map = BattleRoot::Current().map.Get();
        int x = 0, y = 0;
        if (!map || !Index(a[0], x) || !Index(a[1], y) || x >= Constants::CELL_NUM_X || y >= Constants::CELL_NUM_Y) {
            error = "no cell " + a[0] + " " + a[1];
            return std::nullopt;
        }
        return ToScreen(map->GetCellPositon(x, y), error);
    });
    ScenarioScript::RegisterPoint("shelf", 1, [](const ScenarioScript::Args& a, std::string& error) -> std::optional<engine::Vector2> {
        const auto items = EditPropController::Items();
        int n = 0;
        if (!Index(a[0], n) || n >= static_cast<int>(items.size())) {
            error = "no shelf thing " + a[0];
            return std::nullopt;
        }
        return ToScreen(items[static_cast<std::size_t>(n)]->transform()->position(), error);
    });
    ScenarioScript::RegisterPoint("stack", 0, [](const ScenarioScript::Args&, std::string& error) -> std::optional<engine::Vector2> {
        Map* map = BattleRoot::Current().map.Get();
        if (!map || !map->stackCell) {
            error = "no stack cell";
            return std::nullopt;
        }
        return ToScreen(map->stackCell->transform()->position(), error);
    });
    ScenarioScript::RegisterPoint("relic", 1, [](const ScenarioScript::Args& a, std::string& error) -> std::optional<engine::Vector2> {
        GameController* board = BattleRoot::Current().boardController;
        int n = 0;
        if (!board || !Index(a[0], n)) {
            error = "no relic " + a[0];
            return std::nullopt;
        }
        for (const auto& [id, h] : board->relics)
            if (RelicsObject* r = h.Get(); r && n-- == 0) {
                const engine::Bounds2D b = r->spRenderer ? r->spRenderer->bounds() : engine::Bounds2D{};
                return ToScreen({b.center.x, b.center.y, 0}, error);
            }
        error = "no relic " + a[0];
        return std::nullopt;
    });
    ScenarioScript::RegisterCommand("dump", [](const ScenarioScript::Args& a, std::string&) {
        std::string label;
        for (const auto& word : a) label += (label.empty() ? "" : " ") + word;
        BoardDump::Listen();
        std::fputs(BoardDump::Text(label.empty() ? "dump" : label).c_str(), stdout);
        std::fflush(stdout);
        return true;
    });
    ScenarioScript::RegisterCommand("level", [](const ScenarioScript::Args& a, std::string& error) {
        int level = 0;
        GameRoot* root = GameRoot::Instance();
        if (a.size() != 1 || !Index(a[0], level) || level < 1 || !root || !root->userData) {
            error = "level needs a stage number and the player's data";
            return false;
        }
        root->userData->level(level);
        return true;
    });
    ScenarioScript::RegisterCommand("card", [](const ScenarioScript::Args& a, std::string& error) {
        int id = 0;
        SkillController* skills = BattleRoot::Current().skillController;
        if (a.size() != 1 || !Index(a[0], id) || !skills) {
            error = "card needs a card id and a running battle";
            return false;
        }
        skills->SelectChoose(id);
        return true;
    });
    ScenarioScript::RegisterCommand("stage", [](const ScenarioScript::Args& a, std::string& error) {
        int level = 0;
        if (a.size() != 1 || !Index(a[0], level) || level < 1) {
            error = "stage needs a stage number";
            return false;
        }
        StartStage(level);
        return true;
    });
}

void Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The prop fits there on free facility cells (placing onto another prop would push that one back
// to the shelf).
bool FreeFor(const PropData& data, engine::Vector2 at, std::set<std::pair<int32_t, int32_t>>& taken) {
    GameController* board = BattleRoot::Current().boardController;
    const GameData* game = BattleRoot::Current().gameData;
    if (!board || !game || !data.prop) return false;
    const auto put = board->GetPutPos(at, data.prop->Width, data.prop->Height);
    if (!put) return false;
    const auto cells = GameController::ShapeCells(*put, data.prop->Model, data.prop->Height);
    for (auto [x, y] : cells)
        if (!game->IsEmptyCell(x, y) || taken.count({x, y})) return false;
    taken.insert(cells.begin(), cells.end());
    return true;
}

// Puts every prop of the shelf on the first free facility cells (bottom rows first); true when
// at least one prop stands on the board afterwards.
void PlaceShelf() {
    GameController* board = BattleRoot::Current().boardController;
    Map* map = BattleRoot::Current().map.Get();
    if (!board || !map) return;
    std::set<std::pair<int32_t, int32_t>> taken;
    for (BaseObject* item : EditPropController::Items()) {
        auto* prop = dynamic_cast<PropObject*>(item);
        if (!prop || !prop->propData || !prop->propData->IsFree()) continue;
        // As a drag would: the shelf lets go of the thing first.
        if (auto* bus = EventManager::Instance()) bus->EmitPickUp(prop, prop->propData.get());
        bool placed = false;
        for (int y = Constants::CELL_NUM_Y - 1; y >= 0 && !placed; --y)
            for (int x = 0; x < Constants::CELL_NUM_X && !placed; ++x) {
                const engine::Vector3 at = map->GetCellPositon(x, y);
                // The stack cell parks a prop, and a parked prop is sold at the start.
                if (map->stackCell && map->stackCell->CheckIn(at.x, at.y)) continue;
                if (!FreeFor(*prop->propData, {at.x, at.y}, taken)) continue;
                placed = board->PutProp(*prop->propData, {at.x, at.y}, false);
            }
        if (!placed) prop->PutBack();
        if (auto* bus = EventManager::Instance()) bus->EmitDragEnd();
    }
}

// One frame of the automatic player.
void AutoStep() {
    static bool ended = false;
    if (ended) return;
    GameRoot* root = GameRoot::Instance();
    if (Open("UIGameResult")) {
        ended = true;
        ZombieController* units = ZombieController::Current();
        Print(std::string("result: ") + (units && units->isWin ? "win" : "fail"));
        engine::Application::Quit(0);
        return;
    }
    if (!root || !root->isGaming || !InEdit()) return;
    PlaceShelf();
    auto* ui = UIManager::Instance();
    auto* edit = ui ? dynamic_cast<UIEdit*>(ui->GetUI("UIEdit")) : nullptr;
    if (!edit) return;
    if (ZombieController* units = ZombieController::Current())
        Print("wave " + std::to_string(units->curWave()) + " starts");
    edit->OnStart();
}

}  // namespace

void BattleLaunch::AddOptions(engine::OptionParser& p) {
    p.AddValue("--stage", "N", "start stage N once the home screens are open", [](std::string_view v) {
        int n = 0;
        if (!Index(std::string(v), n) || n < 1) return std::string("expected a stage number");
        stage = n;
        return std::string();
    }).Default("the home screens");
    p.AddText("--script", "FILE", "run the scenario script FILE, then exit (format in the README)", &script)
        .Default("none");
    p.AddFlag("--auto", "with --stage: play the stage by itself, print each wave's end and the result, then exit",
              &autoPlay);
}

bool BattleLaunch::Start(std::string& error) {
    RegisterScriptWords();
    // The board's events are recorded from the start of the main scene.
    engine::FrameHooks::Add(engine::FramePhase::BeginFrame, [] { BoardDump::Listen(); });
    if (stage > 0) {
        const int level = stage;
        auto started = std::make_shared<bool>(false);
        engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [level, started] {
            if (*started || !AtHome()) return;
            *started = true;
            StartStage(level);
        });
    }
    if (autoPlay) {
        // Frames that no screenshot keeps need no drawing.
        if (auto* graphics = engine::GraphicsSystem::Current()) graphics->SkipUnseenFrames(true);
        ZombieController::defaultReport = Print;
        engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [] { AutoStep(); });
    }
    if (script.empty()) return true;
    // A script prints what it checks; frames that no screenshot keeps need no drawing.
    if (auto* graphics = engine::GraphicsSystem::Current()) graphics->SkipUnseenFrames(true);
    std::ifstream file(script);
    if (!file) {
        error = "--script: cannot read " + script;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!engine::ScenarioScript::Load(text.str(), error)) {
        error = "--script " + script + ": " + error;
        return false;
    }
    engine::ScenarioScript::Start([](const std::string& failure) {
        if (!failure.empty()) std::fprintf(stderr, "--script: %s\n", failure.c_str());
        engine::Application::Quit(failure.empty() ? 0 : 1);
    });
    return true;
}
