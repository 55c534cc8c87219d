// The language files come straight from the asset system (the launch scene has no resource
// manager yet); a failed load's handle is released.
#include "core/LocalizationManager.h"
#include "engine/Assets.h"

LanguageTextLoader DefaultLanguageTextLoader() {
    return [](const std::string& key, std::function<void(std::string)> onLoaded, std::function<void()> onFailed) {
        auto handle = engine::Assets::LoadText(key);
        handle.OnCompleted([onLoaded, onFailed](const engine::AssetHandle<engine::TextAsset>& h) {
            if (auto text = h.Result()) {
                onLoaded(text->text);
                return;
            }
            engine::AssetHandle<engine::TextAsset> failed = h;
            failed.Release();
            onFailed();
        });
    };
}
