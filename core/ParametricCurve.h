// A cubic curve P(t) = A t³ + B t² + C t + D on [0, 1] that can be walked by arc length, for
// movement at uniform speed along a Bézier or Catmull-Rom path.
#pragma once

#include <array>
#include <vector>

#include "core/CurveTool.h"
#include "engine/Vector.h"

class ParametricCurve {
public:
    static ParametricCurve CreateByBezier(const CurveTool::Points& points);
    static ParametricCurve CreateByCatmull(const CurveTool::Points& points);

    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetPointDer(float t) const;
    float GetArcLength(float t) const;
    float T2S(float t) const;
    float T2SDer(float t) const;
    // The parameter whose length fraction is s (s clamped to [0, 1]); 0 on a curve of no length.
    float S2T(float s) const;
    engine::Vector3 GetPointByS(float s) const;
    // segment + 1 points at s = i / segment; below 1 segment: the start point alone.
    std::vector<engine::Vector3> GetPointsByS(int segment) const;
    std::vector<float> SToTs(const std::vector<float>& sArr) const;

    CurveTool::Points points{};
    engine::Vector3 A, B, C, D;
    float arcLength = 0;
    CurveTool::GaussTable gaussWX = CurveTool::gaussWX10;
};
