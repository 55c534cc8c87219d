// The layout pass of a canvas: sizes asked bottom-up and rectangles set top-down, the width
// first so that wrapped texts know it before their height is asked; then positions, screen
// rectangles, canvas-group state, clipping and the draw and ray-cast lists.
// A root canvas is laid out again only when one of its inputs changed since its last pass, and
// only the changed subtrees when every change is one that stays inside its element's subtree.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {

class Canvas;
class RectTransform;
struct LayoutSizes;

class UILayout {
public:
    // Lays out one root canvas for a screen of this size in pixels, changed or not.
    static void Rebuild(Canvas& canvas, float screenWidth, float screenHeight);
    // Every root canvas that changed since its last pass, for the current Screen size.
    static void RebuildAll();
    // The canvas whose tree holds this element (the root-most one).
    static Canvas* RootCanvasOf(const GameObject* go);

    // A field the pass reads changed on this object (of its rectangle or of a layout component,
    // also when the pass itself changed it): its canvases are laid out at the next RebuildAll.
    static void InputChanged(const GameObject* go);
    // The scene changed at an object the layout places (Transform::laidOut): its placement,
    // parent, sibling order, activation or components. Ignored during a pass, whose own writes
    // of placements need no second pass.
    static void SceneChanged(const GameObject* go);
    // A field changed that the pass reads for this element and those below it alone (its
    // rectangle, its text's or image's natural size, its canvas group's alpha): the next
    // RebuildAll lays out its subtree, or that of the nearest element above it that no layout
    // group places, unless more of its canvas changed. During a pass, as InputChanged.
    static void ElementChanged(const GameObject* go);
    // The Transform of an element moved, scaled or turned; ignored during a pass, as SceneChanged.
    static void ElementMoved(const GameObject* go);
    // Something every canvas reads changed (the language, the fonts, a canvas came or went).
    static void InputChangedEverywhere();
    // Counts those changes, for what keeps answers that depend on them (a text's measures).
    static uint64_t Generation();
    // Tells the layout of a component added to an object; a RectTransform makes the object
    // one the layout places.
    static void ComponentAdded(GameObject* go, const Component* component);

    // The sizes an element asks of a layout group, worked out from its components now (what a
    // pass keeps only for the elements whose sizes a group or fitter reads).
    static LayoutSizes OwnSizes(const RectTransform& rt, int axis);

    // Passes run (a subtree's counts as one) and elements laid out so far in this process.
    static uint64_t Passes();
    static uint64_t ElementsLaidOut();
};

// Sets a field of a component that the layout pass reads; a change is told to the layout. The
// value is stored whatever it is (a -0 written over 0 stays -0).
template <class T>
void SetLayoutInput(const Component& owner, T& field, const T& value) {
    const bool changed = !(field == value);
    field = value;
    if (changed && owner.gameObject()) UILayout::InputChanged(owner.gameObject());
}

// The same for a field whose change stays inside the element's subtree (UILayout::ElementChanged).
template <class T>
void SetElementInput(const Component& owner, T& field, const T& value) {
    const bool changed = !(field == value);
    field = value;
    if (changed && owner.gameObject()) UILayout::ElementChanged(owner.gameObject());
}

}  // namespace engine
