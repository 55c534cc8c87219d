// A milestone row of the facility upgrade panel: an upgrade level with a description, locked
// until the facility reaches it. A row reached while it was on screen plays its effect before it
// turns to the unlocked look; the first showing plays none.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace QuickType {
struct Prop;
struct PropUpgrades;
}  // namespace QuickType

class UIPropertyItem : public engine::Component {
public:
    static constexpr float Height = 104;
    static constexpr const char* sp_lvlock = "Assets/Texture/UI/Main/Facility/Detail/lv_lock.png";
    static constexpr const char* sp_lvunlock = "Assets/Texture/UI/Main/Facility/Detail/lv_unlock.png";
    static constexpr const char* sp_bglock = "Assets/Texture/UI/Main/Facility/Detail/ui_ssxq9.png";
    static constexpr const char* sp_bgunlock = "Assets/Texture/UI/Main/Facility/Detail/ui_ssxq8.png";

    engine::Handle<engine::Text> txt_lv, txt_content;
    engine::Handle<engine::UIImage> img_bg, img_lv;
    engine::Handle<engine::GameObject> go_lock;
    engine::Handle<engine::RectTransform> rect_property, rect_effect;
    engine::Handle<engine::Animator> anim;
    float effectYOffset = 16;
    int32_t lv = 0;  // the facility level it was last shown for; 0 before the first show

    bool IsLock() const { return isLock_; }
    void Show(int32_t level, const QuickType::Prop* prop, const QuickType::PropUpgrades* row);
    static UIPropertyItem* Build(engine::UINode parent, const std::string& name);

private:
    void SetUnlockedLook();
    bool isLock_ = true;
};
