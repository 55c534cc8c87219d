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
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UICopy.h"
#include "engine/ui/UILayout.h"

namespace engine {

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

    // The lists outlive the graphics in them until the next layout (a graphic destroyed after
    // it, in a fixed step or at the frame's end): readers skip the entries whose handle is empty.
    struct DrawItem {
        Handle<Graphic> graphic;
        std::optional<RectF> clip;  // screen pixels, origin bottom left
        float alpha;                // product of the canvas groups above
    };
    struct RaycastItem {
        Handle<Graphic> graphic;
        std::optional<RectF> clip;
    };
    // What the last layout found, back to front.
    const std::vector<DrawItem>& drawList() const { return drawList_; }
    const std::vector<RaycastItem>& raycastList() const { return raycastList_; }

    void RemapReferences(const CopyMap&) override {
        drawList_.clear();
        raycastList_.clear();
        changed_.clear();
        laidOutIn_ = 0;
        layoutDirty_ = true;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UILayout;
    friend struct UILayoutPass;
    // What the last pass was for; a pass runs again when it differs or something inside changed.
    struct LaidOutFor {
        float width = -1, height = -1;
        RectF safeArea;
        uint64_t everywhere = 0;
        bool operator==(const LaidOutFor&) const = default;
    };
    float scaleFactor_ = 1;
    uint64_t sequence_ = 0;
    bool layoutDirty_ = true;
    LaidOutFor laidOutFor_;
    uint64_t laidOutIn_ = 0;  // the number of its last full pass
    // Elements changed since the last pass, each in a way that stays inside its subtree.
    std::vector<Handle<RectTransform>> changed_;
    std::vector<DrawItem> drawList_;
    std::vector<RaycastItem> raycastList_;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component, public UICopy<CanvasScaler> {
public:
    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    // 0 matches the width, 1 the height; in between blends the two on a log scale.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    float scaleFactor() const { return scaleFactor_; }  // for ConstantPixelSize
    void SetUiScaleMode(ScaleMode v) { SetLayoutInput(*this, uiScaleMode_, v); }
    void SetReferenceResolution(Vector2 v) { SetLayoutInput(*this, referenceResolution_, v); }
    void SetMatchWidthOrHeight(float v) { SetLayoutInput(*this, matchWidthOrHeight_, v); }
    void SetScaleFactor(float v) { SetLayoutInput(*this, scaleFactor_, v); }

    float ScaleFor(float screenWidth, float screenHeight) const;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080, 1920};
    float matchWidthOrHeight_ = 0;
    float scaleFactor_ = 1;
};

class CanvasGroup : public Component, public AlphaTarget, public UICopy<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    bool interactable() const { return interactable_; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetInteractable(bool v) { SetLayoutInput(*this, interactable_, v); }
    void SetBlocksRaycasts(bool v) { SetLayoutInput(*this, blocksRaycasts_, v); }
    void SetIgnoreParentGroups(bool v) { SetLayoutInput(*this, ignoreParentGroups_, v); }

    float GetAlpha() const override { return alpha_; }
    void SetAlpha(float a) override { SetElementInput(*this, alpha_, a); }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// Children draw and take pointer events only inside this rectangle.
class RectMask2D : public Component, public UICopy<RectMask2D> {};

// Keeps its rectangle on the safe area of the screen (anchors follow Screen::safeArea).
class SafeArea : public Component, public UICopy<SafeArea> {};

}  // namespace engine
