// The battle's units over the shipped configuration: one fixed step of a wave (500 units of both
// camps fighting, 200 moving shots stand-ins and the target searches of 40 props; goal ≤ 2 ms)
// beside the same step with 2,000 units; a nearest-target search over 300 units beside a bare
// loop over the same positions; and the battle snapshot written and read back (goal < 10 ms
// each) beside a bare JSON write of the same text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "battle/BattleRoot.h"
#include "battle/GameRecovery.h"
#include "battle/board/GameData.h"
#include "battle/board/RecordBoard.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "config/ConfigManager.h"
#include "core/GameView.h"
#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace {

std::string ShippedDocument() {
    const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
    std::ifstream f(entry ? entry->path : std::string(), std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

// A running battle of stage 1 without a board: the state, the cards, the unit controller and
// the scene layers, every point of the field in view.
struct UnitsWorld {
    std::unique_ptr<engine::Application> app;
    ConfigManager config;
    GameData game;
    SkillController skills;
    RecordBoard board{game};
    std::unique_ptr<ZombieController> units;
    BattleRoot root;
    engine::GameObject* scene = nullptr;

    UnitsWorld() {
        engine::Log::SetEnabled(false);
        app = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        config.LoadConfigText(ShippedDocument());
        GameView::worldToViewport = [](engine::Vector3 w) {
            return engine::Vector3((w.x + 6) / 12, (w.y + 12) / 26, w.z);
        };
        scene = engine::GameObject::Create("GameRoot");
        for (int i = 0; i < 5; ++i)
            root.layers.emplace_back(engine::GameObject::Create("Layer" + std::to_string(i), scene)->transform());
        root.rootTransform = scene->transform();
        root.area = BattleArea::Frame(6, 13, 1);  // the view's frame
        root.config = &config;
        root.gameData = &game;
        root.skillController = &skills;
        root.gameController = &board;
        BattleRoot::Install(&root);
        engine::Random::InitState(5);
        game.Init();
        skills.InitSkill();
        game.InitHp();
        units = std::make_unique<ZombieController>();
        root.zombieController = units.get();
        BattleRoot::Install(&root);
        units->Init();
        units->waveTime = 5;  // past the first second: the wave is on
    }
    ~UnitsWorld() {
        root.zombieController = nullptr;  // what the units still hold reads no controller
        units.reset();
        BattleRoot::Install(nullptr);
        GameView::worldToViewport = nullptr;
        app.reset();
    }

    // `n` units, enemies above and minions below the middle of the field, tough enough to
    // fight for the whole measurement; `k` scales the ground they stand on in both directions
    // about the front line.
    void Spawn(int n, float k = 1) {
        const QuickType::Monster* enemy = config.GetZombie("e01");
        const QuickType::Monster* minion = config.GetZombie("m_dunb");
        for (int i = 0; i < n; ++i) {
            const float x = k * (-4.5f + 9.0f * static_cast<float>((i * 37) % 100) / 100);
            const float y = (i % 2 ? 1.0f : 1.0f - 6.0f * k) + 6.0f * k * static_cast<float>((i * 53) % 100) / 100;
            units->Summon(i % 2 ? enemy : minion, false, x, y, 0, 1000000, 0, false);
        }
    }
    void Step() { app->StepSeconds(0.02); }
};

// What moves like a shot: a straight flight, turned back at the field's edge.
class Flier : public engine::Component {
public:
    engine::Vector3 velocity{0, 6, 0};

protected:
    void Update() override {
        engine::Vector3 p = transform()->position();
        p = p + velocity * 0.02f;
        if (p.y > 11 || p.y < -11) velocity.y = -velocity.y;
        transform()->SetPosition(p);
    }
};

// The second argument is the share of the ground the units stand on, in quarters (see
// BM_BattleStepRealShots): 500 on a quarter stand as close as 2,000 on the whole.
void BM_BattleFixedStep(benchmark::State& state) {
    UnitsWorld world;
    world.Spawn(static_cast<int>(state.range(0)), state.range(1) == 1 ? 0.5f : 1.0f);
    for (int i = 0; i < 200; ++i) {
        auto* shot = engine::GameObject::Create("Shot", world.root.Layer(0)->gameObject());
        shot->transform()->SetPosition(
            {-4.5f + 0.045f * static_cast<float>(i), -10.0f + 0.1f * static_cast<float>(i), 0});
        shot->AddComponent<Flier>();
    }
    // 40 props along the wall, each looking for its nearest enemy every step.
    std::vector<engine::Vector2> props;
    for (int i = 0; i < 40; ++i)
        props.push_back({-4.0f + 0.2f * static_cast<float>(i), -6.0f - static_cast<float>(i % 4)});
    for (int i = 0; i < 10; ++i) world.Step();
    for (auto _ : state) {
        world.Step();
        for (const engine::Vector2& at : props)
            benchmark::DoNotOptimize(
                world.units->GetNearZombie(0, static_cast<int32_t>(CampType::Player), at, 0, 8, 0, 8, nullptr));
    }
    state.counters["enemies_left"] = static_cast<double>(world.units->ZombieCount());
}
BENCHMARK(BM_BattleFixedStep)->Args({500, 4})->Args({2000, 4})->Args({500, 1})->Unit(benchmark::kMillisecond);

// The nearest enemy of 300 from a prop's place, beside the same positions scanned bare.
void BM_TargetSearch300(benchmark::State& state) {
    UnitsWorld world;
    world.Spawn(600);  // 300 of each camp
    world.Step();
    const engine::Vector2 at{0, -6};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            world.units->GetNearZombie(0, static_cast<int32_t>(CampType::Player), at, 0, 30, 0, 30, nullptr));
}
BENCHMARK(BM_TargetSearch300)->Unit(benchmark::kMicrosecond);

void BM_TargetSearch300Bare(benchmark::State& state) {
    UnitsWorld world;
    world.Spawn(600);
    world.Step();
    std::vector<engine::Vector2> positions;
    for (ZombieObject* z : world.units->GetMinionByCampType(CampType::Enemy)) {
        const engine::Vector3 p = z->transform()->position();
        positions.push_back({p.x, p.y});
    }
    const engine::Vector2 at{0, -6};
    for (auto _ : state) {
        float best = std::numeric_limits<float>::max();
        std::size_t found = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const float dx = positions[i].x - at.x, dy = positions[i].y - at.y;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < best) {
                best = d;
                found = i;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["units"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_TargetSearch300Bare)->Unit(benchmark::kMicrosecond);

// A battle between waves as the snapshot finds it: 40 props on the board, cards learned.
struct SnapshotWorld : UnitsWorld {
    SnapshotWorld() {
        for (int x = 0; x < Constants::CELL_NUM_X; ++x)
            for (int y = 0; y < Constants::CELL_NUM_Y; ++y) game.SetMapCell(x, y, BlockData{1, 0, 0, false});
        const int32_t kinds[] = {201, 204, 9, 3};
        for (int i = 0; i < 40; ++i) {
            auto prop = game.AddProp(kinds[i % 4], 1 + i % 2, false);
            RecordBoard::Place(game, *prop, i % Constants::CELL_NUM_X, 4 + i / Constants::CELL_NUM_X);
        }
        for (int32_t card : {1048, 1021, 1023, 1060}) skills.SelectChoose(card);
        game.stageLevel = 1;
    }
};

void BM_SnapshotWrite(benchmark::State& state) {
    SnapshotWorld world;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = GameRecovery::Write(world.root);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SnapshotWrite)->Unit(benchmark::kMillisecond);

void BM_SnapshotRead(benchmark::State& state) {
    SnapshotWorld world;
    const std::string text = GameRecovery::Write(world.root);
    std::string error;
    for (auto _ : state) {
        auto data = GameRecovery::Read(text, &error);
        if (!data) break;
        benchmark::DoNotOptimize(data.get());
    }
    if (!error.empty()) state.SkipWithError(("the snapshot did not read back: " + error).c_str());
}
BENCHMARK(BM_SnapshotRead)->Unit(benchmark::kMillisecond);

// Baseline: the same text parsed and written again, bare.
void BM_SnapshotBareJsonWrite(benchmark::State& state) {
    SnapshotWorld world;
    const nlohmann::json doc = nlohmann::json::parse(GameRecovery::Write(world.root));
    for (auto _ : state) {
        std::string text;
        engine::AppendJsonText(text, doc);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SnapshotBareJsonWrite)->Unit(benchmark::kMillisecond);

}  // namespace
