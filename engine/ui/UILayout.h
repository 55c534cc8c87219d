// The layout pass of a canvas: sizes asked bottom-up and rectangles set top-down, the width
// first so that wrapped texts know it before their height is asked; then positions, screen
// rectangles, canvas-group state, clipping and the draw and ray-cast lists.
#pragma once

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

class UILayout {
public:
    // Lays out one root canvas for a screen of this size in pixels.
    static void Rebuild(Canvas& canvas, float screenWidth, float screenHeight);
    // Every root canvas, for the current Screen size.
    static void RebuildAll();
    // The canvas whose tree holds this element (the root-most one).
    static Canvas* RootCanvasOf(const GameObject* go);
};

}  // namespace engine
