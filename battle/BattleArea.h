// The battle area as battle data: the sides and top of the part of the battlefield a battle is
// fought in, in world units. The battle sets it where it starts (from the frame the battlefield
// is shown in at the battle's height); the crowd keeps walking units inside it, camera or none.
#pragma once

#include <limits>

struct BattleArea {
    // The battlefield's portrait frame: the main camera's orthographic size (half the height it
    // shows) and half the width a 9:16 screen shows of it.
    static constexpr float kFrameHalfHeight = 12.8f;
    static constexpr float kFrameHalfWidth = kFrameHalfHeight * 9.0f / 16.0f;
    // The area lies this share of the frame inside each of its edges.
    static constexpr float kInset = 0.01f;

    // Unset (tools and tests that set none): no edges.
    float left = -std::numeric_limits<float>::infinity();
    float right = std::numeric_limits<float>::infinity();
    float top = std::numeric_limits<float>::infinity();

    // The area of a battle whose frame is centred on x 0 at height y.
    static constexpr BattleArea FramedAt(float y) {
        const float insetX = 2 * kFrameHalfWidth * kInset, insetY = 2 * kFrameHalfHeight * kInset;
        return {-kFrameHalfWidth + insetX, kFrameHalfWidth - insetX, y + kFrameHalfHeight - insetY};
    }

    // The area a screen showing `shownHalfWidth` either side of x 0 leaves of it: a screen
    // narrower than the frame shows less of the field, and targets are sought only in what is
    // shown, so units must be kept within that (or one nothing can aim at holds its wave open).
    constexpr BattleArea ShownBy(float shownHalfWidth) const {
        if (!(shownHalfWidth > 0) || shownHalfWidth >= kFrameHalfWidth) return *this;
        const float inset = 2 * shownHalfWidth * kInset;
        return {-shownHalfWidth + inset, shownHalfWidth - inset, top};
    }
};
