// A PreferenceStore kept in a named file of the current persistent data directory, reopened
// when the directory changes. Shared by PlayerPrefs and SecureStore.
#pragma once

#include <memory>
#include <mutex>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"

namespace engine::detail {

class DataDirStore {
public:
    DataDirStore(const char* fileName, unsigned mode) : fileName_(fileName), mode_(mode) {}

    // Runs f(store) under the lock, opening the store in the current directory first.
    template <class F>
    auto With(F&& f) {
        std::lock_guard lock(mutex_);
        const auto gen = Files::PersistentDataPathGeneration();
        if (!store_ || generation_ != gen) {
            if (store_) store_->Save();
            store_.reset();
            store_ = std::make_unique<PreferenceStore>(Files::PathInData(fileName_), mode_);
            generation_ = gen;
        }
        return f(*store_);
    }

    // Drops the in-memory store and its unsaved changes; the next call reads the file again.
    void Discard() {
        std::lock_guard lock(mutex_);
        if (store_) store_->DiscardChanges();
        store_.reset();
    }

private:
    const char* fileName_;
    unsigned mode_;
    std::mutex mutex_;
    std::unique_ptr<PreferenceStore> store_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine::detail
