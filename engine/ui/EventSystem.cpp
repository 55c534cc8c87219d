/*
 * Turns pointer and keyboard input into events on game objects. Each pointer call goes through
 * Data, which updates the state kept for that pointer id and casts a ray; the first hit then
 * drives hover, press, drag and click. Events go to the nearest object up the hierarchy that takes
 * their type, and state between calls is held in handles, because a handler may destroy objects. A
 * press must come before its release, as PointerDown records the press and drag targets that
 * PointerMove and PointerUp use. Keyboard input goes to the selected object alone.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// mask_ holds one bit for each type that has a listener. It must change together with callbacks_,
// as it does here and in RemoveAllListeners.
void EventTrigger::AddListener(PointerEventType type, Callback callback) {
    callbacks_.emplace_back(type, std::move(callback));
    mask_ |= PointerBit(type);
}

void EventTrigger::RemoveAllListeners() {
    callbacks_.clear();
    mask_ = 0;
}

void EventTrigger::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    auto copy = callbacks_;  // a callback may add or remove listeners
    // A callback may destroy this component, so the handle is checked before each call and the
    // loop stops once it is empty. Listeners added meanwhile first hear the next event, and
    // removed ones still finish this round.
    Handle<Component> self = handle();
    for (auto& [t, cb] : copy) {
        if (!self) return;
        if (t == type && cb) cb(data);
    }
}

EventSystem& EventSystem::current() {
    static EventSystem system;
    return system;
}

// Hits are ordered front to back, and Data relies on that by taking the first. Canvases and their
// lists are stored back to front, so both are walked in reverse; colliders follow after all
// graphics.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) const {
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases = Canvas::All();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const auto& list = (*it)->raycastList();
        for (auto r = list.rbegin(); r != list.rend(); ++r) {
            Graphic* g = r->graphic.Get();
            // The list dates from the last layout, so a graphic may have been destroyed, disabled
            // or closed to ray casts since then.
            if (!g || !g->isActiveAndEnabled() || !g->raycastTarget()) continue;
            RectTransform* rt = g->rectTransform();
            if (!rt || !rt->ContainsScreenPoint(p) || !rt->blocksRaycasts()) continue;
            if (r->clip && !r->clip->Contains(p)) continue;
            RaycastResult hit;
            hit.gameObject = g->gameObject()->handle();
            hit.graphic = g;
            hit.screenPosition = p;
            hit.worldPosition = {p.x, p.y, 0};
            hit.sortingOrder = (*it)->sortingOrder;
            hits.push_back(hit);
        }
    }
    if (!worldRaycasts) return hits;
    Camera* camera = Camera::main();
    if (!camera) return hits;
    Vector3 w = camera->ScreenToWorldPoint({p.x, p.y, 0});
    std::vector<Collider2D*> colliders = Physics2D::OverlapPointAll({w.x, w.y}, worldLayerMask);
    // The collider with the smaller z counts as nearer; equal depths keep the order in which the
    // physics query returned them.
    std::stable_sort(colliders.begin(), colliders.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    for (Collider2D* c : colliders) {
        RaycastResult hit;
        hit.gameObject = c->gameObject()->handle();
        hit.collider = c;
        hit.screenPosition = p;
        hit.worldPosition = {w.x, w.y, c->transform()->position().z};
        // The lowest possible order, so that no canvas sorts below a world hit.
        hit.sortingOrder = INT32_MIN;
        hits.push_back(hit);
    }
    return hits;
}

namespace {
PointerHandler* HandlerOn(GameObject* go, PointerEventType type) {
    if (!go || !go->IsAlive() || !go->activeInHierarchy()) return nullptr;
    for (const auto& c : go->components()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (auto* h = ComponentCast<PointerHandler>(c.get()); h && (h->HandledPointerEvents() & PointerBit(type)))
            return h;
    }
    return nullptr;
}
}  // namespace

// The result tells whether the object had a taker, not whether the taker survived to hear the
// event. Takers are gathered as handles before the first call, because a handler may add or
// destroy components while the event is delivered.
bool EventSystem::Execute(GameObject* go, PointerEventType type, PointerEventData& data) {
    if (!go || !go->IsAlive()) return false;
    // Every taking component of the object hears the event, as with interfaces.
    std::vector<Handle<Component>> takers;
    for (const auto& c : go->components()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (auto* h = ComponentCast<PointerHandler>(c.get()); h && (h->HandledPointerEvents() & PointerBit(type)))
            takers.push_back(c->handle());
    }
    for (auto& t : takers)
        if (Component* c = t.Get()) ComponentCast<PointerHandler>(c)->OnPointerEvent(type, data);
    return !takers.empty();
}

// The search starts at the object itself, so a press on a label inside a button finds the button
// when the label takes no such event.
GameObject* EventSystem::GetEventHandler(GameObject* go, PointerEventType type) {
    for (GameObject* o = go; o; o = o->parent())
        if (HandlerOn(o, type)) return o;
    return nullptr;
}

// Only the nearest handler hears the event; it does not travel on to objects further up.
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, PointerEventType type, PointerEventData& data) {
    GameObject* target = GetEventHandler(go, type);
    if (target) Execute(target, type, data);
    return target;
}

// Plays Down, Up and Click on local data, leaving the stored pointers untouched. Click is sent
// only when the object that took the press is also the nearest click handler: if a child takes
// Down but only its parent takes Click, the result is false.
bool EventSystem::SendClick(GameObject* go) {
    if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
    PointerEventData data;
    data.pointerId = -100;
    if (auto* rt = go->GetComponent<RectTransform>()) data.position = data.pressPosition = rt->worldRect().Center();
    data.pressed = true;
    data.eligibleForClick = true;
    data.rawPointerPress = go->handle();
    GameObject* pressed = ExecuteHierarchy(go, PointerEventType::Down, data);
    if (!pressed) pressed = GetEventHandler(go, PointerEventType::Click);
    data.pointerPress = pressed ? pressed->handle() : Handle<GameObject>();
    if (pressed) Execute(pressed, PointerEventType::Up, data);
    GameObject* clicker = GetEventHandler(go, PointerEventType::Click);
    data.pressed = false;
    return clicker && clicker == pressed && Execute(clicker, PointerEventType::Click, data);
}

PointerEventData& EventSystem::Data(int id, Vector2 position) {
    auto [it, fresh] = pointers_.try_emplace(id);
    PointerEventData& d = it->second;
    // A new pointer starts at the given position, so its first delta is zero rather than a jump
    // from the origin.
    if (fresh) {
        d.pointerId = id;
        d.position = position;
    }
    d.delta = position - d.position;
    d.position = position;
    d.used = false;
    std::vector<RaycastResult> hits = RaycastAll(position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    return d;
}

// Moving from B to C, both children of A, sends Exit to B and Enter to C while A hears nothing.
// Exits run from the inside out and enters from the outside in; a null newEnter exits the whole
// old chain.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    // Exit the old chain up to the common ancestor, enter the new chain below it.
    GameObject* common = nullptr;
    for (GameObject* a = old; a && !common; a = a->parent())
        for (GameObject* b = newEnter; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    std::vector<Handle<GameObject>> exits, enters;
    for (GameObject* a = old; a && a != common; a = a->parent()) exits.push_back(a->handle());
    for (GameObject* b = newEnter; b && b != common; b = b->parent()) enters.push_back(b->handle());
    // Stored before the events go out, so handlers already see the new object as the entered one.
    data.pointerEnter = newEnter ? newEnter->handle() : Handle<GameObject>();
    for (auto& h : exits) Execute(h.Get(), PointerEventType::Exit, data);
    for (auto it = enters.rbegin(); it != enters.rend(); ++it) Execute(it->Get(), PointerEventType::Enter, data);
}

// A drag begins once the pointer is at least the threshold away from the press position: with a
// threshold of 10, a distance of 9 waits and 10 starts it. The same call that sends BeginDrag also
// sends the first Drag.
void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!d.pressed || !drag) return;
    if (!d.dragging) {
        float moved = Vector2::Distance(d.position, d.pressPosition);
        if (d.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
        Execute(drag, PointerEventType::BeginDrag, d);
        d.dragging = true;
    }
    // When something else is dragged, such as a list around a pressed button, the pressed object
    // gets its Up now and is forgotten, so the release does not send it a second one.
    if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
        Execute(press, PointerEventType::Up, d);
        d.pointerPress.Reset();
    }
    // Needed even when the pressed object is the dragged one, as PointerUp would otherwise send it
    // a Click after the drag.
    d.eligibleForClick = false;
    // Looked up again because the BeginDrag or Up handler may have destroyed the object.
    if (GameObject* dragNow = d.pointerDrag.Get()) Execute(dragNow, PointerEventType::Drag, d);
}

void EventSystem::PointerDown(Vector2 position, int id) {
    PointerEventData& d = Data(id, position);
    GameObject* current = d.pointerCurrentRaycast.gameObject.Get();
    HandleEnterExit(d, current);
    d.pressed = true;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    // Set before InitializePotentialDrag goes out, so a handler of that event can turn it off and
    // have the drag begin at the next move.
    d.useDragThreshold = true;
    d.pressPosition = position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // A press elsewhere takes the keyboard from the selected object.
    if (GameObject* sel = selected_.Get(); sel && !(current && (current == sel || current->IsChildOf(sel))))
        SetSelectedGameObject(nullptr);
    GameObject* pressed = current ? ExecuteHierarchy(current, PointerEventType::Down, d) : nullptr;
    // With no taker for Down, the click handler is recorded as pressed, so that PointerUp can
    // match it and send the Click.
    if (!pressed && current) pressed = GetEventHandler(current, PointerEventType::Click);
    d.clickCount = 1;
    d.pointerPress = pressed ? pressed->handle() : Handle<GameObject>();
    d.rawPointerPress = current ? current->handle() : Handle<GameObject>();
    GameObject* drag = nullptr;
    // The drag target is searched separately from the press target, so a button can take the press
    // while an object above it takes the drag.
    for (GameObject* o = current; o && !drag; o = o->parent())
        for (const auto& c : o->components())
            if (auto* h = ComponentCast<PointerHandler>(c.get());
                h && c->IsAlive() && c->isActiveAndEnabled() && (h->HandledPointerEvents() & kDragEvents)) {
                drag = o;
                break;
            }
    d.pointerDrag = drag ? drag->handle() : Handle<GameObject>();
    if (drag) Execute(drag, PointerEventType::InitializePotentialDrag, d);
}

void EventSystem::PointerMove(Vector2 position, int id) {
    PointerEventData& d = Data(id, position);
    HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.Get());
    ProcessDrag(d);
}

void EventSystem::PointerUp(Vector2 position, int id, bool touch) {
    // Brings hover and drag up to the release position first, so a last movement past the
    // threshold still turns the press into a drag and cancels the click.
    PointerMove(position, id);
    PointerEventData& d = pointers_[id];
    if (!d.pressed) return;
    GameObject* current = d.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* press = d.pointerPress.Get()) Execute(press, PointerEventType::Up, d);
    GameObject* clickHandler = current ? GetEventHandler(current, PointerEventType::Click) : nullptr;
    // Read again after Up, whose handler may have destroyed the object. Click needs the release to
    // be over the same click handler as the press.
    GameObject* press = d.pointerPress.Get();
    d.pressed = false;
    if (press && press == clickHandler && d.eligibleForClick) Execute(press, PointerEventType::Click, d);
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging) Execute(drag, PointerEventType::EndDrag, d);
    d.dragging = false;
    d.pointerDrag.Reset();
    // A lifted finger hovers over nothing, so the whole entered chain gets Exit.
    if (touch) HandleEnterExit(d, nullptr);
}

void EventSystem::Tap(Vector2 position, int id) {
    PointerDown(position, id);
    PointerUp(position, id);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    PointerEventData& d = Data(-1, position);
    d.scrollDelta = delta;
    if (GameObject* current = d.pointerCurrentRaycast.gameObject.Get())
        ExecuteHierarchy(current, PointerEventType::Scroll, d);
    // Cleared so that later events of this pointer do not carry an old scroll amount.
    d.scrollDelta = {};
}

namespace {
// Takes the first active keyboard handler on the object itself; parents are not searched.
KeyboardHandler* KeyboardOf(GameObject* go) {
    if (!go) return nullptr;
    for (const auto& c : go->components())
        if (c->IsAlive() && c->isActiveAndEnabled())
            if (auto* k = ComponentCast<KeyboardHandler>(c.get())) return k;
    return nullptr;
}
}  // namespace

void EventSystem::SubmitText(const std::string& utf8) {
    if (KeyboardHandler* k = KeyboardOf(selected_.Get())) k->OnTextInput(utf8);
}

void EventSystem::SubmitKey(UIKey key) {
    if (KeyboardHandler* k = KeyboardOf(selected_.Get())) k->OnKey(key);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    // The selection changes before the callbacks run, so OnDeselect and OnSelect already see the
    // new object as selected.
    selected_ = go ? go->handle() : Handle<GameObject>();
    if (KeyboardHandler* k = KeyboardOf(old)) k->OnDeselect();
    if (KeyboardHandler* k = KeyboardOf(go)) k->OnSelect();
}

// Answers from the pointer's last ray cast and counts graphics only: a collider hit or an unknown
// id gives false.
bool EventSystem::IsPointerOverGameObject(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.pointerCurrentRaycast.graphic != nullptr &&
           it->second.pointerCurrentRaycast.gameObject.IsAlive();
}

const PointerEventData* EventSystem::PointerData(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Forgets pointers and selection without sending Up, Exit, EndDrag or OnDeselect.
void EventSystem::Reset() {
    pointers_.clear();
    selected_.Reset();
}

}  // namespace engine
