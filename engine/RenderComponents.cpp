/*
 * Keeps the list of enabled renderers, sorts it for a camera, and turns sprites, lines and text
 * into draw calls. Components enter the registry in OnEnable and leave it in OnDisable; SortedFor
 * filters and orders that registry, and Draw then works on one component at a time. Drawing maps
 * local units to world units through the transform and then to pixels through the camera, while
 * bounds() stops at world units. The layer names, the registry and the enable counter are shared
 * by the whole process and have no lock.
 */
#include "engine/RenderComponents.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// A name's position in this list is its drawing rank, so earlier layers end up behind later ones.
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names = {"Background", "Default", "Foreground", "UI"};
    return names;
}

// The pointers do not own their components. OnDisable has to remove an entry before its component
// dies, or SortedFor would follow a dangling pointer.
std::vector<RendererComponent*>& Registry() {
    static std::vector<RendererComponent*> all;
    return all;
}
uint64_t gSequence = 0;

Vector2 Apply(const Affine& m, Vector2 p) {
    Vector3 r = m.Apply({p.x, p.y, 0});
    return {r.x, r.y};
}

// Returns centre and size, not two corners: points (1, 2) and (3, 6) give centre (2, 4) and size
// (2, 4).
Bounds2D BoundsOf(const std::vector<Vector2>& pts) {
    if (pts.empty()) return {};
    Vector2 lo = pts[0], hi = pts[0];
    for (auto& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

// Draws a rectangle given in local units showing the uv part of the texture. An axis-aligned
// placement is a blit (much faster in the software backend); anything rotated or skewed goes
// into `tris` as two textured triangles.
void Quad(std::vector<Vertex>& tris, Renderer& r, const Texture& tex, const Affine& m, const Camera& cam, RectF local,
          RectF uv, Color c) {
    // b and c are the off-diagonal terms. A half turn leaves them near zero too, so it is drawn as
    // a blit with both flips; a quarter turn goes to the triangles.
    bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    if (axisAligned) {
        // Corners snapped to whole pixels, so that neighbouring tiles share their edge exactly.
        auto snap = [](Vector2 v) { return Vector2{std::round(v.x), std::round(v.y)}; };
        Vector2 p0 = snap(cam.WorldToPixel(Apply(m, {local.x, local.y})));
        Vector2 p1 = snap(cam.WorldToPixel(Apply(m, {local.x + local.w, local.y + local.h})));
        // Pixel y grows downwards, so the local bottom corner p0 normally has the larger y. p1.y >
        // p0.y therefore means the placement is mirrored vertically.
        int flip = (p1.x < p0.x ? static_cast<int>(Flip::Horizontal) : 0) |
                   (p1.y > p0.y ? static_cast<int>(Flip::Vertical) : 0);
        RectF dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        float iw = static_cast<float>(tex.Width()), ih = static_cast<float>(tex.Height());
        // An empty src means the whole texture to DrawTexture, so a very thin slice is kept at
        // least one texel wide and high.
        RectF src{uv.x * iw, uv.y * ih, std::max(1.f, uv.w * iw), std::max(1.f, uv.h * ih)};
        r.DrawTexture(tex, src, dst, 0, static_cast<Flip>(flip), c);
        return;
    }
    // Corners run bottom left, bottom right, top right, top left; the two triangles share the
    // diagonal from 0 to 2. They are only collected here, and the caller submits them.
    Vector2 p[4] = {{local.x, local.y}, {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h},
                    {local.x, local.y + local.h}};
    // uv runs top to bottom, local y bottom to top.
    Vector2 t[4] = {{uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}, {uv.x + uv.w, uv.y}, {uv.x, uv.y}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {cam.WorldToPixel(Apply(m, p[i])), c, t[i]};
    tris.insert(tris.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

}  // namespace

// The fallback call ends because the list contains "Default" at all times: the initial list has it
// and SetLayers adds it when absent.
int SortingLayers::IndexOf(std::string_view name) {
    auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return IndexOf("Default");
}

// A list without "Default" gets it at the front: {"A", "B"} becomes {"Default", "A", "B"}, which
// puts unknown names behind both. Renderers store names, not indices, so the next SortedFor
// already uses the new order.
void SortingLayers::SetLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    LayerNames() = std::move(names);
}

// --- RendererComponent ----------------------------------------------------------------------------

void RendererComponent::OnEnable() {
    // Every enable takes a fresh number, so a renderer switched off and on again moves behind its
    // equals in the sort and is drawn after them.
    sequence_ = ++gSequence;
    Registry().push_back(this);
}

void RendererComponent::OnDisable() { std::erase(Registry(), this); }

const std::vector<RendererComponent*>& RendererComponent::All() { return Registry(); }

// The sort keys are gathered once per renderer, so the layer name lookup and the transform are not
// repeated in each comparison.
std::vector<RendererComponent*> RendererComponent::SortedFor(const Camera& camera) {
    struct Item {
        int layer;
        int order;
        float z;
        uint64_t seq;
        RendererComponent* r;
    };
    std::vector<Item> items;
    items.reserve(Registry().size());
    for (RendererComponent* r : Registry()) {
        int layer = r->gameObject()->layer();
        // The range test must come before the shift, since shifting a 32-bit value by a negative
        // count or by 32 or more is undefined. Layer 3 is drawn when the mask has the bit of value
        // 8.
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
        items.push_back({SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder, r->transform()->position().z,
                         r->sequence_, r});
    }
    // z is swapped between the two sides to sort it descending: z 5 comes before z 1 and is
    // painted over by it. The unique sequence number settles ties, which std::sort alone would
    // leave in no fixed order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.layer, a.order, b.z, a.seq) < std::tie(b.layer, b.order, a.z, b.seq);
    });
    std::vector<RendererComponent*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.r);
    return out;
}

// The enable sequence is left out on purpose of the copied state: each component gets its own in
// OnEnable.
void RendererComponent::CopyBaseTo(RendererComponent& to) const {
    to.sortingLayerName = sortingLayerName;
    to.sortingOrder = sortingOrder;
}

// --- SpriteRenderer ---------------------------------------------------------------------------------

void SpriteRenderer::SetSpriteKey(std::string_view key) { sprite = Assets::LoadSpriteNow(key); }

// The renderer's own block wins over the shared material, and the fallback counts only when
// neither has the name.
float SpriteRenderer::GetPropertyFloat(const std::string& name, float fallback) const {
    auto it = block_.find(name);
    if (it != block_.end()) return it->second;
    return sharedMaterial && sharedMaterial->HasFloat(name) ? sharedMaterial->GetFloat(name) : fallback;
}

float SpriteRenderer::Fill() const { return std::clamp(GetPropertyFloat("_FillAmount", 1), 0.f, 1.f); }

Bounds2D SpriteRenderer::bounds() const {
    if (!sprite) return {Vector2{transform()->position().x, transform()->position().y}, {}};
    Vector2 s = drawMode == SpriteDrawMode::Tiled ? size : sprite->WorldSize();
    RectF local{-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
    Affine m = transform()->localToWorld();
    // All four corners are transformed, so a rotated sprite gets the upright box around it: a unit
    // square turned by 45 degrees measures about 1.41 each way.
    return BoundsOf({Apply(m, {local.x, local.y}), Apply(m, {local.x + local.w, local.y}),
                     Apply(m, {local.x + local.w, local.y + local.h}), Apply(m, {local.x, local.y + local.h})});
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite || color.a == 0) return;
    // A unit struck shows lit up white for a moment ("_Flash"); grey-scale wins over it.
    const Sprite::Look look = GetPropertyFloat("_IsGrayScale", 0) > 0.5f ? Sprite::Look::Grey
                              : GetPropertyFloat("_Flash", 0) > 0.5f     ? Sprite::Look::Flash
                                                                         : Sprite::Look::Plain;
    TexturePtr tex = sprite->TextureFor(ctx.renderer, look);
    if (!tex) return;
    float fill = Fill();
    if (fill <= 0) return;
    Affine m = transform()->localToWorld();
    // Multiplying on the right mirrors in local space, before the transform. The local origin is
    // the pivot, so a sprite with its pivot on the left edge extends to the left once flipped.
    if (flipX) m = m * Affine{-1, 0, 0, 1, 0, 0, 1, 0};
    if (flipY) m = m * Affine{1, 0, 0, -1, 0, 0, 1, 0};
    float iw = static_cast<float>(tex->Width()), ih = static_cast<float>(tex->Height());
    RectF uv{sprite->rect.x / iw, sprite->rect.y / ih, sprite->rect.w / iw, sprite->rect.h / ih};
    Vector2 ws = sprite->WorldSize();
    std::vector<Vertex> v;
    if (drawMode == SpriteDrawMode::Simple) {
        // Width and uv are cut by the same share, so the picture is cropped from its local right
        // side and not squeezed. A 2 unit sprite at fill 0.25 shows its left quarter over 0.5
        // units.
        RectF local{-sprite->pivot.x * ws.x, -sprite->pivot.y * ws.y, ws.x * fill, ws.y};
        RectF part = uv;
        part.w *= fill;
        Quad(v, ctx.renderer, *tex, m, ctx.camera, local, part, color);
    } else {
        Vector2 s{std::fabs(size.x), std::fabs(size.y)};
        // The tile counts and uv shares below divide by ws.
        if (ws.x <= 0 || ws.y <= 0 || s.x <= 0 || s.y <= 0) return;
        float x0 = -sprite->pivot.x * s.x, y0 = -sprite->pivot.y * s.y;
        // Fill shortens the tiled area: size 5 at fill 0.5 with 1 unit tiles gives 2.5, so three
        // columns, the last half a tile wide. The small tolerance in the counts keeps rounding
        // noise from adding a sliver of a tile.
        float limitX = s.x * fill;
        // Tiles start at the bottom left; the last row and column are cut to fit.
        int nx = static_cast<int>(std::ceil(limitX / ws.x - 1e-4f)), ny = static_cast<int>(std::ceil(s.y / ws.y - 1e-4f));
        // Columns are given up, not rows: 1000 by 100 tiles becomes 200 by 100.
        if (static_cast<long>(nx) * ny > 20000) nx = std::max(1, 20000 / std::max(1, ny));  // a runaway size
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                float w = std::min(ws.x, limitX - i * ws.x), h = std::min(ws.y, s.y - j * ws.y);
                // uv runs downwards while tiles are cut at the top, so the start moves down to
                // keep the bottom of the picture. A row a quarter of a tile high starts 0.75 of
                // the way down.
                RectF part{uv.x, uv.y + uv.h * (1 - h / ws.y), uv.w * (w / ws.x), uv.h * (h / ws.y)};
                Quad(v, ctx.renderer, *tex, m, ctx.camera, {x0 + i * ws.x, y0 + j * ws.y, w, h}, part, color);
            }
    }
    // v stays empty when the tiles were blitted; rotated tiles go out together in one call.
    if (!v.empty()) ctx.renderer.DrawTriangles(v, tex.get());
}

Component* SpriteRenderer::CopyTo(GameObject* target) const {
    auto* c = target->AddComponent<SpriteRenderer>();
    CopyBaseTo(*c);
    c->sprite = sprite;
    c->color = color;
    c->flipX = flipX;
    c->flipY = flipY;
    c->drawMode = drawMode;
    c->size = size;
    c->sharedMaterial = sharedMaterial;
    // The block is copied by value, so later property changes on either renderer do not reach the
    // other.
    c->block_ = block_;
    return c;
}

// --- LineRenderer -----------------------------------------------------------------------------------

void LineRenderer::SetPosition(int index, Vector3 p) {
    // An index out of range is ignored and does not grow the line; SetPositionCount has to make
    // room first.
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

// A point's z is dropped before the transform, so it has no effect on the line. Sorting uses the z
// of the component's transform.
std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> pts;
    pts.reserve(positions.size());
    Affine m = useWorldSpace ? Affine{} : transform()->localToWorld();
    for (auto& p : positions) pts.push_back(Apply(m, {p.x, p.y}));
    return pts;
}

Bounds2D LineRenderer::bounds() const { return BoundsOf(WorldPoints()); }

void LineRenderer::Draw(DrawContext& ctx) {
    std::vector<Vector2> pts = WorldPoints();
    if (pts.size() < 2) return;
    std::vector<float> along(pts.size(), 0);
    // Running length up to each point, so that width and colour change with distance and not with
    // the number of points.
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    // When all points coincide the length is 0, and 1 stands in to avoid dividing by it.
    float total = along.back() > 0 ? along.back() : 1;
    float ppu = ctx.camera.PixelsPerUnit();
    auto lerp = [](Color a, Color b, float t) {
        auto l = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
        return Color{l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
    };
    std::vector<Vertex> v;
    v.reserve(pts.size() * 6);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = ctx.camera.WorldToPixel(pts[i]), b = ctx.camera.WorldToPixel(pts[i + 1]);
        Vector2 d = Normalized(b - a);
        // Coincident points give no direction to offset the edges from, so the segment is skipped.
        if (d == Vector2{}) continue;
        float ta = along[i] / total, tb = along[i + 1] / total;
        // Half the width in pixels, as the edges lie on both sides of the centre line. Tapering
        // from 0.2 to 0, the midpoint is 0.1 wide, which at 100 pixels per unit is 5 pixels to
        // each side.
        float wa = (startWidth + (endWidth - startWidth) * ta) * ppu * 0.5f;
        float wb = (startWidth + (endWidth - startWidth) * tb) * ppu * 0.5f;
        Vector2 n{-d.y, d.x};
        Color ca = lerp(startColor, endColor, ta), cb = lerp(startColor, endColor, tb);
        Vertex q[4] = {{a + n * wa, ca, {}}, {b + n * wb, cb, {}}, {b - n * wb, cb, {}}, {a - n * wa, ca, {}}};
        v.insert(v.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    ctx.renderer.DrawTriangles(v);
    // Round the bends of wide lines.
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        float t = along[i] / total;
        float w = (startWidth + (endWidth - startWidth) * t) * ppu * 0.5f;
        // Separate quads leave a wedge open on the outside of a bend, and a circle of the same
        // half width fills it. Thinner lines go without, and the two ends stay square.
        if (w >= 1.5f) ctx.renderer.FillCircle(ctx.camera.WorldToPixel(pts[i]), w, lerp(startColor, endColor, t), 12);
    }
}

Component* LineRenderer::CopyTo(GameObject* target) const {
    auto* c = target->AddComponent<LineRenderer>();
    CopyBaseTo(*c);
    c->positions = positions;
    c->useWorldSpace = useWorldSpace;
    c->startWidth = startWidth;
    c->endWidth = endWidth;
    c->startColor = startColor;
    c->endColor = endColor;
    return c;
}

// --- WorldText --------------------------------------------------------------------------------------

namespace {
// The wrap width scales with the font so that lines break in about the same places: size 24 with
// wrap 300 at scale 0.5 becomes 12 and 150. The font size never drops below 1.
TextStyle ScaledStyle(const TextStyle& style, float scale) {
    TextStyle s = style;
    s.fontSize = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    s.wrapWidth = style.wrapWidth * scale;
    return s;
}
}  // namespace

void WorldText::Draw(DrawContext& ctx) {
    if (text.empty()) return;
    // 100 pixels per unit is scale 1, so a camera at 50 with an object scaled by 2 shows the text
    // at its nominal size.
    float scale = ctx.camera.PixelsPerUnit() / 100.f * std::fabs(transform()->lossyScale().y);
    if (scale <= 0) return;
    TextStyle s = ScaledStyle(style, scale);
    Vector3 p = transform()->position();
    TextRenderer::Shared().DrawAt(ctx.renderer, text, s, ctx.camera.WorldToPixel({p.x, p.y}));
}

// Measured without a camera, at 100 pixels per unit, and divided back into world units: 250 pixels
// become 2.5. The box is centred on the object's position.
Bounds2D WorldText::bounds() const {
    TextStyle s = ScaledStyle(style, std::fabs(transform()->lossyScale().y));
    Vector2 size = TextRenderer::Shared().Measure(text, s) / 100.f;
    Vector3 p = transform()->position();
    return {{p.x, p.y}, size};
}

Component* WorldText::CopyTo(GameObject* target) const {
    auto* c = target->AddComponent<WorldText>();
    CopyBaseTo(*c);
    c->text = text;
    c->style = style;
    return c;
}

}  // namespace engine
