#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SystemServices.h"
#include "engine/TextRenderer.h"

namespace engine {

// A null image is replaced by an empty one, so image() can dereference image_ whenever pending_ is
// null.
Sprite::Sprite(std::string key, std::shared_ptr<const Image> image, bool placeholder)
    : key_(std::move(key)), image_(image ? std::move(image) : std::make_shared<Image>()), placeholder_(placeholder) {
    rect = {0, 0, static_cast<float>(image_->width), static_cast<float>(image_->height)};
}

Sprite::Sprite(std::string key, std::string file, int width, int height)
    : key_(std::move(key)), pending_(std::make_shared<Pending>()), placeholder_(false) {
    pending_->file = std::move(file);
    pending_->width = width;
    pending_->height = height;
    rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

const Image& Sprite::image() const {
    if (!pending_) return *image_;
    // The flag lives in the shared Pending, so copies and concurrent callers decode once; late
    // callers wait until pending_->image is set.
    std::call_once(pending_->once, [this] {
        Image img = Image::Load(pending_->file);
        // rect was already set from the promised size, so a decoded image of any other size counts
        // as unreadable too.
        if (img.Empty() || img.width != pending_->width || img.height != pending_->height) {
            Log::Warning("image " + pending_->file + " could not be read; placeholder art shown");
            img = SystemInfo::isDebugBuild() ? PlaceholderArt::MakeLoudImage(key_, pending_->width, pending_->height)
                                             : PlaceholderArt::MakeImage(key_, pending_->width, pending_->height);
        }
        pending_->image = std::make_shared<const Image>(std::move(img));
    });
    return *pending_->image;
}

TexturePtr Sprite::TextureFor(Renderer& renderer, Look look) const {
    // The cached textures belong to one renderer. When another asks, all three are dropped
    // together, since a texture left behind would be handed to the wrong renderer.
    if (owner_ != renderer.Id()) {
        owner_ = renderer.Id();
        texture_.reset();
        greyTexture_.reset();
        flashTexture_.reset();
    }
    TexturePtr& slot = look == Look::Grey ? greyTexture_ : look == Look::Flash ? flashTexture_ : texture_;
    // An empty image leaves the slot null, so the caller gets a null texture and the next call
    // tries again.
    if (!slot && !image().Empty())
        slot = renderer.CreateTexture(look == Look::Grey    ? image().GreyScale()
                                      : look == Look::Flash ? image().Whitened(0.75f)
                                                            : image());
    return slot;
}

namespace {

// 32-bit FNV-1a; the multiplication relies on unsigned wrap-around.
uint32_t Fnv(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Takes h in degrees from 0 up to 360, with s and v from 0 to 1. For h = 90, s = v = 1: c = 1, x =
// 0.5, m = 0, which gives red 0.5, green 1, blue 0.
Color FromHsv(float h, float s, float v) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.f, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    return Color::FromFloats(r + m, g + m, b + m);
}

}  // namespace

Color PlaceholderArt::ColorFor(std::string_view key) {
    uint32_t h = Fnv(key);
    // Hue is 0 to 359, saturation 0.55 to 0.84 and value 0.75 to 0.94, so no key gets a grey or
    // very dark fill.
    return FromHsv(static_cast<float>(h % 360), 0.55f + (h >> 9) % 30 / 100.f, 0.75f + (h >> 17) % 20 / 100.f);
}

std::string PlaceholderArt::LabelFor(std::string_view key) {
    size_t slash = key.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? key : key.substr(slash + 1);
    size_t dot = name.find('.');
    // Cuts at the first dot, so "a.b.png" gives "a"; a name that starts with a dot is kept whole.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

namespace {

void DrawLabel(Image& img, std::string_view key, int w, int h) {
    std::string label = PlaceholderArt::LabelFor(key);
    if (label.empty() || w < 24 || h < 16) return;
    TextStyle style = TextStyle::Preset("Outline", std::clamp(h / 6, 10, 28));
    style.wrapWidth = static_cast<float>(w) * 0.9f;
    style.align = TextAlign::Center;
    Image text = TextRenderer::Shared().Render(label, style);
    int ox = (img.width - text.width) / 2, oy = (img.height - text.height) / 2;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x) {
            Color s = text.At(x, y);
            if (s.a == 0) continue;
            Color d = img.At(ox + x, oy + y);
            float a = s.a / 255.f;
            float da = d.a / 255.f;
            // Source-over blending with straight alpha: the colours are weighted by alpha, then
            // divided by the resulting alpha oa. White at a = 0.5 over opaque black gives oa = 1
            // and a mix of 0.5. The 1e-6 floor guards the division.
            float oa = a + da * (1 - a);
            auto mix = [&](uint8_t sc, uint8_t dc) {
                return (sc * a + dc * da * (1 - a)) / std::max(oa, 1e-6f) / 255.f;
            };
            img.Set(ox + x, oy + y, Color::FromFloats(mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), oa));
        }
}

}  // namespace

Image PlaceholderArt::MakeLoudImage(std::string_view key, int w, int h) {
    Image img(std::max(1, w), std::max(1, h));
    // A check is an eighth of the shorter side, at least 4 pixels: 16 for a 128 × 128 image.
    const int check = std::max(4, std::min(img.width, img.height) / 8);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.Set(x, y, (x / check + y / check) % 2 ? Color{255, 0, 255, 255} : Color{0, 0, 0, 255});
    DrawLabel(img, key, w, h);
    return img;
}

Image PlaceholderArt::MakeImage(std::string_view key, int w, int h) {
    Image img(std::max(1, w), std::max(1, h));
    Color fill = ColorFor(key);
    Color edge = fill.Multiply({150, 150, 150, 255});
    int shape = static_cast<int>(Fnv(key) % 4);  // 0 rounded box, 1 disc, 2 diamond, 3 hexagon
    float cx = (img.width - 1) / 2.f, cy = (img.height - 1) / 2.f;
    float rx = img.width / 2.f, ry = img.height / 2.f;
    float edgeWidth = std::max(2.f, std::min(rx, ry) * 0.08f);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Distances from the centre, scaled so that the image's edge lies at about 1 on both
            // axes; this stretches the shapes to fit images that aren't square.
            float dx = std::fabs(x - cx) / rx, dy = std::fabs(y - cy) / ry;
            // d < 1 inside; distance to the outline in pixels is about (1 - d) * min(rx, ry).
            float d;
            switch (shape) {
                case 1: d = std::sqrt(dx * dx + dy * dy); break;
                case 2: d = dx + dy; break;
                case 3: d = std::max(dy, dx * 0.866f + dy * 0.5f) / 0.98f; break;
                default: {
                    // Only the corners are round: beyond 0.75 on both axes, d follows a circle of
                    // radius 0.25. At dx = dy = 0.95, d is about 1.03, so the pixel is outside; at
                    // dx = 0.95, dy = 0.5, d is 0.95, inside.
                    float r = 0.25f, qx = std::max(dx - (1 - r), 0.f), qy = std::max(dy - (1 - r), 0.f);
                    d = (qx > 0 && qy > 0) ? 1 - r + std::sqrt(qx * qx + qy * qy) : std::max(dx, dy);
                }
            }
            if (d >= 1) continue;
            // At 128 × 128, edgeWidth is 5.12, so pixels with d above 0.92 take the darker edge
            // colour.
            img.Set(x, y, (1 - d) * std::min(rx, ry) < edgeWidth ? edge : fill);
        }
    DrawLabel(img, key, w, h);
    return img;
}

SpritePtr PlaceholderArt::MakeSprite(std::string_view key, int w, int h) {
    return std::make_shared<Sprite>(std::string(key), std::make_shared<Image>(MakeImage(key, w, h)), true);
}

}  // namespace engine
