/*
 * Keeps a process-wide list of the enabled cameras and converts points between world, viewport and
 * screen space. OnEnable and OnDisable maintain the list; main and allCameras read it. The
 * viewport pair holds the real arithmetic, from the transform's position, orthographicSize and
 * aspect, and the screen and pixel versions scale by the target's size. Of the transform only the
 * position enters, so rotation and scale change nothing.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

TexturePtr RenderTexture::TextureFor(Renderer& renderer) {
    // The texture is kept until a renderer with another Id asks, which gets a new one of at least
    // 1 x 1 pixels.
    if (owner_ != renderer.Id() || !texture_) {
        owner_ = renderer.Id();
        texture_ = renderer.CreateRenderTarget(std::max(1, width), std::max(1, height));
    }
    return texture_;
}

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

Camera* Camera::main() {
    // List order is the order of enabling, so a camera switched off and on again goes behind the
    // others.
    for (Camera* c : Cameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy: the list keeps its enabling order, which stable_sort then uses to settle equal
    // depths.
    auto all = Cameras();
    std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return all;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height(); }
float Camera::aspect() const {
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1;
}

float Camera::PixelsPerUnit() const {
    return orthographicSize > 0 ? pixelHeight() / (2 * orthographicSize) : 1;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 cam = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // With the camera at y 0 and orthographicSize 5, world y 5 gives 5 / 10 + 0.5 = 1, the top
    // edge.
    return {(world.x - cam.x) / (2 * halfW) + 0.5f, (world.y - cam.y) / (2 * halfH) + 0.5f, world.z - cam.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    Vector3 cam = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {cam.x + (vp.x - 0.5f) * 2 * halfW, cam.y + (vp.y - 0.5f) * 2 * halfH, cam.z + vp.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
    return ViewportToWorldPoint({s.x / w, s.y / h, s.z});
}

Vector2 Camera::WorldToPixel(Vector2 world) const {
    Vector3 s = WorldToScreenPoint({world.x, world.y, 0});
    // Screen y grows upwards and pixel y downwards: on a 600 pixel target, screen y 0 becomes 600.
    return {s.x, pixelHeight() - s.y};
}

Component* Camera::CopyTo(GameObject* target) const {
    auto* c = target->AddComponent<Camera>();
    c->orthographicSize = orthographicSize;
    c->backgroundColor = backgroundColor;
    c->clearFlags = clearFlags;
    c->depth = depth;
    c->cullingMask = cullingMask;
    // The pointer is shared, so both cameras draw into the same picture.
    c->targetTexture = targetTexture;
    return c;
}

}  // namespace engine
