// What a UI element shows: the Graphic base (colour, ray cast target, alpha for tweens) and the
// UIImage, RawImage and Text widgets. Graphics draw into their RectTransform's world rectangle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/TextRenderer.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace engine {

struct UIDrawContext {
    Renderer& renderer;
    float alpha = 1;        // canvas groups above
    float scaleFactor = 1;  // canvas units to pixels
    // Screen pixels (origin bottom left) → renderer pixels (origin top left).
    RectF ToTarget(RectF screen) const {
        return {screen.x, static_cast<float>(renderer.Height()) - screen.y - screen.h, screen.w, screen.h};
    }
};

// A vertex of a UI graphic's mesh: screen pixels (origin bottom left), colour, texture uv.
struct UIVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// A component next to an image that changes its vertices before they are drawn (a gradient,
// a shadow). Quads come as bottom left, top left, top right, bottom right.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

class Graphic : public Component, public AlphaTarget, public virtual CopyableComponent {
public:
    Color color = Color::White();
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { SetLayoutInput(*this, raycastTarget_, v); }
    // Drawn grey (the "_IsGrayScale" look of disabled items).
    bool greyScale = false;

    RectTransform* rectTransform() const;
    virtual void Draw(UIDrawContext& context) = 0;
    // Natural size for layout groups and fitters; Text and Image have one, a plain graphic not.
    virtual bool HasNaturalSize() const { return false; }
    virtual LayoutSizes NaturalSize(int axis, float width) const;
    // The text or sprite key shown, for the UI dump.
    virtual std::string DumpText() const { return {}; }
    virtual std::string DumpSprite() const { return {}; }

    float GetAlpha() const override { return color.a / 255.f; }
    void SetAlpha(float alpha) override { color = color.WithAlpha(alpha); }

    // The widget whose state tints this graphic (set by Selectable).
    Handle<Component> tintSource;
    void RemapReferences(const CopyMap& map) override { tintSource = map.Map(tintSource); }

protected:
    // Colour with the canvas groups' alpha and the widget state's tint.
    Color Tinted(float alpha) const;
    // What the natural size is worked out from changed: told to the layout when it reads it.
    void NaturalSizeChanged() const {
        if (sizeRead_ && gameObject()) UILayout::ElementChanged(gameObject());
    }

private:
    friend struct UILayoutPass;
    bool raycastTarget_ = true;
    // Whether the last pass that laid this graphic out read its natural size (for a group or a
    // fitter); a graphic not laid out yet counts as read.
    bool sizeRead_ = true;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class UIImage : public Graphic, public UICopy<UIImage> {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) {
        if (sprite == sprite_) return;
        sprite_ = std::move(sprite);
        NaturalSizeChanged();
    }
    // Loads the sprite by key now (placeholder art when the key has no file).
    void SetSpriteKey(std::string_view key);
    const std::string& spriteKey() const { return spriteKey_; }
    // Size of the element set to the sprite's pixel size.
    void SetNativeSize();

    void Draw(UIDrawContext& context) override;
    bool HasNaturalSize() const override { return sprite_ != nullptr; }
    LayoutSizes NaturalSize(int axis, float width) const override;
    std::string DumpSprite() const override { return spriteKey_.empty() && sprite_ ? sprite_->key() : spriteKey_; }

private:
    void DrawTurned(UIDrawContext& ctx, const Texture* tex, RectF src, RectF dst, Color tint, float angle);
    void DrawModified(UIDrawContext& ctx, const std::vector<MeshModifier*>& modifiers, const Texture* tex, RectF src,
                      RectF dst, Color tint);
    SpritePtr sprite_;
    std::string spriteKey_;
};

class RawImage : public Graphic, public UICopy<RawImage> {
public:
    TexturePtr texture;
    RenderTexturePtr renderTexture;  // drawn when set and no texture is
    RectF uvRect{0, 0, 1, 1};

    void Draw(UIDrawContext& context) override;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic, public UICopy<Text> {
public:
    Text() { SetRaycastTarget(false); }

    TextAnchor alignment = TextAnchor::UpperLeft;
    Color effectColor = Color::Black();
    // What the text measures by (its natural size) is set through setters.
    int fontSize() const { return fontSize_; }
    bool wrap() const { return wrap_; }  // wrap at the rectangle's width; off: each line stays whole
    bool richText() const { return richText_; }
    TextEffect effect() const { return effect_; }
    const std::string& language() const { return language_; }  // empty: the current UI language
    void SetFontSize(int v) { SetMeasured(fontSize_, v); }
    void SetWrap(bool v) { SetMeasured(wrap_, v); }
    void SetRichText(bool v) { SetMeasured(richText_, v); }
    void SetEffect(TextEffect v) { SetMeasured(effect_, v); }
    void SetLanguage(std::string v) { SetMeasured(language_, std::move(v)); }

    const std::string& text() const { return text_; }
    void SetText(std::string text) {
        if (!key_.empty()) SetMeasured(key_, std::string());
        SetMeasured(text_, std::move(text));
    }
    // Localised text: shows the translation of the key and follows language changes.
    void SetKey(std::string key) { SetMeasured(key_, std::move(key)); }
    const std::string& key() const { return key_; }
    // What is shown: the translation of the key, else the text.
    std::string shownText() const;
    // The localisation hook: key → text in the current language. Unset: the key itself.
    static void SetTranslator(std::function<std::string(std::string_view key)> translator);
    // The translations behind keys changed (loaded, or another language chosen).
    static void TranslationsChanged();
    // "Default", "Outline", "ThickOutline", "Shadow", "OutlineShadow".
    void SetPreset(std::string_view preset);

    TextStyle Style(float scale, float wrapWidth) const;
    void Draw(UIDrawContext& context) override;
    bool HasNaturalSize() const override { return true; }
    LayoutSizes NaturalSize(int axis, float width) const override;
    std::string DumpText() const override { return shownText(); }

private:
    // A change of what the text measures by: the kept measures go, and the layout hears of it.
    template <class T>
    void SetMeasured(T& field, T value) {
        const bool changed = !(field == value);
        field = std::move(value);
        if (!changed) return;
        ++version_;
        NaturalSizeChanged();
    }

    int fontSize_ = 28;
    bool wrap_ = true;
    bool richText_ = true;
    TextEffect effect_ = TextEffect::None;
    std::string language_;
    std::string text_;
    std::string key_;
    // Measuring shapes the text, so each answer is worked out when first asked and kept until
    // what it measures by changes (version_), or the translations or fonts of every text
    // (UILayout's generation). Unwrapped, one measure gives both the width and the height.
    uint64_t version_ = 1;
    mutable uint64_t measuredVersion_ = 0, measuredGeneration_ = 0;
    mutable bool unwrappedKnown_ = false;
    mutable Vector2 unwrapped_{};
    mutable float measuredFor_ = -2, measuredHeight_ = 0;
    mutable std::string measuredText_;
    const Vector2& Unwrapped() const;
};

}  // namespace engine
