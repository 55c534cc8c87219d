/*
 * Times an animation by its length in seconds instead of watching the animator for its end.
 */
#include "battle/AnimWaits.h"

#include "battle/BattleRoot.h"

namespace battle {

engine::Routine AnimComplete(engine::Handle<engine::Animator> animator, std::string state, std::function<void()> callback,
                             int count, AnimClock clock, bool fromEndOfFrame) {
    if (fromEndOfFrame) {
        co_await engine::WaitForEndOfFrame();
    } else {
        co_await engine::NextFrame();
    }
    engine::Animator* a = animator.Get();
    // Without an animator a default info stands in, so the rounds and their callbacks still run.
    const engine::AnimatorStateInfo info = a ? a->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
    if (!info.IsName(state)) co_await engine::NextFrame();
    while (count > 0) {
        --count;
        // Read again each round, so a speed change counts from the next wait: length 2 at speed 2
        // waits 1 second. A timeScale of 0 counts as 1, avoiding a division by zero.
        const float speed = BattleRoot::Current().timeScale > 0 ? BattleRoot::Current().timeScale : 1.0f;
        switch (clock) {
            case AnimClock::RealAtBattleSpeed: co_await engine::WaitForSecondsRealtime(info.length / speed); break;
            case AnimClock::Real: co_await engine::WaitForSecondsRealtime(info.length); break;
            case AnimClock::Game: co_await engine::WaitForSeconds(info.length); break;
        }
        if (callback) callback();
    }
}

}  // namespace battle
