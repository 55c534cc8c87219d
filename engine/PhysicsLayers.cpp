/*
 * Keeps one process-wide table of 32 layer names behind a mutex and looks it up by name or by
 * number. Naming a layer also raises a counter, by which a holder of a mask learns that it may be
 * out of date.
 */
#include "engine/PhysicsLayers.h"

#include <array>
#include <atomic>
#include <mutex>

namespace engine {

namespace {

std::mutex gMutex;
std::atomic<uint32_t> gNamings{0};

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[LayerMask::kUI] = "UI";
        n[LayerMask::kPreview] = "Preview";
        n[LayerMask::kOB] = "OB";
        n[LayerMask::kShadow] = "Shadow";
        n[LayerMask::kUnit] = "Unit";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    std::lock_guard lock(gMutex);
    // Unnamed layers hold empty strings, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    std::lock_guard lock(gMutex);
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        // Locks for each name, so GetMask must not hold gMutex itself. "Water" and "UI" give bits
        // 4 and 5, 0x30; an unknown name adds no bit.
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    std::lock_guard lock(gMutex);
    if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
    // Raised under the lock, so whoever sees the new count and then looks a name up finds the new
    // name.
    gNamings.fetch_add(1, std::memory_order_relaxed);
}

uint32_t LayerMask::Namings() { return gNamings.load(std::memory_order_relaxed); }

}  // namespace engine
