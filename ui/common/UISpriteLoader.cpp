/*
 * Requests a sprite and applies it in a callback that first checks that the image, its loader and
 * the request still match. One loader component per image holds the latest address, which links
 * successive calls to Load.
 */
#include "ui/common/UISpriteLoader.h"

#include <memory>

#include "core/ResourceManager.h"
#include "engine/GameObject.h"

void UISpriteLoader::Load(engine::UIImage* image, const std::string& address, bool nativeSize,
                          std::function<void()> arrived, std::function<bool()> still) {
    auto* resources = ResourceManager::Instance();
    if (!image || address.empty() || !resources) return;
    auto* loader = image->GetComponent<UISpriteLoader>();
    if (!loader) loader = image->gameObject()->AddComponent<UISpriteLoader>();
    // Stored before the request, since a cached sprite may arrive inside LoadSprite and is
    // compared with it.
    loader->address = address;
    // An image already switched off by other code is not marked, so the arrival does not switch it
    // on.
    if (!image->sprite() && image->enabled()) {
        image->SetEnabled(false);
        loader->hiddenUntilArrival = true;
    }
    engine::Handle<engine::UIImage> target(image);
    engine::Handle<UISpriteLoader> request(loader);
    resources->LoadSprite(address,
                          [target, request, nativeSize, arrived = std::move(arrived),
                           still = std::move(still)](const std::string& key,
                                                     std::shared_ptr<const engine::Sprite> sprite, const ParamArray&) {
                              auto* img = target.Get();
                              auto* latest = request.Get();
                              // If A is requested and then B, A arrives to find B stored and is
                              // dropped.
                              if (!img || !sprite || !latest || latest->address != key) return;
                              if (still && !still()) return;
                              img->SetSprite(std::move(sprite));
                              if (latest->hiddenUntilArrival) {
                                  latest->hiddenUntilArrival = false;
                                  img->SetEnabled(true);
                              }
                              if (nativeSize) img->SetNativeSize();
                              if (arrived) arrived();
                          });
}
