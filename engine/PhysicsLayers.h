// Named physics and render layers 0–31 and masks built from them. Layer 5 is "UI"; the game's
// own layers ("OB" obstacles, "Shadow" on unit shadows, "Unit" bodies) are named here too.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class LayerMask {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr int kPreview = 8;  // what off-screen preview cameras film
    static constexpr int kOB = 9;
    static constexpr int kShadow = 10;
    static constexpr int kUnit = 11;

    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast": the default of ray casts and of shape overlaps.
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one outside 0–31.
    static std::string LayerToName(int layer);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (content may add its own); layers outside 0–31 are ignored.
    static void SetLayerName(int layer, std::string name);
    // Counts the namings so far (a mask kept by name is worked out again after one).
    static uint32_t Namings();
};

// The mask of one named layer, kept between calls and worked out again only after a layer was
// named: for a test made every frame.
class NamedLayerMask {
public:
    explicit NamedLayerMask(std::string name) : name_(std::move(name)) {}
    uint32_t Get() {
        const uint32_t now = LayerMask::Namings();
        if (!known_ || now != namings_) {
            mask_ = LayerMask::GetMask({name_});
            namings_ = now;
            known_ = true;
        }
        return mask_;
    }

private:
    std::string name_;
    uint32_t mask_ = 0, namings_ = 0;
    bool known_ = false;
};

}  // namespace engine
