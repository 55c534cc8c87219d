// The UI's place in the frame: before drawing, every canvas is laid out; then each is drawn
// over what the cameras drew, in rising sortingOrder, with its rect masks as clip rectangles.
// Without a renderer (tests, tools) the layout still runs, so ray casts and dumps work.
// It also ends the run once the screens named by --until-shown are up.
#pragma once

#include "engine/Application.h"
#include "engine/Renderer.h"

namespace engine {

class UISystem : public FrameSystem {
public:
    // The renderer is not owned; its frame size becomes the Screen size.
    // With readInput, the primary mouse button and touch of Input reach the event system.
    explicit UISystem(Renderer* renderer = nullptr, bool readInput = false);
    ~UISystem() override;
    static UISystem* Current();

    void Render() override;
    Renderer* renderer() const { return renderer_; }
    // Lays out and draws every canvas into the renderer now.
    static void LayoutAndDraw(Renderer& renderer);
    static void DrawCanvases(Renderer& renderer);

private:
    Renderer* renderer_;
    bool readInput_;
};

}  // namespace engine
