/*
 * Forwards the static calls to one process-wide store that is built on first use. Reads and
 * changes run as callbacks through WithStore, while Discard goes to the store directly. A change
 * edits the preferences and saves them inside the same callback, and its result is what Save
 * returned.
 */
#include "engine/SecureStore.h"

#include "engine/detail/DataDirStore.h"

namespace engine {
namespace {

// The store's own logging names keys and paths only, never values.
detail::DataDirStore& Global() {
    // The leading zero makes the mode octal: read and write for the owner, nothing for group or
    // others.
    static detail::DataDirStore store(SecureStore::FileName, 0600);
    return store;
}

template <class F>
auto WithStore(F&& f) {
    return Global().With(std::forward<F>(f));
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

std::vector<std::string> SecureStore::Keys() {
    return WithStore([&](PreferenceStore& s) { return s.Keys(); });
}

bool SecureStore::DeleteKey(std::string_view key) {
    // Save runs even if the key was absent, so the result tells whether the write worked, not
    // whether anything was deleted.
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

void SecureStore::Discard() { Global().Discard(); }

}  // namespace engine
