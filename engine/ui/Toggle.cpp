/*
 * Switches an on/off widget and keeps at most one toggle on within a group when one is turned on.
 * A click reaches Set, which changes the state, shows or hides the graphic, has the group turn the
 * others off and then notifies. Toggle and group refer to each other by handle, so SetGroup must
 * update both sides.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"

namespace engine {

ToggleGroup* Toggle::group() const { return ComponentCast<ToggleGroup>(group_.Get()); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = this->group()) old->Unregister(this);
    group_ = group ? group->handle() : Handle<Component>();
    if (group) {
        group->Register(this);
        // A toggle that joins while on turns the group's others off, and their listeners are told.
        if (isOn_) group->NotifyOn(this, true);
    }
}

void Toggle::RemapReferences(const CopyMap& map) {
    Selectable::RemapReferences(map);
    graphic = map.Map(graphic);
    onValueChanged.RemoveAllListeners();
    Handle<Component> group = map.Map(group_);
    // The copied handle is cleared first, so SetGroup does not try to unregister this copy from a
    // group it never joined.
    group_.Reset();
    SetGroup(ComponentCast<ToggleGroup>(group.Get()));
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group();
    // The last toggle on in a group that needs one stays on.
    if (!on && g && !g->allowSwitchOff && notify && g->ActiveToggles().size() == 1 && isOn_) return;
    isOn_ = on;
    ShowGraphic();
    // The others go off before this toggle's listeners run, so they already see the new choice in
    // the group.
    if (on && g) g->NotifyOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.Get()) gr->gameObject()->SetActive(isOn_);
}

void Toggle::OnWidgetEvent(PointerEventType type, PointerEventData&) {
    if (type == PointerEventType::Click && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group()) g->Unregister(this);
}

void ToggleGroup::Register(Toggle* t) { toggles_.push_back(t->handle()); }

void ToggleGroup::Unregister(Toggle* t) {
    // Handles of destroyed toggles are dropped in the same sweep.
    std::erase_if(toggles_, [t](const Handle<Component>& h) { return !h || h.Get() == t; });
}

void ToggleGroup::NotifyOn(Toggle* on, bool notify) {
    // Works on a copy, since a listener may add or remove toggles during the loop. States are
    // written directly, because Set could refuse to turn off a group's last active toggle.
    for (auto& h : std::vector<Handle<Component>>(toggles_))
        if (auto* t = ComponentCast<Toggle>(h.Get()); t && t != on && t->isOn_) {
            t->isOn_ = false;
            t->ShowGraphic();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& h : toggles_)
        if (auto* t = ComponentCast<Toggle>(h.Get()); t && t->isOn()) on.push_back(t);
    return on;
}

// Ignores allowSwitchOff, so even a group that normally keeps one toggle on ends with none.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (auto& h : std::vector<Handle<Component>>(toggles_))
        if (auto* t = ComponentCast<Toggle>(h.Get()); t && t->isOn_) {
            t->isOn_ = false;
            t->ShowGraphic();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

}  // namespace engine
