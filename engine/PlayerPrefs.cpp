/*
 * Keeps typed preferences in memory in insertion order and mirrors them to one JSON file. Loading
 * runs in the constructor and again on DiscardChanges; setters and deletes change the map and
 * raise a dirty flag, and saving turns the whole map into text and replaces the file only when
 * that flag is up. One mutex per store guards map and flag together, and helpers that expect it
 * held do not take it themselves. The static functions at the end forward to a single shared store
 * reached through WithStore.
 */
#include "engine/PlayerPrefs.h"

#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/Files.h"
#include "engine/JsonLimits.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/OrderedMap.h"
#include "engine/detail/DataDirStore.h"

namespace engine {
namespace {

using PrefValue = std::variant<int, float, std::string>;
using Json = nlohmann::ordered_json;

// Floats are JSON numbers with a fraction; JSON has no NaN or infinity, so those are kept as
// {"float": "NaN"} and the like.
Json FloatToJson(float f) {
    // nlohmann would write a NaN or infinity as null, which FromJson rejects, so the key would
    // vanish on the next load.
    if (std::isnan(f)) return Json{{"float", "NaN"}};
    if (std::isinf(f)) return Json{{"float", f > 0 ? "Infinity" : "-Infinity"}};
    // Widening to double is exact, so narrowing on load returns the same float. A whole value such
    // as 3.0f is dumped as 3.0, and that fraction makes it load as a float again, not an int.
    return Json(static_cast<double>(f));
}

std::optional<PrefValue> FromJson(const Json& v) {
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        // A number that does not fit an int is refused, not truncated: 3000000000 is above
        // 2147483647, so Load logs the key and leaves it out of the map.
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return PrefValue(static_cast<int>(i));
    }
    if (v.is_number_float()) return PrefValue(static_cast<float>(v.get<double>()));
    if (v.is_string()) return PrefValue(v.get<std::string>());
    // Accepts just the one-member wrapper FloatToJson makes. contains must come before the lookup,
    // because operator[] on a const object requires the key to exist.
    if (v.is_object() && v.size() == 1 && v.contains("float") && v["float"].is_string()) {
        const auto& s = v["float"].get_ref<const std::string&>();
        if (s == "NaN") return PrefValue(std::numeric_limits<float>::quiet_NaN());
        if (s == "Infinity") return PrefValue(std::numeric_limits<float>::infinity());
        if (s == "-Infinity") return PrefValue(-std::numeric_limits<float>::infinity());
    }
    return std::nullopt;
}

}  // namespace

struct PreferenceStore::Impl {
    std::filesystem::path file;
    unsigned mode;
    mutable std::mutex mutex;
    OrderedMap<std::string, PrefValue> values;
    bool dirty = false;

    // Takes no lock: the constructor runs before the store is shared, and DiscardChanges already
    // holds the mutex. It adds to the map without clearing it and leaves dirty alone, so a freshly
    // loaded store has nothing to save.
    void Load() {
        auto text = Files::ReadAllText(file);
        if (!text) return;
        // Only a mode with no group or other bits is enforced on an existing file: 0600 & 0077 is
        // 0, so the file is tightened at load, while 0644 leaves 044 and the file keeps its
        // permissions. Doing this before parsing means a file moved aside is tightened too.
        if ((mode & 0077) == 0) ::chmod(file.c_str(), static_cast<mode_t>(mode));
        Json doc = ParseJsonWithinLimit<Json>(*text);
        // Valid JSON with another top level, such as an array, is treated like text that does not
        // parse, since only an object has keys to read.
        if (doc.is_discarded() || !doc.is_object()) {
            std::filesystem::path aside = file;
            aside += ".corrupt";
            std::error_code ec;
            std::filesystem::rename(file, aside, ec);
            Log::Warning("Preferences file " + file.string() + " is unreadable; moved aside to " +
                         aside.string());
            return;
        }
        for (auto& [key, v] : doc.items()) {
            // One bad entry costs only itself. The skipped key is absent from memory, so the next
            // write of the file no longer contains it.
            if (auto value = FromJson(v)) values.insert_or_assign(key, std::move(*value));
            else Log::Warning("Preferences: skipped key \"" + key + "\" of an unknown kind");
        }
    }

    std::string Serialize() const {
        // Written every save tick: straight into the text, as nlohmann's dump(1, '\t') lays it
        // out. The rare NaN and infinities (nested objects) take nlohmann's path.
        std::string out;
        out.reserve(values.size() * 64 + 4);
        out += values.empty() ? "{" : "{\n";
        bool first = true;
        for (const auto& [key, value] : values) {
            // The first non-finite float abandons the partly built text, and the whole document is
            // rebuilt by the slower path, so the output comes from one writer or the other and
            // never a mix.
            if (const auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) return SerializeWithNlohmann();
            if (!first) out += ",\n";
            first = false;
            out += '\t';
            AppendJsonString(out, key);
            out += ": ";
            if (const auto* i = std::get_if<int>(&value)) out += std::to_string(*i);
            else if (const auto* f = std::get_if<float>(&value)) out += FloatToJson(*f).dump();
            else AppendJsonString(out, std::get<std::string>(value));
        }
        out += values.empty() ? "}" : "\n}";
        return out;
    }

    std::string SerializeWithNlohmann() const {
        Json doc = Json::object();
        for (const auto& [key, value] : values) {
            if (auto* i = std::get_if<int>(&value)) doc[key] = *i;
            else if (auto* f = std::get_if<float>(&value)) doc[key] = FloatToJson(*f);
            else doc[key] = std::get<std::string>(value);
        }
        // Replacement characters keep a save alive when a text holds broken UTF-8.
        return doc.dump(1, '\t', false, Json::error_handler_t::replace);
    }

    // The caller must hold the mutex. dirty is cleared only after the write succeeds, so a failed
    // save is tried again by the next one; quiet suppresses the log line.
    bool SaveLocked(bool quiet) {
        if (!dirty) return true;
        std::string error;
        if (!Files::WriteAtomic(file, Serialize(), mode, &error)) {
            if (!quiet) Log::Warning("Preferences could not be saved: " + error);
            return false;
        }
        dirty = false;
        return true;
    }

    template <class T>
    std::optional<T> Get(std::string_view key) const {
        std::lock_guard lock(mutex);
        const PrefValue* v = values.TryGet(std::string(key));
        if (!v) return std::nullopt;
        // The stored type must match exactly, with no conversion: a key set as int 1 and read as
        // float yields nullopt, which the getters turn into the caller's default.
        if (const T* t = std::get_if<T>(v)) return *t;
        return std::nullopt;
    }

    void Set(std::string_view key, PrefValue value) {
        std::lock_guard lock(mutex);
        auto [it, added] = values.try_emplace(std::string(key), value);
        if (!added) {
            // Setting an equal value returns before dirty is raised, so repeating it causes no
            // file write. Variants compare their type first, so float 1 over int 1 counts as a
            // change and switches the key's type. An overwritten key keeps its place in the order.
            if (it->second == value && !(std::holds_alternative<float>(value) &&
                                         std::isnan(std::get<float>(value))))
                return;
            it->second = std::move(value);
        }
        dirty = true;
    }
};

PreferenceStore::PreferenceStore(std::filesystem::path file, unsigned mode) : impl_(std::make_unique<Impl>()) {
    impl_->file = std::move(file);
    impl_->mode = mode;
    impl_->Load();
}

PreferenceStore::~PreferenceStore() {
    // No logging here: this may run during static destruction.
    try {
        // An exception leaving a destructor would end the process, so everything, the lock
        // included, sits inside the try.
        std::lock_guard lock(impl_->mutex);
        impl_->SaveLocked(true);
    } catch (...) {
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return impl_->Get<int>(key).value_or(defaultValue);
}
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return impl_->Get<float>(key).value_or(defaultValue);
}
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (auto s = impl_->Get<std::string>(key)) return std::move(*s);
    return std::string(defaultValue);
}
std::optional<std::string> PreferenceStore::TryGetString(std::string_view key) const {
    return impl_->Get<std::string>(key);
}
void PreferenceStore::SetInt(std::string_view key, int value) { impl_->Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    impl_->Set(key, std::string(value));
}
bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->values.contains(std::string(key));
}
void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    // Removing a key that is not there leaves the store clean.
    if (impl_->values.erase(std::string(key))) impl_->dirty = true;
}
void PreferenceStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    // An empty map may still have a file behind it, for example one whose entries were all skipped
    // at load. The store is then marked dirty so that the next save writes {} over it; with
    // neither entries nor file there is nothing to do.
    if (impl_->values.empty() && !Files::Exists(impl_->file)) return;
    impl_->values.clear();
    impl_->dirty = true;
}
bool PreferenceStore::Save() {
    std::lock_guard lock(impl_->mutex);
    return impl_->SaveLocked(false);
}
// The flag and the text are taken under one lock, so a Set that comes later raises dirty again and
// belongs to the next take. The result owns its path and text and does not depend on the store
// afterwards.
std::optional<PreferenceStore::Unsaved> PreferenceStore::TakeUnsaved() {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->dirty) return std::nullopt;
    impl_->dirty = false;
    return Unsaved{impl_->file, impl_->Serialize(), impl_->mode};
}
bool PreferenceStore::Write(const Unsaved& unsaved, std::string* error) {
    return Files::WriteAtomic(unsaved.file, unsaved.text, unsaved.mode, error);
}
void PreferenceStore::MarkUnsaved() {
    std::lock_guard lock(impl_->mutex);
    impl_->dirty = true;
}
std::vector<std::string> PreferenceStore::Keys() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::string> keys;
    keys.reserve(impl_->values.size());
    for (const auto& kv : impl_->values) keys.push_back(kv.first);
    return keys;
}
// Needs no lock, as the path is assigned only in the constructor; the reference lasts as long as
// the store.
const std::filesystem::path& PreferenceStore::FilePath() const { return impl_->file; }
void PreferenceStore::DiscardChanges() {
    std::lock_guard lock(impl_->mutex);
    // Load merges into the map, so it has to be emptied first or keys absent from the file would
    // survive. If the file does not exist, the store ends up empty.
    impl_->values.clear();
    impl_->dirty = false;
    impl_->Load();
}

// --- the game-wide store -------------------------------------------------------------------

namespace {

// Built on the first call, which C++ makes safe when several threads arrive at once.
detail::DataDirStore& Global() {
    // Private: keys name the device id, which signs the player in.
    static detail::DataDirStore store(PlayerPrefs::FileName, 0600);
    return store;
}

// The plain auto return type yields a value even if the callback returns a reference, so callers
// get copies and not references into the store.
template <class F>
auto WithStore(F&& f) {
    return Global().With(std::forward<F>(f));
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return WithStore([&](PreferenceStore& s) { return s.GetInt(key, defaultValue); });
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return WithStore([&](PreferenceStore& s) { return s.GetFloat(key, defaultValue); });
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return WithStore([&](PreferenceStore& s) { return s.GetString(key, defaultValue); });
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    WithStore([&](PreferenceStore& s) { s.SetInt(key, value); });
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    WithStore([&](PreferenceStore& s) { s.SetFloat(key, value); });
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    WithStore([&](PreferenceStore& s) { s.SetString(key, value); });
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore([&](PreferenceStore& s) { return s.HasKey(key); });
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore([&](PreferenceStore& s) { s.DeleteKey(key); });
}
void PlayerPrefs::DeleteAll() {
    WithStore([&](PreferenceStore& s) { s.DeleteAll(); });
}
bool PlayerPrefs::Save() {
    return WithStore([&](PreferenceStore& s) { return s.Save(); });
}
std::optional<PreferenceStore::Unsaved> PlayerPrefs::TakeUnsaved() {
    return WithStore([&](PreferenceStore& s) { return s.TakeUnsaved(); });
}
void PlayerPrefs::MarkUnsaved() {
    WithStore([&](PreferenceStore& s) { s.MarkUnsaved(); });
}
void PlayerPrefs::Discard() { Global().Discard(); }

}  // namespace engine
