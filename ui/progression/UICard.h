// One face-down card of the card bag: dealt (the back, fading in as "die"), born once its ball
// has flown in, flipped on a tap (its face and the amount of a Money card), doubled when a pair
// completes after it was flipped, and faded out when the bag ends without it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/UIBase.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "player/RelicsCardBag.h"

class UIRelicsTalent;
namespace engine {
class Material;
}  // namespace engine

class UICard : public engine::Component {
public:
    static constexpr const char* Template = "go_card1";

    engine::Handle<UIBase> uirt;     // the UIRelicsTalent that dealt it
    std::unique_ptr<CardReward> cr;  // none until flipped
    bool born = false, open = false, anim = false, show = false, clean = false;
    int32_t mul = 1;
    std::vector<int32_t> marks;
    float cleanOffset = 0;
    float dieSpeed = 0.5f;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::UIImage> img_icon, img_back;
    engine::Handle<engine::Text> txt_num;
    engine::Handle<engine::GameObject> go_face;
    std::shared_ptr<engine::Material> backMaterial;

    void Show(UIRelicsTalent* screen);
    void Born();
    void OnCardClick();
    void Clean();
    void DoubleMark(int mark);
    void Double(int mark);
    // The back's "_Fade", drawn as the card's transparency.
    float Fade() const;

    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFade(float fade);
    bool listening_ = false;
};
