// The worker popup of a relic on the battle board: the relic's name, icon and description, what
// its clearing needs or how many workers are on it, the time left on a bar, and the buttons to
// dispatch a free worker, add one more or withdraw one. Board taps are off while it is shown.
#pragma once

#include <utility>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

class RelicsObject;
namespace engine {
class GameObject;
}

class UIRelicsStatus : public UIBase {
public:
    static constexpr const char* Key = "UIRelicsStatus";

    engine::Handle<engine::Component> relic;  // the RelicsObject shown, none for another argument
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::Text> txt_name, txt_desc, txt_needSkill, txt_remainTime, txt_timeDesc;
    engine::Handle<engine::Slider> slider_remainTime;
    engine::Handle<engine::GameObject> go_pai, go_zeng, go_che;

    // [RelicsObject*]
    void UpdateData(const ParamArray& param) override;
    void OnAddWorker();
    void OnRemoveWorker();
    void Refresh();
    void UpdateTime();
    RelicsObject* Relic() const;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TutorialCheck();
    void SetGray(const engine::Handle<engine::GameObject>& button, bool gray);
    std::vector<std::pair<engine::Handle<engine::GameObject>, bool>> pendingGray_;
};
