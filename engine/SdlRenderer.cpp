// Both backends share one SDL_Renderer implementation; they differ only in what it draws on
// (a window, or a surface in memory for the software backend).
//
// Drawing calls are queued and handed to SDL at the next flush: reading the frame, presenting,
// the end of a frame-loop frame, a queued texture going away, or a very long queue. A flush
// - skips calls that cannot show: clipped away, off the target, or wholly under later work that
//   sets its pixels whatever lies below (an opaque fill, an opaque picture placed straight,
//   a clear);
// - draws opaque fills, and opaque pictures placed straight onto an opaque target, without
//   blending: SDL's blended software fill costs about seven times a plain one, for the same
//   pixels (opaque fills of the software frame are written here, see FillFrame);
// - hands fills of one colour in a row to SDL as one call.
// A frame-loop frame whose calls repeat the last drawn frame's exactly is not drawn again, when
// each target it draws on starts with a clear (so drawing it again could not change a pixel).
// Pictures are compared by a serial number, never by address; only render targets change
// content, and only through calls that are compared too.
// Scaled and turned pictures of the software frame are drawn from copies kept at the drawn size
// (at most kCopiesPerPicture a picture, made when a size is asked for a second time, so that a
// tween's passing sizes are not kept), leaving the pixels SDL's own path leaves:
// - a stretched copy is SDL's plain stretch, which takes the same samples as its blending
//   stretch. Where SDL stretches straight onto the frame (the picture wholly inside it and its
//   clip) the copy is blended here in the arithmetic of SDL's scaled blitter, whose rounding
//   differs from the unscaled one's. Where SDL stretches into a scratch surface first and blits
//   that unscaled (past an edge), tinted or unblended copies are blended here too (the same
//   arithmetic), others go through the same unscaled SDL blit;
// - SDL turns and mirrors by moving pixels only; a picture of its own coordinates drawn so on a
//   scratch frame gives where each pixel lands, and the copy goes through SDL's last step, an
//   unscaled blit from a surface of the layout SDL would have used.
// Anything else (cut by a clip, larger than kMaxCopyFrames frames, a render target) goes to SDL.
// Pictures keep their pixels only in the software frame, where the copies are drawn.
// With the shortcuts off every call goes to SDL as it comes, blended: the old path, and the
// reference the tests hold the shortcuts to.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

namespace {

class SdlRenderer;

// The renderer a texture belongs to, cleared when it goes (destroying a renderer frees its
// textures; a texture kept longer, in a cache, must then not free itself again).
struct RendererLink {
    SdlRenderer* renderer;
};

std::atomic<uint64_t> gNextTextureSerial{1};

bool SameRect(const SDL_Rect& p, const SDL_Rect& q) { return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h; }

// What a kept copy of a picture is: a part of it, at a drawn size (whole pixels unless turned,
// as the turn's centre keeps the fractions), turned and mirrored.
struct CopyKey {
    SDL_Rect src{0, 0, -1, -1};
    float w = 0, h = 0;
    float rotation = 0;
    int flip = 0;
    bool operator==(const CopyKey& o) const {
        return SameRect(src, o.src) && w == o.w && h == o.h && rotation == o.rotation && flip == o.flip;
    }
};

// A picture stretched or turned as SDL's own path would for one drawing, kept to be placed
// unscaled. No surface: it could not be made; SDL draws that size itself.
struct KeptCopy {
    CopyKey key;
    SDL_Surface* surface = nullptr;
    int dx = 0, dy = 0;  // its corner from the whole-pixel corner of the destination
    // Stretched copies: each row's run of pixels that are not wholly transparent.
    std::vector<std::pair<int, int>> spans;
    uint64_t usedAt = 0;
};

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* t, int w, int h, std::shared_ptr<RendererLink> owner, bool opaquePixels, bool target)
        : texture(t), link(std::move(owner)), opaque(opaquePixels), renderTarget(target) {
        width_ = w;
        height_ = h;
    }
    ~SdlTexture() override;
    SDL_Texture* texture;
    std::shared_ptr<RendererLink> link;
    const uint64_t serial = gNextTextureSerial++;
    const bool opaque;        // every pixel has full alpha (never for render targets)
    const bool renderTarget;
    bool contentOpaque = false;  // a render target last cleared to an opaque colour, as queued
    uint64_t queuedIn = 0;       // the queue generation that last used it
    // The software frame's pictures keep their pixels, and copies at the sizes they are drawn.
    SDL_Surface* pixels = nullptr;
    std::vector<KeptCopy> copies;
    std::vector<CopyKey> missed;  // copies asked for once and not kept yet, the latest last
};

SDL_Color ToSdl(Color c) { return {c.r, c.g, c.b, c.a}; }

// Pixels from x0,y0 up to, not including, x1,y1.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    bool Contains(const Box& b) const { return b.x0 >= x0 && b.y0 >= y0 && b.x1 <= x1 && b.y1 <= y1; }
    Box Cut(const Box& b) const {
        return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
    }
    int64_t Area() const { return Empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
};

constexpr Box kEverywhere{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};

// Whole pixels towards zero, as SDL cuts them; large enough for any frame, small enough that
// the sums below cannot overflow. Callers pass finite values.
int ToPixel(float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); }

// The pixels a float rectangle may touch, with a pixel to spare on every side.
Box Around(float x0, float y0, float x1, float y1) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return kEverywhere;
    return {ToPixel(std::floor(x0)) - 1, ToPixel(std::floor(y0)) - 1, ToPixel(std::ceil(x1)) + 1,
            ToPixel(std::ceil(y1)) + 1};
}

enum class Op : uint8_t { Target, Clear, Fill, Outline, Copy, Geometry };

struct Call {
    explicit Call(Op o) : op(o) {}
    Op op;
    Color color{};      // clear, fill and outline colour; the picture's tint
    SDL_FRect rect{};   // fill and outline rectangle; the picture's destination
    SDL_Rect src{};     // part of the picture; w < 0 for all of it
    float rotation = 0;
    int flip = 0;
    SdlTexture* texture = nullptr;  // the picture, or the target (null: the frame)
    uint64_t serial = 0;            // the texture's, for comparing frames
    uint32_t first = 0, count = 0;  // geometry: vertices in the queue's vertex list
    bool clipped = false;
    SDL_Rect clip{};
    // Worked out when queued:
    Box bounds;          // pixels it may touch
    Box cover;           // pixels it sets whatever lies below (empty: none)
    bool plain = false;  // draws without blending
    bool skip = false;   // set by the flush
};

bool SameCall(const Call& a, const Call& b, const std::vector<SDL_Vertex>& av, const std::vector<SDL_Vertex>& bv) {
    auto sameRect = [](const SDL_FRect& p, const SDL_FRect& q) { return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h; };
    auto sameInt = [](const SDL_Rect& p, const SDL_Rect& q) { return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h; };
    if (a.op != b.op || a.color != b.color || !sameRect(a.rect, b.rect) || !sameInt(a.src, b.src) ||
        a.rotation != b.rotation || a.flip != b.flip || a.serial != b.serial || a.clipped != b.clipped ||
        (a.clipped && !sameInt(a.clip, b.clip)) || a.count != b.count)
        return false;
    return a.count == 0 || std::memcmp(&av[a.first], &bv[b.first], sizeof(SDL_Vertex) * a.count) == 0;
}

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
        : window_(window), surface_(surface), renderer_(renderer) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~SdlRenderer() override {
        queue_.clear();
        target_.reset();
        link_->renderer = nullptr;
        SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
    }

    int Width() const override { return target_ ? target_->Width() : OutputWidth(); }
    int Height() const override { return target_ ? target_->Height() : OutputHeight(); }
    int OutputWidth() const override { return Frame().w; }
    int OutputHeight() const override { return Frame().h; }
    int OutputX() const override { return Frame().x; }
    int OutputY() const override { return Frame().y; }
    bool Headless() const override { return window_ == nullptr; }

    // A window scaled below the design size (a small display) shrinks every picture: filtered,
    // thin strokes and small letters stay whole. Headless frames keep the plain stretch their
    // golden pictures were drawn with.
    void Smooth(SDL_Texture* t) const {
        if (window_) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }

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
        Smooth(t);
        bool opaque = true;
        for (size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
        auto made = std::make_shared<SdlTexture>(t, image.width, image.height, link_, opaque, false);
        if (!window_) made->pixels = KeepPixels(image);
        return made;
    }

    TexturePtr CreateRenderTarget(int width, int height) override {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!t) {
            Log::Error(std::string("render texture creation failed: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        Smooth(t);
        return std::make_shared<SdlTexture>(t, width, height, link_, false, true);
    }

    void SetTarget(const TexturePtr& target) override {
        auto* t = dynamic_cast<SdlTexture*>(target.get());
        TexturePtr next = t ? target : nullptr;
        if (next == target_) return;  // SDL keeps the clip then
        // SDL gives every texture target a fresh clip, and gives the frame its own back.
        if (!target_) frameClip_ = clip_;
        clip_ = t ? std::nullopt : frameClip_;
        target_ = next;
        Call c(Op::Target);
        Use(c, t);
        Queue(c);
    }

    void Clear(Color color) override {
        Call c(Op::Clear);
        c.color = color;
        c.bounds = c.cover = TargetBox();
        // A clear sets every pixel to the colour, clip or not.
        if (auto* t = BoundTexture())
            t->contentOpaque = color.a == 255;
        else
            frameOpaque_ = color.a == 255;
        Queue(c);
    }

    void SetClip(std::optional<RectF> clip) override {
        if (!clip) {
            clip_.reset();
            return;
        }
        clip_ = SDL_Rect{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                         static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
    }

    void DrawTexture(const Texture& texture, RectF src, RectF dst, float rotation, Flip flip, Color tint) override {
        auto* t = dynamic_cast<SdlTexture*>(const_cast<Texture*>(&texture));
        if (!t || dst.w == 0 || dst.h == 0) return;
        Call c(Op::Copy);
        c.color = tint;
        SDL_FRect& d = c.rect;
        d = {dst.x, dst.y, dst.w, dst.h};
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
        c.flip = f;
        c.rotation = rotation;
        bool whole = src.w <= 0 || src.h <= 0;
        c.src = whole ? SDL_Rect{0, 0, -1, -1}
                      : SDL_Rect{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                                 static_cast<int>(src.h)};
        Use(c, t);
        // Placed on whole pixels, a picture fills exactly those; otherwise SDL's rounding may
        // reach a pixel further, or stop a pixel short.
        const bool exact = d.x == std::floor(d.x) && d.y == std::floor(d.y) && d.w == std::floor(d.w) &&
                           d.h == std::floor(d.h) && d.w >= 1 && d.h >= 1 && std::fabs(d.x) < 1e8f &&
                           std::fabs(d.y) < 1e8f && d.w < 1e8f && d.h < 1e8f;
        const Box placed = exact ? Box{ToPixel(d.x), ToPixel(d.y), ToPixel(d.x + d.w), ToPixel(d.y + d.h)} : Box{};
        if (rotation == 0) {
            c.bounds = exact ? placed : Around(d.x, d.y, d.x + d.w, d.y + d.h);
        } else {
            // Turned about the centre: the circle through the corners holds it.
            float cx = d.x + d.w / 2, cy = d.y + d.h / 2, r = std::sqrt(d.w * d.w + d.h * d.h) / 2;
            c.bounds = Around(cx - r, cy - r, cx + r, cy + r);
        }
        c.plain = shortcuts_ && t->opaque && tint.a == 255 && rotation == 0 && f == 0 && TargetOpaque();
        if (c.plain && c.bounds.x0 != kEverywhere.x0) {
            int x = ToPixel(std::floor(d.x)), y = ToPixel(std::floor(d.y));
            int w = ToPixel(std::floor(d.w)), h = ToPixel(std::floor(d.h));
            c.cover = exact ? placed : Box{x + 1, y + 1, x + w - 1, y + h - 1};
        }
        Queue(c);
    }

    void FillRect(RectF rect, Color color) override {
        Call c(Op::Fill);
        c.color = color;
        c.rect = {rect.x, rect.y, rect.w, rect.h};
        const bool sized = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.w) &&
                           std::isfinite(rect.h) && rect.w > 0 && rect.h > 0;
        if (sized) {
            // SDL cuts the fractions off, and keeps at least one pixel.
            int x = ToPixel(rect.x), y = ToPixel(rect.y);
            c.bounds = {x, y, x + std::max(ToPixel(rect.w), 1), y + std::max(ToPixel(rect.h), 1)};
        } else {
            c.bounds = TargetBox();
        }
        // A blended fill of full alpha gives exactly the colour, as a plain one does.
        c.plain = shortcuts_ && color.a == 255;
        if (color.a == 255 && sized) c.cover = c.bounds;
        Queue(c);
    }

    void DrawRect(RectF rect, Color color) override {
        Call c(Op::Outline);
        c.color = color;
        c.rect = {rect.x, rect.y, rect.w, rect.h};
        c.bounds = Around(std::min(rect.x, rect.x + rect.w), std::min(rect.y, rect.y + rect.h),
                          std::max(rect.x, rect.x + rect.w), std::max(rect.y, rect.y + rect.h));
        Queue(c);
    }

    void DrawTriangles(const std::vector<Vertex>& vertices, const Texture* texture) override {
        if (vertices.size() < 3) return;
        Call c(Op::Geometry);
        c.first = static_cast<uint32_t>(vertices_.size());
        c.count = static_cast<uint32_t>(vertices.size() / 3 * 3);
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        bool finite = true;
        for (uint32_t i = 0; i < c.count; ++i) {
            const Vertex& v = vertices[i];
            vertices_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
            finite = finite && std::isfinite(v.position.x) && std::isfinite(v.position.y);
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        c.bounds = finite ? Around(x0, y0, x1, y1) : kEverywhere;
        Use(c, dynamic_cast<SdlTexture*>(const_cast<Texture*>(texture)));
        Queue(c);
    }

    Image ReadPixels() override {
        Execute(true);
        SdlTexture* bound = sdlTarget_;
        if (bound) SDL_SetRenderTarget(renderer_, nullptr);
        // A window is read whole, its sides with it: what the player sees.
        const SDL_Rect whole = Whole();
        if (window_) SDL_RenderSetViewport(renderer_, nullptr);
        Image img(whole.w, whole.h);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0) {
            Log::Error(std::string("reading the frame failed: ") + SDL_GetError());
            img = Image();
        }
        if (window_) UseFrameViewport();
        if (bound) {
            // Bound again, the texture gets a fresh clip from SDL.
            SDL_SetRenderTarget(renderer_, bound->texture);
            clip_.reset();
            sdlClipKnown_ = false;
        }
        return img;
    }

    void Present() override {
        Execute(true);
        if (window_) SDL_RenderPresent(renderer_);
    }

    void Resize(int width, int height) override {
        if (window_) {
            Execute(true);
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
        // What was queued would have gone with the old frame.
        if (inFrame_) frameForced_ = true;
        queue_.clear();
        vertices_.clear();
        lastFrame_.clear();
        lastFrameValid_ = false;
        target_.reset();
        sdlTarget_ = nullptr;
        clip_.reset();
        frameClip_.reset();
        sdlClipKnown_ = false;
        frameOpaque_ = false;
        link_->renderer = nullptr;
        link_ = std::make_shared<RendererLink>(RendererLink{this});
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        surface_ = s;
        renderer_ = r;
        RenewId();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    void BeginFrame() override {
        Execute(true);
        // A resized window has had its viewport reset by SDL.
        if (window_ && !sdlTarget_) UseFrameViewport();
        inFrame_ = true;
        frameForced_ = false;
        // The frame's first segment names its target, so that every segment has one.
        Call c(Op::Target);
        Use(c, BoundTexture());
        Queue(c);
    }

    bool EndFrame() override {
        if (!inFrame_) return true;
        inFrame_ = false;
        if (shortcuts_ && !frameForced_ && lastFrameValid_ && SameAsLastFrame()) {
            queue_.clear();
            vertices_.clear();
            ++generation_;
            ++stats_.framesKept;
            return false;
        }
        bool repeatable = shortcuts_ && !frameForced_ && StartsWithClears();
        Execute(false);
        if (repeatable) {
            lastFrame_.swap(executed_);
            lastVertices_.swap(executedVertices_);
        }
        lastFrameValid_ = repeatable;
        ++stats_.framesDrawn;
        return true;
    }

    void Flush() override { Execute(true); }
    void ForgetLastFrame() override { lastFrameValid_ = false; }

    void SetShortcuts(bool on) override {
        Execute(true);
        shortcuts_ = on;
    }
    RenderStats Stats() const override { return stats_; }

    // A texture going away while queued: what was queued is drawn first, as SDL would have.
    void Forget(SdlTexture* t) {
        if (t->queuedIn == generation_ && !queue_.empty()) Execute(true);
        if (sdlTarget_ == t) {
            SDL_SetRenderTarget(renderer_, nullptr);
            sdlTarget_ = nullptr;
            sdlClipKnown_ = false;
        }
    }

private:
    static constexpr size_t kMaxQueue = 1 << 16;
    static constexpr size_t kCopiesPerPicture = 8;
    static constexpr size_t kMissesPerPicture = 16;
    static constexpr int kMaxIndexed = 2048;  // the largest picture a coordinate picture can name
    static constexpr int64_t kMaxCopyFrames = 2;  // the largest copy, in frames of pixels

    SdlTexture* BoundTexture() const { return static_cast<SdlTexture*>(target_.get()); }
    bool TargetOpaque() const {
        const SdlTexture* t = BoundTexture();
        return t ? t->contentOpaque : frameOpaque_;
    }
    Box TargetBox() const { return {0, 0, Width(), Height()}; }

    void Use(Call& c, SdlTexture* t) {
        c.texture = t;
        c.serial = t ? t->serial : 0;
        if (t) t->queuedIn = generation_;
    }

    void Queue(Call& c) {
        if (c.op != Op::Target) {
            ++stats_.calls;
            if (clip_) {
                c.clipped = true;
                c.clip = *clip_;
                if (c.op != Op::Clear) {
                    Box clip{clip_->x, clip_->y, clip_->x + clip_->w, clip_->y + clip_->h};
                    c.bounds = c.bounds.Cut(clip);
                    c.cover = c.cover.Cut(clip);
                }
            }
            c.bounds = c.bounds.Cut(TargetBox());
            c.cover = c.cover.Cut(TargetBox());
        }
        queue_.push_back(c);
        if (!shortcuts_ && !inFrame_) {
            Execute(true);
        } else if (queue_.size() >= kMaxQueue) {
            Execute(true);
        }
    }

    // Drawing again from the pixels the last frame left can change nothing when every target
    // the frame draws on is cleared before anything else is drawn on it.
    bool StartsWithClears() const {
        std::vector<const SdlTexture*> seen;
        for (size_t i = 0; i < queue_.size(); ++i) {
            if (queue_[i].op != Op::Target) continue;
            const SdlTexture* t = queue_[i].texture;
            if (i + 1 >= queue_.size() || queue_[i + 1].op == Op::Target) continue;  // nothing drawn
            if (std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
            seen.push_back(t);
            if (queue_[i + 1].op != Op::Clear) return false;
        }
        return true;
    }

    bool SameAsLastFrame() const {
        if (queue_.size() != lastFrame_.size()) return false;
        for (size_t i = 0; i < queue_.size(); ++i)
            if (!SameCall(queue_[i], lastFrame_[i], vertices_, lastVertices_)) return false;
        return true;
    }

    // Marks what cannot show, walking each target's run of calls from its end.
    void Cull() {
        std::vector<Box> covers;
        for (size_t end = queue_.size(); end > 0; --end) {
            Call& c = queue_[end - 1];
            if (c.op == Op::Target) {
                covers.clear();
                continue;
            }
            c.skip = c.bounds.Empty() ||
                     std::any_of(covers.begin(), covers.end(), [&](const Box& b) { return b.Contains(c.bounds); });
            if (c.skip || c.cover.Empty()) continue;
            // A few large covers catch nearly everything; more only cost time.
            if (covers.size() < 8) {
                covers.push_back(c.cover);
            } else {
                auto smallest = std::min_element(covers.begin(), covers.end(),
                                                 [](const Box& a, const Box& b) { return a.Area() < b.Area(); });
                if (smallest->Area() < c.cover.Area()) *smallest = c.cover;
            }
        }
    }

    // The whole window (or frame) in pixels.
    SDL_Rect Whole() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {0, 0, w, h};
    }
    // The part of it the game draws in: a window's game frame, all of a headless frame.
    SDL_Rect Frame() const {
        const SDL_Rect whole = Whole();
        if (!window_) return whole;
        const FrameRect f = GameFrameIn({whole.w, whole.h});
        return {f.x, f.y, f.width, f.height};
    }
    void UseFrameViewport() {
        const SDL_Rect frame = Frame();
        SDL_RenderSetViewport(renderer_, &frame);
        sdlClipKnown_ = false;  // the clip is the viewport's
    }

    void ApplyClip(const Call& c) {
        if (sdlClipKnown_ && sdlClipped_ == c.clipped &&
            (!c.clipped || (sdlClip_.x == c.clip.x && sdlClip_.y == c.clip.y && sdlClip_.w == c.clip.w &&
                            sdlClip_.h == c.clip.h)))
            return;
        SDL_RenderSetClipRect(renderer_, c.clipped ? &c.clip : nullptr);
        sdlClipKnown_ = true;
        sdlClipped_ = c.clipped;
        sdlClip_ = c.clip;
    }

    // An opaque fill of the software frame is written here: SDL's plain fill streams past the
    // cache, which costs more than blending for the small panels of a screen, and slows what is
    // drawn over them.
    bool Direct(const Call& c) const { return c.plain && !c.cover.Empty() && !sdlTarget_ && !window_ && surface_; }

    void FillFrame(const std::vector<Box>& boxes, Color color) {
        SDL_RenderFlush(renderer_);  // whatever SDL still holds goes first
        const Uint32 pixel = SDL_MapRGBA(surface_->format, color.r, color.g, color.b, 255);
        const Box frame{0, 0, surface_->w, surface_->h};
        for (const Box& wanted : boxes) {
            const Box b = wanted.Cut(frame);
            for (int y = b.y0; y < b.y1; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + ptrdiff_t(y) * surface_->pitch);
                std::fill(row + b.x0, row + b.x1, pixel);
            }
        }
    }

    static SDL_Surface* KeepPixels(const Image& image) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return nullptr;
        for (int y = 0; y < image.height; ++y)
            std::memcpy(Row(s, y), &image.rgba[size_t(y) * image.width * 4], size_t(image.width) * 4);
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        return s;
    }

    static Uint8* Row(SDL_Surface* s, int y) { return static_cast<Uint8*>(s->pixels) + ptrdiff_t(y) * s->pitch; }

    // A scaled or turned picture of the software frame drawn from a kept copy, when SDL's own
    // path would leave the same pixels (see the design note). False: SDL draws it.
    bool DrawKeptCopy(const Call& c) {
        SdlTexture* t = c.texture;
        if (sdlTarget_ || window_ || !surface_ || !t->pixels) return false;
        SDL_Rect src{0, 0, t->Width(), t->Height()};
        if (c.src.w >= 0 && !SDL_IntersectRect(&c.src, &src, &src)) return false;
        // SDL places pictures on whole pixels, cutting fractions towards zero.
        const SDL_Rect to{static_cast<int>(c.rect.x), static_cast<int>(c.rect.y), static_cast<int>(c.rect.w),
                          static_cast<int>(c.rect.h)};
        if (to.w <= 0 || to.h <= 0) return false;
        const double turns = c.rotation / 360.0;
        const bool turned = c.flip != 0 || static_cast<int>(turns) != turns;
        if (!turned && src.w == to.w && src.h == to.h) return false;  // SDL's plain blit already
        if (int64_t(to.w) * to.h > kMaxCopyFrames * int64_t(surface_->w) * surface_->h) return false;
        SDL_Rect clip{0, 0, surface_->w, surface_->h};
        if (c.clipped && !SDL_IntersectRect(&c.clip, &clip, &clip)) return false;
        const bool inside = to.x >= 0 && to.y >= 0 && to.x + to.w <= surface_->w && to.y + to.h <= surface_->h;
        SDL_Rect cut{};
        // Cut by the clip, SDL stretches the cut part of the source, sampled anew.
        if (!turned && inside && (!SDL_IntersectRect(&to, &clip, &cut) || !SameRect(cut, to))) return false;
        const CopyKey key{src, turned ? c.rect.w : static_cast<float>(to.w),
                          turned ? c.rect.h : static_cast<float>(to.h), turned ? c.rotation : 0.f, c.flip};
        const KeptCopy* copy = FindCopy(*t, key, turned);
        if (!copy) return false;
        SDL_RenderFlush(renderer_);  // whatever SDL still holds goes first
        // Past an edge SDL blits its stretch unscaled: through the same arithmetic when tinted
        // or not blended; blended as it is, through a blitter of its own rounding.
        const bool modulated = c.color != Color::White();
        if (!turned && (inside || modulated || c.plain)) {
            if (SDL_IntersectRect(&to, &clip, &cut)) BlendStretched(*copy, to, cut, c.color, !c.plain);
            return true;
        }
        SDL_Surface* s = copy->surface;
        SDL_SetSurfaceColorMod(s, c.color.r, c.color.g, c.color.b);
        SDL_SetSurfaceAlphaMod(s, c.color.a);
        SDL_SetSurfaceBlendMode(s, c.plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect kept{}, at{to.x + copy->dx, to.y + copy->dy, s->w, s->h};
        SDL_GetClipRect(surface_, &kept);
        SDL_SetClipRect(surface_, &clip);
        SDL_BlitSurface(s, nullptr, surface_, &at);
        SDL_SetClipRect(surface_, &kept);  // SDL sets it only when its own clip changes
        return true;
    }

    const KeptCopy* FindCopy(SdlTexture& t, const CopyKey& key, bool turned) {
        for (KeptCopy& k : t.copies)
            if (k.key == key) {
                k.usedAt = ++copyUses_;
                return k.surface ? &k : nullptr;
            }
        // A size asked for once may be a step of a tween: SDL draws it; asked again, it is kept.
        auto seen = std::find(t.missed.begin(), t.missed.end(), key);
        if (seen == t.missed.end()) {
            if (t.missed.size() >= kMissesPerPicture) t.missed.erase(t.missed.begin());
            t.missed.push_back(key);
            return nullptr;
        }
        if (t.copies.size() >= kCopiesPerPicture) {
            auto oldest = std::min_element(t.copies.begin(), t.copies.end(),
                                           [](const KeptCopy& a, const KeptCopy& b) { return a.usedAt < b.usedAt; });
            // Never one drawn since the last flush: more sizes than copies would make them anew
            // at every draw.
            if (oldest->usedAt > flushUse_) return nullptr;
            SDL_FreeSurface(oldest->surface);
            t.copies.erase(oldest);
        }
        t.missed.erase(seen);
        KeptCopy made = turned ? MakeTurned(t, key) : MakeStretched(t, key);
        made.usedAt = ++copyUses_;
        t.copies.push_back(std::move(made));
        return t.copies.back().surface ? &t.copies.back() : nullptr;
    }

    // As SDL stretches a picture that reaches past the frame's edge: a plain stretch of the
    // source, the same samples its blending stretch takes.
    static KeptCopy MakeStretched(SdlTexture& t, const CopyKey& key) {
        KeptCopy k;
        k.key = key;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(key.w), static_cast<int>(key.h), 32,
                                                        t.pixels->format->format);
        SDL_Rect src = key.src;
        if (!s || SDL_BlitScaled(t.pixels, &src, s, nullptr) != 0) {
            SDL_FreeSurface(s);
            return k;
        }
        k.spans.resize(size_t(s->h));
        for (int y = 0; y < s->h; ++y) {
            const Uint8* row = Row(s, y);
            int x0 = 0, x1 = s->w;
            while (x0 < x1 && row[4 * x0 + 3] == 0) ++x0;
            while (x1 > x0 && row[4 * (x1 - 1) + 3] == 0) --x1;
            k.spans[size_t(y)] = {x0, x1};
        }
        k.surface = s;
        return k;
    }

    // SDL turns a picture in steps that only move pixels (a stretch to the drawn size, the turn,
    // mirroring): a picture of its own coordinates drawn the same way on a scratch frame tells
    // where each of the real picture's pixels lands.
    KeptCopy MakeTurned(SdlTexture& t, const CopyKey& key) {
        KeptCopy k;
        k.key = key;
        const int tw = t.Width(), th = t.Height(), w = static_cast<int>(key.w), h = static_cast<int>(key.h);
        if (tw > kMaxIndexed || th > kMaxIndexed) return k;
        // Turned about its centre, the picture reaches at most half its diagonal from it.
        const int margin = static_cast<int>(std::ceil(std::hypot(key.w, key.h) / 2)) + 2;
        SDL_Surface* scratch =
            SDL_CreateRGBSurfaceWithFormat(0, w + 2 * margin, h + 2 * margin, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = scratch ? SDL_CreateSoftwareRenderer(scratch) : nullptr;
        SDL_Texture* index =
            r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tw, th) : nullptr;
        if (index) {
            std::vector<Uint8> where(size_t(tw) * th * 4);
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x) {
                    Uint8* p = &where[(size_t(y) * tw + x) * 4];
                    p[0] = Uint8(x), p[1] = Uint8(y), p[2] = Uint8(0x80 | (x >> 8) | (y >> 8) << 3), p[3] = 255;
                }
            SDL_UpdateTexture(index, nullptr, where.data(), tw * 4);
            SDL_SetTextureBlendMode(index, SDL_BLENDMODE_BLEND);
            const SDL_FRect at{static_cast<float>(margin), static_cast<float>(margin), key.w, key.h};
            if (SDL_RenderCopyExF(r, index, &key.src, &at, key.rotation, nullptr,
                                  static_cast<SDL_RendererFlip>(key.flip)) == 0 &&
                SDL_RenderFlush(r) == 0)
                GatherTurned(t, k, scratch, margin);
        }
        if (r) SDL_DestroyRenderer(r);  // and the index with it
        SDL_FreeSurface(scratch);
        return k;
    }

    static void GatherTurned(const SdlTexture& t, KeptCopy& k, SDL_Surface* scratch, int margin) {
        Box reached{scratch->w, scratch->h, 0, 0};
        for (int y = 0; y < scratch->h; ++y) {
            const Uint8* row = Row(scratch, y);
            for (int x = 0; x < scratch->w; ++x)
                if (row[4 * x + 3])
                    reached = {std::min(reached.x0, x), std::min(reached.y0, y), std::max(reached.x1, x + 1),
                               std::max(reached.y1, y + 1)};
        }
        if (reached.Empty()) return;
        // SDL stretches into a surface of its own layout unless the picture is drawn whole at its
        // size; that layout chooses the blitter of the last step, and so its rounding.
        const CopyKey& key = k.key;
        const bool asIs = key.src.x == 0 && key.src.y == 0 && key.src.w == t.Width() && key.src.h == t.Height() &&
                          static_cast<int>(key.w) == key.src.w && static_cast<int>(key.h) == key.src.h;
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, reached.x1 - reached.x0, reached.y1 - reached.y0, 32,
                                           asIs ? t.pixels->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888});
        if (!s) return;
        for (int y = reached.y0; y < reached.y1; ++y) {
            const Uint8* from = Row(scratch, y);
            auto* out = reinterpret_cast<Uint32*>(Row(s, y - reached.y0));
            for (int x = reached.x0; x < reached.x1; ++x) {
                const Uint8* p = from + 4 * x;
                if (!p[3]) continue;  // left transparent, as SDL leaves what the turn misses
                const int sx = p[0] | (p[2] & 7) << 8, sy = p[1] | (p[2] >> 3 & 7) << 8;
                if (p[3] != 255 || !(p[2] & 0x80) || sx < key.src.x || sy < key.src.y || sx >= key.src.x + key.src.w ||
                    sy >= key.src.y + key.src.h) {
                    SDL_FreeSurface(s);  // not a plain move of pixels: leave it to SDL
                    return;
                }
                const Uint8* c = Row(t.pixels, sy) + 4 * sx;
                out[x - reached.x0] = SDL_MapRGBA(s->format, c[0], c[1], c[2], c[3]);
            }
        }
        k.surface = s;
        k.dx = reached.x0 - margin;
        k.dy = reached.y0 - margin;
    }

    // The blend of SDL's scaled blitter, pixel for pixel (its rounding differs from the
    // unscaled blitter's in the last bit), over the part `shown` of the copy placed at `to`.
    void BlendStretched(const KeptCopy& k, const SDL_Rect& to, const SDL_Rect& shown, Color m, bool blend) {
        const bool tint = m.r != 255 || m.g != 255 || m.b != 255, fade = m.a != 255;
        Uint8 mr[256], mg[256], mb[256], ma[256];
        if (tint || fade)
            for (unsigned v = 0; v < 256; ++v)
                mr[v] = Uint8(v * m.r / 255), mg[v] = Uint8(v * m.g / 255), mb[v] = Uint8(v * m.b / 255),
                ma[v] = Uint8(v * m.a / 255);
        for (int y = shown.y; y < shown.y + shown.h; ++y) {
            const int row = y - to.y;
            // Without blending every pixel is written, the transparent ones too.
            auto [x0, x1] = blend ? k.spans[size_t(row)] : std::pair<int, int>{0, to.w};
            x0 = std::max(x0, shown.x - to.x), x1 = std::min(x1, shown.x + shown.w - to.x);
            if (x0 >= x1) continue;
            const Uint8* s = Row(k.surface, row) + 4 * x0;
            Uint8* d = Row(surface_, y) + 4 * (to.x + x0);
            if (!blend && !tint && !fade) {
                std::memcpy(d, s, size_t(x1 - x0) * 4);
                continue;
            }
            for (int x = x0; x < x1; ++x, s += 4, d += 4) {
                unsigned r = s[0], g = s[1], b = s[2], a = s[3];
                if (tint) r = mr[r], g = mg[g], b = mb[b];
                if (fade) a = ma[a];
                if (blend && a == 0) continue;
                if (blend && a < 255) {
                    const unsigned rest = 255 - a;
                    r = r * a / 255 + rest * d[0] / 255;
                    g = g * a / 255 + rest * d[1] / 255;
                    b = b * a / 255 + rest * d[2] / 255;
                    a = a + rest * d[3] / 255;
                }
                d[0] = Uint8(r), d[1] = Uint8(g), d[2] = Uint8(b), d[3] = Uint8(a);
            }
        }
    }

    // Hands the queue to SDL. `forced`: in the middle of a frame, which then cannot be kept.
    void Execute(bool forced) {
        if (queue_.empty()) return;
        if (inFrame_ && forced) frameForced_ = true;
        if (!inFrame_ || forced) lastFrameValid_ = false;
        if (shortcuts_) Cull();
        for (size_t i = 0; i < queue_.size(); ++i) {
            const Call& c = queue_[i];
            if (c.op == Op::Target) {
                if (sdlTarget_ != c.texture) {
                    SDL_SetRenderTarget(renderer_, c.texture ? c.texture->texture : nullptr);
                    sdlTarget_ = c.texture;
                    sdlClipKnown_ = false;
                    if (window_ && !sdlTarget_) UseFrameViewport();
                }
                continue;
            }
            if (c.skip) {
                ++stats_.culled;
                continue;
            }
            ApplyClip(c);
            ++stats_.batches;
            switch (c.op) {
                case Op::Clear:
                    if (window_ && !sdlTarget_ && Frame().w < Whole().w) {
                        // SDL clears past the viewport: the sides black, the game's frame in its colour.
                        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
                        SDL_RenderClear(renderer_);
                        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                        SDL_RenderFillRect(renderer_, nullptr);
                        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                        break;
                    }
                    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                    SDL_RenderClear(renderer_);
                    break;
                case Op::Fill: {
                    // Fills of one colour and clip in a row go as one.
                    const bool direct = Direct(c);
                    fills_.assign(1, c.rect);
                    boxes_.assign(1, c.bounds);
                    while (shortcuts_ && i + 1 < queue_.size()) {
                        const Call& n = queue_[i + 1];
                        if (n.skip && n.op != Op::Target) {
                            ++stats_.culled;
                            ++i;
                            continue;
                        }
                        if (n.op != Op::Fill || n.color != c.color || n.plain != c.plain || n.clipped != c.clipped ||
                            (c.clipped && std::memcmp(&n.clip, &c.clip, sizeof c.clip) != 0) || Direct(n) != direct)
                            break;
                        fills_.push_back(n.rect);
                        boxes_.push_back(n.bounds);
                        ++i;
                    }
                    if (direct) {
                        FillFrame(boxes_, c.color);
                        break;
                    }
                    SDL_SetRenderDrawBlendMode(renderer_, c.plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                    SDL_RenderFillRectsF(renderer_, fills_.data(), static_cast<int>(fills_.size()));
                    break;
                }
                case Op::Outline:
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                    SDL_RenderDrawRectF(renderer_, &c.rect);
                    break;
                case Op::Copy: {
                    if (shortcuts_ && DrawKeptCopy(c)) break;
                    SDL_Texture* t = c.texture->texture;
                    SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
                    SDL_SetTextureAlphaMod(t, c.color.a);
                    SDL_SetTextureBlendMode(t, c.plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_RenderCopyExF(renderer_, t, c.src.w >= 0 ? &c.src : nullptr, &c.rect, c.rotation,
                                      nullptr, static_cast<SDL_RendererFlip>(c.flip));
                    break;
                }
                case Op::Geometry: {
                    SDL_Texture* t = c.texture ? c.texture->texture : nullptr;
                    if (t) {
                        SDL_SetTextureColorMod(t, 255, 255, 255);
                        SDL_SetTextureAlphaMod(t, 255);
                        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                    }
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                    SDL_RenderGeometry(renderer_, t, &vertices_[c.first], static_cast<int>(c.count), nullptr, 0);
                    break;
                }
                case Op::Target:
                    break;
            }
        }
        flushUse_ = copyUses_;
        executed_.swap(queue_);
        executedVertices_.swap(vertices_);
        queue_.clear();
        vertices_.clear();
        ++generation_;
    }

    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::shared_ptr<RendererLink> link_ = std::make_shared<RendererLink>(RendererLink{this});

    // As queued:
    TexturePtr target_;
    std::optional<SDL_Rect> clip_;
    std::optional<SDL_Rect> frameClip_;  // the frame's, kept while a texture is the target
    bool frameOpaque_ = false;           // the frame was last cleared to an opaque colour
    std::vector<Call> queue_;
    std::vector<SDL_Vertex> vertices_;
    uint64_t generation_ = 1;  // counts flushes

    // As handed to SDL:
    SdlTexture* sdlTarget_ = nullptr;
    bool sdlClipKnown_ = false;
    bool sdlClipped_ = false;
    SDL_Rect sdlClip_{};
    std::vector<SDL_FRect> fills_;
    std::vector<Box> boxes_;
    std::vector<Call> executed_;  // the last flush's calls
    std::vector<SDL_Vertex> executedVertices_;

    bool shortcuts_ = true;
    bool inFrame_ = false;
    bool frameForced_ = false;
    // The pixels are exactly what drawing lastFrame_ leaves.
    bool lastFrameValid_ = false;
    std::vector<Call> lastFrame_;
    std::vector<SDL_Vertex> lastVertices_;
    RenderStats stats_;
    uint64_t copyUses_ = 0;  // counts draws from kept copies
    uint64_t flushUse_ = 0;  // copyUses_ at the end of the last flush
};

SdlTexture::~SdlTexture() {
    // What is queued is drawn first, from the copies too.
    if (texture && link->renderer) {
        link->renderer->Forget(this);
        SDL_DestroyTexture(texture);
    }
    for (KeptCopy& c : copies) SDL_FreeSurface(c.surface);
    SDL_FreeSurface(pixels);
}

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

FrameRect GameFrameIn(WindowSize window) {
    // The design's 1080 × 1920: a window wider than that shape gets the frame's width from its height.
    const int64_t widest = (int64_t{window.height} * 9 + 8) / 16;
    if (window.width <= 0 || window.height <= 0 || window.width <= widest) return {0, 0, window.width, window.height};
    const int w = static_cast<int>(std::max<int64_t>(1, widest));
    return {(window.width - w) / 2, 0, w, window.height};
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
