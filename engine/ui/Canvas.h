// A canvas is the root of one screen layer: it covers the screen, scales its units to pixels
// through its CanvasScaler and draws its elements in hierarchy order (later siblings in front).
// Canvases draw in rising sortingOrder; ray casts look at the highest first.
// Also here: CanvasGroup (alpha, interactable, blocks ray casts for a subtree), RectMask2D
// (clips a subtree to a rectangle) and SafeArea (fits a rectangle to the screen's safe area).
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Tween.h"
#include "engine/ui/UICopy.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Component, public UICopy<Canvas> {
public:
    int sortingOrder = 0;

    // Enabled root canvases of active objects, in rising sortingOrder (ties: enable order).
    static std::vector<Canvas*> All();
    // Canvas units to screen pixels, as of the last layout.
    float scaleFactor() const { return scaleFactor_; }
    // Size of the canvas in canvas units (screen size ÷ scale factor).
    Vector2 size() const;

    struct DrawItem {
        Graphic* graphic;
        std::optional<RectF> clip;  // screen pixels, origin bottom left
        float alpha;                // product of the canvas groups above
    };
    struct RaycastItem {
        Graphic* graphic;
        std::optional<RectF> clip;
    };
    // What the last layout found, back to front.
    const std::vector<DrawItem>& drawList() const { return drawList_; }
    const std::vector<RaycastItem>& raycastList() const { return raycastList_; }

    void RemapReferences(const CopyMap&) override {
        drawList_.clear();
        raycastList_.clear();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UILayout;
    friend struct UILayoutPass;
    float scaleFactor_ = 1;
    uint64_t sequence_ = 0;
    std::vector<DrawItem> drawList_;
    std::vector<RaycastItem> raycastList_;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component, public UICopy<CanvasScaler> {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height; in between blends the two on a log scale.
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // for ConstantPixelSize

    float ScaleFor(float screenWidth, float screenHeight) const;
};

class CanvasGroup : public Component, public AlphaTarget, public UICopy<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

// Children draw and take pointer events only inside this rectangle.
class RectMask2D : public Component, public UICopy<RectMask2D> {};

// Keeps its rectangle on the safe area of the screen (anchors follow Screen::safeArea).
class SafeArea : public Component, public UICopy<SafeArea> {};

}  // namespace engine
