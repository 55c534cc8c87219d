// Moves its object along a cubic Bézier curve in its parent's space on unscaled time, after a
// wait, and calls back once on arrival. Sits on every fly-in icon; its fields persist while the
// icon waits in its pool, and each Fly starts the wait and the flight afresh.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Vector.h"

class FlyCoin : public engine::Component {
public:
    float bezierTime = 0;  // 0: idle
    float delayTime = 0;
    float delayDt = 0;
    float bezierDt = 0;
    engine::Vector2 bezierStart, bezierEnd, bezierControl1, bezierControl2;
    std::function<void()> endCallBack;
    bool start = false;

    void Fly(engine::Vector2 startPoint, engine::Vector2 c1, engine::Vector2 c2, engine::Vector2 end, float time,
             float delay, std::function<void()> callback);
    // One frame of `dt` unscaled seconds (the frame loop passes the frame's).
    void Step(float dt);

protected:
    void Update() override;
};
