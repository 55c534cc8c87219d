/*
 * Builds a scene in code that shows the engine's drawing features side by side: tiled and tinted
 * sprites, prefabs, a line, styled world text and a screen overlay. BuildDemoScene creates the
 * camera first and then places the objects at fixed world positions in its view. The objects are
 * not returned or stored, so they are reached later through the scene. DemoCaption ties the
 * overlay to the camera object's active state.
 */
#include "engine/DemoScene.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/GraphicsSystem.h"
#include "engine/Product.h"
#include "engine/RenderComponents.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Places a world text centre stage or elsewhere at z 0, on the "Foreground" sorting layer.
GameObject* Text(const char* name, const std::string& text, Vector2 at, TextStyle style) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* t = g->AddComponent<WorldText>();
    t->text = text;
    t->style = style;
    t->sortingLayerName = "Foreground";
    return g;
}

// Keeps the screen-space caption alive for as long as the scene lives.
class DemoCaption : public Component {
protected:
    void OnEnable() override {
        // The id is kept because OnDisable needs it to remove this overlay; each new enabling
        // registers again. The callback captures nothing, so it does not depend on this
        // component's lifetime.
        overlay_ = GraphicsSystem::AddOverlay(0, [](Renderer& r) {
            TextStyle s = TextStyle::Preset("Shadow", 22);
            s.align = TextAlign::Center;
            // The width is read at every draw, so the centred caption follows a change of the
            // renderer's size.
            TextRenderer::Shared().Draw(r, Product::Get().name + " engine · <color=#7FDBFF>screen overlay</color>", s,
                                        {0, 8, static_cast<float>(r.Width()), 30});
        });
    }
    void OnDisable() override { GraphicsSystem::RemoveOverlay(overlay_); }

private:
    int overlay_ = 0;
};

}  // namespace

void BuildDemoScene() {
    GameObject* camObj = GameObject::Create("Main Camera");
    // Camera::main finds its camera by this exact tag.
    camObj->SetTag("MainCamera");
    camObj->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // Half the visible height: with the camera at y 0, the view runs from y -5 to 5, and
    // everything below is placed within that.
    cam->orthographicSize = 5;
    cam->backgroundColor = {28, 36, 52, 255};
    camObj->AddComponent<DemoCaption>();

    // A wall of bricks: one tile image drawn tiled at a set size.
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->SetLocalPosition({0, -3.6f, 0});
    auto* wallSprite = wall->AddComponent<SpriteRenderer>();
    wallSprite->SetSpriteKey("Assets/Sprites/Demo/brick.png");
    wallSprite->drawMode = SpriteDrawMode::Tiled;
    wallSprite->size = {5.2f, 0.96f};

    // Sprites from a file: colour, alpha, flip, rotation and a grey material.
    const float xs[] = {-2.0f, -0.7f, 0.6f, 1.9f};
    for (int i = 0; i < 4; ++i) {
        GameObject* star = GameObject::Create("star");
        star->transform()->SetLocalPosition({xs[i], 3.2f, 0});
        star->transform()->SetLocalScale({1.6f, 1.6f, 1});
        // The four stars are turned by 0, 12, 24 and 36 degrees. Star 0 keeps its default look,
        // and each of the others changes one further property.
        star->transform()->SetLocalEulerZ(i * 12.f);
        auto* sr = star->AddComponent<SpriteRenderer>();
        sr->SetSpriteKey("Assets/Sprites/Demo/star.png");
        if (i == 1) sr->color = {120, 220, 255, 255};
        if (i == 2) sr->color = Color::White().WithAlpha(0.45f);
        if (i == 3) sr->SetPropertyFloat("_IsGrayScale", 1);
    }

    // Placeholder art: templates from the family tables, never given an image.
    const char* keys[] = {"Assets/Prefab/Game/Unit/k1.prefab", "Assets/Prefab/Game/Unit/m1.prefab",
                          "Assets/Prefab/Game/Unit/m2.prefab", "Assets/Prefab/Game/Prop/door.prefab"};
    for (int i = 0; i < 4; ++i) {
        GameObject* g = Assets::InstantiateNow(keys[i]);
        // A key that yields no object is skipped, leaving a gap in the row rather than ending the
        // scene.
        if (!g) continue;
        // The x positions are -1.95, -0.65, 0.65 and 1.95, a row centred on 0.
        g->transform()->SetLocalPosition({-1.95f + i * 1.3f, 1.4f, 1.4f});
    }

    // A polyline with a width and a colour ramp.
    GameObject* lineObj = GameObject::Create("line");
    auto* line = lineObj->AddComponent<LineRenderer>();
    // The inclusive end gives 41 points, from x -2.4 to -2.4 + 40 * 0.12 = 2.4. The sine swings
    // 0.45 around y -0.2, and 4.8 * 2.6 = 12.48 radians make almost two full waves.
    for (int i = 0; i <= 40; ++i) {
        float x = -2.4f + i * 0.12f;
        line->positions.push_back({x, -0.2f + 0.45f * std::sin(x * 2.6f), 0});
    }
    line->startWidth = 0.2f;
    line->endWidth = 0.06f;
    line->startColor = {255, 90, 90, 255};
    line->endColor = {255, 230, 90, 255};

    // The three texts stand 0.7 units apart and cover Latin, Chinese and Japanese glyphs, each
    // with a different style preset; the first two also use inline colour tags.
    Text("english", "Hold the line! <color=#FFD700>Wave 3</color>", {0, -1.3f}, TextStyle::Preset("Outline", 30));
    Text("chinese", "守住防线，<color=#FF6B6B>保卫城墙</color>", {0, -2.0f}, TextStyle::Preset("ThickOutline", 30));
    Text("japanese", "防衛ラインを守れ！", {0, -2.7f}, TextStyle::Preset("Shadow", 30));
}

}  // namespace engine
