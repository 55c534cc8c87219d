/*
 * Checks how the language is chosen, stored, switched and shown on labels, without reading real
 * language files. The fixture replaces the manager's loader with one that answers from an
 * in-memory map through the main-thread queue, so loading advances only when Start pumps that
 * queue. Once loaded, the manager settles on a language from the stored preference or the device
 * code, and later switches reach listeners, labels and the font setting. Manager, preferences and
 * launch flags are process-wide, so the scene must be reset before a second first start can be
 * played within one test.
 */
#include <gtest/gtest.h>

#include <memory>

#include <filesystem>
#include <map>
#include <string>

#include "core/GameLanuch.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "engine/RenderComponents.h"
#include "engine/ui/Graphic.h"
#include "engine/Files.h"
#include "tests/engine/TempDir.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/TextRenderer.h"

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // MainThread is bound to the test's thread and emptied, so callbacks queued by an earlier test
    // cannot run in this one's Pump calls.
    void SetUp() override {
        dir_ = std::make_unique<TempDir>();
        engine::Files::SetPersistentDataPath(dir_->path());
        engine::PlayerPrefs::Discard();
        engine::MainThread::Bind();
        engine::MainThread::Clear();
        GameLanuch::ResetStatics();
        // Three of these files are usable. The French one is valid JSON but an array, which must
        // count as a failed load just like an absent file. Keys are spread unevenly on purpose:
        // OnlyEn and Ratio exist in English alone.
        files_ = {{"en", R"({"UITipScript1":"Hello","OnlyEn":"x","Ratio":"{0}/{1}","Count":"{0} left"})"},
                  {"zh", R"({"UITipScript1":"你好","Count":"剩{0}"})"},
                  {"pt", R"({"UITipScript1":"Olá"})"},
                  {"fr", R"(["not", "an", "object"])"}};
        // Both outcomes are posted and not called directly, so the manager hears nothing until the
        // queue is pumped. The lambda captures the fixture, so it must not outlive the test;
        // TearDown takes it out again.
        LocalizationManager::SetLoader([this](const std::string& key, std::function<void(std::string)> ok,
                                              std::function<void()> fail) {
            ++loads_;
            auto it = files_.find(key);
            if (it == files_.end())
                engine::MainThread::Post(fail);
            else
                engine::MainThread::Post([ok, text = it->second] { ok(text); });
        });
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        LocalizationManager::SetLoader(nullptr);
        LocalizationManager::SetSystemLanguage("en");
        GameLanuch::ResetStatics();
        engine::PlayerPrefs::Discard();
        dir_.reset();
    }
    // The device language has to be set before the component is added, since the manager picks its
    // language during the start that follows. Pumping stops after 20 rounds, so a manager that
    // fails to finish makes the test's checks fail instead of hanging it.
    LocalizationManager* Start(const std::string& device) {
        LocalizationManager::SetSystemLanguage(device);
        auto* m = engine::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
        for (int i = 0; i < 20 && !m->Loaded(); ++i) engine::MainThread::Pump();
        return m;
    }
    std::unique_ptr<TempDir> dir_;
    std::map<std::string, std::string> files_;
    int loads_ = 0;
};

TEST_F(LocalizationTest, DeviceLanguageMapping) {
    struct Case {
        const char* code;
        LanguageType expected;
    };
    // Region and encoding suffixes do not matter: pt-BR gives Portugese. Chinese depends on the
    // script, with zh-Hant mapped to the traditional set and both zh-Hans and plain zh falling
    // back to English. Unsupported codes such as nb_NO and the empty string give English too.
    for (Case c : {Case{"pt-BR", LanguageType::Portugese}, Case{"nb_NO.UTF-8", LanguageType::English},
                   Case{"zh-Hans", LanguageType::English}, Case{"zh-Hant", LanguageType::ChineseTraditional},
                   Case{"zh", LanguageType::English}, Case{"ko", LanguageType::Korean},
                   Case{"id", LanguageType::Indonesia}, Case{"", LanguageType::English}})
        EXPECT_EQ(LocalizationManager::MapSystemLanguage(c.code), c.expected) << c.code;
}

TEST_F(LocalizationTest, FirstStartOnSimplifiedChineseIsEnglishAndStored) {
    // The capture has to exist before Start, because the load warnings are issued while the queue
    // is pumped.
    engine::LogCapture capture;
    auto* m = Start("zh-Hans");
    EXPECT_TRUE(GameLanuch::LocalizationInited);
    EXPECT_EQ(m->CurrentLanguageType(), LanguageType::English);
    // The default of -1 tells a stored English, which is 0, from a preference that was not
    // written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLanguage", -1), 0);
    EXPECT_EQ(loads_, 12);
    // Files that are missing or not objects of strings each warn once.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "language config failed to load."), 9u);
    EXPECT_FALSE(m->HasLanguage(LanguageType::French));

    // Starts at a value other than the one expected, so the check fails if the event does not
    // fire.
    LanguageType heard = LanguageType::English;
    m->OnLanguageChanged += EventHandler<LanguageType>::Lambda(m, "t", [&](LanguageType t) { heard = t; });
    m->SwitchLanguage(LanguageType::ChineseSimplified);
    EXPECT_EQ(heard, LanguageType::ChineseSimplified);
    EXPECT_EQ(m->GetTranslation("UITipScript1"), "你好");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLanguage"), 3);
    EXPECT_EQ(m->GetCurrentLanguageMiniName(), "zh");
    EXPECT_EQ(m->GetLocalizationSpritePath("Assets/Texture/Localization/GameFail/game_fail-{0}.png"),
              "Assets/Texture/Localization/GameFail/game_fail-zh.png");

    // A language without a file changes nothing.
    capture.Clear();
    m->SwitchLanguage(LanguageType::Korean);
    EXPECT_EQ(m->CurrentLanguageType(), LanguageType::ChineseSimplified);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Language data for Korean not found!"), 1u);
}

// A stored value inside the set beats the device language: 3 gives simplified Chinese on a
// Portuguese device, although a first start would not pick it. A value outside the set, such as
// 42, is treated as no choice, so the device language is used and its number, 10, replaces the bad
// one.
TEST_F(LocalizationTest, StoredLanguageIsUsedUncheckedButOnlyWithinTheSet) {
    engine::PlayerPrefs::SetInt("CurrentLanguage", 3);
    EXPECT_EQ(Start("pt")->CurrentLanguageType(), LanguageType::ChineseSimplified);
    // The first manager must be gone before the next Start; with it still alive the second would
    // destroy itself and the stored 42 would not be looked at.
    engine::SceneManager::Reset();

    engine::PlayerPrefs::SetInt("CurrentLanguage", 42);
    EXPECT_EQ(Start("pt")->CurrentLanguageType(), LanguageType::Portugese);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLanguage"), 10);
}

TEST_F(LocalizationTest, MissingKeysGiveTheKeyAndASecondManagerDestroysItself) {
    auto* m = Start("en");
    // Opened after Start, so the nine load warnings are not counted and the single one left
    // belongs to the missing key.
    engine::LogCapture capture;
    EXPECT_EQ(m->GetTranslation("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    // Naming a language reads that language's table directly, while English stays the current one.
    EXPECT_EQ(m->GetTranslation("UITipScript1", LanguageType::Portugese), "Olá");

    const int before = loads_;
    // The duplicate has to give up before it requests any file, hence the unchanged load count. It
    // must also leave Instance and the launch flag as the first manager set them.
    auto* second = engine::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(LocalizationManager::Instance(), m);
    EXPECT_EQ(loads_, before);
    EXPECT_TRUE(GameLanuch::LocalizationInited);
}

// Loading still finishes when the device language has no file, so the launch can go on. Nothing is
// stored in that case, and lookups hand back the key.
TEST_F(LocalizationTest, CurrentLanguageWithoutFileWritesNothing) {
    engine::LogCapture capture;
    auto* m = Start("ja");
    EXPECT_TRUE(m->Loaded());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CurrentLanguage"));
    EXPECT_EQ(m->GetTranslation("UITipScript1"), "UITipScript1");
    EXPECT_GE(capture.Count(engine::LogLevel::Warning, "Language data for Japanese not found!"), 1u);
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndKeepTheirMaterialKind) {
    auto* m = Start("en");
    auto* go = engine::GameObject::Create("Label");
    auto* label = go->AddComponent<engine::WorldText>();
    label->text = "layout text";
    label->style.effect = engine::TextEffect::Outline;
    auto* text = go->AddComponent<LocalizedText>();
    text->SetLang("");  // empty key: the layout's text stays
    EXPECT_EQ(label->text, "layout text");

    // Ratio needs two values and gets one. The raw pattern is shown in place of a half-filled text
    // or an error.
    text->SetLang("Ratio", {"3"});  // placeholders that do not fit: shown unformatted
    EXPECT_EQ(label->text, "{0}/{1}");
    text->SetLang("Count", {"3"});
    EXPECT_EQ(label->text, "3 left");
    EXPECT_EQ(label->style.language, "en");

    // The label keeps its key and parameters from the last SetLang, so the switch formats them
    // again with the new pattern: "剩{0}" and 3 give "剩3". The outline set in the layout must
    // survive the change of font.
    m->SwitchLanguage(LanguageType::ChineseSimplified);
    EXPECT_EQ(label->text, "剩3");
    EXPECT_EQ(label->style.language, "zh");
    EXPECT_EQ(text->materialType, FontMaterialType::Outline);
    EXPECT_EQ(text->FontMaterialName(), "CJK SDF Outline");
    EXPECT_EQ(label->style.effect, engine::TextEffect::Outline);

    engine::Object::Destroy(go);
    m->SwitchLanguage(LanguageType::English);  // a destroyed label is not called

    // The UI label: through LocalizedText, and through its own key.
    auto* uiGo = engine::GameObject::Create("UILabel");
    auto* uiText = uiGo->AddComponent<engine::Text>();
    uiGo->AddComponent<LocalizedText>()->SetLang("UITipScript1");
    EXPECT_EQ(uiText->text(), "Hello");
    auto* keyed = engine::GameObject::Create("Keyed")->AddComponent<engine::Text>();
    keyed->SetKey("OnlyEn");
    EXPECT_EQ(keyed->shownText(), "x");
    // It has no language of its own and draws with the current language's font.
    EXPECT_TRUE(keyed->language().empty());
    EXPECT_EQ(engine::Fonts::Language(), "en");
    m->SwitchLanguage(LanguageType::ChineseSimplified);
    EXPECT_EQ(engine::Fonts::Language(), "zh");
    m->SwitchLanguage(LanguageType::Korean);  // no file: the font stays with the language
    EXPECT_EQ(engine::Fonts::Language(), "zh");
    // The font language is shared by all UI text, so it has to return to English when the manager
    // goes, or the next scene would start with the old one.
    engine::SceneManager::Reset();
    EXPECT_EQ(engine::Fonts::Language(), "en");
}

}  // namespace
