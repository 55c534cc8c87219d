// Pixels in memory (RGBA, 8 bits each, rows top to bottom): loaded or generated art before it
// becomes a texture, and frames read back from a renderer for screenshots and tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h, Color fill = {0, 0, 0, 0});
    bool Empty() const { return width <= 0 || height <= 0; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    // A copy with every pixel turned to its luminance (alpha kept).
    Image GreyScale() const;
    // Each colour moved the given share of the way to white, alpha kept (a hit flash).
    Image Whitened(float amount) const;

    // PNG, JPEG or anything else SDL_image reads. An empty image on failure.
    static Image Load(const std::string& path);
    // A PNG file's size from its header (the signature and a checked IHDR chunk), without
    // decoding it; false for other files and for sizes over 16384 a side.
    static bool ReadPngSize(const std::string& path, int& width, int& height);
    bool SavePng(const std::string& path) const;
};

}  // namespace engine
