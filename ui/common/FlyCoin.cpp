/*
 * Runs a flight in two phases on two clocks. Fly stores the curve and resets both clocks; Update
 * then feeds Step, which counts out the wait before it moves the object, until arrival zeroes
 * bezierTime.
 */
#include "ui/common/FlyCoin.h"

#include "core/UtilsGeometry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void FlyCoin::Fly(engine::Vector2 startPoint, engine::Vector2 c1, engine::Vector2 c2, engine::Vector2 end, float time,
                  float delay, std::function<void()> callback) {
    bezierStart = startPoint;
    bezierControl1 = c1;
    bezierControl2 = c2;
    bezierEnd = end;
    bezierTime = time;
    delayTime = delay;
    endCallBack = std::move(callback);
    bezierDt = 0;
    delayDt = 0;
    start = delay <= 0;
}

void FlyCoin::Update() { Step(engine::Time::unscaledDeltaTime()); }

void FlyCoin::Step(float dt) {
    if (delayTime > 0 && !start) {
        delayDt += dt;
        // The frame that ends the wait also counts in full towards the flight: with a delay of 0.5
        // and frames of 0.2, the third frame starts it at bezierDt 0.2.
        if (delayTime <= delayDt) start = true;
    }
    if (!start || bezierTime <= 0) return;
    bezierDt += dt;
    auto* t = transform();
    if (bezierTime <= bezierDt) {
        t->SetLocalPosition({bezierEnd.x, bezierEnd.y, 0});
        // Cleared before the callback, so a Fly made inside it keeps its new time.
        bezierTime = 0;
        bezierDt = 0;
        // Taken first: the callback may return the icon to its pool or fly it again.
        auto arrived = std::move(endCallBack);
        endCallBack = nullptr;
        if (arrived) arrived();
        return;
    }
    const float u = bezierDt / bezierTime;
    t->SetLocalPosition({Utils::Bezier(bezierStart.x, bezierControl1.x, bezierControl2.x, bezierEnd.x, u),
                         Utils::Bezier(bezierStart.y, bezierControl1.y, bezierControl2.y, bezierEnd.y, u), 0});
}
