// The choice of the two facilities that start a normal battle on the shelf: every unlocked prop,
// attack props first (rounded up to whole rows of four), at most one non-attack pick, then a
// free choice or a video; skip gives the default shelf. UIDiyFacilityItem is one grid cell.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/BusSubscriptions.h"
#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"

namespace QuickType {
struct Prop;
struct PropLevel;
}  // namespace QuickType

class UIDiyFacilityItem : public engine::Component {
public:
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::GameObject> go_select;
    const QuickType::PropLevel* propLevel = nullptr;

    static engine::GameObject* Build(engine::GameObject* parent);
    static engine::GameObject* BuildNone(engine::GameObject* parent);
    void Show(const QuickType::PropLevel* pl);
    void OnDataChanged(const std::vector<int>& ids);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BusSubscriptions events_;
};

class UIDiyFacility : public UIBase {
public:
    static constexpr const char* Key = "UIDiyFacility";
    engine::Handle<engine::GameObject> go_video;
    engine::Handle<engine::Text> txt_num;
    engine::Handle<engine::RecyclingGridView> gridView;
    engine::Handle<engine::Button> btn_confirm;
    std::vector<int32_t> selectIds;
    std::vector<const QuickType::Prop*> allProps;  // null: an empty slot
    int32_t atkCount = 0;
    int32_t atkProps = 0;

    static engine::GameObject* Build(engine::GameObject* parent);
    void UpdateData(const ParamArray& param) override;
    void RefreshUI();
    void OnPropClick(int32_t id);
    void OnConfirmBtnClick();
    void OnSkipBtnClick();

private:
    void Confirm();
};
