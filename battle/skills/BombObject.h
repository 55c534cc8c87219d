// A blast on the field: a pooled object (this component and the blast's 2D collider on the root,
// the picture and its animator on the child "sprite") that plays its "Bomb1" animation once,
// runs the handlers registered for that animation's events ("atk", "trap") when they fire and
// then returns itself to its pool, or at once when the battle exits.
//
// Design note: the collider's size is the root's local scale (SetSize), so the picture grows
// with the area it strikes. Handlers are cleared when the blast goes back to its pool. A
// template without the animation still works: its handlers run in event order on the first
// frame after Show ("atk" before "trap") and the blast ends on the next.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BusSubscriptions.h"
#include "battle/units/UnitEnums.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Physics2D.h"
#include "engine/Vector.h"

class ZombieObject;

class BombObject : public engine::Component {
public:
    static constexpr const char* kState = "Bomb1";

    // ---- set on the pooled object -----------------------------------------------------------
    engine::Handle<engine::Collider2D> collide;
    engine::Handle<engine::Animator> animator;

    // Registers a handler for an event of the blast's animation (cleared when it is disabled).
    BombObject& On(const std::string& name, std::function<void(const std::string&)> handler);
    // Plays the blast; at its end it returns to the pool of `poolKey` and then runs `done`.
    void Show(const std::string& poolKey, std::function<void()> done);
    // The area: the root's local scale (x, y, 1).
    void SetSize(float size) { SetSize(size, size); }
    void SetSize(float x, float y);
    engine::Vector3 Size() const;
    // The objects the area overlaps now, in the physics query's order.
    std::vector<engine::GameObject*> Overlaps();
    // The living units of another camp than `camp` among them.
    std::vector<ZombieObject*> Enemies(CampType camp);
    const std::string& Key() const { return key_; }

    static int ActiveCount();
    // Notices of each blast shown (tools print them); empty: nothing.
    static inline std::function<void(BombObject&)> shown;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Fire(const std::string& name, const std::string& argument);
    void Finish();
    void OnExitGame();
    BusSubscriptions events_;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> handlers_;
    std::vector<int> bound_;
    std::string key_;
    std::function<void()> done_;
    bool playing_ = false;
    bool firedBare_ = false;
};
