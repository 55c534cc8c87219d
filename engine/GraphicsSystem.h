// The window (or, headless, a frame in memory), its events and its drawing, as one frame-loop
// system: BeginFrame reads input, Render draws every camera (render-texture cameras first, then
// the screen's by depth) and then the screen overlays (the UI), and presents. A frame whose
// drawing repeats the last one's is not drawn again (nor, in a window, presented again). With
// a screenshot path set, the last frame drawn is written as PNG when the system shuts down.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace engine {

struct GraphicsOptions {
    bool headless = true;
    int width = 540;
    int height = 960;
    std::string title;  // empty: the product name
    std::string screenshotPath;  // written at shutdown when set
};

class GraphicsSystem : public FrameSystem {
public:
    explicit GraphicsSystem(GraphicsOptions options);
    ~GraphicsSystem() override;

    static GraphicsSystem* Current();
    Renderer* renderer() { return renderer_.get(); }
    bool headless() const { return options_.headless; }

    // Draws on the screen after the cameras, in rising order (equal orders as added).
    static int AddOverlay(int order, std::function<void(Renderer&)> draw);
    static void RemoveOverlay(int id);

    // Draws what the camera films onto the renderer's current target.
    static void DrawCamera(Renderer& renderer, const Camera& camera);
    // Draws a whole frame now, whether or not it repeats the last (Render keeps a frame that
    // repeats).
    void DrawFrame();
    // The last frame drawn (kept only while a screenshot is wanted).
    const Image& lastFrame() const { return lastFrame_; }
    bool WriteScreenshot(const std::string& path);
    // Headless frames that no screenshot will keep are not drawn (runs that only print, such
    // as scenario scripts, then go as fast as their logic); off by default.
    void SkipUnseenFrames(bool skip) { skipUnseenFrames_ = skip; }

    void BeginFrame() override;
    void Render() override;

private:
    void DrawScene();

    GraphicsOptions options_;
    std::unique_ptr<Renderer> renderer_;
    Image lastFrame_;
    bool skipUnseenFrames_ = false;
    uint64_t windowEventsSeen_ = 0;
};

}  // namespace engine
