// Loading assets by key, with completion on the main thread.
//
// Timing rule: a load that has to read anything never completes inside the call that starts it;
// it completes when the main-thread queue is next pumped (the next frame). A load of an asset
// that is already loaded may be done at once, and OnCompleted on a finished handle calls back
// at once. Requests for a key whose load is running join that load. A loaded asset stays cached
// while any handle of it is unreleased; a failed load is forgotten, so the next request loads
// again. Sprite keys never fail: a key without an image file gives placeholder art.
// Main thread only (as are the completions).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetCatalogue.h"
#include "engine/Audio.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Sprite.h"

namespace engine {

class GameObject;

struct TextAsset {
    std::string key;
    std::string text;
};

// A template: makes a fresh object (with its subtree) under a parent.
struct ObjectTemplate {
    std::string key;
    TemplateFactory factory;
    // The new object, named as the template's file name; null when the factory fails.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
};

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace detail {
struct AssetOperation {
    std::string key;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::shared_ptr<const void> result;
    std::string error;
    std::vector<std::function<void()>> completed;
    int refs = 0;
    std::function<void()> onLastRelease;
    void Complete(std::shared_ptr<const void> value, std::string failure);
};
}  // namespace detail

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}

    // False for an empty handle and once the asset was released.
    bool IsValid() const { return op_ && op_->refs > 0; }
    bool IsDone() const { return op_ && op_->status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return op_ ? op_->status : AsyncOperationStatus::None; }
    std::shared_ptr<const T> Result() const {
        return op_ && op_->status == AsyncOperationStatus::Succeeded ? std::static_pointer_cast<const T>(op_->result)
                                                                     : nullptr;
    }
    const std::string& Error() const {
        static const std::string kNone;
        return op_ ? op_->error : kNone;
    }
    const std::string& Key() const {
        static const std::string kNone;
        return op_ ? op_->key : kNone;
    }
    // Called on completion, on the main thread; at once when already done.
    void OnCompleted(std::function<void(const AssetHandle<T>&)> callback) const {
        if (!op_) return;
        if (IsDone()) {
            callback(AssetHandle<T>(*this));
            return;
        }
        // The operation holds its callbacks, so they hold it weakly: a strong hold would be a
        // cycle that outlives a load that never finishes (a cleared queue, the process ending).
        std::weak_ptr<detail::AssetOperation> weak = op_;
        op_->completed.push_back([weak, cb = std::move(callback)] {
            if (auto op = weak.lock()) cb(AssetHandle<T>(std::move(op)));
        });
    }
    // Gives up this handle's hold on the asset; the cache drops it with the last holder.
    void Release() {
        if (!IsValid()) return;
        if (--op_->refs == 0 && op_->onLastRelease) op_->onLastRelease();
    }
    bool SameOperation(const AssetHandle& o) const { return op_ == o.op_; }

private:
    std::shared_ptr<detail::AssetOperation> op_;
};

// Completes (on a later frame than its creation, at the earliest) once every handle added has.
class AssetGroup {
public:
    template <class T>
    void Add(const AssetHandle<T>& handle) {
        pending_.push_back([handle] { return handle.IsDone(); });
        failed_.push_back([handle] { return handle.Status() == AsyncOperationStatus::Failed; });
    }
    // Starts waiting; the callback gets true when every load succeeded.
    void OnCompleted(std::function<void(bool allSucceeded)> callback);

private:
    std::vector<std::function<bool()>> pending_;
    std::vector<std::function<bool()>> failed_;
};

class Assets {
public:
    static AssetHandle<TextAsset> LoadText(std::string_view key);
    static AssetHandle<Sprite> LoadSprite(std::string_view key);
    static AssetHandle<ObjectTemplate> LoadTemplate(std::string_view key);
    static AssetHandle<Material> LoadMaterial(std::string_view key);
    static AssetHandle<AudioClip> LoadAudioClip(std::string_view key);
    // Locations of the templates matching any key or label (a union), answered on a later frame.
    static AssetHandle<std::vector<ResourceLocation>> LoadResourceLocations(std::vector<std::string> keysOrLabels);
    // Loads the template if needed and makes an instance under the parent on a later frame;
    // fails when the key is unknown or the parent was destroyed meanwhile.
    static AssetHandle<Handle<GameObject>> InstantiateAsync(std::string_view key, GameObject* parent = nullptr);

    // Synchronous forms for builders and tools: cached or read now.
    static SpritePtr LoadSpriteNow(std::string_view key);
    static std::shared_ptr<const TextAsset> LoadTextNow(std::string_view key);
    static std::shared_ptr<const ObjectTemplate> LoadTemplateNow(std::string_view key);
    static GameObject* InstantiateNow(std::string_view key, GameObject* parent = nullptr);

    // Forgets every cached asset (handles already given keep their results).
    static void ClearCache();
    // Loads in progress or cached.
    static size_t CachedCount();
    // Every sprite key asked for since start that had no image and was drawn as placeholder
    // art, sorted: the list a check fails on, so that no key ships without art.
    static std::vector<std::string> SpritesWithoutArt();
};

}  // namespace engine
