// One talent track of the talent screen (the wall, attack, hit points): its level, the bonus it
// gives now, and the gold price of the next level, which a tap buys while it is held.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "player/PlayerTypes.h"

class UITalentTypeItem : public engine::Component {
public:
    static constexpr float EffectTime = 1.0f;

    TalentType type = TalentType::WallHp;
    engine::Handle<engine::Text> txt_lv, txt_content, txt_cost;
    engine::Handle<engine::GameObject> go_max, go_notEnough, go_effect, go_cost;
    engine::Handle<engine::Button> btn_upgrade;

    // The bonus text of a track at a value: "+500" for the wall, "+12.0%" for the others.
    static std::string BonusText(TalentType type, float value);
    void RefreshTalent(bool);
    void OnTalentTypeClick(int talentType);
    static UITalentTypeItem* Build(engine::UINode parent, TalentType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh() { RefreshTalent(false); }
    void OnLevelUp(bool) { RefreshTalent(false); }
    bool listening_ = false;
};
