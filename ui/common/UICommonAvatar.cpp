/*
 * Shows an avatar as three layered images whose sprites come from config rows. Build creates the
 * images and keeps handles to them, and SetData later looks up the ids and requests the sprites.
 */
#include "ui/common/UICommonAvatar.h"

#include "config/ConfigManager.h"
#include "engine/GameObject.h"
#include "ui/common/UISpriteLoader.h"

void UICommonAvatar::SetData(int32_t headId, int32_t frameId) {
    const auto* config = ConfigManager::Instance();
    if (!config) return;
    // Head and frame are looked up separately, so an unknown id leaves its own images as they were
    // and does not stop the other part.
    if (const QuickType::AvatarHead* head = config->GetAvatarHeadById(headId)) {
        UISpriteLoader::Load(imgHead.Get(), head->Name.str());
        UISpriteLoader::Load(imgBG.Get(), head->BG.str());
    }
    if (const QuickType::AvatarFrame* frame = config->GetAvatarFrameById(frameId))
        UISpriteLoader::Load(imgFrame.Get(), frame->Name.str());
}

UICommonAvatar* UICommonAvatar::Build(engine::UINode parent, const std::string& name, float size) {
    engine::UINode node = parent.Empty(name).Size(size, size);
    auto* avatar = node.go()->AddComponent<UICommonAvatar>();
    // The layers are created from back to front: background, head, frame. The head is inset by 8
    // on each side, which leaves a rim of the background around it.
    avatar->imgBG = engine::Handle<engine::UIImage>(node.Image("bg").Stretch().Get<engine::UIImage>());
    avatar->imgHead = engine::Handle<engine::UIImage>(node.Image("head").Stretch(8, 8, 8, 8).Get<engine::UIImage>());
    avatar->imgFrame = engine::Handle<engine::UIImage>(node.Image("frame").Stretch().Get<engine::UIImage>());
    return avatar;
}
