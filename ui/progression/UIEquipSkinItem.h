// One cell of the skin grid of the equipment screen's skin tab: the skin's icon in its quality
// frame, the dressed mark, the not-owned lock and the selection mark.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UICopy.h"

namespace QuickType {
struct Skin;
}

class UIEquipSkinItem : public engine::Component, public engine::UICopy<UIEquipSkinItem> {
public:
    static constexpr const char* Template = "SkinItem";

    int32_t skinId = 0;
    engine::Handle<engine::GameObject> select, up, go_lock;
    engine::Handle<engine::UIImage> img_icon, img_quality;
    engine::Handle<engine::Button> btn;

    void SetSkin(const QuickType::Skin& skin);
    // The selection mark shows exactly when id is this cell's skin.
    void Refresh(int32_t id);
    void RemapReferences(const engine::CopyMap& map) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};
