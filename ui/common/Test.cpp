/*
 * Recomputes one cubic curve per start and end marker each time the slider changes, then places
 * and tints the markers that show it. Start only attaches the listener, so nothing is laid out
 * until the slider first reports a value. Start and end positions are read anew on each change, so
 * those markers may be moved in between.
 */
#include "ui/common/Test.h"

#include <algorithm>

#include "core/UtilsGeometry.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace {

void Tint(engine::Transform* marker, engine::Color color) {
    if (!marker) return;
    if (auto* graphic = marker->gameObject()->GetComponent<engine::Graphic>()) graphic->color = color;
}

}  // namespace

// Both comparisons are strict, so equal coordinates count as down and left: from (0, 0) to (0, 5)
// gives "up left".
const char* Test::Quadrant(engine::Vector3 start, engine::Vector3 end) {
    const bool up = end.y > start.y;
    const bool right = end.x > start.x;
    return up ? (right ? UpRight : UpLeft) : (right ? DownRight : DownLeft);
}

void Test::Start() {
    // The listener holds a handle instead of a bare this, so a slider that outlives the component
    // finds an empty handle and does nothing.
    engine::Handle<Test> self(this);
    if (auto* s = slider.Get())
        s->onValueChanged.AddListener([self](float value) {
            if (Test* me = self.Get()) me->OnValueChanged(value);
        });
}

void Test::OnValueChanged(float value) {
    // The shortest list sets the number of curves, so lists of unequal length are never read past
    // their end; colors is checked separately below.
    const size_t count = std::min(
        {startPoints.size(), controlPoints1.size(), controlPoints2.size(), endPoints.size(), movingPoints.size()});
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* start = startPoints[i].Get();
        engine::Transform* end = endPoints[i].Get();
        if (!start || !end) continue;
        const engine::Vector3 a = start->position();
        const engine::Vector3 b = end->position();
        // The curve leaves the start upright and meets the end level, the way coins fly to a bar.
        const engine::Vector3 c1{a.x, b.y, a.z};
        // With a = (0, 0) and b = (10, 20), c1 is (0, 20) and c2 is (5, 20).
        const engine::Vector3 c2{(a.x + b.x) / 2, b.y, a.z};
        if (auto* c = controlPoints1[i].Get()) c->SetPosition(c1);
        if (auto* c = controlPoints2[i].Get()) c->SetPosition(c2);
        engine::Transform* moving = movingPoints[i].Get();
        if (moving) {
            // The curve is worked out in x and y only, so the depth is taken from the start marker
            // afterwards.
            engine::Vector3 p = Utils::GetPointUniformSpeed({a.x, a.y}, {c1.x, c1.y}, {c2.x, c2.y}, {b.x, b.y},
                                                            std::clamp(value, 0.f, 1.f));
            p.z = a.z;
            moving->SetPosition(p);
            if (engine::Transform* label = moving->Find("text"))
                if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(Quadrant(a, b));
        }
        if (i < colors.size()) {
            for (auto* marker : {controlPoints1[i].Get(), controlPoints2[i].Get(), end, moving})
                Tint(marker, colors[i]);
        }
    }
}
