// Layout works per code point: each gets the first font of the language's list that has its
// glyph; consecutive code points with the same font and colour form a segment, rendered (and
// shaped) by SDL_ttf in one call. Widths for wrapping come from glyph advances; drawn widths
// from the shaped segments.
#include "engine/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/Product.h"
#include "engine/RichText.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {

// Guards gLanguage only. The caches in TextRenderer::Impl have no lock, so calls on one renderer
// must not overlap.
std::mutex gLanguageMutex;
std::string gLanguage = "en";

// Matches by prefix, so "zh", "zh-CN" and "zh-TW" all count. FontPathsFor uses this to decide
// which font is tried first.
bool IsCjkLanguage(std::string_view lang) {
    return lang.starts_with("zh") || lang.starts_with("ja") || lang.starts_with("ko");
}

// Layout may end a line after such a code point without a space. 0x4E2D lies in the first range
// and allows a break; the letter 0x41 lies in none and does not.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// font indexes both the path list and the list of fonts opened from it, which Layout keeps in the
// same order. advance is the unshaped width and serves wrapping only.
struct Glyph {
    uint32_t cp;
    std::string utf8;
    int font;  // index into the font list
    Color color;
    int advance;
};

// x counts pixels from the start of its own line; Render adds the alignment shift and the outline
// margin.
struct Segment {
    std::string text;
    int font;
    Color color;
    int x;
};

struct Line {
    std::vector<Segment> segments;
    int width = 0;
};

// Blends instead of copying, because the passes lie on top of each other and outlines of
// neighbouring segments can overlap. src stays the caller's to free; only the converted copy is
// freed here. When the conversion fails, nothing is drawn.
void BlendOnto(Image& dst, SDL_Surface* src, int ox, int oy) {
    // This format is R, G, B, A in memory on either byte order, so p[3] below is the alpha.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        int dy = oy + y;
        if (dy < 0 || dy >= dst.height) continue;
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= dst.width) continue;
            const uint8_t* p = row + x * 4;
            unsigned sa = p[3];
            if (sa == 0) continue;
            uint8_t* d = &dst.rgba[(static_cast<size_t>(dy) * dst.width + dx) * 4];
            unsigned da = d[3];
            // Colours are not premultiplied, so the weighted sum is divided by the resulting
            // alpha. Source 200 at alpha 128 over an opaque 100 gives oa = 128 + 127 = 255 and
            // (25600 + 12700) / 255 = 150. Over a fully transparent pixel the source colour comes
            // through unchanged.
            unsigned oa = sa + da * (255 - sa) / 255;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>((p[c] * sa + d[c] * da * (255 - sa) / 255) / std::max(1u, oa));
            d[3] = static_cast<uint8_t>(oa);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace

// Names must match exactly, including case. Any other name keeps the default effect, and
// effectColor is left at its default in each case.
TextStyle TextStyle::Preset(std::string_view name, int fontSize, Color color) {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    if (name == "Outline") s.effect = TextEffect::Outline;
    else if (name == "ThickOutline") s.effect = TextEffect::ThickOutline;
    else if (name == "Shadow") s.effect = TextEffect::Shadow;
    else if (name == "OutlineShadow") s.effect = TextEffect::OutlineShadow;
    return s;
}

void Fonts::SetLanguage(std::string language) {
    {
        // Released before the layout is notified: Language() takes this same non-recursive mutex,
        // so measuring from inside that call would deadlock if it were still held.
        std::lock_guard lock(gLanguageMutex);
        if (gLanguage == language) return;
        gLanguage = std::move(language);
    }
    // Texts without a language of their own measure in this one's fonts now.
    UILayout::InputChangedEverywhere();
}

std::string Fonts::Language() {
    std::lock_guard lock(gLanguageMutex);
    return gLanguage;
}

// Returns at most two paths, one Latin and one CJK font, in the order in which Layout tries them.
// An empty result means that neither was found, and then no text is drawn.
std::vector<std::string> Fonts::FontPathsFor(std::string_view language) {
    namespace fs = std::filesystem;
    static const char* kLatin[] = {"DejaVuSans.ttf", "truetype/dejavu/DejaVuSans.ttf",
                                   "truetype/liberation/LiberationSans-Regular.ttf",
                                   "truetype/freefont/FreeSans.ttf"};
    static const char* kCjk[] = {"wqy-microhei.ttc", "truetype/wqy/wqy-microhei.ttc",
                                 "truetype/wqy/wqy-zenhei.ttc", "opentype/noto/NotoSansCJK-Regular.ttc",
                                 "truetype/droid/DroidSansFallbackFull.ttf"};
    std::vector<std::string> roots = {AssetRoot() + "/fonts"};
    // Goes to the front, so a font in this directory wins over the bundled and the system ones.
    if (const std::string dir = Product::Env("FONT_DIR"); !dir.empty()) roots.insert(roots.begin(), dir);
    roots.push_back("/usr/share/fonts");
    roots.push_back("/usr/local/share/fonts");
    // Roots are the outer loop: any listed name in an earlier root beats a better-placed name in a
    // later one. The error_code overload makes a missing or unreadable directory count as "not
    // found" instead of throwing.
    auto first = [&](const auto& names) -> std::string {
        for (auto& root : roots)
            for (const char* n : names) {
                std::error_code ec;
                fs::path p = fs::path(root) / n;
                if (fs::is_regular_file(p, ec)) return p.string();
            }
        return {};
    };
    std::string latin = first(kLatin), cjk = first(kCjk);
    std::vector<std::string> out;
    // "zh-CN" gives CJK then Latin, "en" gives Latin then CJK. The second font still covers what
    // the first lacks, so mixed text works in both cases.
    for (auto& p : IsCjkLanguage(language) ? std::vector{cjk, latin} : std::vector{latin, cjk})
        if (!p.empty()) out.push_back(p);
    return out;
}

struct TextRenderer::Impl {
    // The outline width belongs to the key because TTF_SetFontOutline changes the opened font
    // itself. Sharing one handle would let an outline pass alter the plain letters and their
    // metrics.
    struct FontKey {
        std::string path;
        int size;
        int outline;
        bool operator<(const FontKey& o) const {
            return std::tie(path, size, outline) < std::tie(o.path, o.size, o.outline);
        }
    };
    struct Cached {
        TexturePtr texture;
        int64_t lastUsed;
    };

    bool ready = false;
    std::map<FontKey, TTF_Font*> fonts;
    std::map<std::string, std::vector<std::string>> pathsByLanguage;
    std::map<std::tuple<std::string, int, uint32_t>, int> advances;
    std::unordered_map<std::string, Cached> textures;
    std::unordered_map<std::string, Vector2> measures;
    // Id of the renderer that made the cached textures; see TextureFor.
    uint64_t texturesOwner = 0;
    bool warnedNoFont = false;

    Impl() {
        // Accepts a library that is already running. On failure Font() returns null for each
        // request, Layout then skips the glyphs, and Render ends with an empty image.
        ready = TTF_WasInit() || TTF_Init() == 0;
        if (!ready) Log::Error(std::string("font library failed to start: ") + TTF_GetError());
    }
    ~Impl() {
        if (!ready) return;
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
    }

    // The search runs once per language and its result is kept for the life of this object, even
    // when empty. The reference stays valid while other languages are added, since std::map does
    // not move its nodes.
    const std::vector<std::string>& Paths(const std::string& lang) {
        auto it = pathsByLanguage.find(lang);
        if (it == pathsByLanguage.end()) it = pathsByLanguage.emplace(lang, Fonts::FontPathsFor(lang)).first;
        if (it->second.empty() && !warnedNoFont) {
            warnedNoFont = true;
            Log::Error("no font file found; texts are not drawn");
        }
        return it->second;
    }

    TTF_Font* Font(const std::string& path, int size, int outline) {
        if (!ready) return nullptr;
        FontKey key{path, size, outline};
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        if (f) {
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
            if (outline > 0) TTF_SetFontOutline(f, outline);
        } else {
            Log::Error("font " + path + " failed to open: " + TTF_GetError());
        }
        // A failed open is stored as null too, so the file is not tried and logged again on each
        // text. Callers must check for null.
        fonts.emplace(key, f);
        return f;
    }

    // Outline width in pixels, growing with the font size. Size 32 gives 2 for Outline and 4 for
    // ThickOutline; size 12 would round down to 0 and 1, so the minimums make it 1 and 2.
    static int OutlineOf(const TextStyle& s) {
        switch (s.effect) {
            case TextEffect::Outline:
            case TextEffect::OutlineShadow: return std::max(1, s.fontSize / 16);
            case TextEffect::ThickOutline: return std::max(2, s.fontSize / 8);
            default: return 0;
        }
    }
    // Offset of the shadow to the right and down: 28 / 14 = 2 pixels, and never less than 1 when
    // the style has a shadow.
    static int ShadowOf(const TextStyle& s) {
        bool shadow = s.effect == TextEffect::Shadow || s.effect == TextEffect::OutlineShadow;
        return shadow ? std::max(1, s.fontSize / 14) : 0;
    }

    // Resolved at each call, so a style without a language follows Fonts::SetLanguage at once.
    std::string LanguageOf(const TextStyle& s) { return s.language.empty() ? Fonts::Language() : s.language; }

    // f must be the font without outline for this path and size, because the key does not record
    // an outline. Where the library has no metrics, half the size stands in, 12 for size 24.
    int Advance(const std::string& path, TTF_Font* f, int size, uint32_t cp) {
        auto key = std::make_tuple(path, size, cp);
        auto it = advances.find(key);
        if (it != advances.end()) return it->second;
        int minx, maxx, miny, maxy, adv = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = size / 2;
        advances.emplace(key, adv);
        return adv;
    }

    // Turns text into positioned lines in three steps: choose a font per code point, wrap by
    // advances, then merge equal neighbours into segments and measure those. Without font paths
    // the result is empty; otherwise even an empty text yields one line, and a trailing newline
    // adds an empty one.
    std::vector<Line> Layout(std::string_view text, const TextStyle& style, const std::vector<std::string>& paths) {
        std::vector<Line> lines;
        if (paths.empty()) return lines;
        std::vector<TTF_Font*> fs;
        for (auto& p : paths) fs.push_back(Font(p, style.fontSize, 0));
        std::vector<TextRun> runs =
            style.richText ? RichText::Parse(text, style.color) : std::vector<TextRun>{{std::string(text), style.color}};

        // Code points per line (hard breaks), then greedy wrap.
        std::vector<std::vector<Glyph>> hard(1);
        for (auto& run : runs) {
            // No increment in the loop header: Utf8::Next moves i past the code point it reads.
            for (size_t i = 0; i < run.text.size();) {
                const uint32_t cp = Utf8::Next(run.text, i);
                if (cp == '\n') {
                    hard.emplace_back();
                    continue;
                }
                // Dropped, so "\r\n" breaks the line once.
                if (cp == '\r') continue;
                // A code point that no font has stays with the first font, which draws its
                // missing-glyph shape.
                int font = 0;
                for (size_t k = 0; k < fs.size(); ++k)
                    if (fs[k] && TTF_GlyphIsProvided32(fs[k], cp)) {
                        font = static_cast<int>(k);
                        break;
                    }
                // The chosen font failed to open, so there is nothing to measure or draw it with.
                if (!fs[font]) continue;
                std::string encoded;  // malformed input draws as U+FFFD
                Utf8::Append(encoded, cp);
                hard.back().push_back({cp, std::move(encoded), font, run.color,
                                       Advance(paths[font], fs[font], style.fontSize, cp)});
            }
        }
        for (auto& glyphs : hard) {
            std::vector<std::vector<Glyph>> wrapped(1);
            if (style.wrapWidth > 0) {
                int width = 0;
                size_t lastBreak = 0;  // index in the current wrapped line after which a break may go
                for (auto& g : glyphs) {
                    auto& cur = wrapped.back();
                    // An empty line takes its glyph even when that alone exceeds the width, so
                    // wrapping always advances. A space never starts a new line; it may hang over
                    // the edge and is removed when the line breaks.
                    if (!cur.empty() && width + g.advance > style.wrapWidth && g.cp != ' ') {
                        std::vector<Glyph> carry;
                        // Moves the unfinished word to the next line. With advances of 10 and a
                        // width of 40, "ab cd" overflows at "d" with lastBreak 3: "c" is carried,
                        // the first line shrinks to "ab" and the second becomes "cd". With
                        // lastBreak 0 there is no earlier break, so the word is split right here.
                        if (lastBreak > 0 && lastBreak < cur.size()) {
                            carry.assign(cur.begin() + static_cast<long>(lastBreak), cur.end());
                            cur.resize(lastBreak);
                        }
                        while (!cur.empty() && cur.back().cp == ' ') cur.pop_back();
                        wrapped.push_back(std::move(carry));
                        // The carried glyphs already fill part of the new line, so its width is
                        // summed from them before the current glyph is added.
                        width = 0;
                        for (auto& c : wrapped.back()) width += c.advance;
                        lastBreak = 0;
                    }
                    auto& line = wrapped.back();
                    if (line.empty() && g.cp == ' ' && wrapped.size() > 1) continue;
                    line.push_back(g);
                    width += g.advance;
                    // A position after the glyph, so the space or CJK character itself stays on
                    // the earlier line.
                    if (g.cp == ' ' || IsCjk(g.cp)) lastBreak = line.size();
                    else if (line.size() >= 2 && IsCjk(line[line.size() - 2].cp)) lastBreak = line.size() - 1;
                }
            } else {
                wrapped[0] = glyphs;
            }
            for (auto& w : wrapped) {
                Line line;
                for (auto& g : w) {
                    if (!line.segments.empty() && line.segments.back().font == g.font &&
                        line.segments.back().color == g.color)
                        line.segments.back().text += g.utf8;
                    else
                        line.segments.push_back({g.utf8, g.font, g.color, 0});
                }
                int x = 0;
                for (auto& seg : line.segments) {
                    seg.x = x;
                    int w = 0, h = 0;
                    TTF_SizeUTF8(fs[seg.font], seg.text.c_str(), &w, &h);
                    x += w;
                }
                line.width = x;
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

    // Takes the largest spacing of all the fonts in the list, used or not, so a line does not grow
    // when a fallback glyph appears in it. Falls back to the font size when none opened.
    int LineSkip(const TextStyle& style, const std::vector<std::string>& paths) {
        int skip = 0;
        for (auto& p : paths)
            if (TTF_Font* f = Font(p, style.fontSize, 0)) skip = std::max(skip, TTF_FontLineSkip(f));
        return skip > 0 ? skip : style.fontSize;
    }

    Vector2 Measure(std::string_view text, const TextStyle& style) {
        std::string key = CacheKey(text, style, LanguageOf(style));
        if (auto it = measures.find(key); it != measures.end()) return it->second;
        // Bounds the memory by starting over. Measures hold no resources, so losing them costs
        // only a new layout.
        if (measures.size() > 4096) measures.clear();
        return measures[key] = MeasureNow(text, style);
    }

    Vector2 MeasureNow(std::string_view text, const TextStyle& style) {
        auto& paths = Paths(LanguageOf(style));
        auto lines = Layout(text, style, paths);
        if (lines.empty()) return {};
        int w = 0;
        for (auto& l : lines) w = std::max(w, l.width);
        // Must match the padding in Render, or the measured size and the texture differ. The
        // outline needs room on both sides, the shadow on one: size 32 with OutlineShadow gives 2
        // * 2 + 2 = 6, so a text 100 wide measures 106.
        int pad = 2 * OutlineOf(style) + ShadowOf(style);
        return {static_cast<float>(w + pad), static_cast<float>(LineSkip(style, paths) * lines.size() + pad)};
    }

    Image Render(std::string_view text, const TextStyle& style) {
        auto& paths = Paths(LanguageOf(style));
        auto lines = Layout(text, style, paths);
        int maxw = 0;
        for (auto& l : lines) maxw = std::max(maxw, l.width);
        // Unlike Measure, which still reports a line height for an empty text, there is no image
        // when nothing has a width.
        if (lines.empty() || maxw == 0) return {};
        int outline = OutlineOf(style), shadow = ShadowOf(style);
        int skip = LineSkip(style, paths);
        int pad = 2 * outline + shadow;
        Image img(maxw + pad, skip * static_cast<int>(lines.size()) + pad);
        auto lineX = [&](const Line& l) {
            // Lines are aligned against the widest line, not the wrap width. With 100 as the
            // widest, a line of 60 starts at 20 when centred and at 40 when right-aligned.
            int free = maxw - l.width;
            return style.align == TextAlign::Center ? free / 2 : style.align == TextAlign::Right ? free : 0;
        };
        // Shadow, then outline, then the letters, each over the whole text.
        auto pass = [&](int outlinePx, int dx, int dy, const Color* fixed) {
            for (size_t li = 0; li < lines.size(); ++li)
                for (auto& seg : lines[li].segments) {
                    TTF_Font* f = Font(paths[seg.font], style.fontSize, outlinePx);
                    if (!f) continue;
                    // The effect fades along with the letters: an effect alpha of 128 and a letter
                    // alpha of 128 multiply to about 0.25.
                    Color c = fixed ? fixed->WithAlpha(fixed->a / 255.f * seg.color.a / 255.f) : seg.color;
                    SDL_Surface* s = TTF_RenderUTF8_Blended(f, seg.text.c_str(), {c.r, c.g, c.b, c.a});
                    if (!s) continue;
                    // An outlined surface is larger by outlinePx on each side, so it starts that
                    // much earlier to stay centred behind the letters. With an outline of 2 the
                    // outline pass starts at 0 and the letters at 2.
                    BlendOnto(img, s, outline + lineX(lines[li]) + seg.x + dx - outlinePx,
                              outline + static_cast<int>(li) * skip + dy - outlinePx);
                    SDL_FreeSurface(s);
                }
        };
        // Drawn with the outlined font, so the shadow has the shape of the outline when there is
        // one.
        if (shadow) pass(outline, shadow, shadow, &style.effectColor);
        if (outline) pass(outline, 0, 0, &style.effectColor);
        pass(0, 0, 0, nullptr);
        return img;
    }

    // Must hold each input that changes the layout or the pixels; a new style field of that kind
    // has to be added here, or texts would share a wrong entry. vAlign is left out because it only
    // moves the finished texture. The language is passed in resolved, so a language switch needs
    // no flush.
    static std::string CacheKey(std::string_view text, const TextStyle& s, const std::string& lang) {
        std::string key(text);
        key += '\x1f';
        key += std::to_string(s.fontSize) + ',' + std::to_string(static_cast<int>(s.effect)) + ',' +
               std::to_string(static_cast<int>(s.align)) + ',' + std::to_string(static_cast<int>(s.wrapWidth)) + ',' +
               (s.richText ? '1' : '0') + ',' + lang;
        for (Color c : {s.color, s.effectColor})
            key += ',' + std::to_string(c.r) + '.' + std::to_string(c.g) + '.' + std::to_string(c.b) + '.' +
                   std::to_string(c.a);
        return key;
    }

    // The cache owns the returned texture. Use the pointer at once: a later call may trim the
    // entry, or drop all of them for another renderer.
    const Texture* TextureFor(Renderer& r, std::string_view text, const TextStyle& style) {
        // Textures belong to the renderer that created them, so a change of renderer empties the
        // cache. Alternating between two would render each text anew.
        if (texturesOwner != r.Id()) {
            textures.clear();
            texturesOwner = r.Id();
        }
        std::string key = CacheKey(text, style, LanguageOf(style));
        auto it = textures.find(key);
        if (it == textures.end()) {
            // Trimmed before the insertion, so the new entry cannot be dropped while its lastUsed
            // is still 0. This is no hard limit: textures used in recent frames stay, however many
            // there are.
            if (textures.size() > 1024) Trim();
            it = textures.emplace(key, Cached{r.CreateTexture(Render(text, style)), 0}).first;
        }
        it->second.lastUsed = Time::frameCount();
        return it->second.texture.get();
    }

    // scale stretches the finished texture; wrapping and glyph size still follow the style alone.
    void Draw(Renderer& r, std::string_view text, const TextStyle& style, RectF box, float scale) {
        if (text.empty()) return;
        const Texture* t = TextureFor(r, text, style);
        if (!t) return;
        float w = t->Width() * scale, h = t->Height() * scale;
        // A text wider than the box is not clipped: centred, 140 in a box of 100 starts 20 left of
        // it.
        float x = style.align == TextAlign::Left     ? box.x
                  : style.align == TextAlign::Center ? box.x + (box.w - w) * 0.5f
                                                     : box.x + box.w - w;
        float y = style.vAlign == TextVAlign::Top      ? box.y
                  : style.vAlign == TextVAlign::Middle ? box.y + (box.h - h) * 0.5f
                                                       : box.y + box.h - h;
        r.DrawTexture(*t, {}, {x, y, w, h});
    }

    // Drops the textures not used in the last few frames.
    void Trim() {
        // In frame 100, entries last used in frame 98 or later stay and those from 97 or earlier
        // go.
        int64_t now = Time::frameCount();
        for (auto it = textures.begin(); it != textures.end();)
            it = now - it->second.lastUsed > 2 ? textures.erase(it) : std::next(it);
    }
};

TextRenderer& TextRenderer::Shared() {
    // Built on the first call, which is also when the font library is started if nothing else has
    // done so.
    static TextRenderer shared;
    return shared;
}

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
TextRenderer::~TextRenderer() = default;

Vector2 TextRenderer::Measure(std::string_view text, const TextStyle& style) { return impl_->Measure(text, style); }
// Runs the full layout on each call, without a cache. An empty text counts as one line, or as zero
// when no font file was found.
int TextRenderer::LineCount(std::string_view text, const TextStyle& style) {
    return static_cast<int>(impl_->Layout(text, style, impl_->Paths(impl_->LanguageOf(style))).size());
}
// Looks through the same fonts as Layout and lists each code point that none of them has, once, in
// order of appearance. Without any font, that is every code point except line breaks.
std::vector<uint32_t> TextRenderer::MissingGlyphs(std::string_view text, const TextStyle& style) {
    std::vector<TTF_Font*> fonts;
    for (const auto& p : impl_->Paths(impl_->LanguageOf(style))) fonts.push_back(impl_->Font(p, style.fontSize, 0));
    std::vector<TextRun> runs =
        style.richText ? RichText::Parse(text, style.color) : std::vector<TextRun>{{std::string(text), style.color}};
    std::vector<uint32_t> missing;
    for (const auto& run : runs)
        for (size_t i = 0; i < run.text.size();) {
            const uint32_t cp = Utf8::Next(run.text, i);
            if (cp == '\n' || cp == '\r' || std::find(missing.begin(), missing.end(), cp) != missing.end()) continue;
            if (std::none_of(fonts.begin(), fonts.end(),
                             [cp](TTF_Font* f) { return f && TTF_GlyphIsProvided32(f, cp); }))
                missing.push_back(cp);
        }
    return missing;
}
Image TextRenderer::Render(std::string_view text, const TextStyle& style) { return impl_->Render(text, style); }
void TextRenderer::Draw(Renderer& r, std::string_view text, const TextStyle& style, RectF box, float scale) {
    impl_->Draw(r, text, style, box, scale);
}
// pivot is the fraction of the texture that lands on point: 0.5 centres it, so a width of 80 at x
// 100 starts at 60, while 0 puts the left or top edge there.
void TextRenderer::DrawAt(Renderer& r, std::string_view text, const TextStyle& style, Vector2 point, Vector2 pivot) {
    if (text.empty()) return;
    const Texture* t = impl_->TextureFor(r, text, style);
    if (!t) return;
    float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
    r.DrawTexture(*t, {}, {point.x - w * pivot.x, point.y - h * pivot.y, w, h});
}

// Opened fonts, glyph advances and the font paths found per language are kept, so a font file
// added later is not picked up by this.
void TextRenderer::ClearCache() {
    impl_->textures.clear();
    impl_->measures.clear();
    impl_->texturesOwner = 0;
}

}  // namespace engine
