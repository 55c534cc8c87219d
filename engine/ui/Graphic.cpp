/*
 * Turns UI elements into renderer calls and tells the layout their natural size. Each Draw
 * converts the RectTransform's world rectangle from bottom-left screen pixels to the renderer's
 * top-left ones and tints it with the widget state and the canvas alpha. UIImage then picks a path
 * by type, rotation and modifiers, while Text hands its string and style to the shared
 * TextRenderer. Text keeps its last measurements until its own version or the layout's generation
 * changes.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

LayoutSizes Graphic::NaturalSize(int, float) const { return {}; }

Color Graphic::Tinted(float alpha) const {
    Color c = color;
    if (auto* s = ComponentCast<const Selectable>(tintSource.Get())) c = c.Multiply(s->CurrentTint());
    return c.WithAlpha(c.a / 255.f * alpha);
}

// --- UIImage -------------------------------------------------------------------------------

void UIImage::SetSpriteKey(std::string_view key) {
    spriteKey_ = std::string(key);
    SetSprite(key.empty() ? nullptr : Assets::LoadSpriteNow(key));
}

void UIImage::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = rectTransform()) {
        // Collapsing the anchors to one point makes the size delta the whole size; stretched
        // anchors would add the parent's span to it.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta({sprite_->rect.w, sprite_->rect.h});
    }
}

LayoutSizes UIImage::NaturalSize(int axis, float) const {
    if (!sprite_) return {};
    float v = axis == 0 ? sprite_->rect.w : sprite_->rect.h;
    return {0, v, 0};
}

namespace {

// Point on the unit square's edge in the direction of `degrees` from its centre.
Vector2 SquareEdge(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    // Scales the direction until its longer component is 0.5, which puts it on the edge: 45
    // degrees gives the corner (1, 1), 0 degrees gives (1, 0.5).
    float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

// Builds a fan from the centre with a vertex wherever the sweep passes a corner, as a straight
// edge between rim points would cut that corner off. Half a clockwise fill from the bottom uses
// the angles -90, -135, -225 and -270: three triangles over the left half.
void DrawRadial(UIDrawContext& ctx, const Texture* tex, RectF src, float texW, float texH, RectF dst, Color tint,
                float amount, int origin, bool clockwise) {
    if (amount <= 0) return;
    // Origins: bottom, right, top, left, as angles from the centre.
    static const float kStart[4] = {-90, 0, 90, 180};
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = 360 * std::min(amount, 1.f) * (clockwise ? -1 : 1);
    std::vector<float> angles{start};
    for (float corner = -135; corner < 360 + 225; corner += 90) {
        float rel = (corner - start) * (clockwise ? -1 : 1);
        // How far along the sweep the corner lies. Adding 720 keeps the argument positive, since
        // fmod would keep a minus sign.
        rel = std::fmod(rel + 720, 360);
        if (rel > 0 && rel < std::fabs(sweep)) angles.push_back(start + rel * (clockwise ? -1 : 1));
    }
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return clockwise ? a > b : a < b; });
    // The loop visits each corner twice, so equal angles sit side by side after the sort. The
    // start stays first because the sort leaves it out.
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    angles.push_back(start + sweep);
    auto vertex = [&](Vector2 unit) {
        Vertex v;
        v.position = {dst.x + unit.x * dst.w, dst.y + (1 - unit.y) * dst.h};
        v.color = tint;
        v.uv = tex ? Vector2{(src.x + unit.x * src.w) / texW, (src.y + (1 - unit.y) * src.h) / texH} : Vector2{};
        return v;
    };
    std::vector<Vertex> tris;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        tris.push_back(vertex({0.5f, 0.5f}));
        tris.push_back(vertex(SquareEdge(angles[i])));
        tris.push_back(vertex(SquareEdge(angles[i + 1])));
    }
    ctx.renderer.DrawTriangles(tris, tex);
}

}  // namespace

// Modifiers work in screen pixels from the bottom left, so y is flipped on the way in and back
// again in put; the uv already follows the texture's rows and is not flipped.
void UIImage::DrawModified(UIDrawContext& ctx, const std::vector<MeshModifier*>& modifiers, const Texture* tex,
                           RectF src, RectF dst, Color tint) {
    float h = static_cast<float>(ctx.renderer.Height());
    float tw = tex ? static_cast<float>(tex->Width()) : 1, th = tex ? static_cast<float>(tex->Height()) : 1;
    auto corner = [&](float fx, float fy) {  // fractions across, from the bottom left
        UIVertex v;
        v.position = {dst.x + fx * dst.w, h - (dst.y + (1 - fy) * dst.h)};
        v.color = tint;
        v.uv = {(src.x + fx * src.w) / tw, (src.y + (1 - fy) * src.h) / th};
        return v;
    };
    std::vector<UIVertex> quad{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    for (MeshModifier* m : modifiers) m->ModifyMesh(quad);
    if (quad.size() < 3) return;
    std::vector<Vertex> tris;
    auto put = [&](const UIVertex& v) { tris.push_back({{v.position.x, h - v.position.y}, v.color, v.uv}); };
    // A fan over whatever the modifiers left (a quad makes two triangles).
    for (size_t i = 1; i + 1 < quad.size(); ++i) {
        put(quad[0]);
        put(quad[i]);
        put(quad[i + 1]);
    }
    ctx.renderer.DrawTriangles(tris, tex);
}

void UIImage::DrawTurned(UIDrawContext& ctx, const Texture* tex, RectF src, RectF dst, Color tint, float angle) {
    if (tex) {
        // The renderer turns clockwise on screen; the angle is counter-clockwise.
        ctx.renderer.DrawTexture(*tex, src, dst, -angle, Flip::None, tint);
        return;
    }
    // With y running down, the negated angle turns the corners counter-clockwise on screen: at 90
    // degrees a point 10 to the right of the centre moves to 10 above it.
    float r = -angle * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    Vector2 m = dst.Center();
    auto corner = [&](float x, float y) {
        Vector2 d{x - m.x, y - m.y};
        return Vertex{{m.x + c * d.x - s * d.y, m.y + s * d.x + c * d.y}, tint, {}};
    };
    Vertex a = corner(dst.x, dst.y), b = corner(dst.x + dst.w, dst.y), e = corner(dst.x + dst.w, dst.y + dst.h),
           f = corner(dst.x, dst.y + dst.h);
    ctx.renderer.DrawTriangles({a, b, e, e, f, a}, nullptr);
}

void UIImage::Draw(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    RectF dst = ctx.ToTarget(rt->worldRect());
    Color tint = Tinted(ctx.alpha);
    if (tint.a == 0 || dst.w <= 0 || dst.h <= 0) return;
    TexturePtr tex = sprite_ ? sprite_->TextureFor(ctx.renderer, greyScale) : nullptr;
    if (greyScale && !tex) {
        // Without a texture the grey has to come from the tint. The weights add up to 1000, so
        // white stays 255 and pure red becomes 76.
        auto l = static_cast<uint8_t>((tint.r * 299 + tint.g * 587 + tint.b * 114) / 1000);
        tint = {l, l, l, tint.a};
    }
    RectF src = sprite_ ? sprite_->rect : RectF{};
    if (sprite_ && preserveAspect && src.w > 0 && src.h > 0) {
        // The smaller ratio fits the whole sprite inside, and the pivot shares out the space left.
        // A 100 by 50 sprite in a 200 by 200 box becomes 200 by 100, and a centred pivot starts it
        // 50 down.
        float s = std::min(dst.w / src.w, dst.h / src.h);
        RectF fit{0, 0, src.w * s, src.h * s};
        fit.x = dst.x + (dst.w - fit.w) * rt->pivot().x;
        fit.y = dst.y + (dst.h - fit.h) * (1 - rt->pivot().y);
        dst = fit;
    }
    std::vector<MeshModifier*> modifiers;
    for (const auto& c : gameObject()->components())
        if (c->IsAlive() && c->enabled())
            if (auto* m = ComponentCast<MeshModifier>(c.get())) modifiers.push_back(m);
    float angle = rt->worldAngle();
    // Draws one piece of the image; empty pieces, such as a border of width 0, end here. Rotation
    // is looked at first and only for Simple images, so a turned one skips the modifiers.
    auto draw = [&](RectF s, RectF d) {
        if (d.w <= 0 || d.h <= 0) return;
        if (angle != 0 && type == ImageType::Simple) {
            DrawTurned(ctx, tex.get(), s, d, tint, angle);
            return;
        }
        if (!modifiers.empty()) {
            DrawModified(ctx, modifiers, tex.get(), s, d, tint);
            return;
        }
        if (tex)
            ctx.renderer.DrawTexture(*tex, s, d, 0, Flip::None, tint);
        else
            ctx.renderer.FillRect(d, tint);
    };
    if (type == ImageType::Filled) {
        float f = Mathf::Clamp01(fillAmount);
        if (fillMethod == FillMethod::Radial360) {
            DrawRadial(ctx, tex.get(), src, tex ? float(tex->Width()) : 1, tex ? float(tex->Height()) : 1, dst, tint, f,
                       fillOrigin, fillClockwise);
            return;
        }
        RectF s = src, d = dst;
        if (fillMethod == FillMethod::Horizontal) {
            s.w *= f;
            d.w *= f;
            // The source shrinks with the target, so the image is uncovered rather than squeezed.
            // At a fill of 0.25 from the right, a target 100 wide keeps 25 and moves 75 along.
            if (fillOrigin == 1) {
                s.x += src.w - s.w;
                d.x += dst.w - d.w;
            }
        } else {
            s.h *= f;
            d.h *= f;
            if (fillOrigin == 0) {  // from the bottom, which is the end of the rows
                s.y += src.h - s.h;
                d.y += dst.h - d.h;
            }
        }
        draw(s, d);
        return;
    }
    if (type == ImageType::Sliced && sprite_ && sprite_->border.Any()) {
        const Borders& bo = sprite_->border;
        float k = ctx.scaleFactor;
        // Borders scale with the canvas but take at most half the target, so opposite ones never
        // overlap. A border of 20 at scale 2 wants 40; in a target 60 wide both sides get 30 and
        // the middle column is empty.
        float l = std::min(bo.left * k, dst.w / 2), r = std::min(bo.right * k, dst.w / 2);
        float t = std::min(bo.top * k, dst.h / 2), bt = std::min(bo.bottom * k, dst.h / 2);
        float sx[4] = {src.x, src.x + bo.left, src.x + src.w - bo.right, src.x + src.w};
        float sy[4] = {src.y, src.y + bo.top, src.y + src.h - bo.bottom, src.y + src.h};
        float dx[4] = {dst.x, dst.x + l, dst.x + dst.w - r, dst.x + dst.w};
        float dy[4] = {dst.y, dst.y + t, dst.y + dst.h - bt, dst.y + dst.h};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                draw({sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]}, {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
        return;
    }
    draw(src, dst);
}

// --- RawImage ----------------------------------------------------------------------------

void RawImage::Draw(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    RectF dst = ctx.ToTarget(rt->worldRect());
    Color tint = Tinted(ctx.alpha);
    TexturePtr tex = texture ? texture : (renderTexture ? renderTexture->TextureFor(ctx.renderer) : nullptr);
    if (!tex) {
        ctx.renderer.FillRect(dst, tint);
        return;
    }
    // A uvRect of the lower half (0, 0, 1, 0.5) on a texture 200 high reads rows 100 to 200.
    float w = float(tex->Width()), h = float(tex->Height());
    // uv y runs upwards; texture rows downwards.
    RectF src{uvRect.x * w, (1 - uvRect.y - uvRect.h) * h, uvRect.w * w, uvRect.h * h};
    ctx.renderer.DrawTexture(*tex, src, dst, 0, Flip::None, tint);
}

// --- Text --------------------------------------------------------------------------------

namespace {
std::function<std::string(std::string_view)>& Translator() {
    static std::function<std::string(std::string_view)> t;
    return t;
}
}  // namespace

void Text::SetTranslator(std::function<std::string(std::string_view key)> translator) {
    Translator() = std::move(translator);
    TranslationsChanged();
}

void Text::TranslationsChanged() { UILayout::InputChangedEverywhere(); }

std::string Text::shownText() const {
    if (key_.empty()) return text_;
    return Translator() ? Translator()(key_) : key_;
}

void Text::SetPreset(std::string_view preset) {
    TextStyle s = TextStyle::Preset(preset, fontSize_, color);
    // The effect goes through its setter because it counts in the measured size; the effect colour
    // does not and is simply stored.
    SetEffect(s.effect);
    effectColor = s.effectColor;
}

TextStyle Text::Style(float scale, float wrapWidth) const {
    TextStyle s;
    s.fontSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    s.color = color;
    s.effect = effect_;
    s.effectColor = effectColor;
    // Relies on TextAnchor listing rows of three: LowerCenter is 7, so 7 % 3 = 1 gives centre and
    // 7 / 3 = 2 gives bottom.
    int a = static_cast<int>(alignment);
    s.align = a % 3 == 0 ? TextAlign::Left : (a % 3 == 1 ? TextAlign::Center : TextAlign::Right);
    s.vAlign = a / 3 == 0 ? TextVAlign::Top : (a / 3 == 1 ? TextVAlign::Middle : TextVAlign::Bottom);
    s.wrapWidth = wrap_ ? wrapWidth : 0;
    s.richText = richText_;
    s.language = language_;
    return s;
}

void Text::Draw(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    std::string shown = shownText();
    if (shown.empty()) return;
    RectF box = ctx.ToTarget(rt->worldRect());
    TextStyle style = Style(rt->worldScale().y, box.w);
    style.color = Tinted(ctx.alpha);
    style.effectColor = effectColor.WithAlpha(effectColor.a / 255.f * ctx.alpha);
    TextRenderer::Shared().Draw(ctx.renderer, shown, style, box);
}

// Measures measuredText_, so NaturalSize must have refreshed that text and cleared the flag first.
const Vector2& Text::Unwrapped() const {
    if (!unwrappedKnown_) {
        unwrappedKnown_ = true;
        unwrapped_ = measuredText_.empty() ? Vector2{} : TextRenderer::Shared().Measure(measuredText_, Style(1, 0));
    }
    return unwrapped_;
}

LayoutSizes Text::NaturalSize(int axis, float width) const {
    const uint64_t generation = UILayout::Generation();
    // version_ starts at 1 against a kept 0, so the first call refreshes. Setting measuredFor_ to
    // -2 marks the wrapped height as unknown.
    if (measuredVersion_ != version_ || measuredGeneration_ != generation) {
        measuredVersion_ = version_;
        measuredGeneration_ = generation;
        measuredText_ = shownText();
        unwrappedKnown_ = false;
        measuredFor_ = -2;
    }
    if (axis == 0) return {0, Unwrapped().x, 0};
    // Width 0 stands for no wrapping and shares the unwrapped measure. Otherwise one height is
    // kept, for the last width asked, so a different width measures again.
    const float w = wrap_ ? width : 0;
    if (w == 0) return {0, Unwrapped().y, 0};
    if (w != measuredFor_) {
        measuredFor_ = w;
        measuredHeight_ = measuredText_.empty() ? 0 : TextRenderer::Shared().Measure(measuredText_, Style(1, w)).y;
    }
    return {0, measuredHeight_, 0};
}

}  // namespace engine
