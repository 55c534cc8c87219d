// The task list of one task system: the current stage of every task kind, claimable ones first,
// finished kinds last, and the claim of a finished stage's rewards (the progress carries into
// the next stage).
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UICopy.h"
#include "ui/common/UICommonItem.h"

namespace QuickType {
struct Task;
}
class ImageGray;

class UITaskItem : public engine::Component, public engine::UICopy<UITaskItem> {
public:
    static constexpr int RewardCells = 3;

    engine::Handle<engine::Text> txt_name, txt_progress;
    std::vector<engine::Handle<UICommonItem>> items;
    const QuickType::Task* data = nullptr;
    engine::Handle<engine::GameObject> go_get, go_unget;
    engine::Handle<engine::Component> gray;

    void Show(const QuickType::Task& row);
    void OnGetBtnClick();
    void RemapReferences(const engine::CopyMap& map) override;
    static engine::GameObject* Build(engine::GameObject* parent);

private:
    void SetGray(bool grey);
};

class UITask : public UIBase {
public:
    static constexpr const char* Key = "UITask";

    engine::Handle<engine::RecyclingGridView> mListView;
    std::vector<const QuickType::Task*> showList;
    int32_t sys = 1;

    // The states of a row for the player.
    static bool Claimable(const QuickType::Task& row);
    static bool Finished(const QuickType::Task& row);
    // The last stage of the row's kind in the row's own task system (another system may give
    // the same kind more stages; counting those would keep a finished kind unfinished).
    static int32_t MaxStage(const QuickType::Task& row);

    // [0] the task system.
    void UpdateData(const ParamArray& param) override;
    void RefreshData();
    void OnTaskDataChanged();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
