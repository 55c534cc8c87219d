// A developer's bench for the fly-in curves: a slider moves markers along cubic Bézier curves at
// uniform speed, one curve per start/end pair, so a curve's shape can be judged by eye. Nothing in
// the game refers to it; a developer drops it into a scene with its markers.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"

class Test : public engine::Component {
public:
    engine::Handle<engine::Slider> slider;
    // Five lists of equal length, one entry per curve, and a colour per curve.
    std::vector<engine::Handle<engine::Transform>> startPoints;
    std::vector<engine::Handle<engine::Transform>> controlPoints1;
    std::vector<engine::Handle<engine::Transform>> controlPoints2;
    std::vector<engine::Handle<engine::Transform>> endPoints;
    std::vector<engine::Handle<engine::Transform>> movingPoints;
    std::vector<engine::Color> colors;

    // The texts written under each moving marker, by where the end lies seen from the start.
    static constexpr const char* UpRight = "up right";
    static constexpr const char* UpLeft = "up left";
    static constexpr const char* DownRight = "down right";
    static constexpr const char* DownLeft = "down left";
    static const char* Quadrant(engine::Vector3 start, engine::Vector3 end);

    // Lays every curve out for a slider value in [0, 1].
    void OnValueChanged(float value);

protected:
    void Start() override;
};
