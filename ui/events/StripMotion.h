// The motion of the lucky spin's endless strip, apart from its views: one scroll offset that
// wraps over the slots' cycle, a speed that rises, holds, falls and approaches, and a final
// out-back ease onto the target slot. Everything runs from Step(frame time), so a fixed frame
// time plays a whole spin the same way each time. The strip's view places its slots and swings
// its pointer from what Step reports.
//
// Design note: the approach ends when the distance to the target lies strictly between 300 and
// 400 pixels, and also when one frame carries it across that window (a long frame would
// otherwise let the strip spin on for another lap); the final ease is the strip's own, so
// stopping touches no other animation of the game.
#pragma once

#include <functional>
#include <map>

class StripMotion {
public:
    enum class Phase { Idle, Rise, Hold, Fall, Approach, Ease, Stopped };

    // Target number (slot id + 1) -> slot position.
    static const std::map<int, int>& TargetTable();

    float itemWidth = 100;
    int count = 8;  // slot views
    float a = 0, b = 1200, c = 300, d = 100;
    float riseDuration = 2, holdDuration = 1, fallDuration = 2, endDuration = 1;
    float overshoot = 1.5f;

    float ofx = 50;  // scroll offset, itemWidth / 2 at rest
    float speed = 0;
    int targetIndex = 0;
    int index = 0;  // slot position under the pointer, for the tick

    // Begins a spin toward the slot position of `target` (1 to 7); a target outside the table
    // is clamped to it, with a log line. Starting again while the strip moves restarts it.
    void Start(int target);
    // One frame: moves, wraps and runs the speed's phases. Returns whether a slot passed the
    // pointer (a tick) in this frame.
    bool Step(float dt);

    Phase phase() const { return phase_; }
    bool stopped() const { return phase_ == Phase::Stopped; }
    // The offset the final ease ends on: the target slot under the pointer.
    float TargetOffset(float from) const;
    // True in the one step of the ease in which the offset first passes the target.
    bool overshootPeak() const { return overshootPeak_; }
    float cycle() const { return itemWidth * static_cast<float>(count); }
    // The x of slot i at the current offset.
    float SlotX(int i) const;

private:
    void RunSpeed(float dt);
    Phase phase_ = Phase::Idle;
    float clock_ = 0;
    float lastDistance_ = -1;
    float saveOfx_ = 0;
    float easeFrom_ = 0, easeTo_ = 0, easeDuration_ = 0, easeTime_ = 0;
    bool easeStarted_ = false;
    bool overshootSeen_ = false;
    bool overshootPeak_ = false;
};
