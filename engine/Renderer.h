// The drawing interface the rest of the engine and the UI draw through. Coordinates are target
// pixels with the origin at the top left (cameras convert from world and screen space).
// Two backends: an SDL window, and a software renderer into memory for headless runs and tests;
// both can read back the frame and write it as PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

// A picture living in a renderer. Created by the renderer it is drawn with.
class Texture {
public:
    virtual ~Texture() = default;
    int Width() const { return width_; }
    int Height() const { return height_; }

protected:
    int width_ = 0;
    int height_ = 0;
};
using TexturePtr = std::shared_ptr<Texture>;

enum class Flip { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// Edges of a picture that keep their size when it is stretched (pixels).
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct Vertex {
    Vector2 position;  // target pixels
    Color color;
    Vector2 uv;  // 0..1 over the texture; ignored without one
};

// What a renderer has done since it was made (counts only grow).
struct RenderStats {
    uint64_t calls = 0;    // drawing calls received (clears included)
    uint64_t culled = 0;   // of them, skipped: clipped away, off the target or under later opaque work
    uint64_t batches = 0;  // draws handed to the backend (fills of one colour in a row go as one)
    uint64_t framesDrawn = 0;  // frame-loop frames drawn
    uint64_t framesKept = 0;   // frame-loop frames left as they were, their drawing repeating the last
};

class Renderer {
public:
    Renderer();
    virtual ~Renderer() = default;
    // Unique for the life of the process: caches keyed by it never mix up a new renderer with
    // a destroyed one at the same address.
    uint64_t Id() const { return id_; }

    // Size of the current target (the window or frame, or the bound render texture).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Size of the window's game frame (GameFrameIn) or of the headless frame, whatever target is bound.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
    // Where that frame stands in the window, in pixels from the top left.
    virtual int OutputX() const { return 0; }
    virtual int OutputY() const { return 0; }
    virtual bool Headless() const = 0;

    virtual TexturePtr CreateTexture(const Image& image) = 0;
    // A texture that can be drawn into (SetTarget) and then drawn like any other.
    virtual TexturePtr CreateRenderTarget(int width, int height) = 0;
    // nullptr draws to the window or frame again.
    virtual void SetTarget(const TexturePtr& target) = 0;

    virtual void Clear(Color color) = 0;
    virtual void SetClip(std::optional<RectF> clip) = 0;
    // src in texture pixels (empty = whole texture); rotation in degrees clockwise about the
    // destination's centre; tint multiplies the texture's colours and alpha.
    virtual void DrawTexture(const Texture& texture, RectF src, RectF dst, float rotationDegrees = 0,
                             Flip flip = Flip::None, Color tint = Color::White()) = 0;
    virtual void FillRect(RectF rect, Color color) = 0;
    virtual void DrawRect(RectF rect, Color color) = 0;
    // Triangles as vertex triples; textured when texture is given.
    virtual void DrawTriangles(const std::vector<Vertex>& vertices, const Texture* texture = nullptr) = 0;

    // The picture stretched into dst with its borders kept at their size (panels, buttons).
    void DrawNineSlice(const Texture& texture, RectF src, Borders borders, RectF dst, Color tint = Color::White());

    // Shapes built on triangles.
    void DrawLine(Vector2 a, Vector2 b, float width, Color color);
    void DrawPolyline(const std::vector<Vector2>& points, float width, Color color);
    void FillCircle(Vector2 center, float radius, Color color, int segments = 32);
    void FillPolygon(const std::vector<Vector2>& convexPoints, Color color);

    // The current frame (of the window or frame, not a render texture); a window's with its sides.
    virtual Image ReadPixels() = 0;
    bool SavePng(const std::string& path) { return ReadPixels().SavePng(path); }
    // Shows the frame in the window (drawing what is queued first).
    virtual void Present() = 0;
    // Draws what is queued now; reading the frame and presenting do so too.
    virtual void Flush() {}
    // Window size changes; the software backend resizes its frame.
    virtual void Resize(int width, int height) = 0;

    // A frame of the frame loop: its drawing is held until EndFrame, which draws it unless it
    // repeats the last frame's exactly (the frame then holds those pixels already). Returns
    // whether it drew. Reading the frame in between draws what came so far.
    virtual void BeginFrame() {}
    virtual bool EndFrame() { return true; }
    // The next frame-loop frame is drawn even if it repeats the last (its pixels were lost).
    virtual void ForgetLastFrame() {}
    // Off: every call is drawn as it comes, blended, nothing skipped or kept; the reference the
    // shortcuts must match (tests, benchmarks). On by default.
    virtual void SetShortcuts(bool on) { (void)on; }
    virtual RenderStats Stats() const { return {}; }

protected:
    // For a backend whose textures all became invalid.
    void RenewId();

private:
    uint64_t id_;
};

// An SDL window with a GPU renderer (falling back to SDL's software renderer). The window opens
// centred on the first display, sized by FitWindow to its usable area, and cannot be made
// smaller than MinimumWindowSize.
std::unique_ptr<Renderer> CreateWindowRenderer(const std::string& title, int width, int height);

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};
// The asked size, scaled down with its aspect kept until it fits the usable area with room for
// the window's title bar and borders (WindowFrameRoom); never scaled up.
WindowSize FitWindow(WindowSize asked, WindowSize usable);
constexpr int WindowFrameRoom = 48;
// Half the asked size, but never more than the fitted one.
WindowSize MinimumWindowSize(WindowSize asked, WindowSize fitted);
// Where in a window the game draws: the whole of a window no wider than the design's 9 : 16,
// else its middle at that shape (the sides stay black), so that a wide window keeps the
// portrait layout whole instead of spreading it.
struct FrameRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const FrameRect&) const = default;
};
FrameRect GameFrameIn(WindowSize window);
// A frame in memory, drawn by SDL's software renderer; needs no display.
std::unique_ptr<Renderer> CreateSoftwareRenderer(int width, int height);

}  // namespace engine
