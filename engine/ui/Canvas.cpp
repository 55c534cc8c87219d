/*
 * Tracks the enabled canvases in one shared list, from which All picks and sorts the roots, and
 * works out the scale between canvas units and screen pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {
std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> live;
    return live;
}
uint64_t g_sequence = 0;
}  // namespace

// A canvas that comes or goes changes which canvases are roots: each lays out again.
void Canvas::OnEnable() {
    sequence_ = ++g_sequence;
    Live().push_back(this);
    UILayout::InputChangedEverywhere();
}

void Canvas::OnDisable() {
    std::erase(Live(), this);
    UILayout::InputChangedEverywhere();
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Live()) {
        bool nested = false;
        // Only an enabled canvas further up makes this one nested; below a disabled one it counts
        // as a root.
        for (GameObject* p = c->gameObject()->parent(); p && !nested; p = p->parent())
            if (auto* pc = p->GetComponent<Canvas>(); pc && pc->isActiveAndEnabled()) nested = true;
        if (!nested) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->sequence_ < b->sequence_;
    });
    return roots;
}

Vector2 Canvas::size() const {
    return {static_cast<float>(Screen::width()) / scaleFactor_, static_cast<float>(Screen::height()) / scaleFactor_};
}

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    const Vector2 ref = referenceResolution_;
    // The logarithms below need positive ratios, so a size of zero or less gives scale 1.
    if (ref.x <= 0 || ref.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    // Blending in log space keeps a half match fair to both axes.
    float logW = std::log2(screenWidth / ref.x);
    float logH = std::log2(screenHeight / ref.y);
    float m = std::clamp(matchWidthOrHeight_, 0.f, 1.f);
    // With twice the reference width and half its height the logs are 1 and -1; a match of 0.5
    // blends them to 0, so the scale is 1, where averaging the ratios would give 1.25.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine
