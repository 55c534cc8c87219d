/*
 * Each read checks that the bound root is still alive and then takes the value from it. Without
 * one, the two controllers come back null, while the area and the random source fall back to the
 * current root.
 */
#include "battle/BattleContext.h"

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"

BattleContext::BattleContext(const BattleRoot& root) : root_(&root), life_(root.life.Weak()) {}

BattleContext BattleContext::Installed() {
    const BattleRoot* root = BattleRoot::Installed();
    return root ? BattleContext(*root) : BattleContext();
}

ZombieController* BattleContext::Units() const {
    const BattleRoot* root = Root();
    // AsUnitController may still give null for another kind of controller.
    return root && root->zombieController ? root->zombieController->AsUnitController() : nullptr;
}

GameController* BattleContext::Board() const {
    const BattleRoot* root = Root();
    return root ? root->boardController : nullptr;
}

const BattleArea& BattleContext::Area() const {
    const BattleRoot* root = Root();
    return root ? root->area : BattleRoot::Current().area;
}

IRandomSource& BattleContext::Random() const {
    const BattleRoot* root = Root();
    return root ? root->Random() : BattleRoot::Current().Random();
}
