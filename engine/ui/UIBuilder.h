// A small builder for screens in code. UIBuilder::Canvas makes a screen layer; every UINode
// method that names a widget makes it as a child and returns the child, the others set up the
// node itself and return it, so a screen reads top-down:
//
//   UINode root = UIBuilder::Canvas("UIMain", {1080, 1920}, 1);
//   UINode header = root.Panel("Header", {40, 40, 60, 255}).Top(160);
//   header.Text("Title", "Settings", 56).Stretch().Align(TextAnchor::MiddleCenter).Preset("Outline");
//   root.Button("Play", "Start").Size(360, 120).Pos(0, -200).OnClick([] { ... });
//
// Objects made here are on layer 5 (UI). Widgets come wired up: a button has an image and a
// label, a slider its fill and handle, an input field its text and placeholder, a scroll view
// its viewport (masked) and content.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ToggleGroup;

inline constexpr int kUILayer = 5;

class UINode {
public:
    explicit UINode(GameObject* go) : go_(go) {}
    GameObject* go() const { return go_; }
    RectTransform* rect() const { return go_->GetComponent<RectTransform>(); }
    template <class T>
    T* Get() const { return go_->GetComponent<T>(); }
    // An existing descendant by path, e.g. a widget's "Label".
    UINode Child(std::string_view path) const;

    // --- placement (canvas units, y up) ---
    UINode& Anchors(Vector2 min, Vector2 max);
    UINode& Pivot(Vector2 pivot);
    UINode& Pos(float x, float y);
    UINode& Size(float width, float height);
    // Over the parent, less margins.
    UINode& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A band across the top (bottom) of the parent, `height` tall, `offset` from the edge.
    UINode& Top(float height, float offset = 0);
    UINode& Bottom(float height, float offset = 0);
    UINode& Active(bool active);
    UINode& Scale(float scale);

    // --- looks and behaviour of this node ---
    UINode& Color(engine::Color color);     // of its graphic
    UINode& Sprite(std::string_view key);   // of its image
    UINode& Sliced();                       // its image draws nine-sliced
    UINode& Fill(FillMethod method, float amount);
    UINode& RaycastTarget(bool on);
    UINode& FontSize(int size);
    UINode& Align(TextAnchor alignment);
    UINode& Preset(std::string_view preset);  // text outline and shadow presets
    UINode& Key(std::string key);             // localised text
    UINode& SetText(std::string text);
    UINode& Wrap(bool wrap);
    UINode& Layout(float preferredWidth, float preferredHeight, float flexibleWidth = -1, float flexibleHeight = -1);
    UINode& IgnoreLayout();
    UINode& FitContent(bool horizontal, bool vertical);
    UINode& Group(float alpha, bool interactable = true, bool blocksRaycasts = true);
    UINode& Mask();
    UINode& SafeArea();
    UINode& Interactable(bool on);
    UINode& OnClick(std::function<void()> callback);          // Button
    UINode& OnValue(std::function<void(float)> callback);     // Slider
    UINode& OnToggle(std::function<void(bool)> callback);     // Toggle
    UINode& OnEndEdit(std::function<void(const std::string&)> callback);  // InputField
    UINode& CharacterLimit(int limit);                        // InputField
    UINode& Padding(int left, int right, int top, int bottom);  // layout group
    UINode& ChildAlignment(TextAnchor alignment);               // layout group
    UINode& ControlChildSize(bool width, bool height);          // horizontal or vertical group
    UINode& ExpandChildren(bool width, bool height);            // horizontal or vertical group

    // --- children ---
    UINode Panel(std::string name, engine::Color color = {0, 0, 0, 0});
    UINode Empty(std::string name);
    UINode Image(std::string name, std::string_view spriteKey = {}, engine::Color color = engine::Color::White());
    UINode RawImage(std::string name);
    UINode Text(std::string name, std::string text, int fontSize = 28, engine::Color color = engine::Color::White());
    UINode Button(std::string name, std::string label, engine::Color color = {70, 110, 200, 255});
    UINode Toggle(std::string name, std::string label, bool on = false, ToggleGroup* group = nullptr);
    UINode Slider(std::string name, float min = 0, float max = 1, float value = 0);
    UINode InputField(std::string name, std::string placeholder = {});
    // A scroll view; its content is Child("Viewport/Content").
    UINode ScrollView(std::string name, bool vertical = true, bool horizontal = false);
    // Horizontal and vertical layout groups and a grid of cells.
    UINode Row(std::string name, float spacing = 0);
    UINode Column(std::string name, float spacing = 0);
    UINode Grid(std::string name, Vector2 cellSize, Vector2 spacing = {}, int columns = 0);
    // Recycling views on a new scroll view; add templates, then Init / InitGrid.
    RecyclingListView* List(std::string name);
    RecyclingGridView* GridView(std::string name);

private:
    GameObject* go_;
};

class UIBuilder {
public:
    // A screen layer: a canvas scaled to the reference resolution (match 0 = width, 1 = height).
    static UINode Canvas(std::string name, Vector2 referenceResolution = {1080, 1920}, float match = 0,
                         int sortingOrder = 0);
    // A UI node (with a rectangle) under any parent.
    static UINode Node(std::string name, GameObject* parent);
    static UINode Wrap(GameObject* go) { return UINode(go); }

    // The sprite every Button() draws nine-sliced under its label, tinted by the button's
    // colour; empty (a flat colour) until the game sets its look at start.
    static std::string& ButtonSkin();
};

}  // namespace engine
