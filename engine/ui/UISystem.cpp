/*
 * Each frame's Render first turns mouse and keyboard state into event-system calls, then lays out
 * and draws, then checks whether the run may end. Input goes first so that layout changes made by
 * its handlers are picked up by the RebuildAll that follows in the same frame. DrawCanvases only
 * reads the draw lists the layout pass leaves on the canvases, so a caller using it directly must
 * have run RebuildAll before.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITest.h"

namespace engine {

namespace {
// The system constructed last; destroying it leaves null, not the one before it.
UISystem* g_current = nullptr;
}

UISystem::UISystem(Renderer* renderer, bool readInput) : renderer_(renderer), readInput_(readInput) {
    if (renderer_) Screen::SetSize(renderer_->OutputWidth(), renderer_->OutputHeight());
    g_current = this;
}

UISystem::~UISystem() {
    // An older system destroyed after a newer one was made must not clear the newer one's entry.
    if (g_current == this) g_current = nullptr;
}

UISystem* UISystem::Current() { return g_current; }

void UISystem::Render() {
    if (readInput_) {
        // Pointer input of this frame, ray cast against the screen as it stands before this
        // frame's changes are drawn (laid out now, as objects made since the last frame, or on
        // the first frame, have no rectangles yet).
        EventSystem& es = EventSystem::current();
        Vector3 m = Input::mousePosition();
        Vector2 p{m.x, m.y};
        if (Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))
            UILayout::RebuildAll();
        if (Input::GetMouseButtonDown(0))
            es.PointerDown(p);
        else if (Input::GetMouseButton(0))
            es.PointerMove(p);
        // Not part of the else chain, so a press and release within one frame send both
        // PointerDown and PointerUp.
        if (Input::GetMouseButtonUp(0)) es.PointerUp(p, 0, false);
        if (!Input::inputString().empty()) es.SubmitText(Input::inputString());
        static constexpr std::pair<KeyCode, UIKey> kKeys[] = {{KeyCode::Backspace, UIKey::Backspace},
                                                              {KeyCode::Return, UIKey::Return},
                                                              {KeyCode::Escape, UIKey::Escape},
                                                              {KeyCode::Tab, UIKey::Tab}};
        for (auto [code, key] : kKeys)
            if (Input::GetKeyDown(code)) es.SubmitKey(key);
    }
    if (renderer_) {
        LayoutAndDraw(*renderer_);
    } else {
        UILayout::RebuildAll();
    }
    // The empty check matters: all_of is true for an empty list and would quit on the first frame.
    if (Application* app = Application::Current(); app && !app->options().untilShown.empty()) {
        const auto& paths = app->options().untilShown;
        if (std::all_of(paths.begin(), paths.end(), [](const std::string& path) {
                const GameObject* go = UITest::Find(path);
                return go && go->activeInHierarchy();
            }))
            Application::Quit(0);
    }
}

void UISystem::LayoutAndDraw(Renderer& renderer) {
    UILayout::RebuildAll();
    DrawCanvases(renderer);
}

void UISystem::DrawCanvases(Renderer& renderer) {
    for (Canvas* canvas : Canvas::All()) {
        UIDrawContext ctx{renderer, 1, canvas->scaleFactor()};
        std::optional<RectF> clip;
        // Forces a SetClip for the first graphic drawn, even when it has no clip and so equals the
        // initial value. Items clipped none, A, A, B make three calls.
        bool clipSet = false;
        for (const Canvas::DrawItem& item : canvas->drawList()) {
            Graphic* graphic = item.graphic.Get();
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
            if (item.clip != clip || !clipSet) {
                clip = item.clip;
                clipSet = true;
                renderer.SetClip(clip ? std::optional<RectF>(ctx.ToTarget(*clip)) : std::nullopt);
            }
            ctx.alpha = item.alpha;
            graphic->Draw(ctx);
        }
        // Keeps the last item's clip from cutting whatever is drawn next.
        renderer.SetClip(std::nullopt);
    }
}

}  // namespace engine
