// The crowd the battle's navigation agents walk in: each fixed step it reads every agent's
// object position, gives the ORCA core a preferred velocity toward the agent's destination at the
// agent's speed, steps it, and moves the objects to the results (z kept), never out over the
// battle area's side and top edges (battle data, BattleRoot::area).
#pragma once

#include <vector>

#include "battle/BattleArea.h"
#include "battle/units/NavigationAgent.h"
#include "battle/units/Orca.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

// Steps the battle's crowd in each fixed step (a scene object under the root while a battle runs).
class CrowdStepper : public engine::Component {
public:
    BattleContext battle;
    void FixedUpdate() override;
};

class CrowdSimulation {
public:
    void Add(NavigationAgent* agent);
    void Remove(NavigationAgent* agent);
    void Step(float dt);
    std::size_t size() const { return agents_.size(); }
    orca::Simulator& simulator() { return sim_; }

private:
    static engine::Vector2 KeepInside(const BattleArea& area, engine::Vector3 from, engine::Vector2 to);

    std::vector<engine::Handle<NavigationAgent>> agents_;
    // Each agent as the step read it, so that moving the objects after it reads each object once.
    struct Placed {
        NavigationAgent* agent;
        engine::Transform* transform;
        engine::Vector3 place;
    };
    std::vector<Placed> placed_;
    orca::Simulator sim_;
};
