// The base of every screen: the layer it is shown on and the step that receives its
// arguments. A screen is addressed by its key (its asset key and, once open, its object's name).
#pragma once

#include <string>

#include "core/Params.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"

class UIBase : public engine::Component {
public:
    // Index into UIManager::layers; set per screen template.
    int layer = 0;
    // A top panel kept clear of the display cut-out; optional.
    engine::Handle<engine::RectTransform> safeTop;

    // Receives the arguments of every open call, also when the screen is already open.
    virtual void UpdateData(const ParamArray& param) { (void)param; }
    // Closes this screen through the screen manager.
    void Close();
    // Plays an effect (restart on, no loop); an empty name plays nothing.
    void PlaySound(const std::string& name);

protected:
    // Moves safeTop down by half the top inset of the safe area, keeping its height.
    void Awake() override;
};
