// The unit controller's registry, wave timeline and spawners.
#include "battle/rules/ZombieController.h"

#include <algorithm>

#include "battle/BattleMath.h"
#include "battle/board/BaseObjectData.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/PropObject.h"
#include "battle/rules/BuffData.h"
#include "battle/units/CrowdSimulation.h"
#include "battle/units/UnitGrid.h"
#include "battle/units/UnitPools.h"
#include "battle/units/ZombieObject.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

// The report callback is copied from defaultReport here, so a default set later does not reach a
// controller that already exists.
ZombieController::ZombieController()
    : crowd(std::make_unique<CrowdSimulation>()), report(defaultReport), grid_(std::make_unique<UnitGrid>(zombies)) {}
ZombieController::~ZombieController() {
    // A controller going takes itself out of the installed root, so that nothing handed the
    // battle's context reads freed memory through it.
    if (BattleRoot* root = BattleRoot::Installed(); root && root->zombieController == this)
        root->zombieController = nullptr;
}

const QuickType::StageProperty* ZombieController::Stage() const {
    const BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    return config ? config->GetStageProperty(root.level, root.BattleType) : nullptr;
}

// Takes the wave of the last row as the highest, so it relies on the table being ordered by wave.
// A missing or empty table counts as one wave.
int32_t ZombieController::MaxWaveNumber() const {
    return zombiesCfg && !zombiesCfg->empty() ? zombiesCfg->back().Wave : 1;
}

void ZombieController::Report(const std::string& line) const {
    if (report) report(line);
}

// ---- the timeline -----------------------------------------------------------------------------------

void ZombieController::Init() {
    // Taken before StartCrowd, which hands this context to the crowd stepper through UnitContext.
    battle = BattleContext::Installed();
    isWin = false;
    const ConfigManager* config = BattleRoot::Current().Config();
    const QuickType::StageProperty* stage = Stage();
    zombiesCfg = stage && config ? config->GetZombiesTemplate(stage->Template.str()) : nullptr;
    if (!zombiesCfg) engine::Log::Error("ZombieController: the stage has no wave table");
    if (zombiesCfg)
        for (const QuickType::Lm1& row : *zombiesCfg) {
            // Keeps pointers into the config's table, not copies, so the table must stay alive and
            // unmoved while the timeline uses them.
            waveZombie[row.Wave].push_back(&row);
            // Keeps the latest row time of each wave: rows at 2, 9 and 5 leave 9, whatever their
            // order.
            auto it = waveMaxTime.find(row.Wave);
            if (it == waveMaxTime.end())
                waveMaxTime.insert_or_assign(row.Wave, row.Time);
            else
                it->second = std::max(it->second, row.Time);
        }
    summoned.clear();
    StartCrowd();
}

void ZombieController::StartCrowd() {
    // A live stepper is kept, so a repeated call cannot make the crowd step twice per fixed step.
    if (crowdStepper) return;
    if (engine::Transform* root = BattleRoot::Current().rootTransform.Get()) {
        engine::GameObject* go = engine::GameObject::Create("Crowd", root->gameObject());
        go->AddComponent<CrowdStepper>()->battle = UnitContext();
        crowdStepper = go->handle();
    }
}

void ZombieController::Update() {
    auto max = waveMaxTime.find(wave_);
    const float last = max == waveMaxTime.end() ? 0.0f : max->second;
    // The clock stops one second after the wave's last row: with that row at 9, it halts once it
    // reaches 10. The frame that crosses 10 still runs the loop below, so late rows are not lost.
    // A wave without rows uses 0 and halts at 1.
    if (waveTime >= last + 1) return;
    // A paused battle (the edit phase) stands still: rows due at 0 wait for the first running frame.
    const float step = engine::Time::deltaTime();
    if (step <= 0) return;
    waveTime += step;
    auto rows = waveZombie.find(wave_);
    if (rows == waveZombie.end()) return;
    // Scans the whole wave each frame, so rows need not be sorted by time, and one long frame can
    // release several of them.
    for (const QuickType::Lm1* row : rows->second) {
        if (row->Time > waveTime) continue;
        // Rows are told apart by address, so two rows with equal contents both spawn, and each
        // spawns once.
        if (std::find(summoned.begin(), summoned.end(), row) != summoned.end()) continue;
        SummonZombies(row);
        // Marked even when SummonZombies made nothing, so a row with an unknown unit kind logs its
        // error once instead of every frame.
        summoned.push_back(row);
    }
}

void ZombieController::FixedStep(float dt) {
    if (crowd) crowd->Step(dt);
}

float ZombieController::GetBossAttackWallRatio() const {
    return battle::BossAttackWallRatio(false, BattleRoot::Current().Player().level());
}

// ---- spawning -------------------------------------------------------------------------------------

ZombieObject* ZombieController::MakeUnit(const QuickType::Monster* monster) {
    const BattleRoot& root = BattleRoot::Current();
    // A negative ShowOrder is raised to 0 before the cast, which would otherwise turn it into a
    // huge layer index.
    engine::Transform* layer = root.Layer(static_cast<std::size_t>(std::max(0, monster->ShowOrder)));
    engine::GameObject* go = unit_pools::Take(unit_pools::Kind::Unit, monster->MId.str(), layer);
    // An object coming back from the pool may already carry the component; adding it
    // unconditionally would give it a second one.
    ZombieObject* unit = go->GetComponent<ZombieObject>();
    if (!unit) unit = go->AddComponent<ZombieObject>();
    unit->battle = UnitContext();
    return unit;
}

// The key is the unit's own id, so Init must have run first; the spawners pass it a new id from
// GetIncreaseId.
void ZombieController::Register(ZombieObject* unit) {
    zombies.insert_or_assign(unit->id(), engine::Handle<ZombieObject>(unit));
}

void ZombieController::SummonZombies(const QuickType::Lm1* row) {
    if (!row || row->Count < 1) return;
    const ConfigManager* config = BattleRoot::Current().Config();
    const QuickType::Monster* monster = config ? config->GetZombie(row->Monster.str()) : nullptr;
    if (!monster) {
        engine::Log::Error("wave row " + std::to_string(row->Id) + ": no unit kind " + row->Monster.str());
        return;
    }
    IRandomSource& random = Random();
    for (int32_t i = 0; i < row->Count; ++i) {
        // Min and max accept bounds written in either order. x is drawn before the height, two
        // draws per unit; changing that order or number changes the battle a seed produces.
        const float x = random.Range(std::min(row->XLeft, row->XRight), std::max(row->XLeft, row->XRight));
        const float r = random.Range(std::min(row->YUp, row->YDown), std::max(row->YUp, row->YDown));
        // The row's heights count downwards from the base line: with a base of 10.24 and bounds of
        // 1 and 3, units appear between 7.24 and 9.24.
        const float y = GetSummonBaseY() - r;
        ZombieObject* unit = MakeUnit(monster);
        unit->Init(GetIncreaseId(), monster, row, 0, 0, false, false, x, y, false);
        Register(unit);
        // Called after Register, so the unit can already be found by id when it becomes ready.
        unit->OnReady();
        if (unit->campType() == CampType::Enemy) ++waveSpawned;
    }
}

bool ZombieController::SummonFromProp(PropObject& prop, bool isElite) {
    // A clock below zero blocks minions until Update has carried it up to 0.
    if (waveTime < 0) return false;
    const PropData* data = prop.propData.get();
    if (!data || !data->propLevel) return false;
    // Elite kinds have their own config entry, named with a leading "s": a Minion of "12" is
    // looked up as "s12".
    const std::string id = (isElite ? "s" : "") + data->propLevel->Minion.str();
    const ConfigManager* config = BattleRoot::Current().Config();
    const QuickType::Monster* monster = config ? config->GetZombie(id) : nullptr;
    if (!monster) {
        engine::Log::Error("prop " + std::to_string(data->typeId) + ": no minion kind " + id);
        return false;
    }
    IRandomSource& random = Random();
    const float y = random.Range(-4.0f, -3.4f);
    const float offset = random.Range(-Constants::GenerateMinionPosOffset, Constants::GenerateMinionPosOffset);
    // Clamped after the random offset, so a prop near the edge cannot push its minion past the
    // horizontal limits.
    const float x = std::clamp(prop.transform()->localPosition().x + offset, Constants::GenerateMinionPosClampX[0],
                               Constants::GenerateMinionPosClampX[1]);
    if (!Summon(monster, isElite, x, y, data->id, 0, 0, false)) return false;
    // Builds the name of the chance for a second minion: type 7 at level 2 gives
    // "7Summon2SoliderRatio2". The second one appears at the same point, and its outcome does not
    // alter the returned true.
    const std::string chance = "{0}Summon2SoliderRatio{1}";
    std::string name = chance;
    name.replace(name.find("{0}"), 3, std::to_string(data->typeId));
    name.replace(name.find("{1}"), 3, std::to_string(data->level));
    if (Structure::OneFloatOverlay::RandomAll(name)) Summon(monster, isElite, x, y, data->id, 0, 0, false);
    return true;
}

ZombieObject* ZombieController::Summon(const QuickType::Monster* monster, bool isElite, float x, float y,
                                       int32_t propId, int32_t hp, int32_t rage, bool resurrection) {
    if (!monster) return nullptr;
    ZombieObject* unit = MakeUnit(monster);
    unit->Init(GetIncreaseId(), monster, nullptr, hp, rage, false, resurrection, x, y, isElite);
    // Prop id and elite state are set before OnReady, so they are in place when the unit becomes
    // ready.
    unit->SetPropAndElite(propId, isElite, rage);
    Register(unit);
    unit->OnReady();
    return unit;
}

// Stops after Register: unlike Summon and SummonZombies, it does not call OnReady, and the unit is
// not added to waveSpawned.
ZombieObject* ZombieController::SummonZombie(const std::string& monsterId, float x, float y,
                                             const QuickType::Lm1* row) {
    const ConfigManager* config = BattleRoot::Current().Config();
    const QuickType::Monster* monster = config ? config->GetZombie(monsterId) : nullptr;
    if (!monster) return nullptr;
    ZombieObject* unit = MakeUnit(monster);
    unit->Init(GetIncreaseId(), monster, row, 0, 0, true, false, x, y, false);
    Register(unit);
    return unit;
}

// ---- queries ----------------------------------------------------------------------------------------

ZombieObject* ZombieController::FindMinion(int32_t id) const {
    auto it = zombies.find(id);
    if (it == zombies.end()) return nullptr;
    ZombieObject* unit = it->second.Get();
    return unit && !unit->IsDead() ? unit : nullptr;
}

std::vector<ZombieObject*> ZombieController::GetMinionByCampType(CampType camp) const {
    std::vector<ZombieObject*> out;
    for (const auto& [id, handle] : zombies)
        if (ZombieObject* unit = handle.Get(); unit && unit->campType() == camp) out.push_back(unit);
    return out;
}

std::vector<ZombieObject*> ZombieController::GetZombieObjectsByConfigId(std::string_view configId) const {
    std::vector<ZombieObject*> out;
    for (const auto& [id, handle] : zombies)
        if (ZombieObject* unit = handle.Get(); unit && unit->GetMonster() && unit->GetMonster()->Id == configId)
            out.push_back(unit);
    return out;
}

std::vector<ZombieData*> ZombieController::GetZombieByConfigId(std::string_view configId) {
    std::vector<ZombieData*> out;
    for (ZombieObject* unit : GetZombieObjectsByConfigId(configId)) out.push_back(unit->Data());
    return out;
}

// Counts registered enemies without asking whether they are dead, so a killed enemy holds the
// count up until it leaves the registry.
int32_t ZombieController::ZombieCount() const {
    int32_t n = 0;
    for (const auto& [id, handle] : zombies)
        if (ZombieObject* unit = handle.Get(); unit && unit->campType() == CampType::Enemy) ++n;
    return n;
}

ZombieObject* ZombieController::RandomMinion() const {
    if (zombies.empty()) return nullptr;
    std::vector<ZombieObject*> order;
    order.reserve(zombies.size());
    for (const auto& [id, handle] : zombies) order.push_back(handle.Get());
    IRandomSource& random = Random();
    // Draws slots until one fits, at most 101 times, so it can return null even though a suitable
    // unit exists. The number of draws varies with the registry, and each one advances the
    // battle's random stream.
    for (int tries = 0; tries < 101; ++tries) {
        ZombieObject* unit = order[static_cast<std::size_t>(random.Range(0, static_cast<int>(order.size())))];
        if (unit && !unit->IsDead() && unit->GetMonster() && unit->GetMonster()->MId != "k1" &&
            unit->campType() != CampType::Enemy)
            return unit;
    }
    return nullptr;
}

void ZombieController::AddHp(int32_t unitId, int32_t hp) {
    if (ZombieObject* unit = FindMinion(unitId)) unit->AddHp(hp);
}

void ZombieController::ShowEffect(int32_t unitId, const std::string& key) {
    if (ZombieObject* unit = FindMinion(unitId)) unit->ShowEffect(key);
}

bool ZombieController::IsLivingPlayerUnit(engine::GameObject* go) const {
    // Climbs from the given object through its parents, so a child such as a body part resolves to
    // its unit. The first unit found decides, and the search goes no higher.
    for (engine::GameObject* at = go; at; at = at->parent())
        if (ZombieObject* unit = at->GetComponent<ZombieObject>())
            return !unit->IsDead() && unit->campType() == CampType::Player && zombies.contains(unit->id());
    return false;
}

engine::Vector3 ZombieController::GetUnitLocalPosition(int32_t id) const {
    ZombieObject* unit = FindMinion(id);
    // An unknown or dead id yields the zero vector, which looks the same as a unit at the origin;
    // GetMinion tells the two apart.
    return unit ? unit->GetCenterPos() : engine::Vector3{};
}

// ---- teardown -----------------------------------------------------------------------------------

void ZombieController::RecycleZombie() {
    // Collected up front so that the registry is not being enumerated while OnRelease runs.
    std::vector<ZombieObject*> units;
    for (const auto& [id, handle] : zombies) units.push_back(handle.Get());
    for (ZombieObject* unit : units) {
        if (!unit) continue;
        // The same MId that MakeUnit takes by, so the object returns to the pool of its own kind.
        const std::string key = unit->GetMonster() ? unit->GetMonster()->MId.str() : std::string();
        unit->OnRelease();
        unit_pools::Give(unit_pools::Kind::Unit, key, unit->gameObject());
    }
}

void ZombieController::ExitGame() {
    if (engine::GameObject* arrow = BattleRoot::Current().Arrow()) arrow->SetActive(false);
    // Has to precede the clear, because it finds the units through the registry.
    RecycleZombie();
    zombies.clear();
    if (engine::GameObject* go = crowdStepper.Get()) engine::Object::Destroy(go);
    // Emptying the handle lets the next StartCrowd pass its guard and build a new stepper.
    crowdStepper.Reset();
}

void ZombieController::RecyleMinion() {
    // Holds handles, not pointers: removing one unit may end another, and each handle is resolved
    // again just before use.
    std::vector<engine::Handle<ZombieObject>> units;
    for (const auto& [id, handle] : zombies) units.push_back(handle);
    for (auto& handle : units)
        if (ZombieObject* unit = handle.Get()) RemoveZombie(unit);
}

// ---- trail battles ----------------------------------------------------------------------------------

void ZombieController_Trail::Init() {
    battle = BattleContext::Installed();
    isWin = false;
    const ConfigManager* config = BattleRoot::Current().Config();
    const QuickType::StageProperty* stage = Stage();
    zombiesCfg = stage && config ? config->GetZombiesTemplate(stage->Template.str()) : nullptr;
    waitLmList.clear();
    if (zombiesCfg)
        for (const QuickType::Lm1& row : *zombiesCfg) waitLmList.push_back(&row);
    waveTime = 0;
    waitLmCount = static_cast<int32_t>(waitLmList.size());
    wave_ = 1;
    // Holds the whole timeline, clock included, until OnDragEnd sees a placed prop.
    waitFirstProp = true;
    StartCrowd();
    if (EventManager* bus = EventManager::Instance()) {
        auto handler = EventHandler<>::Bind(this, &ZombieController_Trail::OnDragEnd);
        bus->DragEnd += handler;
        engine::Handle<EventManager> held(bus);
        // Keeps the same handler for the unsubscription and a handle to the bus, so nothing is
        // touched if the bus goes first.
        dropDragEnd_ = [held, handler] {
            if (EventManager* b = held.Get()) b->DragEnd -= handler;
        };
    }
}

void ZombieController_Trail::OnDragEnd() {
    if (!waitFirstProp) return;
    GameController* board = BattleRoot::Current().boardController;
    if (!board) return;
    // One prop that is not free is enough to start the queue; after that, later drags return at
    // the top.
    for (const auto& [id, handle] : board->props)
        if (PropObject* prop = handle.Get(); prop && prop->propData && !prop->propData->IsFree()) {
            waitFirstProp = false;
            return;
        }
}

void ZombieController_Trail::Update() {
    if (waitFirstProp || waitLmList.empty()) return;
    waveTime += engine::Time::deltaTime();
    const QuickType::Lm1* row = waitLmList.front();
    // Looks only at the front row and releases at most one per frame, so the table must be in time
    // order. Two rows due at 5 spawn on consecutive frames. The clock is not reset between waves,
    // so row times count from the start of the queue.
    if (waveTime < row->Time) return;
    if (row->Wave > wave_) {
        // Raised before the event, so listeners that ask for the current wave get the new one.
        wave_ = row->Wave;
        if (EventManager* bus = EventManager::Instance()) bus->EmitWaveChange();
    }
    SummonZombies(row);
    // The row pointer leads into the config table, not into this list, so erasing the entry does
    // not disturb the row.
    waitLmList.erase(waitLmList.begin());
    waitLmCount -= 1;
}

void ZombieController_Trail::ExitGame() {
    // Unsubscribes before the base teardown; clearing the function afterwards makes a repeated
    // exit harmless here.
    if (dropDragEnd_) dropDragEnd_();
    dropDragEnd_ = nullptr;
    ZombieController::ExitGame();
}

float ZombieController_Trail::GetBossAttackWallRatio() const { return battle::BossAttackWallRatio(true, 0); }

void ZombieController_Trail::CheckWaveFinished() {
    // Winning needs both an empty queue and no registered enemy, so a lull between rows does not
    // end the battle.
    if (!waitLmList.empty() || ZombieCount() != 0) return;
    // Set before GameWin, so anything that call reaches already reads Won as true.
    isWin = true;
    BattleRoot::Current().Flow().GameWin();
}
