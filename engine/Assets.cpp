/*
 * Loads assets by key, either through the main-thread queue or at once, and shares the results
 * through one cache. The asynchronous loads go through Start, which joins an operation already in
 * the cache or queues a loader whose answer Complete hands to the waiting callbacks. The
 * synchronous forms run the same loaders directly and finish a queued operation for the same key
 * if there is one. A loader returns a value and an error text, and an empty text means no error.
 * The cache has no lock, so these calls belong on the main thread.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/SystemServices.h"

namespace engine {

// A null value without a failure text counts as a failure too. Status and result are set before
// the callbacks run, so a callback can read them.
void detail::AssetOperation::Complete(std::shared_ptr<const void> value, std::string failure) {
    if (failure.empty() && value) {
        status = AsyncOperationStatus::Succeeded;
        result = std::move(value);
    } else {
        status = AsyncOperationStatus::Failed;
        error = failure.empty() ? "no result" : std::move(failure);
    }
    // The list is moved out first, so a callback that adds another does not change the vector
    // being walked.
    auto callbacks = std::move(completed);
    completed.clear();
    for (auto& c : callbacks) c();
}

GameObject* ObjectTemplate::Instantiate(GameObject* parent) const { return factory ? factory(parent) : nullptr; }

namespace {

using Loaded = std::pair<std::shared_ptr<const void>, std::string>;
using CacheKey = std::pair<int, std::string>;

// The kind is part of the key, so one key loaded as text and as a material gives two separate
// entries.
std::map<CacheKey, std::shared_ptr<detail::AssetOperation>, std::less<>>& Cache() {
    static std::map<CacheKey, std::shared_ptr<detail::AssetOperation>, std::less<>> cache;
    return cache;
}

void Forget(const CacheKey& key, const detail::AssetOperation* op) {
    auto it = Cache().find(key);
    // The entry may by now hold a newer operation, after ClearCache and a fresh load of the key;
    // releasing the old one must leave that in place.
    if (it != Cache().end() && it->second.get() == op) Cache().erase(it);
}

std::shared_ptr<detail::AssetOperation> NewOperation(CacheKey key) {
    auto op = std::make_shared<detail::AssetOperation>();
    op->key = key.second;
    op->refs = 1;
    // The callback is stored in the operation itself, so a shared pointer here would keep the
    // operation alive for ever.
    std::weak_ptr<detail::AssetOperation> weak = op;
    op->onLastRelease = [key, weak] {
        if (auto o = weak.lock()) Forget(key, o.get());
    };
    return op;
}

// Joins a cached or running load, or starts one that completes at the next pump.
std::shared_ptr<detail::AssetOperation> Start(AssetKind kind, std::string_view key, std::function<Loaded()> loader) {
    CacheKey ck{static_cast<int>(kind), std::string(key)};
    auto& cache = Cache();
    if (auto it = cache.find(ck); it != cache.end()) {
        ++it->second->refs;
        return it->second;
    }
    auto op = NewOperation(ck);
    // Cached before it has run, so a second request for the key in the same frame joins this
    // operation instead of loading twice.
    cache.emplace(ck, op);
    MainThread::Post([op, ck, loader = std::move(loader)] {
        if (op->status != AsyncOperationStatus::None) return;  // finished early by a synchronous load
        auto [value, error] = loader();
        if (!error.empty()) {
            // Forgotten before the callbacks run, so that a callback asking for the key again
            // starts a new load instead of joining the failed one.
            Forget(ck, op.get());
            Log::Error("loading " + ck.second + " failed: " + error);
        }
        op->Complete(std::move(value), std::move(error));
    });
    return op;
}

// A load finished now, kept in the cache (the synchronous forms).
std::shared_ptr<const void> Now(AssetKind kind, std::string_view key, const std::function<Loaded()>& loader) {
    CacheKey ck{static_cast<int>(kind), std::string(key)};
    auto& cache = Cache();
    if (auto it = cache.find(ck); it != cache.end() && it->second->status == AsyncOperationStatus::Succeeded)
        return it->second->result;
    auto [value, error] = loader();
    // A queued load of the key is left alone here and tries its own loader when the queue reaches
    // it.
    if (!error.empty()) {
        Log::Error("loading " + ck.second + " failed: " + error);
        return nullptr;
    }
    if (auto it = cache.find(ck); it != cache.end()) {
        // A load of the key is running: finish it now with the same answer.
        auto op = it->second;
        op->Complete(value, {});
        return value;
    }
    // No handle takes the count of 1 set here, so handles given out later count on top of it and
    // the asset stays cached until ClearCache.
    auto op = NewOperation(ck);
    op->Complete(value, {});
    cache.emplace(ck, op);
    return value;
}

// The text keeps room past its end, so that readers scanning it in wide blocks (the JSON
// parser of large documents) take it as it is instead of copying it first.
constexpr std::size_t kTextPadding = 64;

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) return false;
    const std::streamoff size = f.tellg();
    if (size < 0) return false;
    f.seekg(0);
    out.clear();
    // The padding is capacity, not content: a file of 1000 bytes gets room for at least 1064 while
    // its size stays 1000. Reserving after the resize could allocate twice.
    out.reserve(static_cast<std::size_t>(size) + kTextPadding);
    out.resize(static_cast<std::size_t>(size));
    return static_cast<bool>(f.read(out.data(), size)) || size == 0;
}

Loaded LoadTextAsset(const std::string& key) {
    const CatalogueEntry* e = AssetCatalogue::Main().Find(key);
    if (!e) return {nullptr, "unknown key"};
    auto asset = std::make_shared<TextAsset>();
    asset->key = key;
    if (e->data) {
        // Inline data wins over a file. A JSON string gives its bare text; any other value gives
        // its compact JSON form, so the number 5 is read as "5".
        asset->text = e->data->is_string() ? e->data->get<std::string>() : e->data->dump();
    } else if (e->path.empty() || !ReadFile(e->path, asset->text)) {
        return {nullptr, "cannot read " + (e->path.empty() ? key : e->path)};
    }
    return {asset, {}};
}

std::set<std::string>& SpritesWithoutArt() {
    static std::set<std::string> keys;
    return keys;
}

// Returns no error in any case: a missing or unreadable picture gives a placeholder, which is
// cached like a real one and so stays until its entry leaves the cache.
Loaded LoadSpriteAsset(const std::string& key) {
    const CatalogueEntry* e = AssetCatalogue::Main().Find(key);
    if (e && !e->path.empty()) {
        // PNGs are decoded on first draw; other formats now, as their size needs the decoder.
        std::shared_ptr<Sprite> sprite;
        int w = 0, h = 0;
        if (Image::ReadPngSize(e->path, w, h)) {
            sprite = std::make_shared<Sprite>(key, e->path, w, h);
        } else if (Image img = Image::Load(e->path); !img.Empty()) {
            sprite = std::make_shared<Sprite>(key, std::make_shared<Image>(std::move(img)));
        }
        if (sprite) {
            // A manifest entry may give the edges kept when the picture stretches: [left, top, right, bottom].
            if (e->data && e->data->is_object() && e->data->contains("border")) {
                const auto& b = (*e->data)["border"];
                // Anything but four numbers is passed over, and the sprite keeps its default
                // border.
                if (b.is_array() && b.size() == 4 &&
                    std::all_of(b.begin(), b.end(), [](const auto& v) { return v.is_number(); }))
                    sprite->border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
            }
            return {sprite, {}};
        }
        Log::Warning("image " + e->path + " could not be read; placeholder art shown");
    }
    SpritesWithoutArt().insert(key);
    if (SystemInfo::isDebugBuild())
        return {std::make_shared<Sprite>(key, std::make_shared<Image>(PlaceholderArt::MakeLoudImage(key)), true), {}};
    return {PlaceholderArt::MakeSprite(key), {}};
}

Loaded LoadTemplateAsset(const std::string& key) {
    const CatalogueEntry* e = AssetCatalogue::Main().Find(key);
    if (!e) return {nullptr, "unknown key"};
    // A prefab file found by the folder scan has the kind but no factory, so its key loads only
    // once an entry with a factory has replaced that one.
    if (e->kind != AssetKind::Template || !e->factory) return {nullptr, "not an object template"};
    return {std::make_shared<ObjectTemplate>(ObjectTemplate{key, e->factory}), {}};
}

Loaded LoadMaterialAsset(const std::string& key) {
    const CatalogueEntry* e = AssetCatalogue::Main().Find(key);
    if (!e) return {nullptr, "unknown key"};
    nlohmann::json doc;
    if (e->data) {
        doc = *e->data;
    } else {
        std::string text;
        if (e->path.empty() || !ReadFile(e->path, text)) return {nullptr, "cannot read " + e->path};
        doc = engine::ParseJsonWithinLimit(text);
    }
    auto m = Material::FromJson(doc);
    if (!m) return {nullptr, "not a material"};
    if (m->name.empty()) m->name = PlaceholderArt::LabelFor(key);
    return {std::make_shared<Material>(std::move(*m)), {}};
}

Loaded LoadClipAsset(const std::string& key) { return {Audio::LoadClip(key), {}}; }

}  // namespace

AssetHandle<TextAsset> Assets::LoadText(std::string_view key) {
    // The loader runs at a later pump, when the caller's view may no longer be valid, so it keeps
    // its own string. The other asynchronous loads do the same.
    std::string k(key);
    return AssetHandle<TextAsset>(Start(AssetKind::Text, key, [k] { return LoadTextAsset(k); }));
}

AssetHandle<Sprite> Assets::LoadSprite(std::string_view key) {
    std::string k(key);
    return AssetHandle<Sprite>(Start(AssetKind::Sprite, key, [k] { return LoadSpriteAsset(k); }));
}

AssetHandle<ObjectTemplate> Assets::LoadTemplate(std::string_view key) {
    std::string k(key);
    return AssetHandle<ObjectTemplate>(Start(AssetKind::Template, key, [k] { return LoadTemplateAsset(k); }));
}

AssetHandle<Material> Assets::LoadMaterial(std::string_view key) {
    std::string k(key);
    return AssetHandle<Material>(Start(AssetKind::Material, key, [k] { return LoadMaterialAsset(k); }));
}

AssetHandle<AudioClip> Assets::LoadAudioClip(std::string_view key) {
    std::string k(key);
    return AssetHandle<AudioClip>(Start(AssetKind::AudioClip, key, [k] { return LoadClipAsset(k); }));
}

AssetHandle<std::vector<ResourceLocation>> Assets::LoadResourceLocations(std::vector<std::string> names) {
    // This operation stays out of the cache, so each call searches the catalogue as it stands when
    // the queue runs. Locate's default kind applies, so only object templates are listed, and
    // finding none is still a success with an empty list.
    auto op = std::make_shared<detail::AssetOperation>();
    op->refs = 1;
    MainThread::Post([op, names = std::move(names)] {
        op->Complete(std::make_shared<std::vector<ResourceLocation>>(AssetCatalogue::Main().Locate(names)), {});
    });
    return AssetHandle<std::vector<ResourceLocation>>(op);
}

AssetHandle<Handle<GameObject>> Assets::InstantiateAsync(std::string_view key, GameObject* parent) {
    // Each call has its own uncached operation, since each must make a new object; only the
    // template is shared.
    auto op = std::make_shared<detail::AssetOperation>();
    op->key = std::string(key);
    op->refs = 1;
    auto tmpl = LoadTemplate(key);
    Handle<GameObject> parentHandle(parent);
    // Tells a call without a parent from one whose parent has since been destroyed: the first
    // makes an object without a parent, the second fails rather than leave a stray one in the
    // scene.
    bool hadParent = parent != nullptr;
    MainThread::Post([op, tmpl, parentHandle, hadParent]() mutable {
        tmpl.OnCompleted([op, parentHandle, hadParent](const AssetHandle<ObjectTemplate>& h) {
            auto release = h;
            if (!h.Result()) {
                op->Complete(nullptr, h.Error());
            } else if (hadParent && !parentHandle) {
                op->Complete(nullptr, "the parent was destroyed");
            } else {
                GameObject* made = h.Result()->Instantiate(parentHandle.Get());
                op->Complete(made ? std::make_shared<Handle<GameObject>>(made) : nullptr,
                             made ? std::string() : "the template made nothing");
            }
            // The template is held until Instantiate has returned, as the code above still uses
            // its result.
            release.Release();
        });
    });
    return AssetHandle<Handle<GameObject>>(op);
}

SpritePtr Assets::LoadSpriteNow(std::string_view key) {
    std::string k(key);
    return std::static_pointer_cast<const Sprite>(Now(AssetKind::Sprite, key, [&] { return LoadSpriteAsset(k); }));
}

std::shared_ptr<const TextAsset> Assets::LoadTextNow(std::string_view key) {
    std::string k(key);
    return std::static_pointer_cast<const TextAsset>(Now(AssetKind::Text, key, [&] { return LoadTextAsset(k); }));
}

std::shared_ptr<const ObjectTemplate> Assets::LoadTemplateNow(std::string_view key) {
    std::string k(key);
    return std::static_pointer_cast<const ObjectTemplate>(
        Now(AssetKind::Template, key, [&] { return LoadTemplateAsset(k); }));
}

GameObject* Assets::InstantiateNow(std::string_view key, GameObject* parent) {
    auto t = LoadTemplateNow(key);
    // A template that cannot be loaded has been logged by Now, and the result is null.
    return t ? t->Instantiate(parent) : nullptr;
}

// Loads still in the queue finish all the same, as their tasks hold the operations; only later
// requests start afresh.
void Assets::ClearCache() { Cache().clear(); }

size_t Assets::CachedCount() { return Cache().size(); }

std::vector<std::string> Assets::SpritesWithoutArt() {
    // The engine:: is needed, because the plain name would mean this member.
    const auto& keys = engine::SpritesWithoutArt();
    return {keys.begin(), keys.end()};
}

void AssetGroup::OnCompleted(std::function<void(bool)> callback) {
    // These are copies, so the wait covers the loads in the group at this moment and the poll does
    // not touch the group afterwards.
    auto pending = pending_;
    auto failed = failed_;
    // Only the queued item holds the poll: a poll holding itself would never be freed when
    // the queue is dropped before the group completes.
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weak = poll;
    *poll = [pending, failed, callback, weak] {
        // The first unfinished load sends the whole poll back to the queue. With no loads at all
        // the callback gets true on the first run.
        for (auto& p : pending)
            if (!p()) {
                if (auto again = weak.lock()) MainThread::Post([again] { (*again)(); });
                return;
            }
        bool ok = true;
        for (auto& f : failed) ok = ok && !f();
        callback(ok);
    };
    MainThread::Post([poll] { (*poll)(); });
}

}  // namespace engine
