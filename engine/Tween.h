// Tweens: timed changes of a value, position, scale, rotation or alpha, and sequences of them.
#pragma once

namespace engine {

// The tween manager as the frame loop sees it.
class Tweens {
public:
    // Advances every tween: scaled ones by `scaledDelta`, unscaled ones by `unscaledDelta`.
    static void Update(float scaledDelta, float unscaledDelta);
    // Kills every tween without completing it (shutdown, tests).
    static void Clear();
};

}  // namespace engine
