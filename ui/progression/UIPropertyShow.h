// A stat row of the facility upgrade panel: one stat of the facility's minion (attack, hit
// points, the wall's bonus, cooldown, damage taken, skill times and ranges) from every upgrade
// row reached, the talents, the worn equipment and the keyed facility and relic bonuses, with the
// gain the next level would bring while there is one.
//
// Design note: the sums and products run in single precision and round half to even to whole
// numbers, so the figures are the ones the battle computes; Texts is the whole computation and
// holds no view, so it can be checked figure by figure.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"

namespace QuickType {
struct Prop;
struct PropLevel;
struct PropUpgrades;
}  // namespace QuickType

class UIPropertyShow : public engine::Component {
public:
    struct Shown {
        bool known = false;  // a kind the row knows; an unknown one changes no text
        std::string nameKey, current, plus, icon;
        bool setsCurrent = true;  // false: the kind leaves the current text as it was
    };
    // The attribute-key prefix of a barracks kind ("dunb" for 101 …), empty for any other.
    static std::string_view KeyPrefix(int32_t propId);
    // What the row shows for the kind at the player's state; next is none at the top level.
    static Shown Texts(const QuickType::PropUpgrades* current, const QuickType::PropUpgrades* next,
                       const QuickType::Prop& prop, const QuickType::PropLevel& level1, std::string_view kind);

    engine::Handle<engine::Text> txt_name, txt_current, txt_plus;
    engine::Handle<engine::UIImage> img_icon;

    void Show(const QuickType::PropUpgrades* current, const QuickType::PropUpgrades* next, const QuickType::Prop* prop,
              const QuickType::PropLevel* level1, const std::string& kind);
    static UIPropertyShow* Build(engine::UINode parent, const std::string& name);
};
