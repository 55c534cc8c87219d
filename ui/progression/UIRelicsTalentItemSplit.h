// One node of the relic talent tree: a talent of one branch at one level, drawn unlocked,
// unlockable (with its price, red while too little of the branch's currency is held, and a red
// dot once enough is) or locked, with the links to the levels above and below; a tap opens the
// talent's popup.
#pragma once

#include <cstdint>

#include <string>

#include "core/UIGray.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"

namespace QuickType {
struct RelicsTalent;
}

class UIRelicsTalentItemSplit : public engine::Component {
public:
    const QuickType::RelicsTalent* relicsTalent = nullptr;
    int type = 0, col = 0, level = 0;
    engine::Handle<engine::GameObject> go_upline, go_uplineUnlock, go_downline, go_downlineUnlock;
    engine::Handle<engine::GameObject> go_unlock, go_lock, go_unlocked, go_redDot, go_eff;
    engine::Handle<ImageGray> gray;
    engine::Handle<engine::UIImage> img_icon, img_money;
    engine::Handle<engine::Text> txt_money;

    void Show(int type, int col, int level);
    void OnClick();
    static engine::GameObject* Build(engine::UINode parent, const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw() { Show(type, col, level); }
    void OnActive(int id);
    bool listening_ = false;
};
