// The engine's UI demo screen: texts in three scripts, a grid, a recycling list of 1,000 rows,
// a slider, an input field and a button that starts a tween. Shown when no game screen is.
#pragma once

namespace engine {

class GameObject;

class UIDemo {
public:
    // Builds the screen on a new canvas and returns the canvas object ("UIDemo").
    static GameObject* Build();
};

}  // namespace engine
