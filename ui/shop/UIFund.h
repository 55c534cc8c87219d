// The event fund "UIFund": the dice event's pass, a free fund and a paid one, with one reward
// per row; a row can be claimed as soon as the shells held reach its need. It shows the time left
// in the event and sells the paid fund through the pass popup. The dice board opens it by name.
#pragma once

#include <vector>

#include "config/StructureTypes.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "ui/home/UITop.h"

class UIFund : public UIBase {
public:
    static constexpr const char* Key = "UIFund";
    static constexpr int32_t ShellMoney = 29;
    static constexpr float ListTop = 20;

    std::vector<int32_t> passIds{10, 11};  // the free fund pass, the paid one
    engine::Handle<engine::RecyclingListView> loopList;
    engine::Handle<engine::RectTransform> rect_line, rect_colorBg;
    engine::Handle<engine::Text> txt_time, txt_price;
    engine::Handle<UITop> top;
    engine::Handle<engine::GameObject> go_buy, go_bought;

    // "--:--" outside the event, else the time to its end.
    static std::string TimeLeft();
    void UpdateData(const ParamArray& param) override;
    void OnBuyPass();
    void RefreshBuy();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RefreshTimeEachFrame();
    engine::RoutineHandle timeRoutine_;
    std::vector<Structure::LevelPass> rows_;
    int target_ = 0;
};
