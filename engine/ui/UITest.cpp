/*
 * Writes the UI out as text and drives it with simulated pointer and key input. Paths tie the two
 * halves together: Dump prints them, Find resolves them canvas by canvas, and Click, Drag and Type
 * turn the element found into a screen point through CenterOf. That point comes from the element's
 * world rectangle, so the layout is rebuilt before the rectangle is read. The class keeps no state
 * of its own; it works on the live canvases and the current event system.
 */
#include "engine/ui/UITest.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Escapes quotes, backslashes and newlines, so a text with line breaks still takes a single dump
// line: a"b becomes "a\"b".
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

void DumpNode(const GameObject* go, const std::string& parentPath, std::string& out) {
    std::string path = parentPath.empty() ? go->name() : parentPath + "/" + go->name();
    out += path;
    out += go->activeSelf() ? " active=1" : " active=0";
    if (go->activeSelf()) {
        for (const auto& c : go->components()) {
            if (!c->IsAlive() || !c->enabled()) continue;
            if (auto* g = ComponentCast<Graphic>(c.get())) {
                // A Text gets its text field even when it is empty; other graphics leave the field
                // out if they have nothing to show.
                if (std::string t = g->DumpText(); !t.empty() || ComponentCast<Text>(g)) out += " text=" + Quote(t);
                if (std::string s = g->DumpSprite(); !s.empty()) out += " sprite=" + Quote(s);
            }
        }
        if (auto* s = go->GetComponent<Selectable>()) {
            out += s->IsInteractable() ? " interactable=1" : " interactable=0";
            if (auto* t = ComponentCast<Toggle>(s)) out += t->isOn() ? " value=on" : " value=off";
            if (auto* sl = ComponentCast<Slider>(s)) out += " value=" + Num(sl->value());
            if (auto* in = ComponentCast<InputField>(s)) out += " value=" + Quote(in->text());
        }
        if (auto* rt = go->GetComponent<RectTransform>()) {
            RectF r = rt->worldRect();
            out += " rect=" + Num(r.x) + "," + Num(r.y) + "," + Num(r.w) + "," + Num(r.h);
        }
    }
    out += '\n';
    if (!go->activeSelf()) return;
    for (const GameObject* child : go->children())
        if (child->IsAlive()) DumpNode(child, path, out);
}

}  // namespace

std::string UITest::Dump() {
    UILayout::RebuildAll();
    std::string out;
    for (Canvas* c : Canvas::All()) DumpNode(c->gameObject(), "", out);
    return out;
}

GameObject* UITest::Find(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Canvas* c : Canvas::All()) {
        GameObject* root = c->gameObject();
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        // A miss moves on to the next canvas, as two may share a name. For Canvas/Header/Title,
        // slash is 6, first is Canvas and Header/Title goes to FindChild.
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string UITest::PathOf(const GameObject* go) {
    std::string path;
    for (const GameObject* o = go; o; o = o->parent()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
        // Only a root canvas ends the walk; a nested one is passed and becomes a part of the path.
        if (o->GetComponent<Canvas>() && UILayout::RootCanvasOf(o) == o->GetComponent<Canvas>()) break;
    }
    return path;
}

Vector2 UITest::CenterOf(const GameObject* go) {
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    // A null element, or one without a RectTransform, gives the zero vector.
    return rt ? rt->worldRect().Center() : Vector2{};
}

bool UITest::Click(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) {
        Log::Warning("UI test: nothing at " + std::string(path));
        return false;
    }
    return Click(go);
}

bool UITest::Click(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    UILayout::RebuildAll();
    Vector2 at = CenterOf(go);
    // The hit test comes before the tap, because handlers run by the tap may change what is in
    // front. A hit on a child counts too, such as a label inside a button.
    auto hits = EventSystem::current().RaycastAll(at);
    GameObject* front = hits.empty() ? nullptr : hits.front().gameObject.Get();
    bool reached = front && (front == go || front->IsChildOf(go));
    // The tap is sent even if something else is in front, so false can also mean that another
    // element got it.
    EventSystem::current().Tap(at);
    return reached;
}

bool UITest::Drag(std::string_view path, Vector2 delta, int steps) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return false;
    UILayout::RebuildAll();
    Vector2 at = CenterOf(go);
    EventSystem& es = EventSystem::current();
    es.PointerDown(at);
    steps = std::max(1, steps);
    // With a delta of (100, 0) and 5 steps the moves land 20, 40, 60, 80 and 100 from the start,
    // so the pointer is already at the release point before PointerUp.
    for (int i = 1; i <= steps; ++i) es.PointerMove(at + delta * (static_cast<float>(i) / steps));
    es.PointerUp(at + delta);
    return true;
}

bool UITest::Type(std::string_view path, const std::string& text) {
    if (!Click(path)) return false;
    EventSystem::current().SubmitText(text);
    EventSystem::current().SubmitKey(UIKey::Return);
    return true;
}

bool UITest::Screenshot(Renderer& renderer, const std::string& path) {
    UISystem::LayoutAndDraw(renderer);
    return renderer.SavePng(path);
}

}  // namespace engine
