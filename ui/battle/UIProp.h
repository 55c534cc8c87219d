// The information popup of a facility: icon, name, level, four stars and the description with
// the level's numbers filled in, for a prop on the board or a level row of the collection. And
// the two small battle pieces beside it: UISelectSkill, a screen that holds the pause while
// shown, and CardBag, whose trigger raises the next card of a card bag.
#pragma once

#include <cstdint>
#include <string>

#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace QuickType {
struct Prop;
struct PropLevel;
}  // namespace QuickType

class UIProp : public UIBase {
public:
    static constexpr const char* Key = "UIProp";
    engine::Handle<engine::UIImage> image;
    engine::Handle<engine::Text> nameText, levelText, descText;
    engine::Handle<engine::GameObject> tran_star, obj_main, obj_other;
    bool enableCollider = true;

    static engine::GameObject* Build(engine::GameObject* parent);
    // [PropData* or const PropLevel*]
    void UpdateData(const ParamArray& param) override;
    static void SetStar(engine::GameObject* layout, int32_t max, int32_t star);
    // The prop's description with the level row's numbers in place.
    static std::string Describe(const QuickType::Prop& prop, const QuickType::PropLevel& row, int32_t numMax);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill(const QuickType::Prop* prop, const QuickType::PropLevel* row, int32_t numMax);
};

class UISelectSkill : public UIBase {
public:
    static constexpr const char* Key = "UISelectSkill";
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class CardBag : public engine::Component {
public:
    void OnTrigger();
};
