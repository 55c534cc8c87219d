// One box section of the store page: a title and two box cards, the main box (open one or ten
// for a price, or one for a ticket) and the second box (open with its own tickets, or by a
// rewarded video a few times a day, with the time to the next day once the videos are used).
// The equipment and facility sections (UIStoreEquip, UIStoreFacility) share its widgets and
// display rules and bring their rows and draws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/Constants.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"

class StoreBoxSection : public engine::Component {
public:
    // Main box.
    engine::Handle<engine::Button> btn_buyOne, btn_buyTen, btn_exchange;
    engine::Handle<engine::Text> txt_buyOneNum, txt_buyTenNum, txt_exchangeNum;
    engine::Handle<engine::UIImage> img_butOneMoney, img_butTenMoney, img_exchangeMoney;
    engine::Handle<engine::GameObject> go_buyOne, go_exchange;
    // Second box.
    engine::Handle<engine::Button> btn_second, btn_video;
    engine::Handle<engine::Text> txt_secondNum, txt_remainVideo, txt_remainNum;
    engine::Handle<engine::UIImage> img_secondMoney;
    engine::Handle<engine::GameObject> img_videoIcon, go_reaminVideo;

    virtual void Refresh() = 0;
    virtual void OnBuyOneClick() = 0;
    virtual void OnBuyTenClick() = 0;
    virtual void OnExchangeClick() = 0;
    virtual void OnSecondExchangeClick() = 0;
    virtual void OnVideoClick() = 0;

    // How many of the second box's tickets one tap spends (and opens): 10 from ten held, else 1.
    static int32_t SecondBoxTimes(int32_t held) { return held > 9 ? 10 : 1; }

    // The words and pictures of one section.
    struct Look {
        std::string title, mainName, secondName;  // text keys
        std::string mainPicture, secondPicture;   // sprite keys
        int mainOdds = 0, secondOdds = 0;         // the odds kinds of "UIGachaInfo"
    };

protected:
    // What the two cards show.
    struct Boxes {
        int32_t moneyId = 0, onePrice = 0, tenPrice = 0, exchangeId = 0;  // main box
        int32_t secondExchangeId = 0, adCount = 0, videosWatched = 0;     // second box
    };
    // The display rules of both cards.
    void ShowBoxes(const Boxes& boxes);
    // While the countdown is shown, the time to the next local midnight; at midnight the daily
    // refresh runs and the section shows the renewed videos.
    void Update() override;
    // The second box's video: nothing but a log line once the day's `adCount` videos are
    // watched, the refusal while the box cannot draw (`usable`), else the placement's video; a
    // watched one runs `earned` (also when the store was closed meanwhile) and refreshes.
    void WatchVideo(int32_t watched, int32_t adCount, bool usable, RewardVideoType placement,
                    std::function<void()> earned);
    // The title and both cards under `section`, wired to `s`; the main card is returned so a
    // section can add its own line to it.
    static engine::UINode BuildCards(engine::UINode section, StoreBoxSection* s, const Look& look);

private:
    int64_t dayEnd_ = -1;  // the midnight the countdown runs to, once it runs
};
