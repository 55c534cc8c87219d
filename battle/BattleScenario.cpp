/*
 * Changes the running battle for tools and passes its events back to them. Each change looks up
 * the current battle on the spot, returns a Refusal before touching anything if a piece it needs
 * is absent, and otherwise hands the work to the shelf, card or number code. The changes to the
 * battle's numbers share ChangeNumbers. The hooks set static members of ZombieController instead,
 * so they need no running battle and replace what was set before.
 */
#include "battle/BattleScenario.h"

#include <mutex>

#include "battle/BattleContext.h"
#include "battle/BattleRoot.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/ZombieObject.h"
#include "config/ConfigManager.h"

namespace battle {

namespace {

// The set-up of the battle's numbers, refused without them.
template <class Change>
Refusal ChangeNumbers(Change change) {
    // The change runs before this returns, so a caller's lambda may capture its arguments by
    // reference, as AddGold's does.
    GameData* game = BattleRoot::Current().gameData;
    if (!game) return Refusal::NoBattle;
    change(*game);
    return Refusal::None;
}

}  // namespace

Refusal ShelveProp(int32_t propId, int32_t level) {
    const BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    if (!root.boardController || !config) return Refusal::NoBattle;
    // Checked before AddProps, so a refused call leaves the shelf as it was.
    if (level < 1 || !config->GetPropLevel(propId, level)) return Refusal::NoSuchThing;
    EditPropController::AddProps({{propId, level}});
    EditPropController::ShowThings(false);
    return Refusal::None;
}

Refusal TakeCard(int32_t cardId) {
    const BattleRoot& root = BattleRoot::Current();
    SkillController* skills = root.skillController;
    if (!skills) return Refusal::NoBattle;
    const ConfigManager* config = root.Config();
    if (!config || !config->GetChoose(cardId)) return Refusal::NoSuchThing;
    skills->SelectChoose(cardId);
    return Refusal::None;
}

Refusal AddExperience(int32_t amount) {
    return ChangeNumbers([amount](GameData& game) { game.AddExp(amount); });
}

Refusal AddGold(int32_t amount, const std::string& placement) {
    return ChangeNumbers([&](GameData& game) { game.AddGold(amount, placement); });
}

Refusal DamageWall(int32_t damage) {
    return ChangeNumbers([damage](GameData& game) { game.AttackPlayer(damage); });
}

Refusal MarkWon() {
    const Refusal why = ChangeNumbers([](GameData& game) {
        // The lock covers just the write to mHp and is released when the lambda ends, before isWin
        // is set.
        std::lock_guard<std::mutex> lock(game.hpLock);
        game.mHp = 1000000000;
    });
    if (why != Refusal::None) return why;
    if (ZombieController* units = BattleContext::Installed().Units()) units->isWin = true;
    return Refusal::None;
}

void ShowPlayerHitNumbers() { ZombieController::DEBUG_SHOW_PLAYER_HIT_NUM = true; }

void WatchStrikes(std::function<void(const Strike&)> watcher) {
    // An empty function wrapped in the lambda below would make onStrike look set, and the first
    // strike would then throw std::bad_function_call.
    if (!watcher) {
        ZombieController::onStrike = nullptr;
        return;
    }
    ZombieController::onStrike = [watcher = std::move(watcher)](const ZombieObject& target, const BaseSkill* skill,
                                                                int32_t damage) {
        // The watcher gets copied values, so it may keep a Strike after the target is gone. A
        // strike without a skill counts as not by a prop.
        watcher(
            {target.id(), target.campType() == CampType::Enemy, skill && skill->unitType == UnitType::Prop, damage});
    };
}

void WatchReports(std::function<void(const std::string&)> report) {
    ZombieController::defaultReport = std::move(report);
}

}  // namespace battle
