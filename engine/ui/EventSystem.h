// Pointer and keyboard events for the UI and for world objects with 2D colliders.
//
// Design: one process-wide EventSystem. Pointer input (from the window, from tests or from a
// tutorial) arrives as down / move / up / scroll at screen pixels (origin bottom left) and is
// handled at once, as the usual engines' input module does: a ray cast over every canvas
// (front-most first) and then the world under the main camera; enter and exit follow the
// pointer; down goes to the first handler up the hierarchy, click to the object that took the
// down when the up lands on it; dragging starts once the pointer moved pixelDragThreshold
// pixels from the press (or at once without the threshold) and then no click follows.
// Components take events by deriving from PointerHandler; EventTrigger gives callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PhysicsLayers.h"
#include "engine/ui/UICopy.h"
#include "engine/Vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Graphic;

enum class PointerEventType : uint8_t {
    Enter, Exit, Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag, Scroll
};
constexpr uint32_t PointerBit(PointerEventType t) { return 1u << static_cast<uint32_t>(t); }
constexpr uint32_t kDragEvents = PointerBit(PointerEventType::InitializePotentialDrag) |
                                 PointerBit(PointerEventType::BeginDrag) | PointerBit(PointerEventType::Drag) |
                                 PointerBit(PointerEventType::EndDrag);

struct RaycastResult {
    Handle<GameObject> gameObject;
    Graphic* graphic = nullptr;       // a UI hit (valid during the dispatch)
    Collider2D* collider = nullptr;   // a world hit (valid during the dispatch)
    Vector2 screenPosition;
    Vector3 worldPosition;            // world hits: the point under the pointer
    int sortingOrder = 0;             // of the canvas; world hits come after every canvas
    bool isValid() const { return gameObject.IsAlive(); }
};

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

// Derive a component from this as well to take pointer events.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // PointerBit of every event taken.
    virtual uint32_t HandledPointerEvents() const = 0;
    virtual void OnPointerEvent(PointerEventType type, PointerEventData& data) = 0;
};

// The keys a focused input field understands.
enum class UIKey { Return, Backspace, Escape, Tab };

// The selected object gets typed text and keys through this.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKey(UIKey key) = 0;
};

// Callbacks per pointer event on any object (UI or world).
class EventTrigger : public Component, public PointerHandler, public UICopy<EventTrigger> {
public:
    using Callback = std::function<void(PointerEventData&)>;
    void AddListener(PointerEventType type, Callback callback);
    void RemoveAllListeners();
    uint32_t HandledPointerEvents() const override { return mask_; }
    void RemapReferences(const CopyMap&) override { RemoveAllListeners(); }
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;

private:
    std::vector<std::pair<PointerEventType, Callback>> callbacks_;
    uint32_t mask_ = 0;
};

class EventSystem {
public:
    static EventSystem& current();

    int pixelDragThreshold = 10;
    // World objects under the main camera join the ray cast (these physics layers).
    bool worldRaycasts = true;
    uint32_t worldLayerMask = LayerMask::kDefaultRaycastLayers;

    // Every hit at a screen point (pixels, origin bottom left), front-most first: canvases by
    // falling sortingOrder, inside one the last drawn first; then world colliders, nearest first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    // Pointer input. A touch (`touch` true) leaves its hover with the release; a mouse stays.
    void PointerDown(Vector2 position, int pointerId = 0);
    void PointerMove(Vector2 position, int pointerId = 0);
    void PointerUp(Vector2 position, int pointerId = 0, bool touch = true);
    void Scroll(Vector2 position, Vector2 delta);
    // A press and release at one point.
    void Tap(Vector2 position, int pointerId = 0);
    // Keyboard input for the selected object.
    void SubmitText(const std::string& utf8);
    void SubmitKey(UIKey key);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // The state of a pointer (its last position, what it presses and drags).
    const PointerEventData* PointerData(int pointerId = 0) const;

    // Dispatch by code: the first component of `go` taking the event gets it.
    static bool Execute(GameObject* go, PointerEventType type, PointerEventData& data);
    // Up the hierarchy from `go` to the first object taking the event; returns it (or null).
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventType type, PointerEventData& data);
    static GameObject* GetEventHandler(GameObject* go, PointerEventType type);
    // Down, up and click on the object's handlers, as a player's tap would (no ray cast):
    // the tutorial presses buttons this way. Returns whether a click handler took it.
    static bool SendClick(GameObject* go);

    // Forgets every pointer and the selection (scene changes, tests).
    void Reset();

private:
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    PointerEventData& Data(int pointerId, Vector2 position);
    std::map<int, PointerEventData> pointers_;
    Handle<GameObject> selected_;
};

}  // namespace engine
