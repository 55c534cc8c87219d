// The battle area as battle data: the part of the battlefield a battle is fought in, in world
// units. The battle sets it where it starts (from the frame the battlefield is shown in at the
// battle's height); the crowd keeps walking units inside it and the target searches look only
// inside it, camera or none, so a battle without a screen plays as one with.
#pragma once

#include <limits>

#include "engine/Vector.h"

struct BattleArea {
    // The battlefield's portrait frame: the main camera's orthographic size (half the height it
    // shows) and half the width a 9:16 screen shows of it.
    static constexpr float kFrameHalfHeight = 12.8f;
    static constexpr float kFrameHalfWidth = kFrameHalfHeight * 9.0f / 16.0f;
    // The area lies this share of the frame inside each of its edges.
    static constexpr float kInset = 0.01f;
    static constexpr float kNone = std::numeric_limits<float>::infinity();

    // The area's edges. Unset (tools and tests that set none): no edges.
    float left = -kNone;
    float right = kNone;
    float top = kNone;
    float bottom = -kNone;
    // The frame itself, the area's edges before the inset: what the battle shows.
    float frameLeft = -kNone;
    float frameRight = kNone;
    float frameBottom = -kNone;
    float frameTop = kNone;

    // The area of a battle whose frame is centred on x 0 at height y.
    static constexpr BattleArea FramedAt(float y) { return Frame(kFrameHalfWidth, kFrameHalfHeight, y); }
    // The area of a frame `halfWidth` either side of x 0 and `halfHeight` above and below y.
    static constexpr BattleArea Frame(float halfWidth, float halfHeight, float y) {
        BattleArea a = Sides(halfWidth, {});
        const float insetY = 2 * halfHeight * kInset;
        a.top = y + halfHeight - insetY;
        a.bottom = y - halfHeight + insetY;
        a.frameTop = y + halfHeight;
        a.frameBottom = y - halfHeight;
        return a;
    }

    // The area a screen showing `shownHalfWidth` either side of x 0 leaves of it: a screen
    // narrower than the frame shows less of the field, and targets are sought only in what is
    // shown, so units must be kept within that (or one nothing can aim at holds its wave open).
    constexpr BattleArea ShownBy(float shownHalfWidth) const {
        if (!(shownHalfWidth > 0) || shownHalfWidth >= kFrameHalfWidth) return *this;
        return Sides(shownHalfWidth, *this);
    }

    // Inside the area's edges (where a unit may be aimed at and may aim).
    constexpr bool Holds(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
    // Inside the frame; with `margin`, also within one frame's width beside it and half a frame's
    // height above it (where an enemy still walks in from).
    constexpr bool Shows(float x, float y, bool margin = false) const {
        if (!margin) return x >= frameLeft && x <= frameRight && y >= frameBottom && y <= frameTop;
        const float w = frameRight - frameLeft, h = frameTop - frameBottom;
        return x >= frameLeft - w && x <= frameRight + w && y >= frameBottom && y <= frameTop + h / 2;
    }

    // Where the line from `from` through `to` leaves the area (z 0): the top edge going up, else
    // the bottom one, or the side it heads for, whichever crossing is nearer `to`. An area without
    // edges (tools and tests that set none) is never left: `to` itself.
    engine::Vector3 EdgeCrossing(engine::Vector3 from, engine::Vector3 to) const;

private:
    // `from` with the sides of a frame `halfWidth` either side of x 0.
    static constexpr BattleArea Sides(float halfWidth, BattleArea from) {
        const float inset = 2 * halfWidth * kInset;
        from.left = -halfWidth + inset;
        from.right = halfWidth - inset;
        from.frameLeft = -halfWidth;
        from.frameRight = halfWidth;
        return from;
    }
};
