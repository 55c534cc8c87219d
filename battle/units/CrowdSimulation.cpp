#include "battle/units/CrowdSimulation.h"

#include <cmath>

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/units/NavigationAgent.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void CrowdSimulation::Add(NavigationAgent* agent) {
    agent->slot = static_cast<int32_t>(agents_.size());
    agents_.emplace_back(agent);
}

void CrowdSimulation::Remove(NavigationAgent* agent) {
    const int32_t slot = agent->slot;
    if (slot < 0 || slot >= static_cast<int32_t>(agents_.size())) return;
    // Swap-remove keeps the list dense; the moved agent learns its new slot.
    agents_[static_cast<std::size_t>(slot)] = agents_.back();
    agents_.pop_back();
    if (slot < static_cast<int32_t>(agents_.size()))
        if (NavigationAgent* moved = agents_[static_cast<std::size_t>(slot)].Get()) moved->slot = slot;
    agent->slot = -1;
}

void CrowdSimulation::Step(float dt) {
    if (dt <= 0) return;
    std::erase_if(agents_, [](const engine::Handle<NavigationAgent>& h) { return !h; });
    sim_.agents.resize(agents_.size());
    placed_.resize(agents_.size());
    // The agents, their objects and their transforms are read in passes, so that the reads
    // missing the cache overlap across agents instead of waiting one after another per agent.
    for (std::size_t i = 0; i < agents_.size(); ++i) placed_[i].agent = agents_[i].Get();
    for (Placed& at : placed_) at.transform = at.agent->transform();
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavigationAgent* agent = placed_[i].agent;
        agent->slot = static_cast<int32_t>(i);
        const bool moving = !agent->halted && agent->speed > 0 && agent->gameObject()->activeInHierarchy();
        // A unit that starts walking goes on from the velocity the last step gave its slot.
        if (moving) sim_.Settle(i);
        orca::Agent& a = sim_.agents[i];
        engine::Transform* t = placed_[i].transform;
        const engine::Vector3 p = t->position();
        placed_[i].place = p;
        a.position = {p.x, p.y};
        a.radius = agent->radius;
        a.avoid = agent->avoid;
        // One whose place is not written below needs nothing of the step.
        a.idle = agent->halted || agent->speed <= 0;
        a.maxSpeed = moving ? agent->speed : 0.0f;
        orca::Vec2 d{agent->destination.x - p.x, agent->destination.y - p.y};
        const float len = std::sqrt(d * d);
        // Slow down on the last stretch rather than overshoot the destination.
        const float want = moving ? std::min(agent->speed, len / dt) : 0.0f;
        a.prefVelocity = len > 1e-5f ? d * (want / len) : orca::Vec2{};
        if (!moving) a.velocity = {};
    }
    sim_.Step(dt);
    const BattleArea& area = BattleRoot::Current().area;
    // The simulation step touches no object: the agents, their transforms and places read above
    // still hold.
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        const Placed& at = placed_[i];
        if (at.agent->halted || at.agent->speed <= 0) continue;
        const engine::Vector2 to = KeepInside(area, at.place, {sim_.agents[i].position.x, sim_.agents[i].position.y});
        at.transform->SetPosition({to.x, to.y, at.place.z});
    }
}

// The field has no side or top walls for the crowd to meet: the crowd would squeeze units out
// past the battle area's edge, where nothing may aim at them and they aim at nothing, while they
// still reach a wall or block the enemies walking in. A step that would carry a unit further out
// over a side edge keeps its x, over the top edge its y; one back in is free (enemies walk in
// from above).
engine::Vector2 CrowdSimulation::KeepInside(const BattleArea& area, engine::Vector3 from, engine::Vector2 to) {
    if ((to.x < area.left && to.x < from.x) || (to.x > area.right && to.x > from.x)) to.x = from.x;
    if (to.y > area.top && to.y > from.y) to.y = from.y;
    return to;
}

void CrowdStepper::FixedUpdate() {
    if (ZombieController* units = battle.Units()) units->FixedStep(engine::Time::fixedDeltaTime());
}
