// Text drawing with SDL_ttf (HarfBuzz shaping): a font list per language so that Chinese and
// Japanese render, each character drawn with the first font of the list that has it; colour
// tags; outline and shadow presets; alignment in a box and greedy wrapping (at spaces, and
// between any two CJK characters). Rendered texts are cached as textures per renderer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace engine {

enum class TextEffect { None, Outline, ThickOutline, Shadow, OutlineShadow };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    int fontSize = 24;  // pixels
    Color color = Color::White();
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::Black();
    TextAlign align = TextAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    float wrapWidth = 0;  // pixels; 0 keeps each line whole
    bool richText = true;
    std::string language;  // empty: Fonts::Language()

    // "Default", "Outline", "ThickOutline", "Shadow", "OutlineShadow"; unknown names give Default.
    static TextStyle Preset(std::string_view name, int fontSize = 24, Color color = Color::White());
};

// Which font files serve which language.
class Fonts {
public:
    // Short language code: "en", "zh", "zh-TW", "ja", "ko", … (the current UI language).
    static void SetLanguage(std::string language);
    static std::string Language();
    // Existing font files to try, in order, for the language: the language's own font first,
    // then the others as fallbacks. Searched in assets/fonts, then the system font folders.
    static std::vector<std::string> FontPathsFor(std::string_view language);
};

class TextRenderer {
public:
    static TextRenderer& Shared();
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Size in pixels the text takes when rendered with the style (effects included).
    Vector2 Measure(std::string_view text, const TextStyle& style);
    // Number of lines after wrapping.
    int LineCount(std::string_view text, const TextStyle& style);
    // The characters that no font of the style's language has (drawn as empty boxes), each once,
    // in order of appearance; line breaks and rich-text tags are not characters.
    std::vector<uint32_t> MissingGlyphs(std::string_view text, const TextStyle& style);
    Image Render(std::string_view text, const TextStyle& style);
    // Draws inside box, aligned as the style says; scale enlarges the rendered pixels.
    void Draw(Renderer& renderer, std::string_view text, const TextStyle& style, RectF box, float scale = 1);
    // Draws with the point at the given fraction of the text's rectangle ({0.5, 0.5} centres it).
    void DrawAt(Renderer& renderer, std::string_view text, const TextStyle& style, Vector2 point,
                Vector2 pivot = {0.5f, 0.5f});
    // Forgets cached textures (fonts stay open).
    void ClearCache();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
