// The base of every screen: the layer it is shown on and the step that receives its
// arguments. A screen is addressed by its key (its asset key and, once open, its object's name).
#pragma once

#include <string>

#include "core/Params.h"
#include "engine/Component.h"

class UIBase : public engine::Component {
public:
    // Index into UIManager::layers; set per screen template.
    int layer = 0;

    // Receives the arguments of every open call, also when the screen is already open.
    virtual void UpdateData(const ParamArray& param) { (void)param; }
    // Closes this screen through the screen manager.
    void Close();
    // Plays an effect (restart on, no loop); an empty name plays nothing.
    void PlaySound(const std::string& name);
};

// One full-screen layer of the screen manager, with the scaling setting of its canvas.
class ScreenLayer : public engine::Component {
public:
    float width = 1080;
    float height = 1920;
    // Canvas scaler: 0 matches width, 1 matches height.
    float matchWidthOrHeight = 0;
};
