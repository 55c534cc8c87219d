// The beam skills' heavy steps, each beside a bare baseline in the same run: the staff beam's
// planning (the smoothing and resampling of GenLineBezier and the probes along the points) for
// a 30-unit path beside a 10-unit one and beside plain even steps along the same 30 units
// (goal: well under 1 ms); a laser refill (a 5-link line re-targeted from its first position)
// over 300 enemies beside 30.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/LaserSkill.h"
#include "battle/skills/MagicLaserBullet.h"
#include "battle/units/ZombieObject.h"
#include "config/ConfigManager.h"
#include "core/GameView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Physics2D.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace {

using engine::Vector3;

// A battle with a real unit controller on a small document: enemies e1, a player unit m1.
struct UnitField {
    ConfigManager config;
    GameData game;
    SkillController skills;
    BattleRoot root;
    std::unique_ptr<ZombieController> units;
    ZombieObject* owner = nullptr;

    explicit UnitField(int enemies) {
        engine::Log::SetEnabled(false);
        engine::MainThread::Bind();
        const std::string doc = std::string("{\"") +
                                ConfigManager::StagePropertySheetName(EBattleType::Normal, ConfigABItems{}) +
                                R"(": [{"stage": 1, "hpF": 1, "atkF": 1, "template": "Lm1"}],
            "Lm1": [{"id": 1, "time": 0, "wave": 1, "count": 0, "monster": "e1", "hpF": 1, "atkF": 1}],
            "monster": [{"id": "e1", "mId": "e1", "camp": 0, "minionType": 0, "hp": 100, "atk": 10, "skillId": 1071,
                         "speed": 1, "scale": 1},
                        {"id": "m1", "mId": "m1", "camp": 1, "minionType": 0, "hp": 100, "atk": 10, "skillId": 1071,
                         "speed": 1, "scale": 1}],
            "Skill": [{"id": 1071, "level": 1, "atk": 1, "atk2": 1, "atk3": 1, "atkRange": 30, "atkRange1": 30,
                       "atkRange2": 1, "cdAtk": 1, "cdAtk2": 1, "runRatio": 1, "round": 1, "num": 1, "passNum": 5,
                       "time": 3, "interval": 0.5, "passAttenuation": 0.8}],
            "FightLevelup": [{"level": 1, "exp": 1000}]})";
        config.LoadConfigText(doc);
        GameView::worldToViewport = [](Vector3 w) { return Vector3((w.x + 5) / 10, (w.y + 10) / 20, w.z); };
        root.area = BattleArea::Frame(5, 10, 0);  // the view's frame
        root.config = &config;
        root.gameData = &game;
        root.skillController = &skills;
        root.layers = {engine::Handle<engine::Transform>(engine::GameObject::Create("Layer")->transform())};
        BattleRoot::Install(&root);
        skills.InitSkill();
        units = std::make_unique<ZombieController>();
        root.zombieController = units.get();
        BattleRoot::Install(&root);
        units->Init();
        owner = units->Summon(config.GetZombie("m1"), false, 0, -9, 0, 0, 0, false);
        for (int i = 0; i < enemies; ++i) {
            // A grid over the upper field, each with a body the probes can meet.
            const float x = -4.5f + static_cast<float>(i % 10),
                        y = -8 + 17.0f * static_cast<float>(i / 10) / ((enemies + 9) / 10);
            ZombieObject* z = units->Summon(config.GetZombie("e1"), false, x, y, 0, 0, 0, false);
            z->gameObject()->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
        }
    }
    ~UnitField() {
        root.zombieController = nullptr;  // what the units still hold reads no controller
        units.reset();
        BattleRoot::Install(nullptr);
        GameView::worldToViewport = nullptr;
        engine::SceneManager::Reset();
    }
};

// A zig-zag path of the given length in five equal legs, bending at every point.
std::vector<Vector3> Path(float length) {
    const float leg = length / 5;
    std::vector<Vector3> path{{-0.3f * leg, -9, 0}};
    for (int i = 1; i <= 5; ++i) path.push_back({(i % 2 ? 0.3f : -0.3f) * leg, path.back().y + leg * 0.8f, 0});
    return path;
}

float Length(const std::vector<Vector3>& path) {
    float sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vector3 d = path[i] - path[i - 1];
        sum += std::sqrt(d.x * d.x + d.y * d.y);
    }
    return sum;
}

// The probe as the beam moves it: one overlap query per point but the last.
int Probe(engine::Collider2D& probe, const std::vector<Vector3>& points) {
    std::array<engine::Collider2D*, 3> found{};
    int met = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        probe.transform()->SetPosition(points[k]);
        met += engine::Physics2D::OverlapCollider(probe, engine::ContactFilter2D{}, found);
    }
    return met;
}

// The beam's probe: a trigger circle of radius 1 at scale 0.2.
engine::Collider2D* MakeProbe() {
    engine::GameObject* go = engine::GameObject::Create("probe");
    auto* probe = go->AddComponent<engine::CircleCollider2D>();
    probe->SetRadius(1);
    probe->SetIsTrigger(true);
    go->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    return probe;
}

void BM_StaffBeamPlan(benchmark::State& state) {
    UnitField field(40);
    engine::Collider2D* probe = MakeProbe();
    const std::vector<Vector3> path = Path(static_cast<float>(state.range(0)));
    std::size_t points = 0;
    for (auto _ : state) {
        const auto resampled = MagicLaserBullet::GenLineBezier(path);
        points = resampled.size();
        benchmark::DoNotOptimize(Probe(*probe, resampled));
    }
    state.counters["path_units"] = Length(path);
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_StaffBeamPlan)->Arg(10)->Arg(30)->ArgName("length")->Unit(benchmark::kMicrosecond);

// Baseline: even 0.3-unit steps straight along the same legs, probed the same way.
void BM_StaffBeamStraightSteps(benchmark::State& state) {
    UnitField field(40);
    engine::Collider2D* probe = MakeProbe();
    const std::vector<Vector3> path = Path(static_cast<float>(state.range(0)));
    for (auto _ : state) {
        std::vector<Vector3> points{path.front()};
        for (std::size_t i = 1; i < path.size(); ++i)
            MagicLaserBullet::AddStraightSegment(path[i - 1], path[i], points);
        benchmark::DoNotOptimize(Probe(*probe, points));
    }
}
BENCHMARK(BM_StaffBeamStraightSteps)->Arg(30)->ArgName("length")->Unit(benchmark::kMicrosecond);

void BM_LaserRefill(benchmark::State& state) {
    UnitField field(static_cast<int>(state.range(0)));
    LaserSkill laser;
    laser.Init(field.owner->id(), UnitType::Minion, MinionType::DunBing, 1071, CampType::Player, nullptr);
    field.owner->currectSkill = &laser;
    laser.OnTrigger();
    int held = 0;
    for (auto _ : state) {
        laser.FindTarget(0, 0);
        for (int32_t id : laser.lineTargetIds[0]) held += id > 0;
    }
    benchmark::DoNotOptimize(held);
    state.counters["links"] = static_cast<double>(held) / static_cast<double>(state.iterations());
    laser.EndFire();
    field.owner->currectSkill = nullptr;
}
BENCHMARK(BM_LaserRefill)->Arg(30)->Arg(300)->ArgName("enemies")->Unit(benchmark::kMicrosecond);

}  // namespace
