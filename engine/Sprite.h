// A sprite: an area of an image with a pivot and a pixels-per-unit scale. Sprites load and
// measure without a renderer; art from a file knows its size from the file's header and decodes
// its pixels when first asked for them (a draw, a screenshot, a test), so a headless run that
// never draws never decodes. Each renderer makes its texture (and a grey copy for grey-scale
// materials, a whitened one for hit flashes) on first draw.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace engine {

class Sprite {
public:
    Sprite(std::string key, std::shared_ptr<const Image> image, bool placeholder = false);
    // Art in `file`, `width` × `height` pixels as its header says; decoded on first use (a
    // file that then cannot be decoded shows placeholder art of that size, and is logged).
    Sprite(std::string key, std::string file, int width, int height);

    const std::string& key() const { return key_; }
    const Image& image() const;
    // True when the sprite was generated because its key has no image file.
    bool placeholder() const { return placeholder_; }

    RectF rect;  // area of the image, in pixels (the whole image by default)
    Vector2 pivot{0.5f, 0.5f};  // fraction of rect from its bottom left
    float pixelsPerUnit = 100;
    // Edges kept at their size when an image stretches the sprite (nine-slice), in pixels.
    Borders border;

    // Size in world units.
    Vector2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    enum class Look { Plain, Grey, Flash };
    TexturePtr TextureFor(Renderer& renderer, bool grey = false) const {
        return TextureFor(renderer, grey ? Look::Grey : Look::Plain);
    }
    TexturePtr TextureFor(Renderer& renderer, Look look) const;

private:
    // Shared by copies of the sprite, so that they decode once between them.
    struct Pending {
        std::string file;
        int width = 0, height = 0;
        std::once_flag once;
        std::shared_ptr<const Image> image;
    };
    std::string key_;
    std::shared_ptr<const Image> image_;
    std::shared_ptr<Pending> pending_;
    bool placeholder_;
    mutable uint64_t owner_ = 0;
    mutable TexturePtr texture_;
    mutable TexturePtr greyTexture_;
    mutable TexturePtr flashTexture_;
};
using SpritePtr = std::shared_ptr<const Sprite>;

// Art for keys without files: a shape (chosen by the key) in a colour derived from the key,
// labelled with the key's file name, so that everything is visible before real art exists.
class PlaceholderArt {
public:
    static Color ColorFor(std::string_view key);
    // The last path segment without extension ("Assets/Prefab/UI/Game/coin.prefab" → "coin").
    static std::string LabelFor(std::string_view key);
    static Image MakeImage(std::string_view key, int width = 128, int height = 128);
    static SpritePtr MakeSprite(std::string_view key, int width = 128, int height = 128);
    // Magenta and black checks under the label: what a debug build shows for a key the game
    // asks for without art, so that a missing picture cannot pass for a design.
    static Image MakeLoudImage(std::string_view key, int width = 128, int height = 128);
};

}  // namespace engine
