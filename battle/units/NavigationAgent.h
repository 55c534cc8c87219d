// The navigation agent of one walking unit: a speed, a circle radius, a switchable avoidance, a
// destination in the x-y plane and a halt. The battle's crowd simulation (CrowdSimulation, run in
// the fixed step) moves the unit's object toward the destination around the other agents.
#pragma once

#include <cstdint>

#include "battle/BattleContext.h"
#include "engine/Component.h"
#include "engine/Vector.h"

class CrowdSimulation;

class NavigationAgent : public engine::Component {
public:
    engine::Vector3 target;
    float speed = 0;
    float radius = 0.5f;
    bool avoid = true;
    bool halted = true;
    // The agent's destination as the simulation steers to it (z 0).
    engine::Vector3 destination;
    // Its slot in the simulation, −1 when none.
    int32_t slot = -1;

    // Joins the crowd of the battle's unit controller.
    void Init(float radius, const BattleContext& battle);
    void SetRadius(float r) { radius = r; }
    void SetSpeed(float s) { speed = s; }
    void SetAvoidEnable(bool enabled) { avoid = enabled; }
    void MoveTo(engine::Vector3 pos);
    void Stop();
    void Resume();
    void Release();
    bool Released() const { return released_; }

protected:
    void OnDestroy() override;

private:
    CrowdSimulation* Crowd() const;
    bool released_ = true;
    BattleContext battle_;
};
