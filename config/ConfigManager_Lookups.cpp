// Shared state of the lookups: the game-state seam and the indexes that serve the first-match
// searches of the big sheets. The indexes are built on first use after a load and keep the
// position of each id's first row, so they answer exactly what a scan in document order would.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "config/ConfigManager.h"

using namespace QuickType;

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

struct ConfigManager::LookupCache {
    const ConfigObject* root = nullptr;
    std::unordered_map<std::string, const Monster*, TextHash, std::equal_to<>> monsterById;
    std::unordered_map<int, const Choose*> chooseById;
};

namespace {

IConfigGameState& NullGameState() {
    static IConfigGameState state;
    return state;
}

}  // namespace

void ConfigManager::SetGameState(std::shared_ptr<IConfigGameState> state) { gameState_ = std::move(state); }

IConfigGameState& ConfigManager::GameState() const { return gameState_ ? *gameState_ : NullGameState(); }

const ConfigManager::LookupCache& ConfigManager::Cache() const {
    const ConfigObject* root = rootData.get();
    if (lookupCache_ && lookupCache_->root == root) return *lookupCache_;
    auto cache = std::make_shared<LookupCache>();
    cache->root = root;
    if (root) {
        cache->monsterById.reserve(root->Monster.size());
        // A row without an id matches no text, as in the scan.
        for (const Monster& m : root->Monster)
            if (m.Id.has_value()) cache->monsterById.try_emplace(m.Id.str(), &m);
        cache->chooseById.reserve(root->Choose.size());
        for (const Choose& c : root->Choose) cache->chooseById.try_emplace(c.Id, &c);
    }
    lookupCache_ = std::move(cache);
    return *lookupCache_;
}

const Monster* ConfigManager::GetZombie(std::string_view id) const {
    if (!inited) return nullptr;
    if (useLookupIndexes_) {
        const auto& index = Cache().monsterById;
        auto it = index.find(id);
        return it == index.end() ? nullptr : it->second;
    }
    for (const Monster& m : rootData->Monster)
        if (m.Id == id) return &m;
    return nullptr;
}

const Choose* ConfigManager::GetChoose(int id) const {
    if (!inited) return nullptr;
    if (useLookupIndexes_) {
        const auto& index = Cache().chooseById;
        auto it = index.find(id);
        return it == index.end() ? nullptr : it->second;
    }
    for (const Choose& c : rootData->Choose)
        if (c.Id == id) return &c;
    return nullptr;
}

const Equip* EquipData::Config() const {
    ConfigManager* config = ConfigManager::Instance();
    return config ? config->GetEquip(equipId) : nullptr;
}

int32_t EquipData::Part() const {
    const Equip* row = Config();
    return row ? row->Part : 0;
}
