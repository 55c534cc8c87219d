/*
 * Holds one unit's goal and enrols it in the battle's crowd, whose step reads these fields and
 * moves the object; Init joins, Release or destruction leaves.
 */
#include "battle/units/NavigationAgent.h"

#include "battle/rules/ZombieController.h"
#include "battle/units/CrowdSimulation.h"
#include "engine/Transform.h"

CrowdSimulation* NavigationAgent::Crowd() const {
    ZombieController* units = battle_.Units();
    return units ? units->crowd.get() : nullptr;
}

void NavigationAgent::Init(float r, const BattleContext& battle) {
    battle_ = battle;
    released_ = false;
    SetRadius(r);
    // A slot of 0 or more means already enrolled, so a repeated Init adds no second entry.
    if (CrowdSimulation* crowd = Crowd(); crowd && slot < 0) crowd->Add(this);
}

void NavigationAgent::MoveTo(engine::Vector3 pos) {
    target = pos;
    destination = {pos.x, pos.y, 0};
    halted = false;
}

void NavigationAgent::Stop() {
    const engine::Vector3 p = transform()->position();
    destination = {p.x, p.y, 0};
    halted = true;
}

void NavigationAgent::Resume() {
    // Stop overwrites destination but not target, so the last MoveTo goal can be taken up again.
    destination = {target.x, target.y, 0};
    halted = false;
}

void NavigationAgent::Release() {
    SetSpeed(0);
    Stop();
    // Remove finds the entry by slot, so slot is cleared only afterwards.
    if (CrowdSimulation* crowd = Crowd(); crowd && slot >= 0) crowd->Remove(this);
    slot = -1;
    released_ = true;
}

void NavigationAgent::OnDestroy() {
    if (slot >= 0)
        if (CrowdSimulation* crowd = Crowd()) crowd->Remove(this);
    slot = -1;
}
