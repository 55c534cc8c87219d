#include "engine/ui/UILayout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class T>
T* Enabled(const GameObject* go) {
    T* c = go->GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

float& Comp(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

LayoutSizes OwnSizes(const GameObject* go, RectTransform* rt, int axis) {
    LayoutSizes s;
    if (auto* group = Enabled<LayoutGroup>(go)) {
        s = group->sizes(axis);
    } else {
        for (const auto& c : go->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsAlive() || !g->enabled() || !g->HasNaturalSize()) continue;
            LayoutSizes n = g->NaturalSize(axis, rt->rect().w);
            s.min = std::max(s.min, n.min);
            s.preferred = std::max(s.preferred, n.preferred);
            s.flexible = std::max(s.flexible, n.flexible);
        }
    }
    if (auto* le = Enabled<LayoutElement>(go)) {
        float mn = axis == 0 ? le->minWidth : le->minHeight;
        float pr = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float fl = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (mn >= 0) s.min = mn;
        if (pr >= 0) s.preferred = pr;
        if (fl >= 0) s.flexible = fl;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

bool TakesPart(const GameObject* child) {
    if (!child->IsAlive() || !child->activeSelf()) return false;
    if (!child->GetComponent<RectTransform>()) return false;
    auto* le = Enabled<LayoutElement>(child);
    return !(le && le->ignoreLayout);
}

}  // namespace

// Friend of the layout classes: the passes in one place.
struct UILayoutPass {
    Canvas& canvas;
    float screenW, screenH;

    void Calc(GameObject* go, int axis) {
        for (GameObject* child : go->children())
            if (child->IsAlive() && child->activeSelf()) Calc(child, axis);
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt) return;
        if (auto* group = Enabled<LayoutGroup>(go)) {
            group->rectChildren_.clear();
            for (GameObject* child : go->children())
                if (TakesPart(child)) group->rectChildren_.push_back(child->GetComponent<RectTransform>());
            group->CalculateLayout(axis);
        }
        rt->layoutSizes_[axis] = OwnSizes(go, rt, axis);
    }

    void Set(GameObject* go, int axis, float parentSize) {
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt) return;
        if (go->GetComponent<SafeArea>() && screenW > 0 && screenH > 0) {
            RectF safe = Screen::safeArea();
            float total = axis == 0 ? screenW : screenH;
            Comp(rt->anchorMin, axis) = (axis == 0 ? safe.x : safe.y) / total;
            Comp(rt->anchorMax, axis) = (axis == 0 ? safe.x + safe.w : safe.y + safe.h) / total;
            Comp(rt->sizeDelta, axis) = 0;
            Comp(rt->anchoredPosition, axis) = 0;
        }
        if (auto* fitter = Enabled<ContentSizeFitter>(go)) {
            auto mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
            if (mode != ContentSizeFitter::FitMode::Unconstrained) {
                const LayoutSizes& s = rt->layoutSizes_[axis];
                float want = mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred;
                Comp(rt->sizeDelta, axis) = want - parentSize * (Comp(rt->anchorMax, axis) - Comp(rt->anchorMin, axis));
            }
        }
        float size = parentSize * (Comp(rt->anchorMax, axis) - Comp(rt->anchorMin, axis)) + Comp(rt->sizeDelta, axis);
        if (axis == 0) {
            rt->rect_.w = size;
            rt->rect_.x = -rt->pivot.x * size;
        } else {
            rt->rect_.h = size;
            rt->rect_.y = -rt->pivot.y * size;
        }
        if (auto* group = Enabled<LayoutGroup>(go)) group->SetLayout(axis);
        for (GameObject* child : go->children())
            if (child->IsAlive() && child->activeSelf()) Set(child, axis, size);
    }

    struct State {
        Vector2 pivot;  // screen pixels
        Vector2 scale;
        float alpha;
        bool interactable;
        bool blocks;
        std::optional<RectF> clip;
    };

    void Place(GameObject* go, const RectTransform* parent, const State& ps) {
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt) return;
        State s = ps;
        Transform* t = go->transform();
        if (parent) {
            Vector3 lp = t->localPosition();
            if (rt->wroteOnce_ && (lp.x != rt->written_.x || lp.y != rt->written_.y))
                rt->anchoredPosition += Vector2{lp.x - rt->written_.x, lp.y - rt->written_.y};
            RectF pr = parent->rect_;
            Vector2 ref{pr.x + pr.w * (rt->anchorMin.x + (rt->anchorMax.x - rt->anchorMin.x) * rt->pivot.x),
                        pr.y + pr.h * (rt->anchorMin.y + (rt->anchorMax.y - rt->anchorMin.y) * rt->pivot.y)};
            Vector2 local = ref + rt->anchoredPosition;
            rt->written_ = {local.x, local.y, lp.z};
            t->SetLocalPosition(rt->written_);
            Vector3 ls = t->localScale();
            s.pivot = ps.pivot + Vector2{ps.scale.x * local.x, ps.scale.y * local.y};
            s.scale = {ps.scale.x * ls.x, ps.scale.y * ls.y};
        }
        rt->wroteOnce_ = true;
        if (auto* group = Enabled<CanvasGroup>(go)) {
            s.alpha = group->ignoreParentGroups ? group->alpha : s.alpha * group->alpha;
            s.interactable = group->ignoreParentGroups ? group->interactable : s.interactable && group->interactable;
            s.blocks = group->ignoreParentGroups ? group->blocksRaycasts : s.blocks && group->blocksRaycasts;
        }
        rt->worldScale_ = s.scale;
        RectF w{s.pivot.x + rt->rect_.x * s.scale.x, s.pivot.y + rt->rect_.y * s.scale.y, rt->rect_.w * s.scale.x,
                rt->rect_.h * s.scale.y};
        if (w.w < 0) { w.x += w.w; w.w = -w.w; }
        if (w.h < 0) { w.y += w.h; w.h = -w.h; }
        rt->worldRect_ = w;
        rt->groupAlpha_ = s.alpha;
        rt->groupsInteractable_ = s.interactable;
        rt->blocksRaycasts_ = s.blocks;
        for (const auto& c : go->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsAlive() || !g->enabled()) continue;
            canvas.drawList_.push_back({g, s.clip, s.alpha});
            if (g->raycastTarget && s.blocks) canvas.raycastList_.push_back({g, s.clip});
        }
        if (Enabled<RectMask2D>(go)) {
            if (s.clip) {
                float x0 = std::max(s.clip->x, w.x), y0 = std::max(s.clip->y, w.y);
                float x1 = std::min(s.clip->x + s.clip->w, w.x + w.w), y1 = std::min(s.clip->y + s.clip->h, w.y + w.h);
                s.clip = RectF{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
            } else {
                s.clip = w;
            }
        }
        for (GameObject* child : go->children())
            if (child->IsAlive() && child->activeSelf()) Place(child, rt, s);
    }
};

void UILayout::Rebuild(Canvas& canvas, float screenW, float screenH) {
    GameObject* root = canvas.gameObject();
    auto* rt = root->GetComponent<RectTransform>();
    if (!rt) rt = root->AddComponent<RectTransform>();
    float scale = 1;
    if (auto* scaler = Enabled<CanvasScaler>(root)) scale = scaler->ScaleFor(screenW, screenH);
    if (!(scale > 0)) scale = 1;
    canvas.scaleFactor_ = scale;
    // The root covers the screen, its pivot in the middle.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {};
    rt->sizeDelta = {screenW / scale, screenH / scale};
    root->transform()->SetLocalPosition({screenW / 2, screenH / 2, root->transform()->localPosition().z});
    root->transform()->SetLocalScale({scale, scale, 1});

    canvas.drawList_.clear();
    canvas.raycastList_.clear();
    UILayoutPass pass{canvas, screenW, screenH};
    pass.Calc(root, 0);
    pass.Set(root, 0, 0);
    pass.Calc(root, 1);
    pass.Set(root, 1, 0);
    UILayoutPass::State s{{screenW / 2, screenH / 2}, {scale, scale}, 1, true, true, std::nullopt};
    pass.Place(root, nullptr, s);
}

void UILayout::RebuildAll() {
    for (Canvas* c : Canvas::All()) Rebuild(*c, float(Screen::width()), float(Screen::height()));
}

Canvas* UILayout::RootCanvasOf(const GameObject* go) {
    Canvas* found = nullptr;
    for (const GameObject* o = go; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace engine
