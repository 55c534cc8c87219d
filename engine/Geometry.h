// Small value types shared by drawing, physics and input: rectangles and colours.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/Vector.h"

namespace engine {

// Unit vector in the direction of v (zero for a zero vector).
inline Vector2 Normalized(Vector2 v) {
    float l = v.Magnitude();
    return l > 1e-6f ? Vector2{v.x / l, v.y / l} : Vector2{};
}

// Axis-aligned rectangle: position of the minimum corner and size.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vector2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const RectF&) const = default;
};

// Axis-aligned bounds by centre and size (world units).
struct Bounds2D {
    Vector2 center;
    Vector2 size;
    Vector2 Min() const { return center - size * 0.5f; }
    Vector2 Max() const { return center + size * 0.5f; }
};

// 8-bit RGBA colour. Float components in [0, 1] are available for tinting maths.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static Color FromFloats(float r, float g, float b, float a = 1.f) {
        auto c = [](float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255.f)); };
        return {c(r), c(g), c(b), c(a)};
    }
    Color WithAlpha(float alpha) const {
        Color c = *this;
        c.a = FromFloats(0, 0, 0, alpha).a;
        return c;
    }
    // Component-wise product (a tint applied over a colour).
    Color Multiply(Color o) const {
        auto m = [](uint8_t p, uint8_t q) { return static_cast<uint8_t>((p * q + 127) / 255); };
        return {m(r, o.r), m(g, o.g), m(b, o.b), m(a, o.a)};
    }
};

// Parses "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional). Returns false on anything else.
bool ParseHexColor(const char* text, std::size_t length, Color& out);

}  // namespace engine
