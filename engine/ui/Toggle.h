// Toggles (a check graphic shown while on, a value-changed event) and toggle groups, in which
// turning one toggle on turns the others off.
#pragma once

#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public UICopy<Toggle> {
public:
    UIEvent<bool> onValueChanged;
    Handle<Graphic> graphic;  // shown while on
    void RemapReferences(const CopyMap& map) override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

protected:
    uint32_t MoreEvents() const override { return PointerBit(PointerEventType::Click); }
    void OnWidgetEvent(PointerEventType type, PointerEventData& data) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Handle<Component> group_;
};

class ToggleGroup : public Component, public UICopy<ToggleGroup> {
public:
    bool allowSwitchOff = false;
    // Toggles join the copy of a group as they are copied.
    void RemapReferences(const CopyMap&) override { toggles_.clear(); }

    bool AnyTogglesOn() const;
    // The toggles on (normally one).
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t, bool notify);
    std::vector<Handle<Component>> toggles_;
};

}  // namespace engine
