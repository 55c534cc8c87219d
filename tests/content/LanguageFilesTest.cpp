// The shipped language files against en.json: the same keys, the same placeholders and rich-text
// tags in every text, a glyph for every character in the language's own fonts, and no label of
// the screens that its translation overflows at the label's own size, measured by the text
// renderer that draws it. A later change that adds an English key fails here until every
// language has it (tools/lang/missing_keys.py lists the gaps for the translators).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/LanguageFontConfig.h"
#include "core/LanguageType.h"
#include "core/LocalizationManager.h"
#include "engine/AssetCatalogue.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/TextRenderer.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITest.h"
#include "tests/ui/home/HomeFixture.h"

namespace {

using Texts = std::unordered_map<std::string, std::string>;

std::vector<LanguageType> AllLanguages() {
    std::vector<LanguageType> all;
    for (int i = 0; i <= static_cast<int>(LanguageType::Russian); ++i) all.push_back(static_cast<LanguageType>(i));
    return all;
}

std::optional<Texts> Read(LanguageType language) {
    const auto text = engine::Files::ReadAllText(engine::AssetRoot() + "/lang/" + LanguageCode(language) + ".json");
    if (!text) return std::nullopt;
    return LocalizationManager::ParseLanguageFile(*text);
}

// The placeholders ("{0}", "{1:N0}") and rich-text tags of a text, sorted: a translation may
// move them, never drop, add or change one.
std::vector<std::string> Tokens(const std::string& text) {
    static const std::regex token(R"(\{\d+(?:[,:][^}]*)?\}|<[^<>]*>)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : " ") + i;
    return out;
}

// What a translation gets wrong against English, one line per fault, sorted.
std::vector<std::string> Faults(const Texts& english, const Texts& translation) {
    std::vector<std::string> faults;
    for (const auto& [key, text] : english) {
        auto it = translation.find(key);
        if (it == translation.end())
            faults.push_back("missing " + key);
        else if (Tokens(text) != Tokens(it->second))
            faults.push_back(key + ": has [" + Join(Tokens(it->second)) + "], English [" + Join(Tokens(text)) + "]");
    }
    for (const auto& [key, text] : translation)
        if (!english.count(key)) faults.push_back("extra " + key);
    std::sort(faults.begin(), faults.end());
    return faults;
}

std::string Hex(uint32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", cp);
    return buffer;
}

TEST(LanguageFiles, TheCheckFindsLostKeysAndPlaceholders) {
    const Texts english = {{"A", "Wave {0} of {1}"}, {"B", "<b>Gold</b>"}, {"C", "Start"}};
    const Texts moved = {{"A", "{1}: {0}"}, {"B", "<b>Or</b>"}, {"C", "Go"}};
    EXPECT_EQ(Faults(english, moved), std::vector<std::string>{});
    const Texts broken = {{"A", "Wave {0} of {0}"}, {"B", "Or"}, {"D", "?"}};
    EXPECT_EQ(Faults(english, broken), (std::vector<std::string>{
                                           "A: has [{0} {0}], English [{0} {1}]",
                                           "B: has [], English [</b> <b>]",
                                           "extra D",
                                           "missing C",
                                       }));
}

TEST(LanguageFiles, EachHasTheKeysAndPlaceholdersOfEnglish) {
    const auto english = Read(LanguageType::English);
    ASSERT_TRUE(english && !english->empty());
    for (LanguageType language : AllLanguages()) {
        if (language == LanguageType::English) continue;
        const auto texts = Read(language);
        if (!texts) continue;  // whether every language ships is the start's test
        EXPECT_EQ(Faults(*english, *texts), std::vector<std::string>{}) << LanguageCode(language);
    }
}

TEST(LanguageFiles, EveryCharacterHasAGlyphInTheLanguagesFonts) {
    for (LanguageType language : AllLanguages()) {
        const auto texts = Read(language);
        if (!texts) continue;
        engine::TextStyle style;
        style.language = LanguageFontConfig::FontLanguageOf(language);
        std::vector<std::string> faults;
        for (const auto& [key, text] : *texts)
            for (uint32_t cp : engine::TextRenderer::Shared().MissingGlyphs(text, style))
                faults.push_back(key + " " + Hex(cp));
        std::sort(faults.begin(), faults.end());
        EXPECT_EQ(faults, std::vector<std::string>{}) << LanguageCode(language);
    }
}

// The result screen loads its lost banner in the current language's variant; a missing one would
// show placeholder art.
TEST(LanguageFiles, EveryLanguageHasItsLostBanner) {
    for (LanguageType language : AllLanguages()) {
        const std::string key = "Assets/Texture/Localization/GameFail/game_fail-" + LanguageCode(language) + ".png";
        const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(entry->kind, engine::AssetKind::Sprite) << key;
        EXPECT_FALSE(engine::Image::Load(entry->path).Empty()) << key;
    }
}

// The screens' labels that show a text by key, each with the room its screen gives it.
struct Label {
    std::string screen, path, key;
    float width = 0, height = 0;
    engine::TextStyle style;
};

class LanguageLabels : public HomeTest {
protected:
    static void ShowAll(engine::GameObject* go) {
        go->SetActive(true);
        for (engine::GameObject* child : go->children()) ShowAll(child);
    }
    std::vector<Label> BuildEveryScreen() {
        engine::UINode canvas = engine::UIBuilder::Canvas("Measure", {1080, 1920}, 0);
        std::vector<std::pair<std::string, engine::GameObject*>> built;
        for (const std::string& key : engine::AssetCatalogue::Main().CodeTemplateKeys()) {
            const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find(key);
            if (!entry || !entry->factory) continue;
            if (engine::GameObject* go = entry->factory(canvas.go())) built.emplace_back(key, go);
        }
        // Panels that a state shows later (an error, a locked entry) are laid out only when active.
        for (const auto& [screen, go] : built) ShowAll(go);
        engine::UILayout::RebuildAll();
        std::vector<Label> labels;
        for (const auto& [screen, go] : built) {
            std::vector<engine::Text*> texts;
            go->GetComponentsInChildren(texts, true);
            for (engine::Text* text : texts) {
                auto* rect = text->GetComponent<engine::RectTransform>();
                if (text->key().empty() || !rect) continue;
                labels.push_back({screen, engine::UITest::PathOf(text->gameObject()), text->key(), rect->rect().w,
                                  rect->rect().h, text->Style(1, rect->rect().w)});
            }
        }
        return labels;
    }
};

TEST_F(LanguageLabels, NoTranslationIsWiderThanItsLabel) {
    const std::vector<Label> labels = BuildEveryScreen();
    ASSERT_GT(labels.size(), 20u);  // the hub, the bottom bar, the settings …
    auto* manager = LocalizationManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (const auto& [language, texts] : manager->languageDataMap) {
        std::vector<std::string> faults;
        for (const Label& label : labels) {
            auto it = texts.find(label.key);
            if (it == texts.end()) continue;  // the key check reports it
            engine::TextStyle style = label.style;
            style.language = LanguageFontConfig::FontLanguageOf(language);
            // A wrapping label is as much too narrow when its text needs more lines than it holds.
            const engine::Vector2 size = engine::TextRenderer::Shared().Measure(it->second, style);
            if (size.x > label.width + 0.5f || size.y > label.height + 0.5f)
                faults.push_back(label.path + " (" + label.key + ") \"" + it->second + "\" " +
                                 std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + " > " +
                                 std::to_string(int(label.width)) + "x" + std::to_string(int(label.height)));
        }
        EXPECT_EQ(faults, std::vector<std::string>{}) << LanguageCode(language);
    }
}

}  // namespace
