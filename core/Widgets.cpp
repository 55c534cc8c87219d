/*
 * Recolours meshes, toggles locked and unlocked objects, keeps one tab of a group marked, and
 * steps a sprite's fill from the keyboard. Tabs register with their group in Awake, and clicks go
 * from the tab to the group, which updates the marks and reports the id.
 */
#include "core/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RenderComponents.h"

void Gradient::ModifyMesh(std::vector<UIVertex>& vertices) const {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    if (dir == Dir::Horizontal)
        DrawHorizontal(vertices, static_cast<int>(vertices.size()));
    else
        DrawVertical(vertices, static_cast<int>(vertices.size()));
}

void Gradient::DrawHorizontal(std::vector<UIVertex>& vertices, int count) const { Draw(vertices, count, true); }
void Gradient::DrawVertical(std::vector<UIVertex>& vertices, int count) const { Draw(vertices, count, false); }

void Gradient::Draw(std::vector<UIVertex>& vertices, int count, bool horizontal) const {
    // Limits count to the real size, as the public Draw methods accept it from the caller.
    count = std::min<int>(count, static_cast<int>(vertices.size()));
    if (count <= 0) return;
    auto axis = [horizontal](const UIVertex& v) { return horizontal ? v.position.x : v.position.y; };
    float lo = axis(vertices[0]), hi = lo;
    for (int i = 1; i < count; ++i) {
        lo = std::min(lo, axis(vertices[i]));
        hi = std::max(hi, axis(vertices[i]));
    }
    const float span = hi - lo;
    auto mix = [](uint8_t c2, uint8_t c1, float f) {
        // Blends from c2 at f 0 to c1 at f 1 and drops the fraction: 0 to 255 at 0.5 gives 127.
        return static_cast<uint8_t>(std::trunc(c2 + (static_cast<float>(c1) - c2) * f));
    };
    for (int i = 0; i < count; ++i) {
        // range shortens the blend: with 0.25 the far end reaches only f 0.75, or 0.25 once
        // flipped. A flat mesh gets 0, avoiding a division by zero; flipping then turns it to
        // color1.
        float f = span > 0 ? (axis(vertices[i]) - lo) / span * (1 - range) : 0.0f;
        if (isFlip) f = 1 - f;
        f = std::clamp(f, 0.0f, 1.0f);
        vertices[i].color = {mix(color2.r, color1.r, f), mix(color2.g, color1.g, f), mix(color2.b, color1.b, f),
                             mix(color2.a, color1.a, f)};
    }
}

void UIModuleLock::Set(bool lockStatus) {
    Lock = lockStatus;
    Refresh();
}

void UIModuleLock::Refresh() {
    if (auto* l = go_lock.Get()) l->SetActive(Lock);
    if (auto* u = go_unlock.Get()) u->SetActive(!Lock);
}

// Null when group is unset or refers to another kind of component; callers then skip the group.
UISwitch* UISwitchItem::Group() const { return dynamic_cast<UISwitch*>(group.Get()); }

void UISwitchItem::Awake() {
    // The mark starts hidden, so no tab looks selected until a click or OnSelect.
    if (auto* s = select.Get()) s->SetActive(false);
    if (auto* g = Group()) g->Reg(this);
}

void UISwitchItem::OnClick() {
    if (auto* g = Group()) g->OnClick(this);
}

void UISwitch::Reg(UISwitchItem* item) {
    if (!item) return;
    // Registering the same tab twice would make one click report its id twice.
    for (const auto& h : items)
        if (h.Get() == item) return;
    items.push_back(item);
}

void UISwitch::OnClick(UISwitchItem* item) {
    for (const auto& h : items) {
        UISwitchItem* it = h.Get();
        if (!it) continue;
        if (auto* s = it->select.Get()) s->SetActive(it == item);
        // The callback runs inside the loop, before later tabs are updated, so it must not add to
        // or clear items.
        if (it == item && OnItemSelect) OnItemSelect(it->id);
    }
}

// Matches by id, not by object; an id that no tab has clears the marks and reports nothing.
void UISwitch::OnSelect(int id) {
    for (const auto& h : items) {
        UISwitchItem* it = h.Get();
        if (!it) continue;
        if (auto* s = it->select.Get()) s->SetActive(it->id == id);
        if (it->id == id && OnItemSelect) OnItemSelect(id);
    }
}

void FillAmount::Start() { _sr = GetComponent<engine::SpriteRenderer>(); }

void FillAmount::Update() {
    float step = 0;
    // Reacts to the press, not to holding, so each press moves one step; the right arrow wins if
    // both go down in one frame.
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow))
        step = 0.1f;
    else if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow))
        step = -0.1f;
    _fillAmount = std::clamp(_fillAmount + step, 0.0f, 1.0f);
    // Written each frame even without a key press, so a _fillAmount set from outside also shows.
    if (auto* sr = dynamic_cast<engine::SpriteRenderer*>(_sr.Get())) sr->SetPropertyFloat("_FillAmount", _fillAmount);
}
