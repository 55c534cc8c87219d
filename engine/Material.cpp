/*
 * Looks up named material properties with a fallback, builds materials from JSON, and holds the
 * process-wide shader values. A material's maps have no lock of their own, while the shader
 * globals share one map behind a mutex.
 */
#include "engine/Material.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace engine {

// A missing property yields the fallback and is not added to the map.
float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

// Missing keys keep the defaults of a new Material. One entry of the wrong type or one colour that
// doesn't parse rejects the whole document, so a caller never gets a half-filled material.
std::optional<Material> Material::FromJson(const nlohmann::json& doc) {
    if (!doc.is_object()) return std::nullopt;
    Material m;
    try {
        m.name = doc.value("name", "");
        m.shader = doc.value("shader", m.shader);
        if (doc.contains("floats"))
            for (auto& [k, v] : doc["floats"].items()) m.SetFloat(k, v.get<float>());
        if (doc.contains("colors"))
            for (auto& [k, v] : doc["colors"].items()) {
                std::string text = v.get<std::string>();
                Color c;
                if (!ParseHexColor(text.data(), text.size(), c)) return std::nullopt;
                m.SetColor(k, c);
            }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return m;
}

namespace {
std::mutex gGlobalsMutex;
std::map<std::string, float, std::less<>>& Globals() {
    static std::map<std::string, float, std::less<>> g;
    return g;
}
}  // namespace

// Adds the name or overwrites its value; the last write wins.
void ShaderGlobals::SetFloat(const std::string& name, float value) {
    std::lock_guard lock(gGlobalsMutex);
    Globals()[name] = value;
}

float ShaderGlobals::GetFloat(const std::string& name, float fallback) {
    std::lock_guard lock(gGlobalsMutex);
    auto it = Globals().find(name);
    return it == Globals().end() ? fallback : it->second;
}

}  // namespace engine
