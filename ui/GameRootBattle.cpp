// The root object's battle road: thin forwarders to the battle layer's BattleFlow, which builds
// the battle's scene under the root object (BattleHost) and owns it; the root reads it back.
#include "battle/Battle.h"
#include "battle/GameRecovery.h"
#include "battle/PauseHolders.h"
#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/GameRoot.h"
#include "ui/battle/BattleScreens.h"
#include "ui/battle/UIGame.h"
#include "ui/battle/UIGameResult.h"
#include "ui/battle/UITrailCard.h"

namespace {

// Rewarded videos through the publisher SDK's rules.
class SdkAds : public IBattleAds {
public:
    void PreLoadVideoReward(RewardVideoType type) override { SDKManager::PreLoadVideoReward(type); }
    void ShowRewardVideo(std::function<void(bool)> done, RewardVideoType type) override {
        SDKManager::ShowRewardVideo(std::move(done), type);
    }
};

// Taps on the battlefield reach the running battle's units through its unit controller.
class UnitTapTargets : public BattleTapTargets {
public:
    std::optional<TapUnit> UnitOf(engine::GameObject* hit) override {
        // The search climbs from the hit object through its parents, so a hit on a part nested
        // inside a unit still finds that unit. The nearest ZombieObject decides the answer.
        for (engine::GameObject* at = hit; at; at = at->parent())
            if (ZombieObject* unit = at->GetComponent<ZombieObject>()) {
                // A unit without data or monster ends the search with no result, even if a parent
                // carries another unit. The check also guards the AllowFocus read below.
                if (!unit->Data() || !unit->GetMonster()) return std::nullopt;
                return TapUnit{unit->id(), unit->GetMonster()->AllowFocus == 1, unit->Concealed()};
            }
        return std::nullopt;
    }
    // An id counts as living as long as the unit lookup finds it. Callers keep ids rather than
    // pointers, and each call here looks the unit up again.
    bool Lives(int32_t id) override { return Unit(id) != nullptr; }
    void BecomeAttackTarget(int32_t id) override {
        if (ZombieObject* u = Unit(id)) u->BecomeAttackTarget();
    }
    void UnBecomeAttackTarget(int32_t id) override {
        if (ZombieObject* u = Unit(id)) u->UnBecomeAttackTarget();
    }
    std::vector<int32_t> Kings() override {
        std::vector<int32_t> ids;
        if (ZombieController* units = BattleContext::Installed().Units())
            for (ZombieObject* king : units->GetZombieObjectsByConfigId("k1")) ids.push_back(king->id());
        return ids;
    }
    void MoveTo(int32_t id, engine::Vector3 destination) override {
        if (ZombieObject* u = Unit(id)) u->MoveTo(destination);
    }
    void StopAndMove(int32_t id) override {
        if (ZombieObject* u = Unit(id)) {
            u->MoveTo(u->GetPos());
            u->ChangeStatus(ZombieStatus::Move);
        }
    }

private:
    // Gives null both when no unit controller is installed and when it has no such unit, so one
    // test at each caller covers both cases.
    static ZombieObject* Unit(int32_t id) {
        ZombieController* units = BattleContext::Installed().Units();
        return units ? units->FindMinion(id) : nullptr;
    }
};

}  // namespace

// Reading a layer never creates the flow. With three layers, index 2 is the last valid one, and 3
// gives null.
engine::Transform* GameRoot::BattleLayer(std::size_t i) const {
    if (!battleFlow_) return nullptr;
    const auto& layers = battleFlow_->scene.layers;
    return i < layers.size() ? layers[i].Get() : nullptr;
}

engine::GameObject* GameRoot::MoveMarker() const { return battleFlow_ ? battleFlow_->scene.arrow.Get() : nullptr; }

engine::GameObject* GameRoot::MainCellsObject() const {
    return battleFlow_ ? battleFlow_->scene.mainCells.Get() : nullptr;
}

// Builds and wires the flow on the first call, and later calls return the same one. The member is
// set before the wiring because every line below works through it.
BattleFlow& GameRoot::Battle() {
    if (battleFlow_) return *battleFlow_;
    BattleHost host;
    host.root = gameObject();
    host.camera = mainCamera;
    battleFlow_ = std::make_shared<BattleFlow>(std::move(host));
    // The callback holds a handle instead of a bare this, so a call that comes after the root
    // object is gone does nothing.
    engine::Handle<engine::Component> self(this);
    battleFlow_->attackTargetChanged = [self] {
        if (auto* me = static_cast<GameRoot*>(self.Get())) me->ChangeKingTargetId();
    };
    // The flow is given only the addresses of the ads and snapshot objects. Being static, they
    // outlive it and are shared by every flow made here.
    static SdkAds ads;
    battleFlow_->ads = &ads;
    static GameRecoverySnapshot snapshot;
    battleFlow_->snapshot = &snapshot;
    battleFlow_->screens = &BattleHud::Shared();
    battleFlow_->makeUnits = [](EBattleType type) -> std::unique_ptr<IUnitQueries> {
        if (type == EBattleType::Trail) return std::make_unique<ZombieController_Trail>();
        return std::make_unique<ZombieController>();
    };
    // Targets that were set earlier stay in place. UnitTapTargets keeps no state and asks
    // BattleContext on each call, so one instance serves successive battles.
    if (!battle) battle = std::make_shared<UnitTapTargets>();
    // The two hand-over functions must not prolong the flow's life. If called after it is gone,
    // they still reset UIGame::index but start nothing.
    std::weak_ptr<BattleFlow> flow = battleFlow_;
    StartGame = [flow] {
        UIGame::index = 0;
        // For a trail battle the player's theme and difficulty are stored before the flow starts.
        // Without a player, or in another battle type, the earlier values remain.
        if (auto f = flow.lock(); f && f->Type() == EBattleType::Trail)
            if (UserData* user = UserData::Current()) {
                UIGameResult::trailTheme = user->TrailTheme();
                UIGameResult::trailDiff = user->GetTrailDiff();
            }
        if (auto f = flow.lock()) f->StartGame();
    };
    RecoveryGame = [flow] {
        UIGame::index = 0;
        if (auto f = flow.lock()) f->RecoveryGame();
    };
    return *battleFlow_;
}

// Unlike Battle(), this creates nothing. A reference taken before the first battle stays bound to
// the idle state, so fetch it again instead of keeping it.
const BattleState& GameRoot::State() const {
    static const BattleState idle;
    return battleFlow_ ? battleFlow_->State() : idle;
}

void GameRoot::LoadGame(int32_t lv, int32_t battleType) { Battle().LoadGame(lv, static_cast<EBattleType>(battleType)); }

void GameRoot::LoadRecoveryGame(std::shared_ptr<GameRecoveryData> data) { Battle().LoadRecoveryGame(std::move(data)); }

// Each of these forwarders goes through Battle(), so even PauseGame or GameWin creates the flow if
// there is none yet.
void GameRoot::InitGame() { Battle().InitGame(); }
void GameRoot::InitGameTrail() { Battle().InitGameTrail(); }
void GameRoot::PauseGame() { Battle().PauseGame(); }
void GameRoot::ResumeGame() { Battle().ResumeGame(); }
void GameRoot::RefreshTimeScale() { Battle().RefreshTimeScale(); }
void GameRoot::GameWin() { Battle().GameWin(); }
void GameRoot::GameFail(bool manual) { Battle().GameFail(manual); }
void GameRoot::ExitGame() {
    PauseHolders::Clear();
    BattleFlow& flow = Battle();
    // The cards of a trail battle, for the keep offer once the hub is open again.
    const bool trail = flow.Running() && flow.Type() == EBattleType::Trail;
    engine::Dictionary<int32_t, ChooseItem> learned;
    // The cards are taken before flow.ExitGame(), while the battle still counts as running.
    // Without a skill controller the dictionary stays empty, and CheckSaveChoose is still called
    // for a trail battle.
    if (trail && flow.skillController) learned = flow.skillController->GetChooseItems();
    flow.ExitGame();
    if (trail) UITrailSaveChoose::CheckSaveChoose(learned);
}
