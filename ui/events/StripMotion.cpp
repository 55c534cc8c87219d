/*
 * Drives the strip's scroll offset through one spin. Start picks the target and resets the phase
 * state; Step then moves the offset, wraps it, reports a tick and lets RunSpeed set the speed for
 * the next frame. Once the approach is close enough, RunSpeed hands over to an ease that Step
 * plays to its end.
 */
#include "ui/events/StripMotion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Rounding.h"

const std::map<int, int>& StripMotion::TargetTable() {
    static const std::map<int, int> table{{4, 1}, {3, 2}, {2, 3}, {1, 4}, {7, 5}, {6, 6}, {5, 7}};
    return table;
}

// The offset and speed are left as they are, so a restart does not jump. A last distance of -1
// means none was measured yet, which keeps the crossing test from firing on the first approach
// frame.
void StripMotion::Start(int target) {
    const auto& table = TargetTable();
    int t = target;
    if (!table.count(t)) {
        t = std::clamp(t, table.begin()->first, table.rbegin()->first);
        engine::Log::Warning("strip: target " + std::to_string(target) + " outside 1 to 7, taken as " +
                             std::to_string(t));
    }
    targetIndex = table.at(t);
    phase_ = Phase::Rise;
    clock_ = 0;
    lastDistance_ = -1;
    easeStarted_ = false;
    overshootSeen_ = false;
    overshootPeak_ = false;
}

// The strip runs forward only, so a target already passed is taken one cycle later: with position
// 1 at 50 and `from` at 200, the result is 850.
float StripMotion::TargetOffset(float from) const {
    float t = itemWidth * static_cast<float>(targetIndex) - itemWidth / 2;
    if (from > t) t += cycle();
    return t;
}

float StripMotion::SlotX(int i) const {
    return -itemWidth / 2 + std::fmod(itemWidth * static_cast<float>(i) + ofx, cycle());
}

bool StripMotion::Step(float dt) {
    overshootPeak_ = false;
    if (phase_ == Phase::Ease) {
        if (!easeStarted_) {
            // The ease takes its first step in the frame after it was set up.
            easeStarted_ = true;
        } else {
            easeTime_ += dt;
            const float p = easeDuration_ > 0 ? std::min(easeTime_ / easeDuration_, 1.0f) : 1.0f;
            ofx = easeFrom_ + (easeTo_ - easeFrom_) * engine::EaseValue(engine::Ease::OutBack, p, overshoot);
            if (!overshootSeen_ && ofx > easeTo_) overshootSeen_ = overshootPeak_ = true;
            if (p >= 1) {
                ofx = easeTo_;
                phase_ = Phase::Stopped;
                speed = 0;
            }
        }
    } else if (phase_ != Phase::Stopped) {
        ofx += dt * speed;
    }
    // The ease recomputes the offset from its unwrapped ends, so wrapping here does not disturb
    // it; an ease ending on 850 comes to rest at 50.
    ofx = std::fmod(ofx, cycle());
    bool tick = false;
    const int k = static_cast<int>(engine::RoundToEven((ofx - itemWidth / 2) / itemWidth));
    if (k != index) {
        index = k;
        tick = true;
    }
    if (phase_ != Phase::Ease && phase_ != Phase::Stopped && phase_ != Phase::Idle) RunSpeed(dt);
    return tick;
}

void StripMotion::RunSpeed(float dt) {
    // Each phase's clock gains the frame time before the speed is set; a phase that is over
    // hands the same frame to the next.
    if (phase_ == Phase::Rise) {
        if (clock_ < riseDuration) {
            clock_ += dt;
            speed = a + (b - a) * std::min(clock_ / riseDuration, 1.0f);
            return;
        }
        phase_ = Phase::Hold;
        clock_ = 0;
    }
    if (phase_ == Phase::Hold) {
        if (clock_ < holdDuration) {
            clock_ += dt;
            return;
        }
        phase_ = Phase::Fall;
        clock_ = 0;
    }
    if (phase_ == Phase::Fall) {
        if (clock_ < fallDuration) {
            clock_ += dt;
            speed = b + (c - b) * std::min(clock_ / fallDuration, 1.0f);
            return;
        }
        phase_ = Phase::Approach;
        clock_ = 0;
    }
    // If the approach begins 200 short of the target, the strip runs past it, the distance jumps
    // to nearly a full cycle, and the window is met on the next lap.
    const float distance = std::fabs(TargetOffset(ofx) - ofx);
    const bool inside = distance > 300 && distance < 400;
    // Carried across the window in one frame: the distance fell from 400 or more to 300 or less.
    const bool crossed = lastDistance_ >= 400 && distance <= 300;
    lastDistance_ = distance;
    if (inside || crossed) {
        saveOfx_ = ofx;
        easeFrom_ = ofx;
        easeTo_ = TargetOffset(saveOfx_);
        const float v = std::max(speed, 1.0f);
        // The duration grows with the distance and shrinks with the speed: 350 pixels at speed 300
        // take about 8.1 s. The floor of 1 on the speed prevents a division by zero.
        easeDuration_ = std::fabs(easeTo_ - saveOfx_) * 10 * 0.6931472f / v;
        easeTime_ = 0;
        easeStarted_ = false;
        phase_ = Phase::Ease;
        return;
    }
    clock_ += dt;
    speed = c + (d - c) * std::min(clock_ / endDuration, 1.0f);
}
