// A star level of a facility skin in the skin tab: its stars, what the level grants, and a lock
// until the skin reaches it; a level reached while shown flashes its effect.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"

namespace QuickType {
struct PropSkinLevel;
}

class UIFacilityDetailSkinProperty : public engine::Component {
public:
    static constexpr float Height = 96;
    static constexpr float EffectTime = 1.5f;
    static constexpr const char* BG_UNLOCK = "Assets/Texture/UI/Main/Facility/Detail/ui_ssxq8.png";
    static constexpr const char* BG_LOCK = "Assets/Texture/UI/Main/Facility/Detail/ui_ssxq9.png";

    engine::Handle<engine::UIImage> imgBG;
    engine::Handle<engine::GameObject> transStarRoot, originStar, goLock, goEffect;
    std::vector<engine::Handle<engine::GameObject>> starList;
    engine::Handle<engine::Text> txtDesc;
    bool isUnlock = false;

    void RefreshData(const QuickType::PropSkinLevel* row, int32_t level, bool isInit);
    static UIFacilityDetailSkinProperty* Build(engine::UINode parent, const std::string& name);

protected:
    void OnEnable() override;
};
