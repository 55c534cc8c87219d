#include "engine/ui/UILayout.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <vector>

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

float Comp(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
// The vector with one axis replaced.
Vector2 With(Vector2 v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
}

// What a component is to the layout, found once per component type by its type tag: one lookup
// per component in place of a cast per kind (a transform failed all seven).
enum class Role : uint8_t { Unknown, None, Graphic, Group, Fitter, Element, CanvasGroup, Mask, Safe };
struct RoleOf {
    Role role = Role::Unknown;
    std::ptrdiff_t offset = 0;  // of the part the role names, from the Component part
};

template <class T>
RoleOf As(Component* c, Role role) {
    T* t = ComponentCast<T>(c);
    return t ? RoleOf{role, reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)} : RoleOf{Role::None, 0};
}

// The first kind that fits, in this order, is the component's role.
RoleOf Classify(Component* c) {
    for (RoleOf r : {As<Graphic>(c, Role::Graphic), As<LayoutGroup>(c, Role::Group),
                     As<ContentSizeFitter>(c, Role::Fitter), As<LayoutElement>(c, Role::Element),
                     As<CanvasGroup>(c, Role::CanvasGroup), As<RectMask2D>(c, Role::Mask), As<SafeArea>(c, Role::Safe)})
        if (r.role != Role::None) return r;
    return {Role::None, 0};
}

RoleOf RoleFor(Component* c) {
    thread_local std::vector<RoleOf> roles;
    const auto tag = static_cast<std::size_t>(detail::ComponentTypes::TagOf(*c));
    if (tag >= roles.size()) roles.resize(tag + 1);
    if (roles[tag].role == Role::Unknown) roles[tag] = Classify(c);
    return roles[tag];
}

template <class T>
T* Part(Component* c, const RoleOf& r) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + r.offset);
}

// What tells the layout of changes. During a pass only its own writes happen: a field the pass
// changed asks for one more pass at the next frame (it may be read before being written, as the
// pass always did at the next frame), its placements of Transforms need none.
struct Changes {
    bool inPass = false;
    bool passChanged = false;
    std::atomic<uint64_t> everywhere{1};  // bumped when every canvas must lay out again
    uint64_t passes = 0;
    uint64_t elements = 0;
    uint64_t fullPasses = 0;  // numbers each full pass, so an element knows which placed it
};
Changes g_changes;

// A canvas keeps this many changed elements before it is laid out whole instead.
constexpr std::size_t kMostChanged = 16;

Vector2 Turn(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

// Friend of the layout classes: the passes in one place. The tree is read once into a flat
// list in hierarchy order (each node knows where its subtree ends), with its layout components
// looked up once; the passes then walk the list forwards (parents first) or backwards.
// A pass over one subtree (its root's parent no layout group, so nothing outside it reads what
// changes inside) starts from what the last pass kept of the parent: its rectangle and the state
// its children start from; its entries replace the subtree's own in the canvas's lists.
struct UILayoutPass {
    // The components of one element that the layout reads.
    struct Parts {
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
        LayoutElement* element = nullptr;
        CanvasGroup* canvasGroup = nullptr;
        bool mask = false;
        bool safe = false;
    };
    struct Node {
        GameObject* go;
        RectTransform* rt;
        Parts parts;
        bool sizesRead = false;  // by the parent's group or the element's own group or fitter
        int parent = -1;
        int end = 0;  // one past the last node of the subtree
        uint32_t firstGraphic = 0, graphicCount = 0;
    };
    struct State {
        Vector2 pivot;  // screen pixels
        Vector2 scale;
        float angle;    // degrees counter-clockwise
        float alpha;
        bool interactable;
        bool blocks;
        std::optional<RectF> clip;
    };

    Canvas& canvas;
    float screenW, screenH;
    // The parent of a subtree laid out alone, and the state its children start from.
    const RectTransform* outer = nullptr;
    State outerState{};
    uint32_t orderBase = 0, drawBase = 0, rayBase = 0;
    std::vector<Handle<Component>> resized{};
    std::vector<Node> nodes{};
    std::vector<Graphic*> graphics{};
    std::vector<State> states{};
    std::vector<Canvas::DrawItem> draws{};
    std::vector<Canvas::RaycastItem> rays{};

    // The enabled components of the element the layout reads; its graphics are appended.
    static Parts Read(GameObject* go, std::vector<Graphic*>& graphicsOut) {
        Parts p;
        for (const auto& c : go->components()) {
            Component* comp = c.get();
            if (!comp->IsAlive() || !comp->enabled()) continue;
            const RoleOf r = RoleFor(comp);
            switch (r.role) {
                case Role::Graphic: graphicsOut.push_back(Part<Graphic>(comp, r)); break;
                case Role::Group:
                    if (!p.group) p.group = Part<LayoutGroup>(comp, r);
                    break;
                case Role::Fitter: p.fitter = Part<ContentSizeFitter>(comp, r); break;
                case Role::Element: p.element = Part<LayoutElement>(comp, r); break;
                case Role::CanvasGroup: p.canvasGroup = Part<CanvasGroup>(comp, r); break;
                case Role::Mask: p.mask = true; break;
                case Role::Safe: p.safe = true; break;
                default: break;
            }
        }
        return p;
    }

    void Gather(GameObject* go, RectTransform* rt, int parent) {
        int index = static_cast<int>(nodes.size());
        Node& n = nodes.emplace_back();
        n.go = go;
        n.rt = rt;
        n.parent = parent;
        n.firstGraphic = static_cast<uint32_t>(graphics.size());
        n.parts = Read(go, graphics);
        n.sizesRead =
            n.parts.group || n.parts.fitter || (parent >= 0 && nodes[static_cast<size_t>(parent)].parts.group);
        n.graphicCount = static_cast<uint32_t>(graphics.size()) - n.firstGraphic;
        for (uint32_t k = 0; k < n.graphicCount; ++k) graphics[n.firstGraphic + k]->sizeRead_ = n.sizesRead;
        for (GameObject* child : go->children()) {
            if (!child->IsAlive() || !child->activeSelf()) continue;
            if (auto* crt = child->GetComponent<RectTransform>()) Gather(child, crt, index);
        }
        nodes[static_cast<size_t>(index)].end = static_cast<int>(nodes.size());
    }

    static LayoutSizes OwnSizes(const Parts& p, const RectTransform* rt, Graphic* const* gs, uint32_t count, int axis) {
        LayoutSizes s;
        if (p.group) {
            s = p.group->sizes(axis);
        } else {
            for (uint32_t k = 0; k < count; ++k) {
                Graphic* g = gs[k];
                if (!g->HasNaturalSize()) continue;
                LayoutSizes ns = g->NaturalSize(axis, rt->rect().w);
                s.min = std::max(s.min, ns.min);
                s.preferred = std::max(s.preferred, ns.preferred);
                s.flexible = std::max(s.flexible, ns.flexible);
            }
        }
        if (LayoutElement* le = p.element) {
            float mn = axis == 0 ? le->minWidth() : le->minHeight();
            float pr = axis == 0 ? le->preferredWidth() : le->preferredHeight();
            float fl = axis == 0 ? le->flexibleWidth() : le->flexibleHeight();
            if (mn >= 0) s.min = mn;
            if (pr >= 0) s.preferred = pr;
            if (fl >= 0) s.flexible = fl;
        }
        s.preferred = std::max(s.preferred, s.min);
        return s;
    }

    // Sizes asked, children before parents; only those a group or fitter reads (measuring a
    // text shapes it).
    void Calc(int axis) {
        for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
            Node& n = nodes[static_cast<size_t>(i)];
            if (LayoutGroup* group = n.parts.group) {
                group->rectChildren_.clear();
                for (int j = i + 1; j < n.end; j = nodes[static_cast<size_t>(j)].end) {
                    const Node& child = nodes[static_cast<size_t>(j)];
                    if (!(child.parts.element && child.parts.element->ignoreLayout()))
                        group->rectChildren_.push_back(child.rt);
                }
                group->CalculateLayout(axis);
            }
            n.rt->sizesKept_ = n.sizesRead;
            if (n.sizesRead)
                n.rt->layoutSizes_[axis] =
                    OwnSizes(n.parts, n.rt, graphics.data() + n.firstGraphic, n.graphicCount, axis);
        }
    }

    const RectTransform* ParentOf(const Node& n) const {
        return n.parent >= 0 ? nodes[static_cast<size_t>(n.parent)].rt : outer;
    }

    // Sizes set, parents before children.
    void Set(int axis) {
        for (Node& n : nodes) {
            RectTransform* rt = n.rt;
            float parentSize = 0;
            if (const RectTransform* parent = ParentOf(n)) {
                RectF pr = parent->rect_;
                parentSize = axis == 0 ? pr.w : pr.h;
            }
            if (n.parts.safe && screenW > 0 && screenH > 0) {
                RectF safe = Screen::safeArea();
                float total = axis == 0 ? screenW : screenH;
                rt->SetAnchorMin(With(rt->anchorMin_, axis, (axis == 0 ? safe.x : safe.y) / total));
                rt->SetAnchorMax(With(rt->anchorMax_, axis, (axis == 0 ? safe.x + safe.w : safe.y + safe.h) / total));
                rt->SetSizeDelta(With(rt->sizeDelta_, axis, 0));
                rt->SetAnchoredPosition(With(rt->anchoredPosition_, axis, 0));
            }
            if (n.parts.fitter) {
                auto mode = axis == 0 ? n.parts.fitter->horizontalFit() : n.parts.fitter->verticalFit();
                if (mode != ContentSizeFitter::FitMode::Unconstrained) {
                    const LayoutSizes& s = rt->layoutSizes_[axis];
                    float want = mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred;
                    rt->SetSizeDelta(
                        With(rt->sizeDelta_, axis,
                             want - parentSize * (Comp(rt->anchorMax_, axis) - Comp(rt->anchorMin_, axis))));
                }
            }
            float size =
                parentSize * (Comp(rt->anchorMax_, axis) - Comp(rt->anchorMin_, axis)) + Comp(rt->sizeDelta_, axis);
            const RectF was = rt->rect_;
            if (axis == 0) {
                rt->rect_.w = size;
                rt->rect_.x = -rt->pivot_.x * size;
            } else {
                rt->rect_.h = size;
                rt->rect_.y = -rt->pivot_.y * size;
            }
            // A group sizes its children from their rectangles of the last pass (those it does
            // not control), so a child's new rectangle is read by the next pass.
            if (n.parent >= 0 && nodes[static_cast<size_t>(n.parent)].parts.group && !(was == rt->rect_))
                g_changes.passChanged = true;
            if (n.parts.group) n.parts.group->SetLayout(axis);
        }
    }

    // Positions, screen rectangles, group state, clipping, draw and ray-cast lists.
    void Place(const State& rootState) {
        states.resize(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            Node& n = nodes[i];
            RectTransform* rt = n.rt;
            const State* psp = n.parent >= 0 ? &states[static_cast<size_t>(n.parent)] : (outer ? &outerState : nullptr);
            State s = psp ? *psp : rootState;
            if (psp) {
                const State& ps = *psp;
                const RectTransform* parent = ParentOf(n);
                Transform* t = n.go->transform();
                Vector3 lp = t->localPosition();
                // A move of the Transform since the last layout (a tween) moves the anchored position.
                if (rt->wroteOnce_ && (lp.x != rt->written_.x || lp.y != rt->written_.y))
                    rt->SetAnchoredPosition(rt->anchoredPosition_ +
                                            Vector2{lp.x - rt->written_.x, lp.y - rt->written_.y});
                RectF pr = parent->rect_;
                const Vector2 amin = rt->anchorMin_, amax = rt->anchorMax_, pv = rt->pivot_;
                Vector2 ref{pr.x + pr.w * (amin.x + (amax.x - amin.x) * pv.x),
                            pr.y + pr.h * (amin.y + (amax.y - amin.y) * pv.y)};
                Vector2 local = ref + rt->anchoredPosition_;
                rt->written_ = {local.x, local.y, lp.z};
                t->SetLocalPosition(rt->written_);
                Vector3 ls = t->localScale();
                s.pivot = ps.pivot + Turn({ps.scale.x * local.x, ps.scale.y * local.y}, ps.angle);
                s.scale = {ps.scale.x * ls.x, ps.scale.y * ls.y};
                s.angle = ps.angle + t->localEulerZ();
            }
            rt->wroteOnce_ = true;
            Vector2 size{rt->rect_.w, rt->rect_.h};
            if (size != rt->laidOutSize_) {
                if (rt->laidOutSize_.x >= 0 && rt->onSizeChanged.listenerCount() > 0) resized.push_back(rt->handle());
                rt->laidOutSize_ = size;
            }
            if (CanvasGroup* group = n.parts.canvasGroup) {
                const bool own = group->ignoreParentGroups();
                s.alpha = own ? group->alpha() : s.alpha * group->alpha();
                s.interactable = own ? group->interactable() : s.interactable && group->interactable();
                s.blocks = own ? group->blocksRaycasts() : s.blocks && group->blocksRaycasts();
            }
            rt->worldScale_ = s.scale;
            rt->worldAngle_ = s.angle;
            RectF w{s.pivot.x + rt->rect_.x * s.scale.x, s.pivot.y + rt->rect_.y * s.scale.y, rt->rect_.w * s.scale.x,
                    rt->rect_.h * s.scale.y};
            if (s.angle != 0) {  // the box moves with its rotated centre
                Vector2 c = Turn(w.Center() - s.pivot, s.angle) + s.pivot;
                w.x = c.x - w.w / 2;
                w.y = c.y - w.h / 2;
            }
            if (w.w < 0) {
                w.x += w.w;
                w.w = -w.w;
            }
            if (w.h < 0) {
                w.y += w.h;
                w.h = -w.h;
            }
            rt->worldRect_ = w;
            rt->groupAlpha_ = s.alpha;
            rt->groupsInteractable_ = s.interactable;
            rt->blocksRaycasts_ = s.blocks;
            rt->worldPivot_ = s.pivot;
            rt->order_ = orderBase + static_cast<uint32_t>(i);
            rt->orderEnd_ = orderBase + static_cast<uint32_t>(n.end);
            rt->drawFirst_ = drawBase + static_cast<uint32_t>(draws.size());
            rt->rayFirst_ = rayBase + static_cast<uint32_t>(rays.size());
            for (uint32_t k = 0; k < n.graphicCount; ++k) {
                Graphic* g = graphics[n.firstGraphic + k];
                draws.push_back({g, s.clip, s.alpha});
                if (g->raycastTarget() && s.blocks) rays.push_back({g, s.clip});
            }
            if (n.parts.mask) {
                if (s.clip) {
                    float x0 = std::max(s.clip->x, w.x), y0 = std::max(s.clip->y, w.y);
                    float x1 = std::min(s.clip->x + s.clip->w, w.x + w.w), y1 = std::min(s.clip->y + s.clip->h, w.y + w.h);
                    s.clip = RectF{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
                } else {
                    s.clip = w;
                }
            }
            rt->childClip_ = s.clip;
            states[i] = s;
        }
        // Each subtree's entries run from its root's first to the next subtree's first.
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Node& n = nodes[i];
            const bool last = n.end == static_cast<int>(nodes.size());
            const RectTransform* next = last ? nullptr : nodes[static_cast<size_t>(n.end)].rt;
            n.rt->drawCount_ =
                (last ? drawBase + static_cast<uint32_t>(draws.size()) : next->drawFirst_) - n.rt->drawFirst_;
            n.rt->rayCount_ = (last ? rayBase + static_cast<uint32_t>(rays.size()) : next->rayFirst_) - n.rt->rayFirst_;
        }
    }

    // The state a subtree's root starts from: what the last pass kept of its parent.
    static State KeptState(const RectTransform& parent) {
        return {parent.worldPivot_,         parent.worldScale_,     parent.worldAngle_, parent.groupAlpha_,
                parent.groupsInteractable_, parent.blocksRaycasts_, parent.childClip_};
    }

    // Tells what changed during a pass after it, so listeners may change the tree.
    static void TellResized(const std::vector<Handle<Component>>& resized) {
        for (auto& h : resized)
            if (auto* r = ComponentCast<RectTransform>(h.Get())) r->onSizeChanged.Invoke(r->size());
    }

    // The element whose subtree a change inside `rt` is laid out with: the nearest at or above it
    // that no layout group places. Null when that is the canvas itself, or the element is not in
    // the canvas's last full pass (so the whole canvas goes).
    static RectTransform* SubtreeRootFor(const Canvas& canvas, RectTransform* rt) {
        std::vector<Graphic*> ignored;
        for (;;) {
            if (!rt || rt->laidOutIn_ != canvas.laidOutIn_ || rt->gameObject() == canvas.gameObject()) return nullptr;
            GameObject* parent = rt->gameObject()->parent();
            if (!parent) return nullptr;
            ignored.clear();
            if (!Read(parent, ignored).group) return rt;
            rt = parent->GetComponent<RectTransform>();
        }
    }

    // Lays out each changed subtree of the canvas alone, or the whole canvas when a change reaches
    // outside the subtrees.
    static void RebuildChanged(Canvas& canvas, float screenW, float screenH) {
        std::vector<RectTransform*> roots;
        for (const auto& h : canvas.changed_) {
            RectTransform* r = SubtreeRootFor(canvas, h.Get());
            if (!r) {
                UILayout::Rebuild(canvas, screenW, screenH);
                return;
            }
            roots.push_back(r);
        }
        // Hierarchy order, as a full pass goes; a subtree inside another goes with it.
        std::sort(roots.begin(), roots.end(),
                  [](const RectTransform* a, const RectTransform* b) { return a->order_ < b->order_; });
        std::vector<Handle<Component>> resized;
        std::vector<Handle<RectTransform>> again;
        uint32_t doneTo = 0;
        for (RectTransform* r : roots) {
            if (r->order_ < doneTo) continue;
            doneTo = r->orderEnd_;
            const RectTransform* parent = r->gameObject()->parent()->GetComponent<RectTransform>();
            const bool outerInPass = g_changes.inPass, outerChanged = g_changes.passChanged;
            g_changes.inPass = true;
            g_changes.passChanged = false;
            UILayoutPass pass{canvas, screenW, screenH};
            pass.outer = parent;
            pass.outerState = KeptState(*parent);
            pass.orderBase = r->order_;
            pass.drawBase = r->drawFirst_;
            pass.rayBase = r->rayFirst_;
            const uint32_t drawCount = r->drawCount_, rayCount = r->rayCount_, nodeCount = r->orderEnd_ - r->order_;
            pass.Gather(r->gameObject(), r, -1);
            const bool same = pass.nodes.size() == nodeCount;
            if (same) {
                pass.Calc(0);
                pass.Set(0);
                pass.Calc(1);
                pass.Set(1);
                pass.Place({});
            }
            const bool changed = g_changes.passChanged;
            g_changes.inPass = outerInPass;
            g_changes.passChanged = outerChanged;
            // The lists hold as many entries of the subtree as before, as its members did not change.
            if (!same || pass.draws.size() != drawCount || pass.rays.size() != rayCount ||
                r->drawFirst_ + drawCount > canvas.drawList_.size() ||
                r->rayFirst_ + rayCount > canvas.raycastList_.size()) {
                UILayout::Rebuild(canvas, screenW, screenH);
                TellResized(resized);
                return;
            }
            std::copy(pass.draws.begin(), pass.draws.end(), canvas.drawList_.begin() + r->drawFirst_);
            std::copy(pass.rays.begin(), pass.rays.end(), canvas.raycastList_.begin() + r->rayFirst_);
            ++g_changes.passes;
            g_changes.elements += pass.nodes.size();
            if (changed) again.push_back(r);
            resized.insert(resized.end(), pass.resized.begin(), pass.resized.end());
        }
        canvas.changed_ = std::move(again);
        TellResized(resized);
    }
};

void UILayout::Rebuild(Canvas& canvas, float screenW, float screenH) {
    GameObject* root = canvas.gameObject();
    auto* rt = root->GetComponent<RectTransform>();
    if (!rt) rt = root->AddComponent<RectTransform>();
    const bool outerInPass = g_changes.inPass, outerChanged = g_changes.passChanged;
    const uint64_t everywhere = g_changes.everywhere;
    g_changes.inPass = true;
    g_changes.passChanged = false;
    float scale = 1;
    if (auto* scaler = Enabled<CanvasScaler>(root)) scale = scaler->ScaleFor(screenW, screenH);
    if (!(scale > 0)) scale = 1;
    canvas.scaleFactor_ = scale;
    // The root covers the screen, its pivot in the middle: worked out from the screen alone, so
    // not a change for the next pass.
    rt->anchorMin_ = rt->anchorMax_ = rt->pivot_ = {0.5f, 0.5f};
    rt->anchoredPosition_ = {};
    rt->sizeDelta_ = {screenW / scale, screenH / scale};
    root->transform()->SetLocalPosition({screenW / 2, screenH / 2, root->transform()->localPosition().z});
    root->transform()->SetLocalScale({scale, scale, 1});

    canvas.changed_.clear();
    canvas.laidOutIn_ = ++g_changes.fullPasses;
    UILayoutPass pass{canvas, screenW, screenH};
    pass.Gather(root, rt, -1);
    for (const auto& n : pass.nodes) n.rt->laidOutIn_ = canvas.laidOutIn_;
    pass.Calc(0);
    pass.Set(0);
    pass.Calc(1);
    pass.Set(1);
    pass.draws.swap(canvas.drawList_);  // keeps the lists' room
    pass.rays.swap(canvas.raycastList_);
    pass.draws.clear();
    pass.rays.clear();
    pass.Place({{screenW / 2, screenH / 2}, {scale, scale}, 0, 1, true, true, std::nullopt});
    pass.draws.swap(canvas.drawList_);
    pass.rays.swap(canvas.raycastList_);
    ++g_changes.passes;
    g_changes.elements += pass.nodes.size();
    canvas.layoutDirty_ = g_changes.passChanged;
    canvas.laidOutFor_ = {screenW, screenH, Screen::safeArea(), everywhere};
    g_changes.inPass = outerInPass;
    g_changes.passChanged = outerChanged;
    UILayoutPass::TellResized(pass.resized);
}

void UILayout::RebuildAll() {
    const float w = float(Screen::width()), h = float(Screen::height());
    const Canvas::LaidOutFor now{w, h, Screen::safeArea(), g_changes.everywhere};
    for (Canvas* c : Canvas::All()) {
        if (c->layoutDirty_ || !(c->laidOutFor_ == now))
            Rebuild(*c, w, h);
        else if (!c->changed_.empty())
            UILayoutPass::RebuildChanged(*c, w, h);
    }
}

void UILayout::InputChanged(const GameObject* go) {
    if (g_changes.inPass) {
        g_changes.passChanged = true;
        return;
    }
    // Every canvas above: the root-most one lays this object out, and one below it would be
    // the root if those above it went.
    for (const GameObject* o = go; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) c->layoutDirty_ = true;
}

void UILayout::ElementChanged(const GameObject* go) {
    if (g_changes.inPass) {
        g_changes.passChanged = true;
        return;
    }
    // Nothing lays out an inactive element; it is laid out whole when it shows again.
    if (!go->activeInHierarchy()) return;
    // The root-most canvas lays out the element's subtree; one below it, were it the root,
    // would lay out whole.
    Canvas* top = nullptr;
    for (const GameObject* o = go; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) {
            if (top) top->layoutDirty_ = true;
            top = c;
        }
    if (!top || top->layoutDirty_) return;
    Handle<RectTransform> element = go->GetComponent<RectTransform>();
    if (!element) {
        top->layoutDirty_ = true;
    } else if (top->changed_.empty() || !(top->changed_.back() == element)) {
        if (top->changed_.size() < kMostChanged)
            top->changed_.push_back(element);
        else
            top->layoutDirty_ = true;
    }
}

void UILayout::ElementMoved(const GameObject* go) {
    if (!g_changes.inPass) ElementChanged(go);
}

void UILayout::SceneChanged(const GameObject* go) {
    if (!g_changes.inPass) InputChanged(go);
}

void UILayout::InputChangedEverywhere() { ++g_changes.everywhere; }
uint64_t UILayout::Generation() { return g_changes.everywhere; }

void UILayout::ComponentAdded(GameObject* go, const Component* component) {
    Transform* t = go->transform();
    if (!t->laidOut_ && ComponentCast<const RectTransform>(component)) t->laidOut_ = true;
    if (t->laidOut_) SceneChanged(go);
}

LayoutSizes UILayout::OwnSizes(const RectTransform& rt, int axis) {
    std::vector<Graphic*> graphics;
    const UILayoutPass::Parts parts = UILayoutPass::Read(rt.gameObject(), graphics);
    return UILayoutPass::OwnSizes(parts, &rt, graphics.data(), static_cast<uint32_t>(graphics.size()), axis);
}

uint64_t UILayout::Passes() { return g_changes.passes; }
uint64_t UILayout::ElementsLaidOut() { return g_changes.elements; }

Canvas* UILayout::RootCanvasOf(const GameObject* go) {
    Canvas* found = nullptr;
    for (const GameObject* o = go; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace engine
