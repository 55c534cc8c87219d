// Orthographic cameras. A camera films the world renderers on the layers of its culling mask
// into the window (by depth) or into a render texture. Screen points are pixels from the
// bottom left of the screen (or of the target texture), viewport points 0..1 across it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/ObjectCopy.h"
#include "engine/PhysicsLayers.h"
#include "engine/Renderer.h"
#include "engine/Vector.h"

namespace engine {

// An off-screen picture a camera draws into and an image can show. Holds its description
// headless; the texture exists once a renderer asks for it.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits = 16, std::string format = "R8G8B8A8_UNorm")
        : width(width), height(height), depth(depthBits), format(std::move(format)) {}
    int width;
    int height;
    int depth;
    std::string format;
    std::string name;
    bool dontSave = false;
    TexturePtr TextureFor(Renderer& renderer);

private:
    uint64_t owner_ = 0;
    TexturePtr texture_;
};
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component, public CopyableComponent {
public:
    float orthographicSize = 5;  // half the height seen, world units
    Color backgroundColor{49, 77, 121, 255};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;  // cameras draw in rising depth
    uint32_t cullingMask = LayerMask::kAllLayers;
    RenderTexturePtr targetTexture;

    // The enabled camera tagged "MainCamera" (first made), else none.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    // Pixel size of what the camera draws on.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the screen point is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World units → target pixels, for drawing (origin top left).
    Vector2 WorldToPixel(Vector2 world) const;
    float PixelsPerUnit() const;

    Component* CopyTo(GameObject* target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
