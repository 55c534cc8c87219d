// Draws the result screen's lost banner in each of the game's languages, with the fonts the game
// draws that language with: assets/Texture/Localization/GameFail/game_fail-<code>.png.
//   game_fail_art [FOLDER]   writes the twelve pictures into FOLDER (the asset folder's by default)
// Run it again after a change of a word or of the look, and commit the pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/LanguageFontConfig.h"
#include "core/LanguageType.h"
#include "engine/AssetCatalogue.h"
#include "engine/Image.h"
#include "engine/OptionParser.h"
#include "engine/TextRenderer.h"

namespace {

constexpr int kWidth = 640, kHeight = 200, kNotch = 48, kBorder = 8;
constexpr int kFontSize = 96, kRoom = kWidth - 2 * kNotch - 40;

// The word a player of each language expects over a lost battle, in the game's loading order.
const std::vector<std::pair<LanguageType, std::string>> kWords = {
    {LanguageType::English, "Defeat"},          {LanguageType::French, "Défaite"},
    {LanguageType::Japanese, "敗北"},           {LanguageType::ChineseSimplified, "失败"},
    {LanguageType::ChineseTraditional, "失敗"}, {LanguageType::Korean, "패배"},
    {LanguageType::Indonesia, "Kalah"},         {LanguageType::German, "Niederlage"},
    {LanguageType::Spanish, "Derrota"},         {LanguageType::Italian, "Sconfitta"},
    {LanguageType::Portugese, "Derrota"},       {LanguageType::Russian, "Поражение"},
};

// Inside the ribbon: a band with notched ends, `inset` pixels in from its outline.
bool InRibbon(int x, int y, int inset) {
    const int fromEnd = std::min(x, kWidth - 1 - x);
    const int fromEdge = std::min(y, kHeight - 1 - y);
    if (fromEdge < inset) return false;
    // The notch: a V cut into each end, deepest at the middle of the height.
    const float mid = std::abs(y - (kHeight - 1) / 2.0f) / ((kHeight - 1) / 2.0f);
    return fromEnd >= inset + static_cast<int>(kNotch * (1 - mid));
}

engine::Color Over(engine::Color under, engine::Color over) {
    const float a = over.a / 255.0f, b = under.a / 255.0f * (1 - a), out = a + b;
    if (out <= 0) return {0, 0, 0, 0};
    auto mix = [&](uint8_t o, uint8_t u) { return static_cast<uint8_t>(std::lround((o * a + u * b) / out)); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b),
            static_cast<uint8_t>(std::lround(out * 255))};
}

engine::Image Banner(LanguageType language, const std::string& word) {
    engine::Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!InRibbon(x, y, 0)) continue;
            const float t = static_cast<float>(y) / kHeight;
            const engine::Color fill{static_cast<uint8_t>(176 - 70 * t), static_cast<uint8_t>(40 - 20 * t),
                                     static_cast<uint8_t>(40 - 18 * t), 255};
            image.Set(x, y, InRibbon(x, y, kBorder) ? fill : engine::Color{60, 16, 20, 255});
        }
    engine::TextStyle style = engine::TextStyle::Preset("ThickOutline", kFontSize, {255, 236, 200, 255});
    style.effectColor = {70, 10, 14, 255};
    style.language = LanguageFontConfig::FontLanguageOf(language);
    auto& renderer = engine::TextRenderer::Shared();
    while (style.fontSize > 40 && renderer.Measure(word, style).x > kRoom) style.fontSize -= 4;
    const engine::Image text = renderer.Render(word, style);
    const int left = (kWidth - text.width) / 2, top = (kHeight - text.height) / 2;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x) {
            const int ix = left + x, iy = top + y;
            if (ix >= 0 && iy >= 0 && ix < kWidth && iy < kHeight)
                image.Set(ix, iy, Over(image.At(ix, iy), text.At(x, y)));
        }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = std::filesystem::path(engine::AssetRoot()) / "Texture/Localization/GameFail";
    engine::OptionParser parser("game_fail_art",
                                "Draws the result screen's lost banner in each of the game's languages.");
    parser.AddArgument("FOLDER", "where the pictures go (default: the asset folder's Texture/Localization/GameFail)",
                       false, [&folder](std::string_view v) -> std::string {
                           folder = std::string(v);
                           return {};
                       });
    if (auto exitCode = parser.ParseOrExit(argc, argv)) return *exitCode;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& [language, word] : kWords) {
        const std::string file = (folder / ("game_fail-" + LanguageCode(language) + ".png")).string();
        if (!Banner(language, word).SavePng(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
