/*
 * Owns the renderer and produces each frame from the cameras and overlays. BeginFrame pumps input
 * and quits the application when the event pump returns false; Render and DrawFrame share
 * DrawScene, which fills target textures before the screen cameras that may show them. Overlays
 * sit in a static list, not in the instance, so they can be added before a GraphicsSystem exists
 * and they outlast it. While a screenshot path is set, lastFrame_ keeps the pixels of the latest
 * drawn frame for the destructor to write.
 */
#include "engine/GraphicsSystem.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Product.h"
#include "engine/RenderComponents.h"
#include "engine/Screen.h"
#include "engine/SystemServices.h"

namespace engine {

namespace {

GraphicsSystem* gCurrent = nullptr;

struct Overlay {
    int id;
    int order;
    std::function<void(Renderer&)> draw;
};
std::vector<Overlay>& Overlays() {
    static std::vector<Overlay> overlays;
    return overlays;
}
int gNextOverlay = 1;

}  // namespace

GraphicsSystem::GraphicsSystem(GraphicsOptions options) : options_(std::move(options)) {
    if (!options_.headless) {
        renderer_ = CreateWindowRenderer(options_.title.empty() ? Product::Get().name : options_.title, options_.width, options_.height);
        if (renderer_) {
            Clipboard::UseSystemClipboard(true);
            SDL_StartTextInput();
        } else {
            Log::Warning("no window could be opened; drawing headless");
            // From here on the headless flag stands for having no window, so events are not pumped
            // and nothing is presented.
            options_.headless = true;
        }
    }
    // Also the fallback when the window failed. The result is tested here and again before
    // drawing, as it may be null.
    if (!renderer_) renderer_ = CreateSoftwareRenderer(options_.width, options_.height);
    if (renderer_) Screen::SetSize(renderer_->OutputWidth(), renderer_->OutputHeight());
    gCurrent = this;
}

GraphicsSystem::~GraphicsSystem() {
    if (!options_.screenshotPath.empty()) WriteScreenshot(options_.screenshotPath);
    // With two systems alive, destroying the older one leaves the newer one current.
    if (gCurrent == this) gCurrent = nullptr;
    Clipboard::UseSystemClipboard(false);
}

GraphicsSystem* GraphicsSystem::Current() { return gCurrent; }

int GraphicsSystem::AddOverlay(int order, std::function<void(Renderer&)> draw) {
    auto& list = Overlays();
    list.push_back({gNextOverlay, order, std::move(draw)});
    std::stable_sort(list.begin(), list.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return gNextOverlay++;
}

void GraphicsSystem::RemoveOverlay(int id) {
    std::erase_if(Overlays(), [id](const Overlay& o) { return o.id == id; });
}

void GraphicsSystem::DrawCamera(Renderer& r, const Camera& camera) {
    if (camera.clearFlags == CameraClearFlags::SolidColor) r.Clear(camera.backgroundColor);
    DrawContext ctx{r, camera};
    for (RendererComponent* rc : RendererComponent::SortedFor(camera)) rc->Draw(ctx);
}

void GraphicsSystem::DrawFrame() {
    if (!renderer_) return;
    DrawScene();
    renderer_->Flush();
    if (!options_.screenshotPath.empty()) lastFrame_ = renderer_->ReadPixels();
}

void GraphicsSystem::DrawScene() {
    Renderer& r = *renderer_;
    Screen::SetSize(r.OutputWidth(), r.OutputHeight());
    auto cameras = Camera::allCameras();
    for (Camera* c : cameras) {
        if (!c->targetTexture) continue;
        if (TexturePtr t = c->targetTexture->TextureFor(r)) {
            r.SetTarget(t);
            DrawCamera(r, *c);
        }
    }
    r.SetTarget(nullptr);
    // A camera that does not clear draws over what is there, so the screen starts from black.
    r.Clear(Color::Black());
    for (Camera* c : cameras)
        if (!c->targetTexture) DrawCamera(r, *c);
    // Copied so that an overlay may add or remove overlays while drawing; the change shows in the
    // next frame, and one removed now can still draw.
    auto overlays = Overlays();
    for (auto& o : overlays) o.draw(r);
}

bool GraphicsSystem::WriteScreenshot(const std::string& path) {
    // Without a kept frame the renderer's present pixels are read; with no renderer either, the
    // empty image goes to SavePng.
    Image frame = lastFrame_.Empty() && renderer_ ? renderer_->ReadPixels() : lastFrame_;
    if (!frame.SavePng(path)) {
        Log::Error("the screenshot " + path + " could not be written");
        return false;
    }
    Log::Info("screenshot written to " + path);
    return true;
}

void GraphicsSystem::BeginFrame() {
    InputDriver::BeginFrame();
    // Headless runs stop at the first test and do not poll window events.
    if (!options_.headless && !InputDriver::PumpSdlEvents(Screen::height(), renderer_ ? renderer_->OutputX() : 0,
                                                          renderer_ ? renderer_->OutputY() : 0))
        Application::Quit(0);
}

void GraphicsSystem::Render() {
    if (!renderer_) return;
    // A headless run that writes no screenshot shows its frames to nobody (script runs opt in).
    if (skipUnseenFrames_ && options_.headless && options_.screenshotPath.empty()) return;
    // A frame that repeats the last is left as it is: headless nobody sees it until it is read
    // (a screenshot still gets the last frame's pixels); a window keeps showing it, unless a
    // window event may have spoilt what it shows. An idle hub so costs next to nothing.
    if (!options_.headless && InputDriver::WindowEvents() != windowEventsSeen_) {
        windowEventsSeen_ = InputDriver::WindowEvents();
        renderer_->ForgetLastFrame();
    }
    renderer_->BeginFrame();
    DrawScene();
    // False when the frame repeats the last, in which case lastFrame_ and the window stay as they
    // are.
    const bool drawn = renderer_->EndFrame();
    // Read before presenting: a window's pixels are undefined once presented.
    if (drawn && !options_.screenshotPath.empty()) lastFrame_ = renderer_->ReadPixels();
    if (drawn && !options_.headless) renderer_->Present();
}

}  // namespace engine
