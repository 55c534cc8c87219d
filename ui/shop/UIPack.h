// The pack shop "UIPack": the starter pack (a privilege card with the king's skins, bought once),
// the stage packs reached so far in a grid, and the daily, weekly and monthly offers with the
// time to the next Monday and to the first of the next month. Offers renew at the player data's
// daily refresh, which the screen runs when the local date turns while it is shown.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "ui/common/CustomSkin.h"
#include "ui/common/UICommonItem.h"
#include "ui/home/UITop.h"
#include "ui/shop/UIPackItem.h"

namespace QuickType {
struct ChapterPack;
}

class UIPack : public UIBase {
public:
    static constexpr const char* Key = "UIPack";

    engine::Handle<UITop> goTop;
    engine::Handle<engine::RectTransform> rect_dailyPack, rectWeekPack, rectMonthPack;
    engine::Handle<engine::Text> txtRefreshWeek, txtRefreshMonth;
    engine::Handle<engine::RecyclingGridView> partView;
    engine::Handle<engine::Text> txt_noChapter;  // instead of an empty grid
    std::vector<int32_t> chapters;               // the stage packs the grid shows
    // The starter pack.
    engine::Handle<UICommonItem> starter_item;
    std::vector<engine::Handle<UICommonItem>> starter_skins;
    engine::Handle<engine::Text> txt_price;
    engine::Handle<engine::GameObject> go_buy, go_like;
    engine::Handle<engine::RawImage> img_hero;
    engine::Handle<engine::GameObject> go_heroPicture;  // shown while no preview character films
    engine::Handle<CustomSkin> customSkin;

    // The stage packs to show at a stage level: the reached ones (stage below the level) not yet
    // bought, in sheet order; with all bought, the last pack of the highest stage reached. Empty
    // when no pack is reached.
    static std::vector<const QuickType::ChapterPack*> ChapterList(int32_t level);

    void UpdateData(const ParamArray& param) override;
    void RefreshTime();
    void OnBuy();
    void OnCardChangeed();
    void OnDataChange();
    void OnDataWeekChange();
    void OnDataMonthChange();
    void OnChapterDataChange();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillOffers(const engine::Handle<engine::RectTransform>& container, UIPackItem::Period period);
    static void ShowAll(const engine::Handle<engine::RectTransform>& container);
    void ShowChapters();
    void ShowStarter();
    engine::Routine RefreshEverySecond();
    engine::RoutineHandle refreshTime_;
    int64_t nextDay_ = 0;  // the midnight the offers last renewed for
};
