/*
 * Keeps clipboard, language, version, network and screen settings in one process-wide State that
 * setters fill and getters read under its mutex. Size, insets and reachability are whatever was
 * last set; nothing here measures them. SDL is used only for the system clipboard and the screen
 * saver, and only once its video subsystem is up. The language comes from the override, else from
 * the environment.
 */
#include "engine/SystemServices.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/Log.h"
#include "engine/Screen.h"

namespace engine {

namespace {

struct State {
    // Guards the other fields. It isn't recursive, so code that holds it must not call a function
    // here that locks it again, such as Screen::width(). S() itself takes no lock.
    std::mutex mutex;
    std::string clipboard;
    bool systemClipboard = false;
    std::string languageOverride;
    std::string version = "0.0.0";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int width = 1080, height = 1920;
    float insetTop = 0, insetBottom = 0, insetLeft = 0, insetRight = 0;
    SleepTimeout sleep = SleepTimeout::SystemSetting;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    std::lock_guard lock(S().mutex);
    if (S().systemClipboard && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
    // The local copy is kept even when SDL took the text, so GetText can still answer after the
    // system clipboard is switched off or has no text.
    S().clipboard = text;
}

std::string Clipboard::GetText() {
    std::lock_guard lock(S().mutex);
    if (S().systemClipboard && SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        // SDL hands over a buffer that the caller must release with SDL_free, so the text is
        // copied out first.
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        SDL_free(t);
        return out;
    }
    return S().clipboard;
}

void Clipboard::UseSystemClipboard(bool system) {
    std::lock_guard lock(S().mutex);
    S().systemClipboard = system;
}

void SystemInfo::SetLanguageOverride(std::string code) {
    std::lock_guard lock(S().mutex);
    S().languageOverride = std::move(code);
}

std::string SystemInfo::languageCode() {
    {
        std::lock_guard lock(S().mutex);
        if (!S().languageOverride.empty()) return S().languageOverride;
    }
    // The first variable that is set and not empty decides; later ones aren't consulted, even when
    // it yields "en" through C or POSIX.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string code(v);
        // LANGUAGE may hold a colon-separated list, of which the first entry is used; encoding and
        // modifier are cut as well. "de_DE:en" becomes "de-DE", and "pt_BR.UTF-8" becomes "pt-BR".
        code = code.substr(0, code.find_first_of(":.@"));
        if (code == "C" || code == "POSIX") return "en";
        std::replace(code.begin(), code.end(), '_', '-');
        return code;
    }
    return "en";
}

std::string SystemInfo::LanguageNameForCode(const std::string& code) {
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Chinese is matched on the full code, because the region or script decides between simplified
    // and traditional.
    if (lower == "zh-cn" || lower == "zh-sg" || lower == "zh-hans") return "ChineseSimplified";
    if (lower == "zh-tw" || lower == "zh-hk" || lower == "zh-mo" || lower == "zh-hant") return "ChineseTraditional";
    if (lower == "zh") return "Chinese";
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"fr", "French"},  {"de", "German"},
        {"es", "Spanish"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"it", "Italian"}, {"th", "Thai"},
        {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"tr", "Turkish"}, {"ar", "Arabic"},
    };
    // Other languages ignore the region: "fr-CA" is looked up as "fr" and gives "French". Only a
    // hyphen separates the two, the form languageCode() builds from the environment.
    std::string base = lower.substr(0, lower.find('-'));
    for (auto& [c, n] : kNames)
        if (base == c) return n;
    return "Unknown";
}

std::string SystemInfo::systemLanguage() { return LanguageNameForCode(languageCode()); }

std::string SystemInfo::version() {
    std::lock_guard lock(S().mutex);
    return S().version;
}

void SystemInfo::SetVersion(std::string version) {
    std::lock_guard lock(S().mutex);
    S().version = std::move(version);
}

std::string SystemInfo::engineVersion() { return "1.0.0"; }

// Follows NDEBUG, the macro that also turns assert off. Sprite::image() uses the result to choose
// between loud and plain placeholder art.
bool SystemInfo::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

NetworkReachability SystemInfo::internetReachability() {
    std::lock_guard lock(S().mutex);
    return S().reachability;
}

void SystemInfo::SetInternetReachability(NetworkReachability r) {
    std::lock_guard lock(S().mutex);
    S().reachability = r;
}

void SystemInfo::OpenURL(const std::string& url) { Log::Info("open URL: " + url); }

void SystemInfo::Vibrate() { Log::Info("vibrate"); }

// --- Screen -------------------------------------------------------------------------------------

int Screen::width() {
    std::lock_guard lock(S().mutex);
    return S().width;
}

int Screen::height() {
    std::lock_guard lock(S().mutex);
    return S().height;
}

void Screen::SetSize(int width, int height) {
    std::lock_guard lock(S().mutex);
    // Sizes below 1 become 1, so code that divides by the width or height never meets zero.
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}

RectF Screen::safeArea() {
    std::lock_guard lock(S().mutex);
    auto& s = S();
    // The origin is the bottom left, so the bottom inset is the y value. A 1080 × 1920 screen with
    // top 100 and bottom 50 gives {0, 50, 1080, 1770}. Insets larger than the screen give a size
    // of 0, not a negative one.
    return {s.insetLeft, s.insetBottom, std::max(0.f, s.width - s.insetLeft - s.insetRight),
            std::max(0.f, s.height - s.insetTop - s.insetBottom)};
}

void Screen::SetSafeAreaInsets(float top, float bottom, float left, float right) {
    std::lock_guard lock(S().mutex);
    // Negative insets count as 0, so the safe area can't reach beyond the screen.
    S().insetTop = std::max(0.f, top);
    S().insetBottom = std::max(0.f, bottom);
    S().insetLeft = std::max(0.f, left);
    S().insetRight = std::max(0.f, right);
}

SleepTimeout Screen::sleepTimeout() {
    std::lock_guard lock(S().mutex);
    return S().sleep;
}

void Screen::SetSleepTimeout(SleepTimeout timeout) {
    {
        // The lock covers only the stored value and is released before SDL is called.
        std::lock_guard lock(S().mutex);
        S().sleep = timeout;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        // Any value but NeverSleep lets the screen saver run again.
        if (timeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
}

}  // namespace engine
