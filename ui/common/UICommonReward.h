// The reward list: one cell per currency (amounts of equal ids summed) followed by one cell per
// equipment item, growing in one after another on unscaled time, on a background sized to the
// rows. The dialog keeps its own copy of the rewards; closing it opens the return screen, if
// one was given, and raises OnCommonRewardDisable.
//
// A further request while the dialog is open merges its rewards (and adds its equipment) into
// what is shown, and the cells are made again for the whole list, so every id shows once.
#pragma once

#include <string>
#include <vector>

#include "config/EquipData.h"
#include "config/RewardData.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

class UICommonReward : public UIBase {
public:
    static constexpr const char* Key = "UICommonReward";
    // Cells per row of the background's height rule.
    static constexpr int Columns = 4;
    static constexpr float FirstDelay = 0.25f;
    static constexpr float DelayStep = 0.1f;
    static constexpr float GrowTime = 0.2f;

    engine::Handle<engine::Text> txt_title;
    // Templates of the two kinds of cells (inactive, outside listRect).
    engine::Handle<engine::GameObject> item, equipItem;
    engine::Handle<engine::RectTransform> bgRect, listRect;
    engine::Handle<engine::GridLayoutGroup> layout;
    std::vector<RewardData> data;
    std::vector<EquipData> equipDatas;
    std::string backUI;

    // [0] title text; [1] list of RewardData, then [2] optional screen to open on close;
    // or [1] list of EquipData, then [2] optional list of RewardData shown before them.
    void UpdateData(const ParamArray& param) override;
    // Background height for n cells.
    float BackgroundHeight(int cells) const;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnDisable() override;

private:
    void RebuildCells();
    void ClearCells();
    void AddRewardCell(const RewardData& reward, int index);
    void AddEquipCell(const EquipData& equip, int index);
};
