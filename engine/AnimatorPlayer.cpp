/*
 * Runs the state machine of one animator. Play only records a request; the next Update enters it,
 * follows at most one bool transition, advances the time, fires the events passed and finally
 * moves to the next state when a play has ended. state_ and pending_ point into the controller's
 * data, so they must be replaced whenever the controller is. Event handlers can call back into the
 * player during Update, which is why state_ is compared again after each.
 */
#include "engine/AnimatorPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

void AnimatorPlayer::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Both pointers lead into the old controller, which may just have been freed.
    pending_.reset();
    state_ = nullptr;
    Rebind();
}

void AnimatorPlayer::Rebind() {
    pending_.reset();
    Enter(controller_ ? controller_->Find(controller_->defaultState) : nullptr, 0);
}

void AnimatorPlayer::Enter(const AnimatorStateData* state, float normalizedTime) {
    state_ = state;
    time_ = state ? std::max(0.f, normalizedTime) * state->length : 0;
}

void AnimatorPlayer::Play(std::string_view name, int layer, float normalizedTime) {
    if (layer != 0) return;  // one layer
    const AnimatorStateData* s = controller_ ? controller_->Find(name) : nullptr;
    if (!s) {
        Log::Warning("Animator.Play: state " + std::string(name) + " could not be found");
        return;
    }
    // Kept as a fraction that Enter turns back into seconds: 3 s into a state of length 2 gives
    // 1.5, and Enter restores 3 s.
    if (normalizedTime < 0) normalizedTime = (s == state_ && s->length > 0) ? time_ / s->length : 0;
    pending_ = std::make_pair(s, normalizedTime);
}

bool AnimatorPlayer::HasState(std::string_view name) const { return controller_ && controller_->Find(name); }

void AnimatorPlayer::Tick() {
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void AnimatorPlayer::Update(float dt) {
    if (pending_) {
        auto [s, t] = *pending_;
        pending_.reset();
        Enter(s, t);
    }
    if (!state_) return;
    const AnimatorStateData* s = state_;
    for (auto& tr : s->transitions) {
        // A parameter that was never set reads as false, so a transition waiting for false is
        // taken at once.
        if (tr.parameter.empty() || GetBool(tr.parameter) != tr.value) continue;
        // An unknown target, or the state itself, is passed over and later transitions still get
        // their chance. The first that leads elsewhere wins.
        if (const AnimatorStateData* to = controller_->Find(tr.to); to && to != s) {
            Enter(to, 0);
            s = to;
            break;
        }
    }
    // Negative factors count as 0: time never runs backwards.
    float step = std::max(0.f, dt) * std::max(0.f, speed) * std::max(0.f, s->speed);
    // A zero step goes on only at time 0, where a state of zero length that does not loop still
    // fires its events and moves on.
    if (step <= 0 && time_ > 0) return;
    float t0 = time_, t1 = time_ + step;
    time_ = t1;
    float len = s->length;
    bool loop = s->loop && len > 0;
    // Events whose time falls in [t0, t1): each play of a loop, once without looping, where the
    // end of the play counts as inside it. A handler that plays another state ends the rest.
    auto fire = [this, s](const AnimationEvent& e) {
        if (onEvent_) onEvent_(e);
        // False once a handler has rebound the player or changed its controller to another state.
        // Play does not do this, as it only fills pending_.
        return state_ == s;
    };
    if (loop) {
        bool same = true;
        // Starts with the play that holds t0 and goes through each one begun before t1. With
        // length 1 and a step from 0.9 to 1.2, an event at 0.1 is too early for k = 0 and fires
        // for k = 1, at 1.1.
        for (auto k = static_cast<long>(std::floor(t0 / len)); same && k * len < t1; ++k)
            for (auto& e : s->events) {
                float at = k * len + std::min(e.time, len);
                if (at >= t0 && at < t1 && !(same = fire(e))) break;
            }
    } else if (t0 < len || (len == 0 && t0 == 0)) {
        for (auto& e : s->events) {
            float at = std::min(e.time, len);
            // An event set past the end is moved to the end, and t1 >= len lets it fire even when
            // the step stops exactly there.
            if (at >= t0 && (at < t1 || t1 >= len) && !fire(e)) break;
        }
    }
    // True only in the update that crosses the end. A Play requested by a handler takes
    // precedence, and time left over from the step is dropped.
    if (state_ == s && !loop && !s->next.empty() && (t0 < len || len == 0) && t1 >= len && !pending_) {
        if (const AnimatorStateData* next = controller_->Find(s->next)) Enter(next, 0);
    }
}

AnimatorStateInfo AnimatorPlayer::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!state_) return info;
    info.name = state_->name;
    info.length = state_->length;
    info.loop = state_->loop;
    info.speed = state_->speed;
    info.normalizedTime = state_->length > 0 ? time_ / state_->length : 1;
    return info;
}

int AnimatorPlayer::CompletedPlays() const {
    if (!state_) return 0;
    if (state_->length <= 0) return time_ > 0 || !state_->loop ? 1 : 0;
    // The small addition counts a play whose summed frame times fall just short of a whole number.
    int plays = static_cast<int>(std::floor(time_ / state_->length + 1e-6f));
    return state_->loop ? plays : std::min(plays, 1);
}

int AnimatorPlayer::FrameIndex() const {
    if (!state_ || state_->frames.empty()) return 0;
    auto n = static_cast<int>(state_->frames.size());
    float t = state_->length > 0 ? time_ / state_->length : 1;
    // A finished play holds its last frame: with 4 frames, 0.9999 * 4 cuts to index 3, while 1
    // would wrap to frame 0.
    if (!state_->loop) t = std::min(t, 0.9999f);
    t -= std::floor(t);
    return std::clamp(static_cast<int>(t * n), 0, n - 1);
}

const std::string& AnimatorPlayer::CurrentFrame() const {
    static const std::string kNone;
    return state_ && !state_->frames.empty() ? state_->frames[FrameIndex()] : kNone;
}

MotionSample AnimatorPlayer::Motion() const {
    if (!state_) return {};
    float t = state_->length > 0 ? time_ / state_->length : 1;
    if (!state_->loop) t = std::min(t, 1.f);
    return state_->Sample(t);
}

bool AnimatorPlayer::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

}  // namespace engine
