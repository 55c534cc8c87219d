// Loads the twelve language files once per run, picks the current language (the stored choice,
// else the device's), answers translations by key and tells labels when the language changes.
// Lives on the launch scene's object; the first instance survives every reload and later ones
// destroy themselves.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Event.h"
#include "core/LanguageType.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// Loads a text asset by key; exactly one of the two steps runs, never inside the call.
using LanguageTextLoader = std::function<void(const std::string& key, std::function<void(std::string text)> onLoaded,
                                              std::function<void()> onFailed)>;

class LocalizationManager : public engine::Component {
public:
    static LocalizationManager* Instance() { return static_cast<LocalizationManager*>(instance.Get()); }

    // Where the language files come from: the asset loader unless set (tests, tools).
    static void SetLoader(LanguageTextLoader loader);
    // The device language as a code ("en", "pt-BR", "zh-Hans", "zh-Hant", "nb" …); unset: the
    // engine's (the --lang option, else the environment's locale).
    static void SetSystemLanguage(std::string code);
    static std::string SystemLanguage();
    // The device language mapped onto the game's languages (English for anything else, and for
    // languages outside SupportedLanguageTypes()).
    static LanguageType MapSystemLanguage(const std::string& code);
    // A language file's text: an object of key → text; none when it is anything else.
    static std::optional<std::unordered_map<std::string, std::string>> ParseLanguageFile(std::string_view text);

    std::string GetTranslation(const std::string& key) const;
    std::string GetTranslation(const std::string& key, LanguageType languageType) const;
    void SwitchLanguage(LanguageType languageType);
    std::string GetCurrentLanguageMiniName() const;
    std::string GetLocalizationSpritePath(const std::string& path) const;
    LanguageType CurrentLanguageType() const { return _currentLanguageType; }
    bool Loaded() const { return loaded_; }
    bool HasLanguage(LanguageType type) const { return languageDataMap.count(type) != 0; }

    Event<LanguageType> OnLanguageChanged{"OnLanguageChanged"};

    std::map<LanguageType, std::unordered_map<std::string, std::string>> languageDataMap;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ChooseStartLanguage();
    void LoadAll();
    void TakeFiles(const std::vector<std::optional<std::string>>& texts);
    void FinishLoading();

    LanguageType _currentLanguageType = LanguageType::English;
    bool languageChosen_ = false;
    bool loaded_ = false;
    bool duplicate_ = false;
    static inline engine::Handle<engine::Component> instance;
};
