/*
 * Fills a reusable grid cell with one skin and keeps late sprite loads from landing on the wrong
 * one. SetSkin stores the skin's id first, and the load conditions compare against that id later.
 * It also clears the selection mark, so Refresh has to follow SetSkin for the mark to appear.
 */
#include "ui/progression/UIEquipSkinItem.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"

void UIEquipSkinItem::SetSkin(const QuickType::Skin& skin) {
    skinId = skin.Id;
    gameObject()->SetName("skin" + std::to_string(skin.Id));
    Home::SetActive(select, false);
    const UserData* user = Home::User();
    // Without user data the cell counts as not dressed, and further down as not owned, so the lock
    // shows.
    Home::SetActive(up, user && user->CheckSkinDressed(skin));
    const std::string icon = skin.Icon.str();
    // The conditions run later, so they capture copies of the id and icon and a handle to the
    // cell, never the skin reference itself.
    engine::Handle<UIEquipSkinItem> self(this);
    const int32_t id = skin.Id;
    // A recycled cell may show another skin by the time the icon arrives.
    UISpriteLoader::Load(img_icon.Get(), icon, false, {}, [self, id, icon] {
        // True only while the cell exists, still shows this id, and the config row for that id
        // still names the same icon.
        const UIEquipSkinItem* cell = self.Get();
        const ConfigManager* config = Home::Config();
        const QuickType::Skin* row = config ? config->GetSkin(id) : nullptr;
        return cell && cell->skinId == id && row && row->Icon.str() == icon;
    });
    // A quality without an entry starts no load, so a reused cell keeps its earlier frame.
    const auto frame = Constants::EquipQualityConfig.find(static_cast<EquipQuality>(skin.Quality));
    if (frame != Constants::EquipQualityConfig.end())
        UISpriteLoader::Load(img_quality.Get(), frame->second, false, {}, [self, id] {
            const UIEquipSkinItem* cell = self.Get();
            return cell && cell->skinId == id;
        });
    // The conditional yields a temporary list, and binding it to a const reference keeps it alive
    // to the end of the method.
    const auto& owned = user ? user->skins() : IntList{};
    Home::SetActive(go_lock, std::find(owned.begin(), owned.end(), skin.Id) == owned.end());
}

void UIEquipSkinItem::Refresh(int32_t id) { Home::SetActive(select, id == skinId); }

void UIEquipSkinItem::RemapReferences(const engine::CopyMap& map) {
    for (auto* h : {&select, &up, &go_lock}) *h = map.Map(*h);
    img_icon = map.Map(img_icon);
    img_quality = map.Map(img_quality);
    btn = map.Map(btn);
}

engine::GameObject* UIEquipSkinItem::Build(engine::GameObject* parent) {
    engine::UINode cell = engine::UIBuilder::Node(Template, parent).Size(190, 190);
    auto* item = cell.go()->AddComponent<UIEquipSkinItem>();
    item->btn = engine::Handle<engine::Button>(cell.go()->AddComponent<engine::Button>());
    // An almost transparent image (alpha 1 of 255) gives the button a surface to hit, since the
    // child graphics all ignore raycasts.
    cell.go()->AddComponent<engine::UIImage>()->color = {0, 0, 0, 1};
    engine::UINode sel = cell.Panel("select", {255, 210, 80, 255}).Stretch(-8, -8, -8, -8).RaycastTarget(false);
    sel.Sprite("Assets/Texture/UI/Common/box.png").Sliced().Active(false);
    item->select = engine::Handle<engine::GameObject>(sel.go());
    item->img_quality = engine::Handle<engine::UIImage>(
        cell.Image("img_quality").Stretch().RaycastTarget(false).Get<engine::UIImage>());
    item->img_icon = engine::Handle<engine::UIImage>(
        cell.Image("img_icon").Stretch(30, 30, 30, 30).RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode lock = cell.Panel("go_lock", {20, 20, 30, 140}).Stretch(6, 6, 6, 6).RaycastTarget(false);
    lock.Image("icon", "Assets/Texture/UI/lock.png").Size(64, 64).RaycastTarget(false);
    item->go_lock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode dressed =
        cell.Image("up", "Assets/Texture/UI/tick.png").Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Pos(6, 6);
    dressed.Size(56, 56).RaycastTarget(false).Active(false);
    item->up = engine::Handle<engine::GameObject>(dressed.go());
    return cell.go();
}
