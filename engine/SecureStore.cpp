#include "engine/SecureStore.h"

#include <memory>
#include <mutex>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"

namespace engine {
namespace {

struct GlobalSecure {
    std::mutex mutex;
    std::unique_ptr<PreferenceStore> store;
    std::uint64_t generation = 0;
};

GlobalSecure& Global() {
    static GlobalSecure g;
    return g;
}

// The store's own logging names keys and paths only, never values.
template <class F>
auto WithStore(F&& f) {
    GlobalSecure& g = Global();
    std::lock_guard lock(g.mutex);
    const auto gen = Files::PersistentDataPathGeneration();
    if (!g.store || g.generation != gen) {
        g.store.reset();
        g.store = std::make_unique<PreferenceStore>(Files::PathInData(SecureStore::FileName), 0600);
        g.generation = gen;
    }
    return f(*g.store);
}

}  // namespace

std::optional<std::string> SecureStore::Get(std::string_view key) {
    return WithStore([&](PreferenceStore& s) { return s.TryGetString(key); });
}

std::string SecureStore::GetString(std::string_view key, std::string_view defaultValue) {
    return WithStore([&](PreferenceStore& s) { return s.GetString(key, defaultValue); });
}

bool SecureStore::SetString(std::string_view key, std::string_view value) {
    return WithStore([&](PreferenceStore& s) {
        s.SetString(key, value);
        return s.Save();
    });
}

bool SecureStore::HasKey(std::string_view key) {
    return WithStore([&](PreferenceStore& s) { return s.HasKey(key); });
}

bool SecureStore::DeleteKey(std::string_view key) {
    return WithStore([&](PreferenceStore& s) {
        s.DeleteKey(key);
        return s.Save();
    });
}

bool SecureStore::DeleteAll() {
    return WithStore([&](PreferenceStore& s) {
        s.DeleteAll();
        return s.Save();
    });
}

void SecureStore::Discard() {
    GlobalSecure& g = Global();
    std::lock_guard lock(g.mutex);
    g.store.reset();
    g.generation = 0;
}

}  // namespace engine
