// Texts and data files the engine reads: rich-text tags, colours, animator controllers and
// materials must never crash or hang on any input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto runs = engine::RichText::Parse(text, engine::Color::White());
    size_t total = 0;
    for (auto& r : runs) total += r.text.size();
    if (total > size) __builtin_trap();
    engine::Color c;
    engine::ParseHexColor(text.data(), text.size(), c);
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_discarded()) {
        engine::AnimatorController::FromJson(doc);
        engine::Material::FromJson(doc);
    }
    return 0;
}
