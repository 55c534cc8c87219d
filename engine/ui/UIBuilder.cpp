/*
 * Builds UI objects and sets up their components through UINode, a plain pointer to a GameObject
 * that owns nothing. Each widget method goes through Empty and UIBuilder::Node, so its object has
 * a layer and a RectTransform before other components are added; it then wires the parts together.
 * The setters look their component up at the moment of the call: some do nothing when it is
 * missing, others add it. A setter of the first kind must therefore come after the component it
 * changes has been made.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

// A null parent makes a top-level object, as Canvas does. The RectTransform is required: the
// layout skips a child without one, together with everything below it.
UINode UIBuilder::Node(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->SetLayer(kUILayer);
    go->AddComponent<RectTransform>();
    return UINode(go);
}

// Each full layout sets the root's anchors, size, position and scale from the screen, so placement
// calls on the returned node do not last. Place children instead.
UINode UIBuilder::Canvas(std::string name, Vector2 reference, float match, int sortingOrder) {
    UINode n = Node(std::move(name), nullptr);
    // Qualified because inside this method the plain name Canvas finds UIBuilder::Canvas, not the
    // component.
    auto* canvas = n.go()->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = n.go()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(reference);
    scaler->SetMatchWidthOrHeight(match);
    return n;
}

// A path that isn't found is logged and gives this node back, never a null one, so the calls
// chained after it change this node itself.
UINode UINode::Child(std::string_view path) const {
    GameObject* c = go_->FindChild(path);
    if (!c) {
        Log::Error("UI builder: no child " + std::string(path) + " under " + go_->name());
        return *this;
    }
    return UINode(c);
}

// --- placement ---

UINode& UINode::Anchors(Vector2 min, Vector2 max) {
    rect()->SetAnchorMin(min);
    rect()->SetAnchorMax(max);
    return *this;
}
UINode& UINode::Pivot(Vector2 pivot) {
    rect()->SetPivot(pivot);
    return *this;
}
// The offset runs from the anchor point to the pivot. With both anchors at (1, 0), Pos(-140, 110)
// puts the pivot 140 left of the parent's right edge and 110 above its bottom.
UINode& UINode::Pos(float x, float y) {
    rect()->SetAnchoredPosition({x, y});
    return *this;
}
// This is the size added to the span between the anchors, so it is the real size only where the
// anchors meet. With x anchors 0 and 1 in a parent 1000 wide, a width of -120 gives 880.
UINode& UINode::Size(float w, float h) {
    rect()->SetSizeDelta({w, h});
    return *this;
}
UINode& UINode::Stretch(float l, float b, float r, float t) {
    rect()->Stretch(l, b, r, t);
    return *this;
}
namespace {
// A band across the parent at its top (edge 1) or bottom (edge 0).
void Band(RectTransform* rt, float edge, float height, float offset) {
    // Both anchors and the pivot lie on the edge, so the height grows into the parent and a zero
    // width delta means the parent's full width. As y runs up, the top band needs a negative
    // offset: height 340 and offset 330 cover 330 to 670 below the top.
    rt->SetAnchorMin({0, edge});
    rt->SetAnchorMax({1, edge});
    rt->SetPivot({0.5f, edge});
    rt->SetSizeDelta({0, height});
    rt->SetAnchoredPosition({0, edge > 0 ? -offset : offset});
}
}  // namespace

UINode& UINode::Top(float height, float offset) {
    Band(rect(), 1, height, offset);
    return *this;
}
UINode& UINode::Bottom(float height, float offset) {
    Band(rect(), 0, height, offset);
    return *this;
}
// The layout leaves inactive objects out, so a hidden child takes no room in a layout group.
UINode& UINode::Active(bool active) {
    go_->SetActive(active);
    return *this;
}
// Only the size on screen changes, for this node and its children; the rectangle keeps its own
// width and height.
UINode& UINode::Scale(float s) {
    go_->transform()->SetLocalScale({s, s, 1});
    return *this;
}

// --- looks and behaviour ---

UINode& UINode::Color(engine::Color color) {
    if (auto* g = Get<Graphic>()) g->color = color;
    return *this;
}
UINode& UINode::Sprite(std::string_view key) {
    if (auto* i = Get<UIImage>()) i->SetSpriteKey(key);
    return *this;
}
UINode& UINode::Sliced() {
    if (auto* i = Get<UIImage>()) i->type = ImageType::Sliced;
    return *this;
}
// Fill and Sliced write the same type field, so the later call wins.
UINode& UINode::Fill(FillMethod method, float amount) {
    if (auto* i = Get<UIImage>()) {
        i->type = ImageType::Filled;
        i->fillMethod = method;
        i->fillAmount = amount;
    }
    return *this;
}
UINode& UINode::RaycastTarget(bool on) {
    if (auto* g = Get<Graphic>()) g->SetRaycastTarget(on);
    return *this;
}
UINode& UINode::FontSize(int size) {
    // Within UINode the plain name Text is the method that makes a child, hence engine::Text here
    // and the same prefix on other components that share a method's name.
    if (auto* t = Get<engine::Text>()) t->SetFontSize(size);
    return *this;
}
UINode& UINode::Align(TextAnchor a) {
    if (auto* t = Get<engine::Text>()) t->alignment = a;
    return *this;
}
UINode& UINode::Preset(std::string_view preset) {
    if (auto* t = Get<engine::Text>()) t->SetPreset(preset);
    return *this;
}
UINode& UINode::Key(std::string key) {
    if (auto* t = Get<engine::Text>()) t->SetKey(std::move(key));
    return *this;
}
UINode& UINode::SetText(std::string text) {
    if (auto* t = Get<engine::Text>()) t->SetText(std::move(text));
    return *this;
}
UINode& UINode::Wrap(bool wrap) {
    if (auto* t = Get<engine::Text>()) t->SetWrap(wrap);
    return *this;
}
// A negative value sets no wish of its own: Layout(200, -1) asks for a preferred width of 200 and
// leaves the height to the node's group or graphics.
UINode& UINode::Layout(float pw, float ph, float fw, float fh) {
    auto* le = Get<LayoutElement>();
    if (!le) le = go_->AddComponent<LayoutElement>();
    le->SetPreferredWidth(pw);
    le->SetPreferredHeight(ph);
    le->SetFlexibleWidth(fw);
    le->SetFlexibleHeight(fh);
    return *this;
}
UINode& UINode::IgnoreLayout() {
    auto* le = Get<LayoutElement>();
    if (!le) le = go_->AddComponent<LayoutElement>();
    le->SetIgnoreLayout(true);
    return *this;
}
// On a fitted axis the layout rewrites the size delta in every pass, so a Size given for that axis
// does not hold. An axis passed as false keeps it.
UINode& UINode::FitContent(bool h, bool v) {
    auto* f = Get<ContentSizeFitter>();
    if (!f) f = go_->AddComponent<ContentSizeFitter>();
    f->SetHorizontalFit(h ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained);
    f->SetVerticalFit(v ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained);
    return *this;
}
// All three values are written on each call, so Group(0.5f) also turns interactable and
// blocksRaycasts back on through the default arguments.
UINode& UINode::Group(float alpha, bool interactable, bool blocks) {
    auto* g = Get<CanvasGroup>();
    if (!g) g = go_->AddComponent<CanvasGroup>();
    g->SetAlpha(alpha);
    g->SetInteractable(interactable);
    g->SetBlocksRaycasts(blocks);
    return *this;
}
UINode& UINode::Mask() {
    if (!Get<RectMask2D>()) go_->AddComponent<RectMask2D>();
    return *this;
}
UINode& UINode::SafeArea() {
    if (!Get<engine::SafeArea>()) go_->AddComponent<engine::SafeArea>();
    return *this;
}
// Sets whichever of the two the node has, or both. A CanvasGroup also passes its state down to the
// nodes below it, except past a group that ignores its parents.
UINode& UINode::Interactable(bool on) {
    if (auto* s = Get<Selectable>()) s->SetInteractable(on);
    if (auto* g = Get<CanvasGroup>()) g->SetInteractable(on);
    return *this;
}
// Each call adds one more listener and replaces none. The id is not handed back, so a listener
// that must be removed by itself should be added on the component directly.
UINode& UINode::OnClick(std::function<void()> cb) {
    if (auto* b = Get<engine::Button>()) b->onClick.AddListener(std::move(cb));
    return *this;
}
UINode& UINode::OnValue(std::function<void(float)> cb) {
    if (auto* s = Get<engine::Slider>()) s->onValueChanged.AddListener(std::move(cb));
    return *this;
}
// Toggle() sets the starting state before a listener can be added here, so the callback hears of
// later changes only.
UINode& UINode::OnToggle(std::function<void(bool)> cb) {
    if (auto* t = Get<engine::Toggle>()) t->onValueChanged.AddListener(std::move(cb));
    return *this;
}
UINode& UINode::OnEndEdit(std::function<void(const std::string&)> cb) {
    if (auto* f = Get<engine::InputField>()) f->onEndEdit.AddListener(std::move(cb));
    return *this;
}
UINode& UINode::CharacterLimit(int limit) {
    if (auto* f = Get<engine::InputField>()) f->characterLimit = limit;
    return *this;
}
// The order is left, right, top, bottom, unlike Stretch, which takes left, bottom, right, top.
UINode& UINode::Padding(int l, int r, int t, int b) {
    if (auto* g = Get<LayoutGroup>()) g->SetPadding({l, r, t, b});
    return *this;
}
UINode& UINode::ChildAlignment(TextAnchor a) {
    if (auto* g = Get<LayoutGroup>()) g->SetChildAlignment(a);
    return *this;
}
UINode& UINode::ControlChildSize(bool w, bool h) {
    if (auto* g = Get<HorizontalOrVerticalLayoutGroup>()) {
        g->SetChildControlWidth(w);
        g->SetChildControlHeight(h);
    }
    return *this;
}
UINode& UINode::ExpandChildren(bool w, bool h) {
    if (auto* g = Get<HorizontalOrVerticalLayoutGroup>()) {
        g->SetChildForceExpandWidth(w);
        g->SetChildForceExpandHeight(h);
    }
    return *this;
}

// --- children ---

UINode UINode::Empty(std::string name) { return UIBuilder::Node(std::move(name), go_); }

// A fully clear panel, the default, takes no ray casts, so it can group children without covering
// what lies beneath. The choice is made once from the colour given here; after a later Color call,
// use RaycastTarget to change it.
UINode UINode::Panel(std::string name, engine::Color color) {
    UINode n = Empty(std::move(name));
    auto* img = n.go()->AddComponent<UIImage>();
    img->color = color;
    img->SetRaycastTarget(color.a > 0);
    return n;
}

UINode UINode::Image(std::string name, std::string_view spriteKey, engine::Color color) {
    UINode n = Empty(std::move(name));
    auto* img = n.go()->AddComponent<UIImage>();
    img->color = color;
    // Without a key the image has no sprite set and serves as a block of flat colour, as the
    // widgets below use it.
    if (!spriteKey.empty()) img->SetSpriteKey(spriteKey);
    return n;
}

UINode UINode::RawImage(std::string name) {
    UINode n = Empty(std::move(name));
    n.go()->AddComponent<engine::RawImage>();
    return n;
}

UINode UINode::Text(std::string name, std::string text, int fontSize, engine::Color color) {
    UINode n = Empty(std::move(name));
    auto* t = n.go()->AddComponent<engine::Text>();
    t->SetText(std::move(text));
    t->SetFontSize(fontSize);
    t->color = color;
    // A starting size that leaves 1.4 times the font size for a line: 28 gives a height of 39.2.
    n.Size(300, static_cast<float>(fontSize) * 1.4f);
    return n;
}

// Returned by reference so that the game can assign to it. Buttons read it as they are made, so a
// later change leaves existing ones as they were.
std::string& UIBuilder::ButtonSkin() {
    static std::string key;
    return key;
}

UINode UINode::Button(std::string name, std::string label, engine::Color color) {
    UINode n = Empty(std::move(name));
    auto* img = n.go()->AddComponent<UIImage>();
    img->color = color;
    if (!UIBuilder::ButtonSkin().empty()) {
        img->SetSpriteKey(UIBuilder::ButtonSkin());
        img->type = ImageType::Sliced;
    }
    n.go()->AddComponent<engine::Button>();
    n.Size(240, 80);
    n.Text("Label", std::move(label), 30).Stretch().Align(TextAnchor::MiddleCenter);
    return n;
}

UINode UINode::Toggle(std::string name, std::string label, bool on, ToggleGroup* group) {
    UINode n = Empty(std::move(name));
    n.Size(300, 60);
    // Clear, but it takes taps over the whole row, label included.
    n.go()->AddComponent<UIImage>()->color = {255, 255, 255, 0};
    auto* toggle = n.go()->AddComponent<engine::Toggle>();
    // The box is 48 square at the left middle, and the check inside is 8 in from each side, so 32
    // square. The label starts at 60, which leaves a gap of 12.
    UINode box = n.Image("Background", {}, {235, 235, 235, 255}).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Size(48, 48);
    UINode check = box.Image("Checkmark", {}, {60, 160, 80, 255}).Stretch(8, 8, 8, 8);
    check.RaycastTarget(false);
    n.Text("Label", std::move(label), 28).Stretch(60, 0, 0, 0).Align(TextAnchor::MiddleLeft);
    toggle->targetGraphic = box.Get<Graphic>();
    toggle->graphic = check.Get<Graphic>();
    toggle->SetIsOnWithoutNotify(on);
    // The check was made active and isOn_ starts false, so it is shown or hidden here outright to
    // match the starting state.
    check.go()->SetActive(on);
    if (group) toggle->SetGroup(group);
    return n;
}

UINode UINode::Slider(std::string name, float min, float max, float value) {
    UINode n = Empty(std::move(name));
    n.Size(400, 40);
    auto* bg = n.go()->AddComponent<UIImage>();
    bg->color = {60, 60, 70, 255};
    // Insets of 8 at the bottom and top leave a fill 24 tall in the starting height of 40.
    UINode area = n.Empty("Fill Area").Stretch(0, 8, 0, 8);
    UINode fill = area.Image("Fill", {}, {90, 180, 255, 255}).Stretch();
    fill.RaycastTarget(false);
    UINode handleArea = n.Empty("Handle Slide Area").Stretch();
    UINode handle = handleArea.Image("Handle", {}, {250, 250, 250, 255}).Size(32, 0);
    handle.RaycastTarget(false);
    // The range and both rectangles are set before the value, since UpdateVisuals needs them to
    // place the fill and handle.
    auto* s = n.go()->AddComponent<engine::Slider>();
    s->minValue = min;
    s->maxValue = max;
    s->fillRect = fill.rect();
    s->handleRect = handle.rect();
    s->SetValueWithoutNotify(value);
    s->UpdateVisuals();
    // The handle's own size stays as set above: only x anchors move.
    handle.rect()->SetAnchorMin({handle.rect()->anchorMin().x, 0});
    // Runs after UpdateVisuals so that the x anchors it set are read back and kept. With y anchors
    // 0 and 1 and a height delta of 0, the handle is as tall as the slider.
    handle.rect()->SetAnchorMax({handle.rect()->anchorMax().x, 1});
    return n;
}

UINode UINode::InputField(std::string name, std::string placeholder) {
    UINode n = Empty(std::move(name));
    n.Size(400, 70);
    auto* bg = n.go()->AddComponent<UIImage>();
    bg->color = {250, 250, 250, 255};
    // Made before the text, so it is drawn beneath it: siblings are drawn in hierarchy order.
    UINode ph = n.Text("Placeholder", std::move(placeholder), 28, {150, 150, 150, 255})
                    .Stretch(14, 6, 14, 6)
                    .Align(TextAnchor::MiddleLeft);
    UINode text = n.Text("Text", "", 28, {30, 30, 30, 255}).Stretch(14, 6, 14, 6).Align(TextAnchor::MiddleLeft);
    text.Wrap(false);
    auto* field = n.go()->AddComponent<engine::InputField>();
    field->textComponent = text.Get<Graphic>();
    field->placeholder = ph.Get<Graphic>();
    // A child of the text, so it moves with the text's rectangle. It starts hidden.
    UINode caret = text.Image("Caret", {}, {30, 30, 30, 255}).Size(3, 36).Active(false);
    caret.RaycastTarget(false);
    field->caret = caret.Get<Graphic>();
    return n;
}

UINode UINode::ScrollView(std::string name, bool vertical, bool horizontal) {
    UINode n = Empty(std::move(name));
    n.Size(400, 400);
    auto* bg = n.go()->AddComponent<UIImage>();
    bg->color = {0, 0, 0, 60};
    // The mask clips what is below the viewport, not the scroll view's own background.
    UINode viewport = n.Empty("Viewport").Stretch().Mask();
    // Hangs from the viewport's top edge at full width, with the pivot at the top left, so added
    // height extends downwards. The height is 0 until the caller or a recycling view sets it.
    UINode content = viewport.Empty("Content").Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Size(0, 0);
    auto* scroll = n.go()->AddComponent<ScrollRect>();
    scroll->vertical = vertical;
    scroll->horizontal = horizontal;
    scroll->viewport = viewport.rect();
    scroll->content = content.rect();
    return n;
}

UINode UINode::Row(std::string name, float spacing) {
    UINode n = Empty(std::move(name));
    n.go()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(spacing);
    return n;
}

UINode UINode::Column(std::string name, float spacing) {
    UINode n = Empty(std::move(name));
    n.go()->AddComponent<VerticalLayoutGroup>()->SetSpacing(spacing);
    return n;
}

UINode UINode::Grid(std::string name, Vector2 cellSize, Vector2 spacing, int columns) {
    UINode n = Empty(std::move(name));
    auto* g = n.go()->AddComponent<GridLayoutGroup>();
    g->SetCellSize(cellSize);
    g->SetSpacing(spacing);
    // With 0 columns or fewer, the group keeps its default constraint.
    if (columns > 0) {
        g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        g->SetConstraintCount(columns);
    }
    return n;
}

// The list component shares the scroll view's object. To place it, wrap list->gameObject() in a
// UINode.
RecyclingListView* UINode::List(std::string name) {
    UINode n = ScrollView(std::move(name));
    auto* list = n.go()->AddComponent<RecyclingListView>();
    list->SetScrollRect(n.Get<ScrollRect>());
    return list;
}

// Set up as List is, with the grid component on the scroll view's own object.
RecyclingGridView* UINode::GridView(std::string name) {
    UINode n = ScrollView(std::move(name));
    auto* grid = n.go()->AddComponent<RecyclingGridView>();
    grid->SetScrollRect(n.Get<ScrollRect>());
    return grid;
}

}  // namespace engine
