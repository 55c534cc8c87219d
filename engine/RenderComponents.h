// What cameras draw: sprite renderers (sprite, colour and alpha, flip, sorting layer and order,
// simple or tiled at a set size, materials), polylines with a width, and text placed in the
// world. Draw order: sorting layer, then order in layer, then depth (larger z further back),
// then the order the renderers were enabled.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/ObjectCopy.h"
#include "engine/Sprite.h"
#include "engine/TextRenderer.h"

namespace engine {

class SortingLayers {
public:
    // Index of a sorting layer ("Background", "Default", "Foreground", "UI"); unknown names
    // sort as "Default".
    static int IndexOf(std::string_view name);
    static void SetLayers(std::vector<std::string> names);
};

struct DrawContext {
    Renderer& renderer;
    const Camera& camera;
};

class RendererComponent : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual void Draw(DrawContext& context) = 0;
    // World-space bounds of what is drawn.
    virtual Bounds2D bounds() const = 0;

    // Enabled renderers of active objects, in the order they were enabled.
    static const std::vector<RendererComponent*>& All();
    // The renderers a camera draws, in draw order.
    static std::vector<RendererComponent*> SortedFor(const Camera& camera);
    uint64_t enableSequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CopyBaseTo(RendererComponent& to) const;

private:
    uint64_t sequence_ = 0;
};

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public RendererComponent, public CopyableComponent {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  // world units, for tiled drawing
    // Shared unless the caller puts a copy here; per-renderer values go in the property block.
    MaterialPtr sharedMaterial;

    // Sprite by asset key (placeholder art when the key has no image file).
    void SetSpriteKey(std::string_view key);
    void SetPropertyFloat(const std::string& name, float value) { block_[name] = value; }
    float GetPropertyFloat(const std::string& name, float fallback) const;
    void ClearPropertyBlock() { block_.clear(); }

    void Draw(DrawContext& context) override;
    Bounds2D bounds() const override;
    Component* CopyTo(GameObject* target) const override;

private:
    float Fill() const;
    std::map<std::string, float, std::less<>> block_;
};

class LineRenderer : public RendererComponent, public CopyableComponent {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }
    void SetPosition(int index, Vector3 p);
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void SetWidth(float width) { startWidth = endWidth = width; }

    void Draw(DrawContext& context) override;
    Bounds2D bounds() const override;
    Component* CopyTo(GameObject* target) const override;

private:
    std::vector<Vector2> WorldPoints() const;
};

// Text placed in the world; fontSize is in pixels at 100 screen pixels per world unit.
class WorldText : public RendererComponent, public CopyableComponent {
public:
    std::string text;
    TextStyle style;

    void Draw(DrawContext& context) override;
    Bounds2D bounds() const override;
    Component* CopyTo(GameObject* target) const override;
};

}  // namespace engine
