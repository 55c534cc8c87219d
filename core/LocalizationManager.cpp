/*
 * Starts by requesting the language files in Awake, gathers the answers in a shared counter, and
 * turns them into tables once the last one is in. The start language is chosen once, either in
 * Start or when loading finishes, whichever comes first, and is then applied through
 * SwitchLanguage like any later change. SwitchLanguage brings the label texts, the font language,
 * the stored preference and the listeners in line with the new language. Lookups read the same
 * tables and answer with the key itself when nothing is found.
 */
#include "core/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameLanuch.h"
#include "core/LanguageFontConfig.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/SystemServices.h"
#include "engine/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace {

// These overrides belong to the program rather than to a manager, so they can be set before one
// exists. The loader has to be in place before Awake, because LoadAll picks it up there.
LanguageTextLoader g_loader;
std::string g_systemLanguage;
// A separate flag lets an empty code count as set; MapSystemLanguage turns such a code into
// English.
bool g_systemLanguageSet = false;

constexpr const char* kPrefKey = "CurrentLanguage";

std::string Lower(std::string s) {
    // Taking each character as unsigned char matters: std::tolower is undefined for negative
    // values, which plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

LanguageTextLoader DefaultLanguageTextLoader();  // ResourceManager's text assets

void LocalizationManager::SetLoader(LanguageTextLoader loader) { g_loader = std::move(loader); }

void LocalizationManager::SetSystemLanguage(std::string code) {
    g_systemLanguage = std::move(code);
    g_systemLanguageSet = true;
}

std::string LocalizationManager::SystemLanguage() {
    if (g_systemLanguageSet) return g_systemLanguage;
    std::string code = engine::SystemInfo::languageCode();
    return code.empty() ? "en" : code;
}

// Splits the code into a language and the rest, ignoring case and accepting both separators.
// "zh_TW.UTF-8" becomes "zh-tw", then "zh" and "tw", and gives ChineseTraditional. An empty or
// unlisted code keeps the English default.
LanguageType LocalizationManager::MapSystemLanguage(const std::string& code) {
    // "pt_BR.UTF-8" -> "pt-br"
    std::string c = Lower(code.substr(0, code.find_first_of(".@")));
    std::replace(c.begin(), c.end(), '_', '-');
    const std::string lang = c.substr(0, c.find('-'));
    // Without a separator the two sizes are equal and the rest stays empty; the check also keeps
    // substr from starting past the end.
    const std::string rest = c.size() > lang.size() ? c.substr(lang.size() + 1) : "";
    LanguageType type = LanguageType::English;
    // Indonesian has two entries because "in" is the older code for "id", and some systems still
    // report it.
    static const std::map<std::string, LanguageType> plain{
        {"en", LanguageType::English}, {"fr", LanguageType::French},     {"de", LanguageType::German},
        {"id", LanguageType::Indonesia}, {"in", LanguageType::Indonesia}, {"it", LanguageType::Italian},
        {"ja", LanguageType::Japanese}, {"ko", LanguageType::Korean},    {"pt", LanguageType::Portugese},
        {"ru", LanguageType::Russian},  {"es", LanguageType::Spanish},
    };
    if (auto it = plain.find(lang); it != plain.end()) {
        type = it->second;
    } else if (lang == "zh") {
        // Chinese counts only with its script (or a region that implies it).
        if (rest.rfind("hans", 0) == 0 || rest == "cn" || rest == "sg")
            type = LanguageType::ChineseSimplified;
        else if (rest.rfind("hant", 0) == 0 || rest == "tw" || rest == "hk" || rest == "mo")
            type = LanguageType::ChineseTraditional;
    }
    const auto& supported = SupportedLanguageTypes();
    // Simplified Chinese is recognised above but is not in the supported list, so "zh-CN" ends as
    // English here. A player can still have it through a stored choice or SwitchLanguage.
    if (std::find(supported.begin(), supported.end(), type) == supported.end()) type = LanguageType::English;
    return type;
}

// The first manager registers itself, survives scene changes and starts loading. A later one marks
// itself before asking for its destruction, since Start and OnDestroy read that mark to leave the
// shared state alone.
void LocalizationManager::Awake() {
    if (auto* existing = Instance(); existing && existing != this) {
        duplicate_ = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Handle<engine::Component>(this);
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    // UI labels given a key translate through the current language.
    engine::Text::SetTranslator([](std::string_view key) {
        auto* manager = Instance();
        return manager ? manager->GetTranslation(std::string(key)) : std::string(key);
    });
    LoadAll();
}

void LocalizationManager::Start() {
    if (!duplicate_) ChooseStartLanguage();
}

void LocalizationManager::OnDestroy() {
    // The handle is already null here (the object is being destroyed): a second manager that
    // destroyed itself must leave the first one's hooks alone.
    if (duplicate_) return;
    instance.Reset();
    // Removes what Awake and SwitchLanguage set outside this object, so labels no longer translate
    // through it and the font language returns to "en".
    engine::Text::SetTranslator(nullptr);
    engine::Fonts::SetLanguage("en");
}

// Start and FinishLoading both call this, in either order, and the flag makes the second call do
// nothing. Without it, a language switched to in between would be replaced by the stored or device
// one.
void LocalizationManager::ChooseStartLanguage() {
    if (languageChosen_) return;
    languageChosen_ = true;
    if (engine::PlayerPrefs::HasKey(kPrefKey)) {
        const int stored = engine::PlayerPrefs::GetInt(kPrefKey);
        // A stored value outside the known languages (a damaged or foreign preference) falls
        // back to the device language instead of leaving the game without texts.
        if (stored >= 0 && stored < LanguageCount) {
            _currentLanguageType = static_cast<LanguageType>(stored);
            engine::Text::TranslationsChanged();
            return;
        }
        engine::Log::Warning("CurrentLanguage " + std::to_string(stored) + " is not a language; using the device's");
    }
    _currentLanguageType = MapSystemLanguage(SystemLanguage());
    engine::Text::TranslationsChanged();
}

// Each request gets a success and a failure step that end in the same counting function, so a
// failed file still counts as an answer. The loader must run exactly one of the two per key: with
// none, the count never reaches zero and loading does not finish.
void LocalizationManager::LoadAll() {
    // All twelve requests go out at once; the files are then taken in language order, so the
    // outcome is that of loading one after another, a dozen frames sooner.
    struct Pending {
        // One slot per language, indexed by enum value, so answers may arrive in any order; a slot
        // without a value marks a failed load.
        std::vector<std::optional<std::string>> texts = std::vector<std::optional<std::string>>(LanguageCount);
        int remaining = LanguageCount;
    };
    // The callbacks share ownership of this state, which keeps it alive after LoadAll has returned
    // and until the last of them is gone.
    auto pending = std::make_shared<Pending>();
    // A handle rather than a plain pointer, because the manager may be destroyed while requests
    // are still under way; the last answer is then dropped.
    const auto self = engine::Handle<engine::Component>(this);
    LanguageTextLoader loader = g_loader ? g_loader : DefaultLanguageTextLoader();
    for (int index = 0; index < LanguageCount; ++index) {
        auto done = [self, pending, index](std::optional<std::string> text) {
            pending->texts[index] = std::move(text);
            // With twelve languages the first eleven answers stop here and the twelfth goes on to
            // TakeFiles.
            if (--pending->remaining > 0) return;
            if (auto* me = static_cast<LocalizationManager*>(self.Get())) me->TakeFiles(pending->texts);
        };
        loader(LanguageCode(static_cast<LanguageType>(index)), [done](std::string text) { done(std::move(text)); },
               [done] { done(std::nullopt); });
    }
}

// Accepts a file whole or not at all: a single value that is not a string, such as a number or a
// nested object, rejects every entry. An empty object is valid and gives an empty table.
std::optional<std::unordered_map<std::string, std::string>> LocalizationManager::ParseLanguageFile(std::string_view text) {
    const auto parsed = engine::ParseJsonWithinLimit(text);
    if (!parsed.is_object()) return std::nullopt;
    std::unordered_map<std::string, std::string> table;
    for (auto& [k, v] : parsed.items()) {
        if (!v.is_string()) return std::nullopt;
        table.emplace(k, v.get<std::string>());
    }
    return table;
}

// A file that failed to load and one that failed to parse are treated alike: the language gets no
// entry in the map, HasLanguage stays false for it, and the other languages are still taken.
void LocalizationManager::TakeFiles(const std::vector<std::optional<std::string>>& texts) {
    for (int index = 0; index < LanguageCount; ++index) {
        auto table = texts[index] ? ParseLanguageFile(*texts[index]) : std::nullopt;
        if (table)
            languageDataMap[static_cast<LanguageType>(index)] = std::move(*table);
        else
            engine::Log::Warning("language config failed to load.");
    }
    // Labels shown by key measure by the loaded texts from now on.
    engine::Text::TranslationsChanged();
    FinishLoading();
}

// The order matters: the language must be chosen before it is applied, and loaded_ is set first so
// that listeners called by SwitchLanguage already see Loaded() as true. LocalizationInited comes
// last and is set even when the chosen language has no table.
void LocalizationManager::FinishLoading() {
    ChooseStartLanguage();  // in case the files came before the first frame
    loaded_ = true;
    SwitchLanguage(_currentLanguageType);
    GameLanuch::LocalizationInited = true;
}

// A language without a table changes nothing, neither the current language nor the stored choice.
// Listeners are told last, so they read the new language and font. Switching to the language
// already in use runs all steps again, which is how the first application after loading reaches
// the labels.
void LocalizationManager::SwitchLanguage(LanguageType languageType) {
    if (!HasLanguage(languageType)) {
        engine::Log::Warning(engine::Format("Language data for {0} not found!", LanguageName(languageType)));
        return;
    }
    _currentLanguageType = languageType;
    engine::Text::TranslationsChanged();
    // Labels without a language of their own (those filled by key) draw with this one's font.
    engine::Fonts::SetLanguage(LanguageFontConfig::FontLanguageOf(languageType));
    // The enum number is what gets saved, for instance 5 for Korean, so renumbering LanguageType
    // would change the meaning of choices already stored.
    engine::PlayerPrefs::SetInt(kPrefKey, static_cast<int>(languageType));
    engine::PlayerPrefs::Save();
    OnLanguageChanged.Emit(languageType);
}

std::string LocalizationManager::GetTranslation(const std::string& key) const {
    return GetTranslation(key, _currentLanguageType);
}

// A missing table or key is logged and the key is returned, so the gap shows on screen as the key;
// no other language is tried.
std::string LocalizationManager::GetTranslation(const std::string& key, LanguageType languageType) const {
    auto table = languageDataMap.find(languageType);
    if (table == languageDataMap.end()) {
        engine::Log::Warning(engine::Format("Language data for {0} not found!", LanguageName(languageType)));
        return key;
    }
    auto it = table->second.find(key);
    if (it == table->second.end()) {
        engine::Log::Warning(engine::Format("Translation for key [{0}] not found in {1}.", key, LanguageName(languageType)));
        return key;
    }
    return it->second;
}

std::string LocalizationManager::GetCurrentLanguageMiniName() const { return LanguageCode(_currentLanguageType); }

// Puts the language code into the path's placeholder: with Korean current, "ui/{0}/title" becomes
// "ui/ko/title". A path that cannot be formatted is returned unchanged.
std::string LocalizationManager::GetLocalizationSpritePath(const std::string& path) const {
    try {
        return engine::Format(path, GetCurrentLanguageMiniName());
    } catch (const engine::FormatError&) {
        return path;
    }
}
