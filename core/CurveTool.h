// Sampling of cubic Bézier and uniform Catmull-Rom curves given by four control points, and
// the Gauss–Legendre tables used to measure their length.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/Vector.h"

class CurveTool {
public:
    using Points = std::array<engine::Vector3, 4>;
    // [weight, node] pairs on [-1, 1]; the zero node of the odd rules first, then ± pairs.
    using GaussTable = std::vector<std::pair<float, float>>;

    static const GaussTable gaussWX5;
    static const GaussTable gaussWX10;
    static const GaussTable gaussWX15;
    static const GaussTable gaussWX20;

    static engine::Vector3 GetBezierPoint(const Points& points, float t);
    // segment + 1 samples at t = i / segment; below 1 segment: the start point alone.
    static std::vector<engine::Vector3> GetBezierPoints(const Points& points, int segment);
    // The span from p1 to p2; a negative t is replaced by its fractional part.
    static engine::Vector3 GetCatmullPoint(const Points& points, float t);
    static std::vector<engine::Vector3> GetCatmullPoints(const Points& points, int segment);
    static Points CatmullPointsToBezier(const Points& catmull);

    static GaussTable BuildGaussTable(int n);
};
