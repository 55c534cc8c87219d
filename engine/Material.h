// Materials as data: a shader name and named float and colour properties ("_IsGrayScale",
// "_FillAmount", "_Fade"…). The renderers read the properties they understand; copies are
// independent. Shader globals such as "_UnscaleTime" are stored for everyone to read.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Geometry.h"

namespace engine {

class Material {
public:
    std::string name;
    std::string shader = "Sprites/Default";

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0) const;
    bool HasFloat(const std::string& property) const { return floats_.count(property) > 0; }
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    Color GetColor(const std::string& property, Color fallback = Color::White()) const;

    bool IsGrayScale() const { return GetFloat("_IsGrayScale") > 0.5f; }
    // 1 = whole, 0 = nothing; defaults to 1.
    float FillAmount() const { return GetFloat("_FillAmount", 1); }

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    // {"name", "shader", "floats": {...}, "colors": {"_Color": "#RRGGBB"}}
    static std::optional<Material> FromJson(const nlohmann::json& doc);

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};
using MaterialPtr = std::shared_ptr<Material>;

class ShaderGlobals {
public:
    static void SetFloat(const std::string& name, float value);
    static float GetFloat(const std::string& name, float fallback = 0);
};

}  // namespace engine
