// The sweep-ticket exchange "UIPowerExchange": sweep tickets three ways a day — for a rewarded
// video, for gems at a price that rises with each exchange of the day, and once for free. The
// sweep screen and the top bar's ticket open it too; the hub's badge reads its gem price.
#pragma once

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class UIPowerExchange : public UIBase {
public:
    static constexpr const char* Key = "UIPowerExchange";
    static constexpr int32_t TicketMoney = 14;
    static constexpr int32_t GemMoney = 6;

    // The gem price of the next gem exchange of the day (the last price once none is left).
    static int GetDiamondExchangePowerDiamondNum();

    engine::Handle<engine::Text> txt_ticket, txt_videoCount, txt_gemCount, txt_gemPrice, txt_freeTime;
    engine::Handle<engine::Button> btn_video, btn_gem, btn_free;
    engine::Handle<engine::GameObject> go_videoDone, go_gemDone, go_freeDone;

    void UpdateData(const ParamArray& param) override;
    void Show();
    void RefreshSweepTicket();
    void VideoExchange();
    void DiamondExchange();
    void EveryDayExchange();
    void OnOpenSweepTicketDetail();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowEachSecond();
    engine::RoutineHandle routine_;
};
