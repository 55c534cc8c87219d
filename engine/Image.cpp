/*
 * Creates, reads, changes and stores RGBA pixel buffers, using SDL and SDL_image for the file
 * formats. Pixel (x, y) starts at byte (y * width + x) * 4, and the pixel methods, loading and
 * saving rely on that layout without padding between rows. The colour filters work on a copy and
 * leave the source as it was. Reading a PNG's size and parsing a hex colour stand apart: they
 * touch no pixel buffer and write their results only on success.
 */
#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace engine {

Image::Image(int w, int h, Color fill) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

// Coordinates outside the image read as transparent black, and Set ignores them, so callers may
// draw or sample across the edges.
Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Image Image::GreyScale() const {
    Image out = *this;
    for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        // The weights add up to 1000, so white stays 255 and the sum cannot leave the byte range.
        // Pure red gives 255 * 299 / 1000 = 76.
        auto l = static_cast<uint8_t>((out.rgba[i] * 299 + out.rgba[i + 1] * 587 + out.rgba[i + 2] * 114) / 1000);
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = l;
    }
    return out;
}

Image Image::Whitened(float amount) const {
    Image out = *this;
    // The share of the distance to white that remains, in 256ths. An amount of 0.25 keeps 192, so
    // a channel of 55 becomes 255 - (200 * 192 >> 8) = 105. An amount of 0 keeps 256 and changes
    // nothing.
    const int keep = static_cast<int>(std::lround((1 - std::clamp(amount, 0.f, 1.f)) * 256));
    for (size_t i = 0; i + 3 < out.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) out.rgba[i + c] = static_cast<uint8_t>(255 - ((255 - out.rgba[i + c]) * keep >> 8));
    return out;
}

Image Image::Load(const std::string& path) {
    Image out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return out;
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, which is what rgba holds.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!conv) return out;
    out.width = conv->w;
    out.height = conv->h;
    out.rgba.resize(static_cast<size_t>(conv->w) * conv->h * 4);
    SDL_LockSurface(conv);
    // Row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * conv->w * 4],
                    static_cast<uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch,
                    static_cast<size_t>(conv->w) * 4);
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return out;
}

bool Image::ReadPngSize(const std::string& path, int& width, int& height) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char kIhdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // 8 bytes of signature, 8 of chunk length and type, 13 of data and 4 of checksum. A shorter
    // file fails the read.
    unsigned char head[33];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 8, kIhdr, 8) != 0) return false;
    auto be32 = [](const unsigned char* p) {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    // The chunk's checksum covers its type and its 13 bytes of data.
    if (be32(head + 29) != static_cast<uint32_t>(crc32(0L, head + 12, 17))) return false;
    const uint32_t w = be32(head + 16), h = be32(head + 20);
    constexpr uint32_t kMaxSide = 16384;
    // Compared while still unsigned, so a huge value cannot turn negative in the casts below.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) return false;
    // The surface borrows the pixels of rgba: freeing it leaves them alone, and rgba must not
    // change size before then.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Takes six or eight hex digits in either case, with or without a leading #. Six digits leave
// alpha at 255: "#FF8000" gives 255, 128, 0, 255.
bool ParseHexColor(const char* text, std::size_t length, Color& out) {
    if (length > 0 && text[0] == '#') {
        ++text;
        --length;
    }
    if (length != 6 && length != 8) return false;
    uint8_t v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < length; i += 2) {
        int byte = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            char ch = text[i + k];
            int d = ch >= '0' && ch <= '9' ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
            if (d < 0) return false;
            byte = byte * 16 + d;
        }
        v[i / 2] = static_cast<uint8_t>(byte);
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace engine
