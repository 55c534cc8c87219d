// The cards a facility upgrade unlocks, dealt face down and turned over one after another: the
// newly unlocked cards, then those it extends, then related ones, each marked as such. The
// close button wakes once every card has turned. It changes no player data.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "ui/battle/UIChoose.h"

class UIFacilityUnlockChooseItem : public engine::Component {
public:
    engine::Handle<UIChooseCard> cardItem;
    engine::Handle<engine::GameObject> goExtend, goRelated;

    void SetUnlock(int32_t id, int32_t position, int32_t count);
    void SetExtend(int32_t id, int32_t position, int32_t count);
    void SetRelated(int32_t id, int32_t position, int32_t count);
    void SetCard(int32_t id, int32_t position, int32_t count);
    static UIFacilityUnlockChooseItem* Build(engine::UINode parent, const std::string& name);
};

class UIFacilityUnlockChoose : public UIBase {
public:
    static constexpr const char* Key = "UIFacilityUnlockChoose";

    engine::Handle<engine::GameObject> transCardRoot;
    engine::Handle<engine::Button> btnClose;
    std::vector<engine::Handle<UIFacilityUnlockChooseItem>> cards;

    // [0] ids of the cards unlocked, [1] of those extended, [2] of related ones (Choose ids).
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);

private:
    engine::Routine WakeClose(float seconds);
};
