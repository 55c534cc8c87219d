// One facility's cell in the facility list (and in the avatar screen): its picture, level, the
// progress of the first upgrade money, a lock while the kind was never put on the board, and an
// arrow while an upgrade (or, without the upgrade hint, a skin) can be paid. A tap on an
// unlocked cell opens the facility's detail screen. While shown, the cell redraws itself on the
// facility level and skin events.
#pragma once

#include <cstdint>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"

namespace QuickType {
struct Prop;
}

class UIFacilityItem : public engine::Component {
public:
    static constexpr float Width = 236, Height = 300;

    const QuickType::Prop* prop = nullptr;
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::GameObject> go_lock, go_unlock, go_arrow, go_mainbg, go_otherbg;
    engine::Handle<engine::Text> txt_lv, txt_progress, txt_name;
    engine::Handle<engine::Slider> slider_progress;
    engine::Handle<engine::GameObject> clickAnimator;  // the tap effect, hidden on every refresh
    bool noLevelUp = false;

    // Fills the cell; noLevelUp leaves the upgrade hint out (the arrow follows the skins alone
    // and the progress always shows held against the price).
    void ShowProp(const QuickType::Prop* facility, bool noLevelUp);
    void OnPropClick();
    // A cell named after the facility's id under `parent`.
    static UIFacilityItem* Build(engine::UINode parent, const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnFacilityLevelUp(int id);
    bool listening_ = false;
};
