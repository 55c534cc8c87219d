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
    // Task rows by id (first row of an id), by type in document order, and each type's row of
    // the highest stage (the earliest of equal ones): progress reports walk these on every kill.
    std::unordered_map<int, const Task*> taskById;
    std::unordered_map<int, std::vector<const Task*>> tasksByType;
    std::unordered_map<int, const Task*> taskMaxStageByType;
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
        cache->taskById.reserve(root->Task.size());
        for (const Task& t : root->Task) {
            cache->taskById.try_emplace(t.Id, &t);
            cache->tasksByType[t.Type].push_back(&t);
            const Task*& best = cache->taskMaxStageByType[t.Type];
            if (!best || t.Stage > best->Stage) best = &t;
        }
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

const Task* ConfigManager::GetTask(int id) const {
    if (!rootData) return nullptr;
    if (useLookupIndexes_) {
        const auto& index = Cache().taskById;
        auto it = index.find(id);
        return it == index.end() ? nullptr : it->second;
    }
    for (const Task& t : rootData->Task)
        if (t.Id == id) return &t;
    return nullptr;
}

const std::vector<const Task*>& ConfigManager::GetTaskRowsOfType(int type) const {
    static const std::vector<const Task*> none;
    if (!rootData) return none;
    const auto& index = Cache().tasksByType;
    auto it = index.find(type);
    return it == index.end() ? none : it->second;
}

const Task* ConfigManager::GetTaskMaxStageByType(int type) const {
    if (!rootData) return nullptr;
    if (useLookupIndexes_) {
        const auto& index = Cache().taskMaxStageByType;
        auto it = index.find(type);
        return it == index.end() ? nullptr : it->second;
    }
    const Task* best = nullptr;
    for (const Task& t : rootData->Task)
        if (t.Type == type && (!best || t.Stage > best->Stage)) best = &t;
    return best;
}

const Equip* EquipData::Config() const {
    ConfigManager* config = ConfigManager::Instance();
    return config ? config->GetEquip(equipId) : nullptr;
}

int32_t EquipData::Part() const {
    const Equip* row = Config();
    return row ? row->Part : 0;
}
