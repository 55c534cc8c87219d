// Both backends share one SDL_Renderer implementation; they differ only in what it draws on
// (a window, or a surface in memory for the software backend).
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

namespace {

// Destroying a renderer frees its textures; a texture kept longer (in a cache) must then not
// free itself again.
class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* t, int w, int h, std::shared_ptr<bool> rendererAlive)
        : texture(t), alive(std::move(rendererAlive)) {
        width_ = w;
        height_ = h;
    }
    ~SdlTexture() override {
        if (texture && *alive) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture;
    std::shared_ptr<bool> alive;
};

SDL_Color ToSdl(Color c) { return {c.r, c.g, c.b, c.a}; }

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
        : window_(window), surface_(surface), renderer_(renderer) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~SdlRenderer() override {
        target_.reset();
        *alive_ = false;
        SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
    }

    int Width() const override { return target_ ? target_->Width() : OutputWidth(); }
    int Height() const override { return target_ ? target_->Height() : OutputHeight(); }
    int OutputWidth() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return w;
    }
    int OutputHeight() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return h;
    }
    bool Headless() const override { return window_ == nullptr; }

    TexturePtr CreateTexture(const Image& image) override {
        if (image.Empty()) return nullptr;
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
        if (!t) {
            Log::Error(std::string("texture creation failed: ") + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return std::make_shared<SdlTexture>(t, image.width, image.height, alive_);
    }

    TexturePtr CreateRenderTarget(int width, int height) override {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!t) {
            Log::Error(std::string("render texture creation failed: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return std::make_shared<SdlTexture>(t, width, height, alive_);
    }

    void SetTarget(const TexturePtr& target) override {
        auto* t = dynamic_cast<SdlTexture*>(target.get());
        target_ = t ? target : nullptr;
        SDL_SetRenderTarget(renderer_, t ? t->texture : nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    void Clear(Color c) override {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }

    void SetClip(std::optional<RectF> clip) override {
        if (!clip) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                   static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
        SDL_RenderSetClipRect(renderer_, &r);
    }

    void DrawTexture(const Texture& texture, RectF src, RectF dst, float rotation, Flip flip,
                     Color tint) override {
        auto* t = dynamic_cast<const SdlTexture*>(&texture);
        if (!t || dst.w == 0 || dst.h == 0) return;
        SDL_SetTextureColorMod(t->texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(t->texture, tint.a);
        SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
        int f = static_cast<int>(flip);
        // Negative sizes mirror, as a scale of -1 does.
        if (d.w < 0) {
            d.x += d.w;
            d.w = -d.w;
            f ^= SDL_FLIP_HORIZONTAL;
        }
        if (d.h < 0) {
            d.y += d.h;
            d.h = -d.h;
            f ^= SDL_FLIP_VERTICAL;
        }
        SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                   static_cast<int>(src.h)};
        bool whole = src.w <= 0 || src.h <= 0;
        SDL_RenderCopyExF(renderer_, t->texture, whole ? nullptr : &s, &d, rotation, nullptr,
                          static_cast<SDL_RendererFlip>(f));
    }

    void FillRect(RectF rect, Color c) override {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
        SDL_RenderFillRectF(renderer_, &r);
    }

    void DrawRect(RectF rect, Color c) override {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
        SDL_RenderDrawRectF(renderer_, &r);
    }

    void DrawTriangles(const std::vector<Vertex>& vertices, const Texture* texture) override {
        if (vertices.size() < 3) return;
        scratch_.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            scratch_[i].position = {vertices[i].position.x, vertices[i].position.y};
            scratch_[i].color = ToSdl(vertices[i].color);
            scratch_[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
        }
        auto* t = dynamic_cast<const SdlTexture*>(texture);
        if (t) {
            SDL_SetTextureColorMod(t->texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(t->texture, 255);
        }
        int count = static_cast<int>(vertices.size() / 3 * 3);
        SDL_RenderGeometry(renderer_, t ? t->texture : nullptr, scratch_.data(), count, nullptr, 0);
    }

    Image ReadPixels() override {
        TexturePtr bound = target_;
        if (bound) SDL_SetRenderTarget(renderer_, nullptr);
        Image img(OutputWidth(), OutputHeight());
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0) {
            Log::Error(std::string("reading the frame failed: ") + SDL_GetError());
            img = Image();
        }
        if (bound) SetTarget(bound);
        return img;
    }

    void Present() override {
        if (window_) SDL_RenderPresent(renderer_);
    }

    void Resize(int width, int height) override {
        if (window_) {
            SDL_SetWindowSize(window_, width, height);
            return;
        }
        // The software renderer is tied to its surface: make a new pair.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
        if (!r) {
            if (s) SDL_FreeSurface(s);
            return;
        }
        target_.reset();
        *alive_ = false;
        alive_ = std::make_shared<bool>(true);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        surface_ = s;
        renderer_ = r;
        RenewId();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

private:
    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    TexturePtr target_;
    std::vector<SDL_Vertex> scratch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

std::atomic<uint64_t> gNextRendererId{1};

}  // namespace

Renderer::Renderer() : id_(gNextRendererId++) {}
void Renderer::RenewId() { id_ = gNextRendererId++; }

void Renderer::DrawNineSlice(const Texture& texture, RectF src, Borders b, RectF dst, Color tint) {
    if (src.w <= 0 || src.h <= 0) src = {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    // Borders larger than the destination shrink together.
    float sx = std::min(1.f, dst.w / std::max(1e-3f, b.left + b.right));
    float sy = std::min(1.f, dst.h / std::max(1e-3f, b.top + b.bottom));
    float dl = b.left * sx, dr = b.right * sx, dt = b.top * sy, db = b.bottom * sy;
    const float srcX[4] = {src.x, src.x + b.left, src.x + src.w - b.right, src.x + src.w};
    const float srcY[4] = {src.y, src.y + b.top, src.y + src.h - b.bottom, src.y + src.h};
    const float dstX[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    const float dstY[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            RectF s{srcX[i], srcY[j], srcX[i + 1] - srcX[i], srcY[j + 1] - srcY[j]};
            RectF d{dstX[i], dstY[j], dstX[i + 1] - dstX[i], dstY[j + 1] - dstY[j]};
            if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) DrawTexture(texture, s, d, 0, Flip::None, tint);
        }
}

void Renderer::DrawLine(Vector2 a, Vector2 b, float width, Color color) { DrawPolyline({a, b}, width, color); }

void Renderer::DrawPolyline(const std::vector<Vector2>& points, float width, Color color) {
    if (points.size() < 2 || width <= 0) return;
    std::vector<Vertex> v;
    v.reserve(points.size() * 12);
    float half = width * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector2 a = points[i], b = points[i + 1];
        Vector2 d = Normalized(b - a);
        if (d == Vector2{}) continue;
        Vector2 n{-d.y * half, d.x * half};
        Vertex q[4] = {{a + n, color, {}}, {b + n, color, {}}, {b - n, color, {}}, {a - n, color, {}}};
        v.insert(v.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    DrawTriangles(v);
    // Round joints so that bends have no notches.
    if (width >= 2.5f)
        for (size_t i = 1; i + 1 < points.size(); ++i) FillCircle(points[i], half, color, 12);
}

void Renderer::FillCircle(Vector2 center, float radius, Color color, int segments) {
    if (radius <= 0 || segments < 3) return;
    std::vector<Vertex> v;
    v.reserve(static_cast<size_t>(segments) * 3);
    constexpr float kTau = 6.28318530718f;
    for (int i = 0; i < segments; ++i) {
        float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments;
        v.push_back({center, color, {}});
        v.push_back({center + Vector2{std::cos(a0), std::sin(a0)} * radius, color, {}});
        v.push_back({center + Vector2{std::cos(a1), std::sin(a1)} * radius, color, {}});
    }
    DrawTriangles(v);
}

void Renderer::FillPolygon(const std::vector<Vector2>& pts, Color color) {
    if (pts.size() < 3) return;
    std::vector<Vertex> v;
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        v.push_back({pts[0], color, {}});
        v.push_back({pts[i], color, {}});
        v.push_back({pts[i + 1], color, {}});
    }
    DrawTriangles(v);
}

std::unique_ptr<Renderer> CreateSoftwareRenderer(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("frame allocation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error(std::string("software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(nullptr, s, r);
}

WindowSize FitWindow(WindowSize asked, WindowSize usable) {
    const int roomW = usable.width - WindowFrameRoom, roomH = usable.height - WindowFrameRoom;
    if (asked.width <= 0 || asked.height <= 0 || roomW <= 0 || roomH <= 0) return asked;
    const double scale = std::min({1.0, static_cast<double>(roomW) / asked.width, static_cast<double>(roomH) / asked.height});
    return {std::max(1, static_cast<int>(asked.width * scale)), std::max(1, static_cast<int>(asked.height * scale))};
}

WindowSize MinimumWindowSize(WindowSize asked, WindowSize fitted) {
    return {std::min(asked.width / 2, fitted.width), std::min(asked.height / 2, fitted.height)};
}

std::unique_ptr<Renderer> CreateWindowRenderer(const std::string& title, int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("video start failed: ") + SDL_GetError());
        return nullptr;
    }
    // The window opens centred on the first display, fitted to what of it is usable.
    constexpr int display = 0;
    WindowSize fitted{width, height};
    if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(display, &usable) == 0)
        fitted = FitWindow({width, height}, {usable.w, usable.h});
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                     SDL_WINDOWPOS_CENTERED_DISPLAY(display), fitted.width, fitted.height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!w) {
        Log::Error(std::string("window creation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                    SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        Log::Error(std::string("renderer creation failed: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        return nullptr;
    }
    // After the renderer (which may make the window anew) and before the window shows, so that
    // the window manager reads it with the first hints.
    const WindowSize minimum = MinimumWindowSize({width, height}, fitted);
    SDL_SetWindowMinimumSize(w, minimum.width, minimum.height);
    SDL_ShowWindow(w);
    return std::make_unique<SdlRenderer>(w, nullptr, r);
}

}  // namespace engine
