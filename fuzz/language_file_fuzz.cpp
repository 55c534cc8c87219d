// Language files and the language font settings: any text reads as a table of texts, or is
// refused as a whole, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/LanguageFontConfig.h"
#include "core/LocalizationManager.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto table = LocalizationManager::ParseLanguageFile(text)) {
        std::size_t total = 0;
        for (const auto& [key, value] : *table) total += key.size() + value.size();
        if (total > size) __builtin_trap();
    }
    (void)LanguageFontConfig::FromJson(text);
    return 0;
}
